/*
 * Shows another device's screen, received as YUV frames, in a frameless window with its own title
 * bar. A start answer fixes the window size and puts up the loading frame; the first frame after
 * it raises reverseShowyuv, which after a short delay brings the renderer into view. Leaving runs
 * the other way: frames are suppressed, the picture is covered and WindowExitSignal follows.
 * Frames may arrive on another thread than the GUI's, so the renderer pointer they use is guarded
 * by sinkLock_ and a user count, and the GUI side detaches it before replacing or resetting the
 * renderer.
 */
#include "zrktwinclient/stream/ZRRevresePlayClient.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/PopupBackground.h"
#include "platform/Formkit/RoundedRegion.h"
#include "platform/ZRTools/ExtendScreenMonitor.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "zrktwinclient/stream/Ui_ZRRevresePlayClient.h"
#include "zrktwinclient/stream/WidgetRepolish.h"
#include "zrktwinclient/stream/ZRVideoRenderer.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

constexpr int kMaxReceiverSide = 8192;  // the decoder's own limit
constexpr int kShowVideoDelayMs = 200;
constexpr int kExitDelayMs = 200;
constexpr int kTopmostMs = 100;
constexpr int kNoTouchTipMs = 5000;
constexpr int kTouchNoticeMs = 3000;
constexpr int kHandleHeight = 36;
// Room for the exit button alone: it starts at 10, is 22 wide and has 12 pixels left to its right.
constexpr int kHandleCollapsedWidth = 44;
// Has to equal the 15px in the style sheets below, as the window mask is cut along the same
// corners they paint.
constexpr int kTitleRadius = 15;  // the title bar's rounded corners

const char kTitleRounded[] =
    "background-color: #2D81FF;border-top-left-radius:15px; border-top-right-radius:15px; border:none;";
const char kTitleSquare[] =
    "background-color: #2D81FF;border-top-left-radius:0px;border-top-right-radius:0px; border:none;";
// The device list over the window, its corners matching the window's.
const char kDeviceListRounded[] =
    "QDialog#ZRDeviceManagerDialog{border-top-left-radius:15px;border-top-right-radius:15px;"
    "border-bottom-left-radius:0px;border-bottom-right-radius:0px;}"
    "QDialog#ZRDeviceManagerDialog QFrame#backFrame{border-top-left-radius:15px;border-top-right-radius:15px;"
    "border-bottom-left-radius:0px;border-bottom-right-radius:0px;}";
const char kDeviceListSquare[] =
    "QDialog#ZRDeviceManagerDialog{border-radius:0px;}QDialog#ZRDeviceManagerDialog QFrame#backFrame{border-radius:0px;}";

QIcon ReductionIcon(bool hover)
{
    return QIcon(hover ? QStringLiteral(":/ZRKTWinClient/Resources/reduction_hover.png")
                       : QStringLiteral(":/ZRKTWinClient/Resources/reduction_normal.png"));
}

// The fraction is cut off: 15 at a ratio of 1.25 gives 18, not 19.
int Scaled(int design) { return static_cast<int>(design * DPIHelper::GetDevicePixelRatio()); }

std::function<QRect()>& AvailableGeometrySource()
{
    // One source shared by all windows of this class; it stays an empty function until
    // SetAvailableGeometrySource fills it.
    static std::function<QRect()> source;
    return source;
}

}  // namespace

