/*
 * Keeps one shared row per device identity in deviceItems, mirrored in the list widget. Grants and
 * status reports come in from the owner and create, refresh or release rows. What the rows emit
 * goes the other way, either to the session channel or to the notification window, which this page
 * creates and relays to the owner. The limit flag, the pending count and the controller's name are
 * not tracked step by step: Recount rebuilds them from the rows, so a row must be in deviceItems
 * before they can be right.
 */
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/ZRListWidget.h"
#include "platform/Formkit/ZRNotifyDialog.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/windows/TranslatedPattern.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QEvent>
#include <QVariant>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kChromecast = 9;

// Tests a function type, not a device type: types 5 to 9 take up a window, so 4 gives false and 5
// gives true. The 9 here is unrelated to kChromecast, which is compared with a row's device type.
bool AddsWindow(int type) { return type >= 5 && type <= 9; }

}  // namespace

ZRDeviceManagerDialog::ZRDeviceManagerDialog(QWidget* parent, std::function<std::string()> deviceIdProvider)
    : QDialog(parent), deviceIdProvider(std::move(deviceIdProvider))
{
    // Qt needs these pointer types registered by name before it can carry them through queued
    // connections.
    qRegisterMetaType<NotifyMsgPtr>("NotifyMsgPtr");
    qRegisterMetaType<DeviceRequestMsgPtr>("DeviceRequestMsgPtr");
    ui.setupUi(this);
    // A frameless child page of its owner, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    Init();
}

ZRDeviceManagerDialog::~ZRDeviceManagerDialog()
{
    // The rows go before the list that shows them and the window that may
    // still point at one of their notices.
    ui.listWidget->removeAll();
    deviceItems.clear();
}

void ZRDeviceManagerDialog::Init()
{
    ui.scrollArea->installEventFilter(this);
    ui.listWidget->setMargins(0, 0, 0, 0);
    // Without a parent it is a top-level window of its own, and the unique_ptr is its single
    // owner.
    notifyWindow = std::make_unique<ZRNotifyWindow>(nullptr);
    DPIHelper::ResizeWidgetByDPI(notifyWindow.get());
    notifyWindow->hide();
    connect(notifyWindow.get(), &ZRNotifyWindow::VisibelNotifyWindowSgl, this,
            &ZRDeviceManagerDialog::VisibelNotifyWindowSgl);
    // Slots run in the order they were connected, so the page is shown before ShowNormalSgl
    // reaches the owner.
    connect(notifyWindow.get(), &ZRNotifyWindow::ShowDevicesSgl, this, &QWidget::show);
    connect(notifyWindow.get(), &ZRNotifyWindow::ShowDevicesSgl, this, &ZRDeviceManagerDialog::ShowNormalSgl);
    connect(ui.closeButton, &QPushButton::clicked, this, &ZRDeviceManagerDialog::OnReturn);
    connect(ui.quitCtrlButton, &QPushButton::clicked, this, &ZRDeviceManagerDialog::OnSendCtrlQuit);
    connect(ui.disconnectAllButton, &QPushButton::clicked, this, &ZRDeviceManagerDialog::OnDisconnectAllButton);
    UpdateDeviceCount();
}

std::string ZRDeviceManagerDialog::OwnDeviceId() const { return deviceIdProvider ? deviceIdProvider() : std::string(); }

std::shared_ptr<ZRDeviceItem> ZRDeviceManagerDialog::DeviceItem(const std::string& identity) const
{
    // An unknown identity gives a null pointer, which callers must test.
    return deviceItems.value(identity);
}

// Compares the address as well as the identity, so a row that was removed, or replaced by another
// under the same identity, does not count as listed. The row is dereferenced first, so it must
// still be alive.
bool ZRDeviceManagerDialog::IsListed(const ZRDeviceItem* row) const
{
    const auto found = deviceItems.find(row->Info().identity);
    return found != deviceItems.end() && found.value().get() == row;
}

void ZRDeviceManagerDialog::ClearDeviceItems()
{
    ui.listWidget->removeAll();
    deviceItems.clear();
    deviceCount = 0;
    UpdateDeviceCount();
}

// The channel is held weakly, so this page does not prolong its life. Each use locks it first and
// sends nothing once it is gone.
void ZRDeviceManagerDialog::RegisterSessionService(std::shared_ptr<ISessionChannel> channel) { session = channel; }

// The flag is handed to rows as they are created; rows already listed are not told of a change.
void ZRDeviceManagerDialog::SetHighVersionReceiver(bool high) { highVersionReceiver = high; }

