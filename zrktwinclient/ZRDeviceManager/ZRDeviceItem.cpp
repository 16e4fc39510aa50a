#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/TextTruncLabel.h"
#include "platform/Formkit/ZRLoadingLabel.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRUtils/SysClock.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"
#include "zrktwinclient/stream/WidgetRepolish.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace {

constexpr uint32_t kClassMask = 0xF0000000u;
constexpr uint32_t kPinnedBit = 1u << 24;
constexpr uint32_t kClockMask = 0x00FFFFFFu;
constexpr uint32_t kChanged = 0xFFFFFFFFu;
constexpr int kRowHeight = 62;
constexpr int kChromeCastRowHeight = 100;

uint32_t ClockBits() { return static_cast<uint32_t>(SysClock::GetTimestamp()) & kClockMask; }

bool IsScreenFunction(int type) { return type == 5 || type == 6 || type == 10; }
bool AddsWindow(int type) { return type >= 5 && type <= 9; }

int Scaled(int size) { return static_cast<int>(size * DPIHelper::GetDevicePixelRatio()); }

// Frames are deleted later while one of their own clicks is handled: the
// click's button is still on the stack.
std::shared_ptr<ZRRequestFrame> OwnFrame(ZRRequestFrame* frame)
{
    QPointer<ZRRequestFrame> guard(frame);
    return std::shared_ptr<ZRRequestFrame>(frame, [guard](ZRRequestFrame*) {
        if (!guard)
            return;
        if (guard->IsHandlingClick()) {
            guard->hide();
            guard->deleteLater();
        } else {
            delete guard.data();
        }
    });
}

}  // namespace