ZRRevresePlayClient::ZRRevresePlayClient()
    : QWidget(nullptr), ui_(std::make_unique<Ui_ZRRevresePlayClient>())
{
    // Fixed once at construction; the layout and size calculations below rely on this height.
    titleHeight_ = Scaled(40);
    ui_->setupUi(this);
    screenMonitor_ = std::make_unique<ExtendScreenMonitor>();

    translucent_ = UseTranslucentBackgroundIfComposited(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const QString appName = QCoreApplication::translate("ZRMainWindow", "app_name");
    setWindowTitle(appName);
    ui_->label_app_name->setText(appName);
    // Replaces the fixed 40 pixels that setupUi gave the bar.
    ui_->QFrameTitle->setFixedHeight(titleHeight_);

    // The exit handle stays shown: it is the one way out that lies on the
    // picture itself, and it can be dragged out of the way.
    ui_->QFrameExit->setFixedSize(kHandleCollapsedWidth, kHandleHeight);
    // The tip is folded to nothing rather than hidden, so expanding the handle later takes just a
    // change of size.
    ui_->label_exit_tip->setFixedSize(0, 0);
    ui_->QFrameExit->setParent(this);
    ui_->QFrameExit->setCursor(Qt::PointingHandCursor);
    ui_->btn_change_window_max->hide();
    ui_->frame_showloading->hide();
    ui_->btn_device->hide();
    ui_->label_line->hide();

    // Both buttons lead to the same slot, since maximised_ decides the direction and the layout
    // shows one of the two at a time.
    connect(ui_->btn_change_window, &QPushButton::clicked, this, &ZRRevresePlayClient::OnToggleMaximize);
    connect(ui_->btn_change_window_max, &QPushButton::clicked, this, &ZRRevresePlayClient::OnToggleMaximize);
    connect(ui_->btn_exit, &QPushButton::clicked, this, &ZRRevresePlayClient::OnExitClicked);
    connect(ui_->btn_min, &QPushButton::clicked, this, &ZRRevresePlayClient::OnMinimizeClicked);
    connect(ui_->btn_close, &QPushButton::clicked, this, &ZRRevresePlayClient::OnCloseClicked);
    // The window listens to its own signals: emitted from another thread they are queued, so the
    // slots still run on the GUI thread and may touch widgets.
    connect(this, &ZRRevresePlayClient::reverseScreenRespStart, this, &ZRRevresePlayClient::OnReverseScreenRespStart);
    connect(this, &ZRRevresePlayClient::reverseShowyuv, this, &ZRRevresePlayClient::OnReverseShowYuv);
    connect(this, &ZRRevresePlayClient::CtrlStartReverseScreen, this, &ZRRevresePlayClient::OnCtrlStartReverseScreen);
    connect(this, &ZRRevresePlayClient::SetRemoteControlNotifySgl, this,
            &ZRRevresePlayClient::OnSetRemoteControlNotifySgl);
    ui_->frame_mouse->setGeometry(QRect());
    ui_->frame_mouse->hide();

    ui_->QFrameExit->installEventFilter(this);
    ui_->btn_change_window->installEventFilter(this);
    CreateRenderer();
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not set
    // the restore button's icon back.
    setMouseTracking(true);
    ui_->btn_change_window->setMouseTracking(true);
    ui_->frame_control_dialog->hide();
}

ZRRevresePlayClient::~ZRRevresePlayClient()
{
    // The order matters: first wait for frames still being drawn, then stop filtering the
    // renderer's events, so that its later destruction as a child cannot call into a
    // half-destroyed window.
    DetachSink();
    if (renderer_)
        renderer_->removeEventFilter(this);
    sessionService_.reset();
    delete deviceManager_;
}

bool ZRRevresePlayClient::IsUsableReceiverSize(int width, int height)
{
    // Accepts 1 to 8192 on either side, both ends included. A zero height must not pass, because
    // NormalVideoSize divides by it.
    return width > 0 && height > 0 && width <= kMaxReceiverSide && height <= kMaxReceiverSide;
}

void ZRRevresePlayClient::SetAvailableGeometrySource(std::function<QRect()> source)
{
    AvailableGeometrySource() = std::move(source);
}

QRect ZRRevresePlayClient::AvailableGeometry() const
{
    // A source that was set takes precedence over the primary screen; setting an empty function
    // brings the screen back.
    if (AvailableGeometrySource())
        return AvailableGeometrySource()();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// ---- Operations of the main window -------------------------------------

void ZRRevresePlayClient::SetController(AppController* controller)
{
    controller_ = controller;
    // A repeated call replaces the device list, and deleting the old one also drops its
    // connections. The function given to the new one reads controller_ when it is called and
    // returns an empty id while there is none.
    delete deviceManager_;
    deviceManager_ = new ZRDeviceManagerDialog(this, [this] {
        return controller_ ? controller_->GetDeviceId() : std::string();
    });
    connect(ui_->btn_device, &QPushButton::clicked, deviceManager_, &QWidget::show);
    connect(deviceManager_, &ZRDeviceManagerDialog::CtrlQuitSgl, this, &ZRRevresePlayClient::OnCtrlQuit);
    connect(deviceManager_, &ZRDeviceManagerDialog::ShowNormalSgl, this, &ZRRevresePlayClient::OnShowNormal);
    connect(deviceManager_, &ZRDeviceManagerDialog::DeviceListTerminate, this,
            &ZRRevresePlayClient::OnDeviceListTerminate);
    deviceManager_->hide();
    deviceManager_->setStyleSheet(QLatin1String(kDeviceListRounded));
    // The renderer receives its control target when it is made, so a new controller needs a new
    // renderer.
    CreateRenderer();
}

void ZRRevresePlayClient::RegisterSessionService(std::shared_ptr<ISessionChannel> channel)
{
    // Called on the socket builder's thread: the handle is kept and handed
    // on on the GUI thread, where the device list sends through it.
    QMetaObject::invokeMethod(this, [this, channel] {
        // The lambda holds its own shared reference, which keeps the channel alive until the GUI
        // thread gets to it.
        sessionService_ = channel;
        if (deviceManager_)
            deviceManager_->RegisterSessionService(channel);
    });
}

void ZRRevresePlayClient::SetMaxNumberOfWindow(int number)
{
    // The number is not stored, so it has an effect only once SetController has made the device
    // list.
    if (deviceManager_)
        deviceManager_->SetMaxNumberOfWindow(number);
}

void ZRRevresePlayClient::SetHighVersionReceiver(bool high)
{
    // From a session thread, like the session handle.
    QMetaObject::invokeMethod(this, [this, high] {
        if (deviceManager_)
            deviceManager_->SetHighVersionReceiver(high);
    });
}

void ZRRevresePlayClient::RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches)
{
    // Frames are dropped from the start of an exit until the next start answer is accepted.
    if (framesSuppressed_.load())
        return;
    ZRVideoRenderer* renderer = nullptr;
    {
        std::lock_guard<std::mutex> lock(sinkLock_);
        renderer = sinkRenderer_;
        if (!renderer)
            return;  // being replaced: this frame is dropped
        // Counting the user lets the drawing run without the lock, while DetachSink can still wait
        // until nobody uses the renderer.
        ++sinkUsers_;
    }
    renderer->RenderYuvFrame(width, height, planes, pitches);
    {
        std::lock_guard<std::mutex> lock(sinkLock_);
        // The last frame out wakes a waiting DetachSink.
        if (--sinkUsers_ == 0)
            sinkIdle_.notify_all();
    }
    // The exchange lets just one frame after each reset of firstFrame_ raise the signal.
    if (!firstFrame_.exchange(true))
        emit reverseShowyuv(true);
}

void ZRRevresePlayClient::DetachSink()
{
    std::unique_lock<std::mutex> lock(sinkLock_);
    // The pointer is cleared before the wait, so newcomers drop their frames and the count can
    // only fall. Must not be called from inside RenderYuvFrame's drawing: that call is itself
    // counted, so the wait would not end.
    sinkRenderer_ = nullptr;
    sinkIdle_.wait(lock, [this] { return sinkUsers_ == 0; });
}

void ZRRevresePlayClient::AttachSink()
{
    std::lock_guard<std::mutex> lock(sinkLock_);
    sinkRenderer_ = renderer_;
}

void ZRRevresePlayClient::CreateRenderer()
{
    // From here until AttachSink no frame can reach a renderer, neither the old one being deleted
    // nor the new one before it is set up.
    DetachSink();
    if (ZRVideoRenderer* old = renderer_) {
        // Its own destruction raises events too: none of them may reach
        // the input forwarding of a renderer half gone.
        old->removeEventFilter(this);
        renderer_ = nullptr;
        old->close();
        delete old;
    }
    renderer_ = new ZRVideoRenderer(this);
    // The new renderer stays empty and hidden until ShowVideo gives it the video area.
    renderer_->setGeometry(QRect());
    renderer_->resize(0, 0);
    renderer_->hide();
    renderer_->installEventFilter(this);
    renderer_->SetControlTarget(controller_);
    AttachSink();
}

void ZRRevresePlayClient::ResetRenderer()
{
    // The renderer object stays the same here, but its output must not be reset while a frame is
    // being drawn.
    DetachSink();
    renderer_->ResetVideoOutput();
    AttachSink();
}

void ZRRevresePlayClient::CloseDeviceList()
{
    if (deviceManager_) {
        deviceManager_->ClearDeviceItems();
        deviceManager_->close();
    }
    ui_->btn_device->hide();
    ui_->label_line->hide();
}

void ZRRevresePlayClient::ShowDeviceList()
{
    if (isHidden())
        return;
    // Restores a minimised window first, so that the list has a visible window to lie over.
    OnShowNormal();
    if (deviceManager_)
        deviceManager_->show();
}

void ZRRevresePlayClient::UpdateLanguage()
{
    UpdateExitTipWidth();
    if (deviceManager_)
        deviceManager_->UpdateLanguage();
    ui_->retranslateUi(this);
}

// ---- Start and the receiver's answer -----------------------------------

void ZRRevresePlayClient::OnCtrlStartReverseScreen()
{
    // A new session starts with the normal, rounded look and a fresh renderer.
    SetTitleLook(true);
    CreateRenderer();
}

void ZRRevresePlayClient::OnReverseScreenRespStart(int w, int h)
{
    // The main window refuses such an answer before it gets here.
    if (!IsUsableReceiverSize(w, h))
        return;
    framesSuppressed_ = false;
    if (deviceManager_)
        deviceManager_->hide();
    renderer_->hide();
    ui_->frame_showloading->show();
    renderer_->setGeometry(QRect());
    renderer_->resize(0, 0);
    receiverWidth_ = w;
    receiverHeight_ = h;
    maximised_ = false;
    // Reads the receiver size stored just above, so the order has to stay.
    const QSize video = NormalVideoSize(true);
    // Lays the window out with the loading frame in the video area; the renderer stays out of
    // sight until the first frame.
    ApplyLayout(true, false, video.width(), titleHeight_ + video.height(), video.width(), video.height());
    if (deviceManager_)
        deviceManager_->UpdateDeviceItemsLayout(video.width());
    // Cleared after the layout, so that the frame which now raises reverseShowyuv finds the video
    // size already stored.
    firstFrame_ = false;
    OnShowNormal();
}

QSize ZRRevresePlayClient::NormalVideoSize(bool roundHeight) const
{
    const QRect available = AvailableGeometry();
    const int W = available.width();
    const int H = available.height();
    const int T = titleHeight_;
    const int w = receiverWidth_;
    const int h = receiverHeight_;
    const int a = 2 * w / 3;
    const int b = 2 * h / 3;
    // The normal case is two thirds of the receiver's size, if that fits. A 1920 x 1080 receiver
    // on a 1920 x 1080 area with a 40 pixel title gives 1280 x 720, as 1280 < 1920 and 760 < 1080.
    if (a < W && T + b < H)
        return QSize(a, b);
    const double r = static_cast<double>(w) / h;
    const int A = 2 * W / 3;
    const int B = 2 * H / 3;
    int videoWidth;
    int videoHeight;
    // Taken when the title bar and two thirds of the area's height do not fit together, which
    // means a very low area: with H = 100 and T = 40, B is 66 and 106 exceeds 100.
    if (H < T + B) {
        videoHeight = B;
        videoWidth = static_cast<int>(B * r);
        if (videoWidth > W)
            videoWidth = A;
    } else {
        videoWidth = A;
        // A 3440 x 1440 receiver on a 1920 x 1080 area is too wide at two thirds (2293), so the
        // width becomes 1280 and the height 535.8: 536 when rounded, 535 when cut.
        videoHeight = roundHeight ? static_cast<int>(std::round(A / r)) : static_cast<int>(A / r);
    }
    if (videoHeight > H)
        videoHeight = B;
    return QSize(videoWidth, videoHeight);
}

void ZRRevresePlayClient::OnToggleMaximize()
{
    if (maximised_) {
        const QSize video = NormalVideoSize(false);
        ApplyLayout(true, true, video.width(), titleHeight_ + video.height(), video.width(), video.height());
        if (deviceManager_)
            deviceManager_->UpdateDeviceItemsLayout(video.width());
        maximised_ = false;
        SetTitleLook(true);
    } else {
        const QRect available = AvailableGeometry();
        // The window fills the available area and the video gets what the title leaves: 1920 x
        // 1040 with a 40 pixel title gives a video area of 1920 x 1000.
        ApplyLayout(false, true, available.width(), available.height(), available.width(),
                    available.height() - titleHeight_);
        maximised_ = true;
        if (deviceManager_)
            deviceManager_->UpdateDeviceItemsLayout(available.width());
        SetTitleLook(false);
    }
}

void ZRRevresePlayClient::SetTitleLook(bool rounded)
{
    // Stored before UpdateShape, which reads it, and kept for later resizes.
    roundedCorners_ = rounded;
    ui_->QFrameTitle->setStyleSheet(QLatin1String(rounded ? kTitleRounded : kTitleSquare));
    if (deviceManager_)
        deviceManager_->setStyleSheet(QLatin1String(rounded ? kDeviceListRounded : kDeviceListSquare));
    UpdateShape();
}

void ZRRevresePlayClient::UpdateShape()
{
    // Opaque, the window would show its rounded corners' outside in black.
    if (!translucent_ && roundedCorners_)
        setMask(RoundedRegion(rect(), kTitleRadius, true, false));
    else
        clearMask();
}

void ZRRevresePlayClient::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The mask is cut from the current rect(), so a new size needs a new mask.
    UpdateShape();
}