void ZRDeviceManagerDialog::SetMaxNumberOfWindow(int number)
{
    // The number is needed twice: here for the limit test, and in the notification window for the
    // text that names the maximum.
    maxNumberOfWindow = number;
    notifyWindow->SetMaxNumberOfWindow(number);
}

void ZRDeviceManagerDialog::ShowNotifyWindowAtPosition(int windowtype, int position)
{
    notifyWindow->ShowAtPosition(windowtype, position);
}

void ZRDeviceManagerDialog::UpdateDeviceItemsLayout(int)
{
    for (const auto& row : deviceItems) {
        if (row->Info().type == kChromecast)
            row->ShowChromeCastTip();
    }
}

void ZRDeviceManagerDialog::UpdateLanguage()
{
    UpdateDeviceCount();
    UpdateDeviceItemsLayout();
}

// The identity must not be listed yet, or insert would replace the old row while deviceCount still
// went up. Both callers look it up first. The row has to be in the map before Recount and
// UpdateChromeCastTips, which walk the map.
void ZRDeviceManagerDialog::CreateDeviceItem(const SDK_Session::DeviceInfo& info)
{
    std::shared_ptr<ZRDeviceItem> row = ZRDeviceItem::Create(this, info);
    row->setObjectName(QStringLiteral("%1_%2").arg(QStringLiteral("Device"), QString::fromStdString(info.identity)));
    DPIHelper::ResizeWidgetByDPI(row.get());
    deviceItems.insert(info.identity, row);
    ui.listWidget->addItem(row);
    row->UpdateControlStatus();
    const std::string own = OwnDeviceId();
    // While the own identity is empty no row is pinned, not even one whose identity is empty too.
    if (!own.empty() && info.identity == own)
        row->SetPinned(true);
    connect(row.get(), &ZRDeviceItem::SendNotifyMsg, this, &ZRDeviceManagerDialog::OnNotifyMsgSlot);
    connect(row.get(), &ZRDeviceItem::SendControlMsg, this, &ZRDeviceManagerDialog::OnSendControlMsg);
    connect(row.get(), &ZRDeviceItem::SendDeviceListTerminate, this, &ZRDeviceManagerDialog::OnSendDeviceListTerminate);
    connect(row.get(), &ZRDeviceItem::RecCancel, this, &ZRDeviceManagerDialog::VisibelNotifyWindowSgl);
    row->SetHighVersionReceiver(highVersionReceiver);
    ZRLOG(1, "ZRDeviceManagerDialog::CreateDeviceItem")
        << "Create device: " << info.identity << "," << info.name << ",version:" << info.deviceVersion;
    ++deviceCount;
    UpdateDeviceCount();
    Recount();
    UpdateChromeCastTips();
}

// Undoes CreateDeviceItem for a listed identity; an unknown one leaves the count alone. The local
// shared pointer keeps the row alive while the list and the map both let go of it.
void ZRDeviceManagerDialog::ReleaseDeviceItem(const SDK_Session::DeviceInfo& info)
{
    if (deviceCount == 0)
        return;
    const std::shared_ptr<ZRDeviceItem> row = deviceItems.value(info.identity);
    if (!row)
        return;
    ui.listWidget->removeItem(row);
    deviceItems.remove(info.identity);
    ZRLOG(1, "ZRDeviceManagerDialog::ReleaseDeviceItem") << "Release session: " << info.identity << "," << info.name;
    // A notice about the departing device could no longer be answered, so it is taken down. One
    // about another device stays.
    if (notifyWindow->isVisible() && notifyWindow->CurrentDeviceId() == info.identity)
        HideNotifyWindow();
    --deviceCount;
    UpdateDeviceCount();
    Recount();
}

void ZRDeviceManagerDialog::HideNotifyWindow()
{
    notifyWindow->hide();
    emit VisibelNotifyWindowSgl(false, 0);
}