// Marks a handler of the row as running, for Release.
class ZRDeviceItem::HandlerScope {
public:
    explicit HandlerScope(ZRDeviceItem* row) : row_(row) { ++row_->handlerDepth; }
    ~HandlerScope() { --row_->handlerDepth; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    ZRDeviceItem* row_;
};

ZRDeviceItem::ZRDeviceItem(ZRDeviceManagerDialog* manager, const SDK_Session::DeviceInfo& info, QWidget* parent)
    : ZRListWidgetItem(parent), deviceInfo(info), manager(manager)
{
    ui.setupUi(this);
    InitItem();
    setFixedHeight(kRowHeight);
    priority = ClockBits();
    ui.chromeCastFrame->hide();
    ui.loadingLabel->SetLoading(QStringLiteral(":/ZRKTWinClient/Resources/device/device_loading.png"));
    ui.loadingLabel->SetRotateParam(15, 40);
    ui.loadingLabel->hide();
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#33000000")));
    shadow->setBlurRadius(8);
    ui.frame_4->setGraphicsEffect(shadow);
}

ZRDeviceItem::~ZRDeviceItem()
{
    requestFrames.clear();
    delete requestLayout;
}

std::shared_ptr<ZRDeviceItem> ZRDeviceItem::Create(ZRDeviceManagerDialog* manager, const SDK_Session::DeviceInfo& info)
{
    return std::shared_ptr<ZRDeviceItem>(new ZRDeviceItem(manager, info), &ZRDeviceItem::Release);
}

void ZRDeviceItem::Release(ZRDeviceItem* row)
{
    if (row->handlerDepth > 0) {
        row->hide();
        row->deleteLater();
    } else {
        delete row;
    }
}

uint32_t ZRDeviceItem::MakeRequestPriority(int state)
{
    uint32_t requestClass = 0;
    if (state == 1)
        requestClass = 3;
    else if (state == 2)
        requestClass = 2;
    else if (state == 3)
        requestClass = 1;
    return (requestClass << 28) | ClockBits();
}

void ZRDeviceItem::InitItem()
{
    ui.deviceNameLabel->setText(QString::fromStdString(deviceInfo.name));
    ui.deviceIconLabel->setProperty("device", QString::number(deviceInfo.type));
    RepolishWidget(ui.deviceIconLabel);
    if (deviceInfo.type == 5 || deviceInfo.type == 6 || deviceInfo.type == 10) {
        QSizePolicy keep = ui.viewButton->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        ui.viewButton->setSizePolicy(keep);
        ui.viewButton->hide();
    }
    connect(this, &ZRDeviceItem::AccpetSgl, this, &ZRDeviceItem::OnAcceptButtonClick);
    connect(this, &ZRDeviceItem::RefuseSgl, this, &ZRDeviceItem::OnRefuseButtonClick);
    connect(ui.viewButton, &QPushButton::clicked, this, &ZRDeviceItem::OnViewButtonClicked);
    connect(ui.disconnectButton, &QPushButton::clicked, this, &ZRDeviceItem::OnDisconnectButtonClicked);
}

void ZRDeviceItem::UpdateDeviceInfo(const SDK_Session::DeviceInfo& info)
{
    deviceInfo = info;
    UpdateControlStatus();
}

void ZRDeviceItem::UpdateControlStatus()
{
    bool loading = false;
    // A copy: the notices raised below may reach code that reports again.
    const std::list<SDK_Session::DeviceInfo::Function> functions = deviceInfo.functions;
    for (const auto& function : functions) {
        const int type = function.type;
        const int state = function.state;
        ZRLOG(1, "ZRDeviceItem::UpdateControlStatus")
            << deviceInfo.name << "," << deviceInfo.identity << "," << type << "," << state;
        switch (state) {
        case 0:
            RemoveRequest(type);
            if (type == 4)
                emit RecCancel(false, 0);
            break;
        case 1:
            ShowRequest(type, 1);
            emit SendNotifyMsg(MakeNotifyMessage(3, type));
            break;
        case 2:
        case 3:
            if (type == 3 && Frame(4)) {
                ShowRequest(4, state);
                SetRequestTouchMode(4, false, true);
            } else {
                ShowRequest(type, state);
            }
            break;
        case 4:
            if (ZRRequestFrame* frame = Frame(type)) {
                frame->sortKey = MakeRequestPriority(frame->state);
                frame->SetRequest(type, frame->state);
            }
            emit SendNotifyMsg(MakeNotifyMessage(0, type));
            break;
        case 5:
            loading = true;
            break;
        case 6:
            emit SendNotifyMsg(MakeNotifyMessage(5, type));
            break;
        case 7:
            emit SendNotifyMsg(MakeNotifyMessage(6, type));
            break;
        case 8:
            emit SendNotifyMsg(MakeNotifyMessage(8, type));
            break;
        case 17:
            if (type == 3 && Frame(4))
                SetRequestTouchMode(4, false, true);
            break;
        default:
            ZRLOG(2, "ZRDeviceItem::UpdateControlStatus")
                << "state " << state << " of function " << type << " ignored";
            break;
        }
        if (IsScreenFunction(type)) {
            ui.viewButton->show();
            ui.loadingLabel->hide();
        }
        if (type == 3 && state == 0 && Frame(4))
            SetRequestTouchMode(4, true, false);
    }
    if (loading) {
        ui.viewButton->hide();
        ui.loadingLabel->show();
    }
}

ZRRequestFrame* ZRDeviceItem::Frame(int type) const
{
    const auto found = requestFrames.find(type);
    return found == requestFrames.end() ? nullptr : found->second.get();
}

std::vector<ZRRequestFrame*> ZRDeviceItem::ShownFrames() const
{
    std::vector<ZRRequestFrame*> frames;
    for (const auto& entry : requestFrames)
        frames.push_back(entry.second.get());
    std::stable_sort(frames.begin(), frames.end(),
                     [](const ZRRequestFrame* a, const ZRRequestFrame* b) { return a->sortKey > b->sortKey; });
    return frames;
}

void ZRDeviceItem::ShowRequest(int type, int state)
{
    ZRRequestFrame* frame = Frame(type);
    if (!frame) {
        frame = new ZRRequestFrame(this, deviceInfo.type, type, state);
        requestFrames[type] = OwnFrame(frame);
        frame->SetAcceptVisible(highVersionReceiver);
        ConnectRequestFrame(frame);
    }
    frame->sortKey = MakeRequestPriority(state);
    frame->SetRequest(type, state);
    RelayoutRequests(kChanged);
}

void ZRDeviceItem::ConnectRequestFrame(ZRRequestFrame* frame)
{
    DPIHelper::ResizeWidgetByDPI(frame);
    connect(frame, &ZRRequestFrame::AccpetSignal, this, [this](int cmd, bool) { OnAcceptButtonClick(cmd); });
    connect(frame, &ZRRequestFrame::RefuseSignal, this, &ZRDeviceItem::OnRefuseButtonClick);
    connect(frame, &ZRRequestFrame::TerminateSignal, this, &ZRDeviceItem::OnTerminateButtonClick);
}

void ZRDeviceItem::RemoveRequest(int type)
{
    const auto found = requestFrames.find(type);
    if (found == requestFrames.end())
        return;
    FramePtr held = found->second;
    requestFrames.erase(found);
    held->hide();
    RelayoutRequests(held->sortKey);
}

void ZRDeviceItem::SetRequestTouchMode(int type, bool offer, bool granted)
{
    if (ZRRequestFrame* frame = Frame(type))
        frame->SetTouchState(offer, granted);
}

uint32_t ZRDeviceItem::PinnedBit() const { return pinned ? kPinnedBit : 0; }

void ZRDeviceItem::StorePriority(uint32_t newPriority)
{
    if (newPriority == priority)
        return;
    priority = newPriority;
    setPriority(newPriority);
}

void ZRDeviceItem::RelayoutRequests(uint32_t changed)
{
    delete requestLayout;
    requestLayout = nullptr;
    uint32_t newPriority = priority;
    if (requestFrames.empty()) {
        ui.stackedWidget->setCurrentIndex(0);
        ui.label_2->adjustSize();
        newPriority = PinnedBit() | ClockBits();
    } else {
        requestLayout = new QVBoxLayout(ui.statusFrame);
        requestLayout->setContentsMargins(0, 0, 0, 0);
        requestLayout->setSpacing(0);
        const std::vector<ZRRequestFrame*> frames = ShownFrames();
        for (ZRRequestFrame* frame : frames) {
            requestLayout->addWidget(frame);
            frame->show();
        }
        ui.stackedWidget->setCurrentIndex(1);
        const uint32_t top = frames.front()->sortKey;
        if ((changed & kClassMask) > (top & kClassMask))
            newPriority = (top & kClassMask) | PinnedBit() | ClockBits();
    }
    StorePriority(newPriority);
    if (requestFrames.size() >= 2) {
        for (auto it = std::next(requestFrames.begin()); it != requestFrames.end(); ++it)
            it->second->SetMoreItem(true);
    } else if (requestFrames.size() == 1) {
        requestFrames.begin()->second->SetMoreItem(false);
    }
    const int rows = std::max<int>(1, static_cast<int>(requestFrames.size()));
    setFixedHeight(static_cast<int>(rows * kRowHeight * DPIHelper::GetDevicePixelRatio()));
}

SDK_Session::DeviceInfo ZRDeviceItem::GetDeviceInfo() const
{
    SDK_Session::DeviceInfo snapshot;
    for (const ZRRequestFrame* frame : ShownFrames())
        snapshot.functions.push_back({frame->requestType, frame->state});
    if (!ui.loadingLabel->isHidden())
        snapshot.functions.push_back({(deviceInfo.type == 2 || deviceInfo.type == 7) ? 5 : 6, 5});
    snapshot.identity = deviceInfo.identity;
    snapshot.name = deviceInfo.name;
    snapshot.type = deviceInfo.type;
    snapshot.protoVersion = deviceInfo.protoVersion;
    return snapshot;
}

NotifyMsgPtr ZRDeviceItem::MakeNotifyMessage(int notifyType, int functionType)
{
    auto notice = std::make_shared<NotifyMessage>();
    notice->deviceInfo = deviceInfo;
    notice->functionType = functionType;
    notice->sourceItem = weak_from_this();
    notice->notifyType = notifyType;
    return notice;
}

DeviceRequestMsgPtr ZRDeviceItem::MakeDeviceRequest(int functionType, int state) const
{
    auto request = std::make_shared<SDK_Session::DeviceRequestMessage>();
    request->cmdType = 1;
    request->cmdNum = 15;
    request->device.functions.push_back({functionType, state});
    request->device.name = deviceInfo.name;
    request->device.type = deviceInfo.type;
    request->device.identity = deviceInfo.identity;
    request->device.protoVersion = deviceInfo.protoVersion;
    request->device.deviceVersion = deviceInfo.deviceVersion;
    return request;
}

bool ZRDeviceItem::StillListed() const { return manager && manager->IsListed(this); }

void ZRDeviceItem::RequestDisconnect() { emit SendControlMsg(MakeDeviceRequest(1, 19)); }

void ZRDeviceItem::OnAcceptButtonClick(int type)
{
    HandlerScope scope(this);
    // A confirmation below runs its own event loop, in which a queued
    // report may release this row or its frames: both are held until
    // this handler ends and looked up again afterwards.
    const std::shared_ptr<ZRDeviceItem> self = shared_from_this();
    const std::map<int, FramePtr> heldFrames = requestFrames;

    if (AddsWindow(type) && manager->IsWindowLimitReached()) {
        emit SendNotifyMsg(MakeNotifyMessage(0, type));
        return;
    }
    if (type == 3) {
        if (ZRRequestFrame* frame = Frame(3)) {
            frame->ShowLoading();
            emit SendControlMsg(MakeDeviceRequest(3, 17));
            return;
        }
        YFTipDialog dialog(manager);
        DPIHelper::ResizeWidgetByDPI(&dialog);
        dialog.SetButtonTexts(tr("cancel"), tr("notify_authorized_touch_confirm"));
        dialog.SetTexts(tr("notify_authorized_touch_tips").arg(QString::fromStdString(deviceInfo.name)),
                        tr("notify_authorized_touch_title"));
        const int result = dialog.exec();
        if (!StillListed())
            return;
        if (result == 1) {
            if (ZRRequestFrame* frame = Frame(4))
                frame->ShowLoading();
            emit SendControlMsg(MakeDeviceRequest(3, 17));
        } else if (ZRRequestFrame* frame = Frame(4)) {
            frame->ToggleTouchGranted();
        }
        return;
    }
    if (type == 4) {
        const bool mirroring = std::any_of(deviceInfo.functions.begin(), deviceInfo.functions.end(),
                                           [](const SDK_Session::DeviceInfo::Function& f) { return f.type == 4; });
        if (!mirroring && (!manager->ConfirmControlSwitch() || !StillListed()))
            return;
    }
    ZRRequestFrame* frame = Frame(type);
    if (!frame) {
        emit SendNotifyMsg(MakeNotifyMessage(6, type));
        return;
    }
    frame->ShowLoading();
    emit SendControlMsg(MakeDeviceRequest(type, 17));
}

void ZRDeviceItem::OnRefuseButtonClick(int type)
{
    HandlerScope scope(this);
    emit SendControlMsg(MakeDeviceRequest(type, 18));
}

void ZRDeviceItem::OnTerminateButtonClick(int type)
{
    HandlerScope scope(this);
    emit SendControlMsg(MakeDeviceRequest(type, 19));
    emit SendDeviceListTerminate(std::string(deviceInfo.identity));
}

void ZRDeviceItem::OnViewButtonClicked()
{
    HandlerScope scope(this);
    OrbiskReport::DevicesShowClientScreen();
    int view = 6;
    if (deviceInfo.type == 8 || deviceInfo.type == 9)
        view = 10;
    else if (deviceInfo.type == 2 || deviceInfo.type == 7)
        view = 5;
    if (deviceInfo.protoVersion < 5) {
        emit SendNotifyMsg(MakeNotifyMessage(7, view));
        return;
    }
    if (manager->IsWindowLimitReached()) {
        emit SendNotifyMsg(MakeNotifyMessage(0, view));
        return;
    }
    emit SendControlMsg(MakeDeviceRequest(view, 16));
    ui.viewButton->hide();
    ui.loadingLabel->show();
}

void ZRDeviceItem::OnDisconnectButtonClicked()
{
    HandlerScope scope(this);
    const std::shared_ptr<ZRDeviceItem> self = shared_from_this();
    YFTipDialog dialog(manager);
    DPIHelper::ResizeWidgetByDPI(&dialog);
    dialog.SetButtonTexts(tr("cancel"), tr("connect_break"));
    dialog.SetStatus(false);
    dialog.SetTexts(tr("connect_break_tips"), tr("device_disconnect_title"));
    const int result = dialog.exec();
    if (result != 1 || !StillListed())
        return;
    emit SendControlMsg(MakeDeviceRequest(1, 19));
    OrbiskReport::DevicesDisconnect();
}

void ZRDeviceItem::SetPinned(bool flag)
{
    pinned = flag;
    StorePriority((priority & kClassMask) | PinnedBit() | ClockBits());
}

void ZRDeviceItem::SetHighVersionReceiver(bool high)
{
    highVersionReceiver = high;
    ui.label->setVisible(high);
    ui.disconnectButton->setVisible(high);
}

void ZRDeviceItem::ShowChromeCastTip()
{
    ui.chromeCastFrame->show();
    setFixedHeight(Scaled(kChromeCastRowHeight));
}

void ZRDeviceItem::HideChromeCastTip()
{
    ui.chromeCastFrame->hide();
    setFixedHeight(Scaled(kRowHeight));
}

void ZRDeviceItem::changeEvent(QEvent* event)
{
    ZRListWidgetItem::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}

void ZRDeviceItem::showEvent(QShowEvent* event)
{
    ZRListWidgetItem::showEvent(event);
    ui.label_2->adjustSize();
}