void ZRRevresePlayClient::ApplyLayout(bool normal, bool showVideo, int winW, int winH, int vidW, int vidH)
{
    const int T = titleHeight_;
    // Remembered for ShowVideo, which places the renderer later, and for ExitReverseScreen. The
    // callers pass a winH that equals the title height plus vidH.
    videoWidth_ = vidW;
    videoHeight_ = vidH;
    ui_->QFrameTitle->setFixedSize(winW, T);
    ui_->frame_showloading->setGeometry(0, T, vidW, vidH);

    // Centres the 20 pixel buttons in the title: a height of 40 gives 10.
    const int y = (T - 20) / 2;
    const struct {
        QPushButton* button;
        int fromRight;
    } buttons[] = {{ui_->btn_close, 35}, {ui_->btn_change_window, 70}, {ui_->btn_change_window_max, 70},
                   {ui_->btn_min, 105}};
    // Positions count from the right edge: at a width of 1280 close sits at 1245, the two toggle
    // buttons share 1210 and minimise sits at 1175.
    for (const auto& entry : buttons) {
        // setParent hides a widget, so its state is noted first and restored below. The move to
        // the window takes the buttons out of the title's layout, which would otherwise place them
        // itself.
        const bool wasHidden = entry.button->isHidden();
        if (entry.button->parentWidget() != this)
            entry.button->setParent(this);
        entry.button->setGeometry(winW - entry.fromRight, y, 20, 20);
        entry.button->setVisible(!wasHidden);
    }
    ui_->btn_min->show();
    ui_->btn_close->show();

    if (showVideo)
        renderer_->setGeometry(0, T, vidW, vidH);
    else
        renderer_->setGeometry(-vidW, 0, 0, 0);
    setFixedSize(winW, winH);

    if (normal) {
        ui_->btn_change_window_max->show();
        ui_->btn_change_window->hide();
        // At rest the handle shows its button only; the pointer on it
        // brings the text.
        SetExitHandleExpanded(ui_->QFrameExit->underMouse());
        ui_->QFrameExit->move(30, 78);
        // The resolution is the primary's own; on X the primary need not
        // sit at the desktop's origin (a virtual monitor above it), so the
        // window is centred on where the primary is.
        const zr::os::WindowRect screen = screenMonitor_->GetPrimaryOrExtendScreenResolution(1);
        QScreen* primary = QGuiApplication::primaryScreen();
        const QPoint origin = primary ? primary->geometry().topLeft() : QPoint();
        // Half of the space left over goes before the window: on a 1920 wide screen a 1280 wide
        // window starts 320 pixels from the primary's left edge.
        move(origin.x() + static_cast<int>((screen.right - winW - screen.left) * 0.5),
             origin.y() + static_cast<int>((screen.bottom - winH - screen.top) * 0.5));
    } else {
        ui_->btn_change_window_max->hide();
        ui_->btn_change_window->show();
        move(AvailableGeometry().topLeft());
    }
    // Raised last so that neither title bar nor picture covers them. The device list comes after
    // the buttons and the handle and so ends up on top.
    for (const auto& entry : buttons)
        entry.button->raise();
    ui_->QFrameExit->raise();
    if (deviceManager_)
        deviceManager_->raise();
}