// The show flag is stored before the null test, so even an empty message switches notices on or
// off. A listed device is updated first and released afterwards, so its row sees the final state
// before it goes.
void ZRDeviceManagerDialog::ReportDeviceStatus(DeviceReportMsgPtr msg, bool show)
{
    showNotices = show;
    if (!msg)
        return;
    const SDK_Session::DeviceInfo& device = msg->device;
    const std::shared_ptr<ZRDeviceItem> row = deviceItems.value(device.identity);
    if (!row) {
        // A device that left and never had a row here is not shown.
        if (msg->connected)
            CreateDeviceItem(device);
        else
            ZRLOG(1, "ZRDeviceManagerDialog::ReportDeviceStatus")
                << "report of an unknown device that left ignored: " << device.identity;
        return;
    }
    row->UpdateDeviceInfo(device);
    if (!msg->connected)
        ReleaseDeviceItem(device);
    // Must follow the release: if the casting device has just left, the tips on the remaining
    // Chromecast rows have to go.
    UpdateChromeCastTips();
    // One function in state 0 or 3 is enough to hide the notification window, whichever device its
    // notice is about. States {1, 3} hide it, {1, 1} do not.
    const bool endedOrRunning = std::any_of(device.functions.begin(), device.functions.end(),
                                            [](const auto& f) { return f.state == 0 || f.state == 3; });
    if (endedOrRunning)
        HideNotifyWindow();
}

void ZRDeviceManagerDialog::ApplyControlGrant(ControlGrantMsgPtr msg)
{
    if (!msg)
        return;
    // Reversed in the shared message itself, so devices A, B, C are handled as C, B, A.
    msg->devices.reverse();
    for (const SDK_Session::DeviceInfo& device : msg->devices) {
        // A device already listed is brought up to date, never listed twice.
        if (const std::shared_ptr<ZRDeviceItem> row = deviceItems.value(device.identity)) {
            row->UpdateDeviceInfo(device);
            UpdateChromeCastTips();
        } else {
            CreateDeviceItem(SDK_Session::DeviceInfo(device));
        }
    }
}

// Starts from zero each time, so repeated calls cannot add up. A row with functions (type 5, state
// 3), (type 3, state 3) and (type 6, state 1) gives one shown window, one pending request and its
// own name as controller. If several rows hold type 3 or 4 in state 3, the last one in identity
// order gives the name.
void ZRDeviceManagerDialog::Recount()
{
    shownWindowCount = 0;
    pendingRequestCount = 0;
    controllerName.clear();
    for (const auto& row : deviceItems) {
        const SDK_Session::DeviceInfo snapshot = row->GetDeviceInfo();
        for (const auto& function : snapshot.functions) {
            if (function.state == 1)
                ++pendingRequestCount;
            else if (function.state == 3 && AddsWindow(function.type))
                ++shownWindowCount;
            else if (function.state == 3 && (function.type == 3 || function.type == 4))
                controllerName = snapshot.name;
        }
    }
}

// Counts afresh before comparing. The limit is reached at equality: with a maximum of 4, four
// shown windows already give true.
bool ZRDeviceManagerDialog::IsWindowLimitReached()
{
    Recount();
    return shownWindowCount >= maxNumberOfWindow;
}

// Asks nothing when no device holds control. Otherwise it blocks in a modal dialog and returns
// true for result 1. It relies on controllerName from the latest Recount, which
// IsWindowLimitReached runs.
bool ZRDeviceManagerDialog::ConfirmControlSwitch()
{
    if (controllerName.empty())
        return true;
    ZRNotifyDialog dialog(nullptr, 0);
    dialog.SetConfirmMessage(tr("switching_control_right_title"),
                             FillPattern(tr("switching_control_right_content"), QString::fromStdString(controllerName)),
                             tr("cancel"), tr("confirm"));
    return dialog.exec() == 1;
}

// Needs two passes, because the casting row must be known before any tip is set. With Chromecast
// rows A, B and C and B casting, A and C get the tip and B does not. A single Chromecast row, or
// none casting, clears all the tips.
void ZRDeviceManagerDialog::UpdateChromeCastTips()
{
    int chromecastRows = 0;
    std::string active;
    for (const auto& row : deviceItems) {
        if (row->Info().type != kChromecast)
            continue;
        ++chromecastRows;
        const SDK_Session::DeviceInfo snapshot = row->GetDeviceInfo();
        if (std::any_of(snapshot.functions.begin(), snapshot.functions.end(),
                        [](const auto& f) { return f.state == 3; }))
            active = snapshot.identity;
    }
    const bool oneCasts = chromecastRows > 1 && !active.empty();
    for (const auto& row : deviceItems) {
        if (row->Info().type != kChromecast)
            continue;
        if (oneCasts && row->Info().identity != active)
            row->ShowChromeCastTip();
        else
            row->HideChromeCastTip();
    }
}

// Picks the page: index 0 for no devices, index 1 with the count in the title otherwise. Counts
// below zero are brought back to 0.
void ZRDeviceManagerDialog::UpdateDeviceCount()
{
    if (deviceCount < 1) {
        deviceCount = 0;
        ui.stackedWidget->setCurrentIndex(0);
        return;
    }
    ui.stackedWidget->setCurrentIndex(1);
    ui.deviceManagerLabel->setText(FillPattern(tr("devices_manager_title"), QString::number(deviceCount)));
}