// ---- Frames -------------------------------------------------------------

void ZRRevresePlayClient::OnReverseShowYuv(bool show)
{
    if (show)
        QTimer::singleShot(kShowVideoDelayMs, this, &ZRRevresePlayClient::ShowVideo);
}

void ZRRevresePlayClient::ShowVideo()
{
    // Measures the tip now, so that exitHandleWidth_ is valid when the pointer next expands the
    // handle.
    UpdateExitTipWidth();
    renderer_->setGeometry(0, titleHeight_, videoWidth_, videoHeight_);
    renderer_->show();
    ui_->frame_showloading->hide();
    // The handle lies on the video area and has to stay above the renderer just shown.
    ui_->QFrameExit->raise();
    ShowNoTouchTip();
}

void ZRRevresePlayClient::UpdateExitTipWidth()
{
    QLabel* tip = ui_->label_exit_tip;
    tip->setText(tr("revrese_exit_tip"));
    tip->adjustSize();
    const int width = tip->fontMetrics().horizontalAdvance(tip->text()) + Scaled(15);
    tip->setFixedWidth(width);
    // At ratio 1 a text 80 pixels wide gives a tip of 95 and a handle of 22 + 95 + 20 = 137.
    exitHandleWidth_ = ui_->btn_exit->width() + width + Scaled(20);
}

void ZRRevresePlayClient::SetExitHandleExpanded(bool expanded)
{
    if (expanded) {
        // Uses the width that UpdateExitTipWidth last measured for the current language.
        ui_->QFrameExit->setFixedSize(exitHandleWidth_, ui_->QFrameExit->height());
        ui_->label_exit_tip->setFixedSize(90, kHandleHeight);
        ui_->label_exit_tip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        ui_->QFrameExit->setFixedSize(kHandleCollapsedWidth, kHandleHeight);
        ui_->label_exit_tip->setFixedSize(0, 0);
    }
}

// ---- Toasts -------------------------------------------------------------

void ZRRevresePlayClient::ShowToast(bool success, const QString& text, int milliseconds)
{
    ui_->label_control_icon->setProperty("success", success);
    // The icon's style rule depends on "success", so without this the picture of the previous
    // toast would remain.
    RepolishWidget(ui_->label_control_icon);
    QLabel* tip = ui_->label_control_tip;
    tip->setText(text);
    tip->adjustSize();
    const int tw = tip->fontMetrics().horizontalAdvance(text);
    tip->setFixedWidth(tw);
    QFrame* toast = ui_->frame_control_dialog;
    // The 60 pixels are the 50 before the text and 10 after it. A text of 140 gives a toast of
    // 200, which a 1280 wide window places at x = 540.
    toast->setFixedWidth(tw + 60);
    toast->move(static_cast<int>((width() - (tw + 60)) * 0.5), static_cast<int>((height() - toast->height()) * 0.5));
    toast->show();
    toast->raise();
    QTimer::singleShot(milliseconds, this, &ZRRevresePlayClient::OnHideRemoteControlNotify);
}