void ZRDeviceManagerDialog::OnNotifyMsgSlot(NotifyMsgPtr msg)
{
    if (!msg)
        return;
    // Type 3 is a request and gets its counts here, since a single row cannot know about the
    // others. They are written into the shared message before the window reads it.
    if (msg->notifyType == 3) {
        Recount();
        msg->requestCount = pendingRequestCount;
        // At 4 of 4 windows a request for function type 6 is flagged, while one for type 3 is not,
        // as it takes no window.
        msg->windowLimitReached = shownWindowCount >= maxNumberOfWindow && AddsWindow(msg->functionType);
    }
    if (showNotices)
        emit notifyWindow->ShowNotifyMsg(msg);
}

void ZRDeviceManagerDialog::OnSendControlMsg(DeviceRequestMsgPtr msg)
{
    if (const std::shared_ptr<ISessionChannel> channel = session.lock())
        channel->SendDeviceRequest(msg);
}

void ZRDeviceManagerDialog::OnReturn()
{
    close();
    OrbiskReport::DevicesExitDeviceList();
}

void ZRDeviceManagerDialog::OnSendCtrlQuit()
{
    YFTipDialog dialog(this);
    DPIHelper::ResizeWidgetByDPI(&dialog);
    dialog.SetButtonTexts(tr("cancel"), tr("confirm"));
    dialog.SetTexts(tr("quit_grant_content"), tr("quit_grant_title"));
    if (dialog.exec() != 1)
        return;
    OrbiskReport::DevicesCancelDeviceManager();
    if (const std::shared_ptr<ISessionChannel> channel = session.lock())
        channel->QuitControl();
    // Emitted after the confirmation even if the session is already gone, so the owner still
    // leaves control.
    emit CtrlQuitSgl();
}

void ZRDeviceManagerDialog::OnDisconnectAllButton()
{
    YFTipDialog dialog(this);
    DPIHelper::ResizeWidgetByDPI(&dialog);
    dialog.SetButtonTexts(tr("cancel"), tr("connect_break"));
    dialog.SetStatus(false);
    dialog.SetTexts(tr("device_disconnect_all_devices_text"), tr("device_disconnect_title"));
    if (dialog.exec() != 1)
        return;
    OrbiskReport::DevicesDisconnectAll();
    // Compared as text, as the receivers' versions always were.
    if (ZRConfigSys::GetServiceVersion() > std::string("3.3.0")) {
        auto request = std::make_shared<SDK_Session::DeviceRequestMessage>();
        request->cmdType = 1;
        request->cmdNum = 15;
        // No single row is meant, so the device fields carry "NULL" and -1 in place of real
        // values.
        request->device.identity = "NULL";
        request->device.name = "NULL";
        request->device.type = -1;
        request->device.protoVersion = -1;
        request->device.deviceVersion = "NULL";
        request->device.functions.push_back({1, 20});
        OnSendControlMsg(request);
        return;
    }
    // The rows are copied: a disconnect may come back as a report at once.
    const QList<std::shared_ptr<ZRDeviceItem>> rows = deviceItems.values();
    for (const auto& row : rows)
        row->RequestDisconnect();
}

// Only a termination naming this PC's own identity is passed to the owner; for other devices it is
// just logged.
void ZRDeviceManagerDialog::OnSendDeviceListTerminate(std::string uuid)
{
    if (uuid == OwnDeviceId()) {
        ZRLOG(1, "ZRDeviceManagerDialog::OnSendDeviceListTerminate") << "Terminate self";
        emit DeviceListTerminate();
    } else {
        ZRLOG(1, "ZRDeviceManagerDialog::OnSendDeviceListTerminate") << "Terminate other." << uuid;
    }
}

bool ZRDeviceManagerDialog::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }

void ZRDeviceManagerDialog::showEvent(QShowEvent* event)
{
    // The size is taken from the owner at each show. As a child widget the page moves in its
    // owner's coordinates, so (0, 0) covers it from the corner.
    if (QWidget* owner = parentWidget()) {
        setFixedSize(owner->size());
        move(0, 0);
    }
    QDialog::showEvent(event);
    OrbiskReport::DevicesEnterDeviceList();
}

void ZRDeviceManagerDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // retranslateUi puts the form's plain texts back, so the title with the count has to be
        // set again after it.
        UpdateDeviceCount();
    }
}