void ZRRevresePlayClient::ShowNoTouchTip() { ShowToast(false, tr("revreseplay_notouch_tip"), kNoTouchTipMs); }

void ZRRevresePlayClient::OnSetRemoteControlNotifySgl(bool open)
{
    ShowToast(true, open ? tr("revrese_touch_toast") : tr("revrese_touch_toast_close"), kTouchNoticeMs);
}

void ZRRevresePlayClient::OnHideRemoteControlNotify() { ui_->frame_control_dialog->hide(); }

// ---- Exit, close, device list -----------------------------------------

void ZRRevresePlayClient::ExitReverseScreen()
{
    // Set first, so that later frames are dropped while the picture is being put away.
    framesSuppressed_ = true;
    // Moves the renderer well past the left edge: a video width of 1280 gives x = -2280.
    renderer_->move(-1000 - videoWidth_, 0);
    renderer_->resize(0, 0);
    renderer_->hide();
    ui_->frame_showloading->show();
    show();
    QTimer::singleShot(kExitDelayMs, this, &ZRRevresePlayClient::FinishExit);
}

void ZRRevresePlayClient::FinishExit()
{
    if (deviceManager_)
        deviceManager_->hide();
    // Emitted after the delay, when the loading frame has already taken the picture's place.
    emit WindowExitSignal();
}

void ZRRevresePlayClient::OnExitClicked() { ExitReverseScreen(); }

void ZRRevresePlayClient::OnMinimizeClicked() { setWindowState(windowState() | Qt::WindowMinimized); }

void ZRRevresePlayClient::OnCloseClicked()
{
    OrbiskReport::MirrorDesktopSyncStop();
    // This slot does not close the window itself; that is left to whoever receives the signal.
    emit WindowCloseSignal();
}

void ZRRevresePlayClient::closeEvent(QCloseEvent* event)
{
    // Closing by other means reports the same signal. A receiver that answers OnCloseClicked by
    // calling close() therefore hears it a second time.
    emit WindowCloseSignal();
    QWidget::closeEvent(event);
}

void ZRRevresePlayClient::OnCtrlQuit()
{
    CloseDeviceList();
    emit CtrlQuitSgl();
}

void ZRRevresePlayClient::OnShowNormal()
{
    // Shown first, since SetTopmost needs the native window, which exists only once the widget has
    // been created. The window stays above others for 100 ms, enough to bring it forward without
    // pinning it there.
    showNormal();
    SetTopmost(true);
    QTimer::singleShot(kTopmostMs, this, &ZRRevresePlayClient::DropTopmost);
}

void ZRRevresePlayClient::OnDeviceListTerminate() { ExitReverseScreen(); }

void ZRRevresePlayClient::SetTopmost(bool topmost)
{
    if (topmost)
        raise();
    // Only the "above" state of the native window changes; it is not
    // made again.
    if (QWindow* native = windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void ZRRevresePlayClient::DropTopmost() { SetTopmost(false); }

// ---- Mouse: the window moves itself, the exit handle is dragged ---------

void ZRRevresePlayClient::mousePressEvent(QMouseEvent* event)
{
    // dragState_ is 0 for no drag, 1 for the exit handle and 2 for the title bar. handleClick_ is
    // 1 after a press on the handle and 2 once it has moved.
    dragState_ = 0;
    handleClick_ = 0;
    if (event->button() != Qt::LeftButton)
        return;
    pressPoint_ = event->globalPos();
    const QPoint cursor = event->pos();
    // Tested before the title bar, so the handle wins wherever the two overlap.
    if (ui_->QFrameExit->geometry().contains(cursor)) {
        handlePoint_ = cursor;
        dragState_ = 1;
        handleClick_ = 1;
    } else if (ui_->QFrameTitle->geometry().contains(cursor)) {
        dragState_ = 2;
    }
}

void ZRRevresePlayClient::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint cursor = event->pos();
    if (!ui_->btn_change_window->geometry().contains(cursor))
        ui_->btn_change_window->setIcon(ReductionIcon(false));
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (dragState_ == 2) {
        move(pos() + (event->globalPos() - pressPoint_));
        // The reference point follows the pointer, so the next event adds only the new distance.
        pressPoint_ = event->globalPos();
    } else if (dragState_ == 1) {
        // A single move turns the press into a drag, and the release then no longer counts as a
        // click.
        handleClick_ = 2;
        DragExitHandle(cursor);
    }
}

void ZRRevresePlayClient::DragExitHandle(const QPoint& cursor)
{
    QFrame* handle = ui_->QFrameExit;
    // d is the distance since the last accepted step and n the top left corner the handle would
    // get.
    const QPoint d = cursor - handlePoint_;
    const QPoint n = handle->pos() + d;
    const int hw = handle->width();
    const int hh = handle->height();
    const int WW = width();
    const int WH = height();
    const int T = titleHeight_;
    const bool onPicture = renderer_->geometry().contains(cursor);
    const bool verticalFits = n.y() > T + 2 && n.y() + hh + 1 < WH && onPicture;
    const bool horizontalFits = n.x() + hw < WW && n.x() > hw && onPicture;
    QPoint place;
    bool placed = true;
    if (n.x() < 0 && d.x() < 10) {
        placed = verticalFits;
        place = QPoint(0, n.y());
    } else if (n.y() < T + 2 && d.y() < 5) {
        placed = horizontalFits;
        place = QPoint(n.x(), hh);
    } else if (n.x() + hw + 1 > WW && d.x() > 0) {
        placed = verticalFits;
        // Holds the handle at the right edge: in a 1280 wide window a 137 wide handle dragged to x
        // = 1150 would pass the edge and is put at 1141.
        place = QPoint(WW - 2 - hw, n.y());
    } else if (n.y() + hh + 1 > WH && d.y() > 0) {
        placed = horizontalFits;
        place = QPoint(n.x(), WH - hh);
    } else {
        place = n;
    }
    // A refused step leaves handlePoint_ alone as well, so the next move is still measured from
    // the last place the handle took.
    if (!placed)
        return;
    handle->move(place);
    handlePoint_ = cursor;
}

void ZRRevresePlayClient::mouseReleaseEvent(QMouseEvent*)
{
    // A press and release without a move in between acts like the exit button.
    if (dragState_ == 1 && handleClick_ == 1)
        ExitReverseScreen();
}

bool ZRRevresePlayClient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->QFrameExit) {
        if (event->type() == QEvent::Enter)
            SetExitHandleExpanded(true);
        else if (event->type() == QEvent::Leave)
            SetExitHandleExpanded(false);
    } else if (watched == ui_->btn_change_window) {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter)
            ui_->btn_change_window->setIcon(ReductionIcon(true));
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
            ui_->btn_change_window->setIcon(ReductionIcon(false));
    } else if (renderer_ && watched == renderer_) {
        // The renderer's events are handed to it for input forwarding, and what comes back is not
        // used.
        renderer_->FilterInputEvent(watched, event);
    }
    // Nothing is consumed here, so the watched widgets still handle their events themselves.
    return false;
}
