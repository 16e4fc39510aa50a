/*
 * Forms the common base of the program's main windows: it builds the frameless frame and its
 * helper windows, and passes user actions on to the controller and the stream control panel. Many
 * of its signals are connected to its own slots, so code on another thread can emit one and have
 * the slot run on the GUI thread. The constructor fills in the form, creates the helper windows
 * and only then connects them. The menu, the settings page and the tip dialogs are made when first
 * asked for. The controller, the panel and the menu can be absent, and calls that need them are
 * then dropped.
 */
#include "zrktwinclient/windows/MainWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/ZRLoadingLabel.h"
#include "platform/ZRTools/NetworkUtils.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/windows/MainWindowHostLink.h"
#include "zrktwinclient/windows/MainWindowLook.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/ZRGrantHints.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using MainWindowLook::ButtonLook;
using MainWindowLook::Image;

// Ten passes a second over the notify windows.
constexpr int kNotifyPassMilliseconds = 100;

// Looked up afresh on each call, so a call after a language change gives the new text.
QString AppName() { return QCoreApplication::translate("QObject", "app_name"); }

}  // namespace

MainWindow::MainWindow(AppController* controller, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::ZRMainWindow>()), controller_(controller)
{
    // The order matters: InitWidget uses the form's widgets, and InitConnect dereferences the
    // windows that InitWidget creates.
    ui_->setupUi(this);
    InitWidget();
    InitConnect();
    ui_->backFrame->setGeometry(ui_->page_background->geometry());
    // Read after InitWidget has set the window flags, since changing the flags later can give the
    // window a new native handle.
    windowHandle_ = winId();
    BuildLoadingOverlay();

    notifyTimer_ = new QTimer(this);
    connect(notifyTimer_, &QTimer::timeout, this, &MainWindow::OnVisibelNotifyWindowTimer);
    notifyTimer_->start(kNotifyPassMilliseconds);
}

// The three dialogs are children of the main frame. Deleting them here detaches them from it, so
// they are not deleted a second time with the form. A tip or notice dialog that was never shown is
// still null, and deleting null does nothing.
MainWindow::~MainWindow()
{
    // The dialogs over the main frame go first, the notice and tip dialogs
    // before the consent card, then the member windows.
    delete noticeDialog_;
    noticeDialog_ = nullptr;
    delete tipDialog_;
    tipDialog_ = nullptr;
    delete userExperiencePlan_;
    userExperiencePlan_ = nullptr;
}

void MainWindow::InitWidget()
{
    setWindowTitle(AppName());
    QCoreApplication* app = QCoreApplication::instance();
    // With no application object, or one without a GUI, the cast gives null and the icon is
    // skipped.
    if (auto* gui = qobject_cast<QGuiApplication*>(app))
        gui->setWindowIcon(QIcon(Image("trayicon.png")));

    // The see-through background leaves the area around the inner frame clear, so the drop shadow
    // shows there instead of a solid rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    auto* shadow = new QGraphicsDropShadowEffect(ui_->shadowFrame);
    // A zero offset spreads the shadow evenly on all sides. The colour below is black with alpha
    // 0x4D, 77 of 255 or about 30 percent.
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(20);
    // The frame takes ownership of the effect.
    ui_->shadowFrame->setGraphicsEffect(shadow);

    // Hands the stored pin code format to the controller at start, before this window can ask it
    // for a link.
    if (controller_)
        controller_->SetHexPincode(ZRConfigSys::IsHexPincode());

    ui_->menuButton->hide();
    ui_->deviceButton->hide();
    TitleBarAtRest();


    // The dialog gets a function, not a value, so the device id is read each time it is needed.
    // Without a controller it is an empty string. The lambda holds `this`, which is valid because
    // the window owns the dialog.
    deviceManager_ = std::make_unique<ZRDeviceManagerDialog>(GetMainFrame(), [this] {
        return controller_ ? controller_->GetDeviceId() : std::string();
    });
    deviceManager_->hide();
    grantHints_ = std::make_unique<ZRGrantHints>(this);
    grantHints_->hide();

    if (!reverseWindow_) {
        ZRLOG(1, "MainWindow::InitWidget") << "Inti ZRRevresePlayClient";
        reverseWindow_ = std::make_unique<ZRRevresePlayClient>();
        reverseWindow_->SetController(controller_);
    }
    reverseWindow_->hide();

    // Made without a parent, so both are windows of their own and belong to these pointers alone.
    photoWindow_ = std::make_unique<ZRNotifyWindow>(nullptr);
    documentWindow_ = std::make_unique<ZRNotifyWindow>(nullptr);
    for (ZRNotifyWindow* window : {photoWindow_.get(), documentWindow_.get()}) {
        DPIHelper::ResizeWidgetByDPI(window);
        window->hide();
    }
    // Both windows are of one class and share their slots in InitConnect; this type is what sets
    // them apart.
    photoWindow_->SetWindowType(NotifyWindowinfo::PhotoWindow);
    documentWindow_->SetWindowType(NotifyWindowinfo::DocumentWindow);
    // Comes before the consent branch below, which may ask for the next message straight away.
    LoadRemoteMessages();

    // The back page lies under the main page, not instead of it.
    if (auto* stack = qobject_cast<QStackedLayout*>(ui_->mainStackedWidget->layout()))
        stack->setStackingMode(QStackedLayout::StackAll);
    // In the stack-all mode both pages stay visible, and the current one is raised to the top.
    ui_->mainStackedWidget->setCurrentIndex(0);

    userExperiencePlan_ = new ZRUserExperiencePlan(GetMainFrame());
    userExperiencePlan_->hide();
    connect(userExperiencePlan_, &ZRUserExperiencePlan::ConfirmSgl, this, &MainWindow::OnUserExperiencePlanConfirmSgl);
    connect(userExperiencePlan_, &ZRUserExperiencePlan::CancelSgl, this, &MainWindow::OnUserExperiencePlanCancelSgl);

    // Nothing else is offered until the privacy notice is agreed; the first
    // remote notice waits for the consent.
    if (!ZRConfigSys::IsAgreePrivacyPolicy())
        ShowUserExperiencePlan(ZRUserExperiencePlan::FirstStartNotice);
    else if (!CheckTermsOfService())
        ShowNextRemoteMessage();

    setFocusPolicy(Qt::StrongFocus);
    // The window filters its own events, so eventFilter also sees presses on the window itself.
    // Another object is covered only if it installs this filter too.
    installEventFilter(this);

    // The callback looks at controller_ when a notice arrives, not when the link is made, and
    // drops the notice if there is none.
    hostLink_ = new MainWindowHostLink(
        [this](bool fullScreen) {
            if (controller_)
                controller_->WndFullScreenChange(fullScreen);
        },
        this);
}

// The overlay is a child of the main frame but in none of its layouts, so it lies on top of the
// content at a fixed size. It only builds the widgets; showing and hiding them is left to other
// methods.
void MainWindow::BuildLoadingOverlay()
{
    loadingOverlay_ = new QWidget(ui_->mainFrame);
    loadingOverlay_->setObjectName(QStringLiteral("loadingOverlay"));
    loadingOverlay_->setAttribute(Qt::WA_StyledBackground);
    loadingOverlay_->setFixedSize(800, 600);
    // The corner radius follows the screen: at a ratio of 1.5 it is 15 pixels. The colour's alpha
    // of 0x80 darkens what lies below by about half.
    const int radius = static_cast<int>(DPIHelper::GetDevicePixelRatio() * 10);
    loadingOverlay_->setStyleSheet(
        QStringLiteral("QWidget{background-color:#80000000;border-radius: %1px;}").arg(radius));

    auto* centre = new QVBoxLayout(loadingOverlay_);
    auto* holder = new QWidget(loadingOverlay_);
    holder->setFixedSize(150, 110);
    // The overlay's rule applies to any QWidget inside it. Without this nearer rule the holder
    // would paint the half-black colour a second time and show as a darker box.
    holder->setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));
    centre->addWidget(holder, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* spinnerBox = new QWidget(holder);
    spinnerBox->setFixedSize(65, 65);
    auto* spinner = new ZRLoadingLabel(spinnerBox);
    spinner->setFixedSize(65, 65);
    spinner->SetLoading(Image("loading.png"));
    spinner->SetRotateParam(3, 8);
    column->addWidget(spinnerBox, 0, Qt::AlignHCenter);

    auto* label = new QLabel(tr("loading..."), holder);
    label->setObjectName(QStringLiteral("QLabel_loading"));
    label->setFixedSize(150, 30);
    label->setAlignment(Qt::AlignCenter);
    // The rule is built from the object name, so the name has to be set before this line.
    label->setStyleSheet(QStringLiteral("QLabel#%1{background-color: transparent;color: #666666;font:10pt;}")
                             .arg(label->objectName()));
    column->addWidget(label, 0, Qt::AlignHCenter);
    // A child that is not hidden explicitly would appear together with the window.
    loadingOverlay_->hide();
}

void MainWindow::InitConnect()
{
    // These types travel as signal arguments. Qt can queue a signal to another thread only if it
    // can copy the arguments by their registered type, and without that it drops the call. The
    // names must match the spelling used in the signal declarations.
    qRegisterMetaType<INetworkMonitor::NetInfoPack>("INetworkMonitor::NetInfoPack");
    qRegisterMetaType<ControlGrantMsgPtr>("ControlGrantMsgPtr");
    qRegisterMetaType<DeviceReportMsgPtr>("DeviceReportMsgPtr");

    connect(ui_->closeButton, &QPushButton::clicked, this, &MainWindow::OnCloseButtonClick);
    connect(ui_->miniButton, &QPushButton::clicked, this, &MainWindow::OnMinimumButtonClick);
    connect(ui_->menuButton, &QPushButton::clicked, this, &MainWindow::OnMenuButtonClick);
    connect(ui_->disconnectButton, &QPushButton::clicked, this, &MainWindow::OnDisconnectButtonClick);
    connect(ui_->appNameLabel, &ClickableLabel::SustainedClicked, this, &MainWindow::OnAppLabelSustainedClick);
    connect(ui_->deviceButton, &QPushButton::clicked, this, &MainWindow::OnDeviceShow);

    // From here on the window's own signals lead to its own slots. An emit on the GUI thread runs
    // the slot at once; one from another thread is queued and runs later, so the emitter must not
    // count on the slot having finished.
    connect(this, &MainWindow::changeViewLinkError, this, &MainWindow::OnChangeViewLinkError);
    connect(this, &MainWindow::changeViewNotSupport5G, this, &MainWindow::OnChangeViewNotSupport5G);
    connect(this, &MainWindow::changeViewLinkLimitExceed, this, &MainWindow::OnChangeViewLinkLimitExceed);
    connect(this, &MainWindow::changeViewLinkDHCPError, this, &MainWindow::OnChangeViewLinkDHCPError);
    connect(this, &MainWindow::changeViewRetryPushStream, this, &MainWindow::OnChangeViewRetryPushStream);
    connect(this, &MainWindow::changeViewStartPushStream, this, &MainWindow::OnChangeViewStartPushStream);
    // Two slots hang on this signal and run in the order of connection: the device list is closed
    // first, then the view changes.
    connect(this, &MainWindow::changeViewSessionClosed, this, &MainWindow::OnCloseDeviceList);
    connect(this, &MainWindow::changeViewSessionClosed, this, &MainWindow::OnChangeViewSessionClosed);
    connect(this, &MainWindow::changeViewLinkSuccess, this, &MainWindow::OnChangeViewLinkSuccess);
    connect(this, &MainWindow::changeViewRequestingPushStream, this,
            &MainWindow::OnChangeViewRequestingPushStream);
    connect(this, &MainWindow::closeModalDialogs, this, &MainWindow::OnCloseModalDialogs);
    connect(this, &MainWindow::showWarningDialog, this, &MainWindow::OnShowWarningDialog);
    connect(this, &MainWindow::SetMirrorToolbarTouch, this, &MainWindow::OnSetMirrorToolbarTouch);
    connect(this, &MainWindow::streamPlayRespStart, this, &MainWindow::OnStreamPlayRespStart);
    connect(this, &MainWindow::streamPlayRespEnd, this, &MainWindow::OnStreamPlayRespEnd);
    connect(this, &MainWindow::streamPlayRespRefused, this, &MainWindow::OnStreamPlayRespRefused);
    connect(this, &MainWindow::streamPlayTouchBackBuild, this, &MainWindow::OnStreamPlayTouchBackBuild);
    connect(this, &MainWindow::showTip, this, &MainWindow::OnShowTip);
    connect(this, &MainWindow::setReceiverName, this, &MainWindow::OnSetReceiverName);
    connect(this, &MainWindow::setNumberOfWindow, this, &MainWindow::OnSetWindowNumber);
    connect(this, &MainWindow::setMaxNumberOfWindow, this, &MainWindow::OnSetMaxNumberOfWindow);
    connect(this, &MainWindow::setNewestNetInfo, this, &MainWindow::OnSetNewestNetInfo);
    connect(this, &MainWindow::setMasterMode, this, &MainWindow::OnSetMasterMode);
    connect(this, &MainWindow::resetRatio, this, &MainWindow::OnResetRatio);
    connect(this, &MainWindow::sendControlGrant, this, &MainWindow::OnSendControlGrant);
    connect(this, &MainWindow::reportDeviceStatus, this, &MainWindow::OnReportDeviceStatus);
    connect(this, &MainWindow::reportFullScreenStatus, this, &MainWindow::OnReportFullScreenStatus);
    connect(this, &MainWindow::reverseScreenRespStart, this, &MainWindow::OnReverseScreenRespStart);
    connect(this, &MainWindow::reverseReceiveDataTimeout, this, &MainWindow::OnReverseReceiveDataTimeout);
    connect(this, &MainWindow::setWindowState, this, &MainWindow::OnWindowState);
    connect(this, &MainWindow::ReponseApplicationWindowinfoSgl, this, &MainWindow::OnReponseApplicationWindowinfo);
    connect(this, &MainWindow::SetRemoteControlNotify, this, &MainWindow::OnSetRemoteControlNotify);
    connect(this, &MainWindow::NetWorkFailSgl, this, &MainWindow::OnNetWorkFail);
    connect(this, &MainWindow::VisibleUpgradeIcon, this, &MainWindow::OnVisibleUpgradeIcon);
    connect(this, &MainWindow::DocumentCancelTransfer, this, &MainWindow::OnDocumentCancelTransfer);
    connect(this, &MainWindow::ReviceChangeBitRate, this, &MainWindow::OnReviceChangeBitRate);
    connect(this, &MainWindow::LanguagesChangeSgl, this, &MainWindow::OnLanguagesChange);
    // Here the order is the other way round: the view changes first, and the device list is closed
    // by the second connection.
    connect(this, &MainWindow::changeViewServerAutoDisconect, this,
            &MainWindow::OnChangeViewServerAutoDisconect);
    connect(this, &MainWindow::changeViewServerAutoDisconect, this, &MainWindow::OnCloseDeviceListEX);
    connect(this, &MainWindow::SetChangeOrientation, this, &MainWindow::OnSetChangeOrientation);
    connect(this, &MainWindow::showDocumentFileTransferServerRequest, this,
            &MainWindow::OnshowDocumentFileTransferServerRequest);
    connect(this, &MainWindow::saveDocumentFileTransferFile, this, &MainWindow::OnSaveDocumentFileTransferFile);

    connect(reverseWindow_.get(), &ZRRevresePlayClient::WindowCloseSignal, this, &MainWindow::OnReverseWindowClose);
    connect(reverseWindow_.get(), &ZRRevresePlayClient::WindowExitSignal, this, &MainWindow::OnReverseWindowExit);
    // The reverse window and the device manager both have a CtrlQuitSgl, but they lead to
    // different slots.
    connect(reverseWindow_.get(), &ZRRevresePlayClient::CtrlQuitSgl, this, &MainWindow::OnCloseDeviceListEX);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::CtrlQuitSgl, this, &MainWindow::OnCloseDeviceList);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::ShowNormalSgl, this, &MainWindow::OnCancelTopmost);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::VisibelNotifyWindowSgl, this,
            &MainWindow::OnVisibelNotifyWindowSgl);
    // Both notify windows use the same three slots.
    for (ZRNotifyWindow* window : {photoWindow_.get(), documentWindow_.get()}) {
        connect(window, &ZRNotifyWindow::AcceptDocumentFileTransferSgl, this, &MainWindow::OnAcceptDocumentFileTransfer);
        connect(window, &ZRNotifyWindow::RefuseDocumentFileTransferSgl, this, &MainWindow::OnRefuseDocumentFileTransfer);
        connect(window, &ZRNotifyWindow::VisibelNotifyWindowSgl, this, &MainWindow::OnVisibelNotifyWindowSgl);
    }
    connect(this, &MainWindow::setReceiverFlover, this, &MainWindow::OnSetReceiverFlover);
}

// Connects the panel's requests to this window's slots. Call it once for each panel: every further
// call adds the connections again, and a click would then run its slot twice. A null panel is
// ignored.
void MainWindow::InitStreamControlPanel(StreamControlPanel* panel)
{
    if (!panel)
        return;
    connect(panel, &StreamControlPanel::resumeStream, this, &MainWindow::OnResumeStreamClick);
    connect(panel, &StreamControlPanel::pauseStream, this, &MainWindow::OnPauseStreamClick);
    connect(panel, &StreamControlPanel::startStream, this, &MainWindow::OnStartStreamClick);
    connect(panel, &StreamControlPanel::endStream, this, &MainWindow::OnEndStreamClick);
    connect(panel, &StreamControlPanel::cutoverStream, this, &MainWindow::OnCutoverStreamClick);
    connect(panel, &StreamControlPanel::setCutoverModule, this, &MainWindow::OnSetCutoverModule);
    connect(panel, &StreamControlPanel::changeStreamResolution, this, &MainWindow::OnChangeStreamResolutionClick);
    connect(panel, &StreamControlPanel::changeBitRateSgl, this, &MainWindow::OnChangeBitRate);
    connect(panel, &StreamControlPanel::closeTouchBack, this, &MainWindow::OnCloseTouchClick);
    connect(panel, &StreamControlPanel::openTouchBack, this, &MainWindow::OnOpenTouchClick);
    connect(panel, &StreamControlPanel::fullScreen, this, &MainWindow::OnFullScreenClick);
    connect(panel, &StreamControlPanel::keepRatioScreen, this, &MainWindow::OnKeepRatioScreenClick);
    connect(panel, &StreamControlPanel::startReverseScreenSgl, this, &MainWindow::OnReverseScreenClick);
    connect(panel, &StreamControlPanel::getCaptureWindow, this, &MainWindow::OnGetCaptureWindow);
    // The panel's tips go through the same slot as the window's own showTip signal, so both end up
    // in one place.
    connect(panel, &StreamControlPanel::showTipSgl, this, &MainWindow::OnShowTip);
    connect(panel, &StreamControlPanel::cancleTopmost, this, &MainWindow::OnCancelTopmost);
    connect(panel, &StreamControlPanel::showWind, this, &MainWindow::OnShowWindow);
    connect(panel, &StreamControlPanel::hideWind, this, &MainWindow::OnHideTop);
}

// ---- Direct calls -----------------------------------------------------

void MainWindow::ShowMainWindow()
{
    // Sent on every call, not just the first, and before the window appears.
    if (hostLink_)
        hostLink_->RemoteMessageWindow()->SendClientStartMessage();
    show();
    // A program just started is the one the user turns to: in front, with
    // the keyboard.
    raise();
    activateWindow();
}

void MainWindow::RegisterSessionService(std::shared_ptr<ISessionChannel> channel)
{
    // The window and the reverse window share ownership of one channel, so it lives until both
    // have let go of it.
    sessionService_ = channel;
    if (reverseWindow_)
        reverseWindow_->RegisterSessionService(channel);
}

void MainWindow::SetNetInfo(const INetworkMonitor::NetInfoPack& info)
{
    // netInfo_ is read and written under this lock, because the setter and the query below may run
    // on different threads.
    std::lock_guard<std::mutex> lock(netInfoLock_);
    netInfo_ = info;
}

bool MainWindow::IsNecardDhcpEnabled()
{
    std::lock_guard<std::mutex> lock(netInfoLock_);
    // The query runs under the lock too, since it works on the stored adapter itself and not on a
    // copy.
    return NetworkUtils::IsNecardDhcpEnabled(netInfo_.adapter);
}

void MainWindow::SetHighVersionReceiver(bool high)
{
    // On a session thread: the dialog only stores the flag.
    if (deviceManager_)
        deviceManager_->SetHighVersionReceiver(high);
    if (reverseWindow_)
        reverseWindow_->SetHighVersionReceiver(high);
}

void MainWindow::SetStreamWindowRect(int itype, long left, long top, long right, long bottom)
{
    // A window without a panel returns null here, so the result is tested before use, here and in
    // the methods below.
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetStreamWindowRect(itype, left, top, right, bottom);
}

void MainWindow::RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches)
{
    // The plane pointers and pitches are passed straight on and nothing is copied here, so the
    // caller must keep the frame's memory valid during the call.
    if (reverseWindow_)
        reverseWindow_->RenderYuvFrame(width, height, planes, pitches);
}

// Without a controller there is no session, so the answer is false.
bool MainWindow::IsSessionAlive() { return controller_ && controller_->IsSessionAlive(); }

// ---- Helpers for the concrete windows ---------------------------------

void MainWindow::AddContentWidget(QWidget* widget)
{
    // The layout is made on the first call, with no margins, so one widget fills the frame.
    // Widgets added later go below it.
    if (!ui_->contentFrame->layout()) {
        auto* layout = new QVBoxLayout(ui_->contentFrame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setObjectName(QStringLiteral("contentFrameLayout"));
    }
    ui_->contentFrame->layout()->addWidget(widget);
}

QWidget* MainWindow::GetMainFrame() const { return ui_->mainFrame; }

// Stores two factories instead of finished widgets: the menu and the settings page are built when
// Menu() or Settings() first needs them. The menu button, hidden since InitWidget, is shown from
// here on because it now has something to open.
void MainWindow::SetMenuWidgets(std::function<QWidget*()> makeMenu, std::function<QWidget*()> makeSettings,
                                QWidget* about)
{
    makeMenu_ = std::move(makeMenu);
    makeSettings_ = std::move(makeSettings);
    aboutDialog_ = about;
    ui_->menuButton->show();
}

QWidget* MainWindow::Menu()
{
    // If the factory returns null, menu_ stays null and the next call tries again.
    if (!menu_ && makeMenu_) {
        menu_ = makeMenu_();
        if (menu_) {
            menu_->hide();
            // The upgrade marker may have been switched on before the menu existed. The remembered
            // state is replayed here, after menu_ has been set, because OnVisibleUpgradeIcon tests
            // that pointer.
            if (upgradeIconVisible_)
                OnVisibleUpgradeIcon(true);
        }
    }
    return menu_;
}

QWidget* MainWindow::Settings()
{
    // Made once and then reused; unlike the menu, it is returned just as the factory left it.
    if (!settingsDialog_ && makeSettings_)
        settingsDialog_ = makeSettings_();
    return settingsDialog_;
}

// The title bar shows either the icon and name or the disconnect button with its line, never both,
// so all four widgets are switched together.
void MainWindow::ShowAppTitle(bool show)
{
    ui_->disconnectButton->setVisible(!show);
    ui_->label_line->setVisible(!show);
    ui_->iconLabel->setVisible(show);
    ui_->appNameLabel->setVisible(show);
}

void MainWindow::TitleBarAtRest() { ShowAppTitle(true); }

void MainWindow::SetCompactTitleBar(bool compact)
{
    // The same number serves as the side of the square buttons and the height of the bar, so the
    // buttons fill it exactly.
    const int size = compact ? 36 : 48;
    ui_->closeButton->setFixedSize(size, size);
    ui_->miniButton->setFixedSize(size, size);
    ui_->titleFrame->setFixedHeight(size);
    if (compact)
        ui_->titleFrame->setStyleSheet(QStringLiteral("background: #2D81FF;"));
}

void MainWindow::SetSystemTray(QSystemTrayIcon* tray)
{
    // A null tray is accepted; SetTrayIconVisible then does nothing.
    tray_ = tray;
    // The tray class is the normal-mode window's; its notice is matched by
    // name so this window needs no more of it.
    if (tray && tray->metaObject()->indexOfSignal("ShowWindowNotify(bool)") >= 0)
        connect(tray, SIGNAL(ShowWindowNotify(bool)), this, SLOT(OnSystemTrayNotify(bool)));
}

void MainWindow::SetTrayIconVisible(bool visible)
{
    if (tray_)
        tray_->setVisible(visible);
}

void MainWindow::SetButtonLook(QWidget* button, const QString& styleSheet, bool enabled)
{
    button->setStyleSheet(styleSheet);
    button->setEnabled(enabled);
}

// ---- Events -------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A press on any watched object closes an open menu. The menu button is left out because its
    // click places and shows the menu itself, and hiding it on the press would make it flicker.
    if (event->type() == QEvent::MouseButtonPress && watched != ui_->menuButton && menu_ && menu_->isVisible())
        menu_->hide();
    else if (event->type() == QEvent::MouseButtonRelease)
        SetInputFocus();
    // The filter consumes nothing itself, so the press that closes the menu also reaches the
    // widget it was aimed at.
    return QFrame::eventFilter(watched, event);
}

// Dragging keeps the grabbed point under the pointer. With a press at (30, 10) inside the window
// and the pointer now at (530, 310) on the screen, the window moves to (500, 300).
void MainWindow::mousePressEvent(QMouseEvent* event) { DragPress(event); }
void MainWindow::mouseMoveEvent(QMouseEvent* event) { DragMove(event); }
void MainWindow::mouseReleaseEvent(QMouseEvent*) { DragRelease(); }

void MainWindow::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are renewed first and the title set afterwards, so the title ends up as
        // the program's name whatever the form gives it.
        ui_->retranslateUi(this);
        setWindowTitle(AppName());
    } else if (event->type() == QEvent::WindowStateChange) {
        if (StreamControlPanel* panel = GetStreamControlPanel())
            panel->SetMainWindowState(static_cast<int>(windowState()));
    }
}

// ---- Title bar ----------------------------------------------------------

void MainWindow::OnCloseButtonClick()
{
    // Closing only hides or minimises the window and the program goes on running, so the panel's
    // cutover is cancelled first instead of being left open.
    if (pickerTopmost_) {
        if (StreamControlPanel* panel = GetStreamControlPanel())
            panel->CancelCutover();
    }
    // Without a tray nothing would bring a hidden window back (a second
    // start only finds this one running): the taskbar keeps it instead.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

// The tip and notice dialogs are made the first time one is shown.
YFTipDialog* MainWindow::TipDialog()
{
    if (!tipDialog_) {
        // A child of the main frame, so it appears over it; the destructor deletes it.
        tipDialog_ = new YFTipDialog(GetMainFrame());
        tipDialog_->hide();
    }
    return tipDialog_;
}

YFTipDialog* MainWindow::NoticeDialog()
{
    if (!noticeDialog_) {
        noticeDialog_ = new YFTipDialog(GetMainFrame());
        noticeDialog_->hide();
        // All three ways out of the notice lead to one slot. The connections are made only when
        // the dialog is created, so reusing it does not double them.
        connect(noticeDialog_, &YFTipDialog::negativeButton, this, &MainWindow::OnFirebaseTipDialogButton);
        connect(noticeDialog_, &YFTipDialog::positiveButton, this, &MainWindow::OnFirebaseTipDialogButton);
        connect(noticeDialog_, &YFTipDialog::closeButton, this, &MainWindow::OnFirebaseTipDialogButton);
    }
    return noticeDialog_;
}

void MainWindow::OnMinimumButtonClick() { showMinimized(); }

void MainWindow::OnMenuButtonClick()
{
    // The call also creates the menu if needed, so menu_ is set from here on.
    if (!Menu())
        return;
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->CloseWindowPicker();
    const QRect button = ui_->menuButton->geometry();
    // Centres the menu under the button: a button at x 700 with width 48 and a menu 120 wide give
    // 700 + 24 - 60 = 664. The y value is the button's lower edge.
    const QPoint local(button.x() + button.width() / 2 - menu_->width() / 2, button.y() + button.height());
    // The button's geometry is relative to its parent, so the mapping starts from the parent
    // widget, not from the button. The next line turns the result into screen coordinates for
    // move().
    const QPoint inFrame = ui_->menuButton->parentWidget()->mapTo(ui_->mainFrame, local);
    menu_->move(ui_->mainFrame->mapToGlobal(inFrame));
    menu_->raise();
    menu_->show();
}

void MainWindow::OnDisconnectButtonClick()
{
    // The panel decides what a disconnect means; without one the click does nothing.
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnDisconnectClick();
}

void MainWindow::OnAppLabelSustainedClick()
{
    // Opens the program's data folder in the system's file manager.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(zr::os::ApplicationDataFolder())));
}

void MainWindow::OnDeviceShow()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->CloseWindowPicker();
    // The hints are hidden first so that they do not stay up beside the device dialog.
    grantHints_->hide();
    deviceManager_->show();
    deviceManager_->raise();
}

// Does nothing here, but SetSystemTray connects to it by name at run time, so the slot and its
// signature have to stay.
void MainWindow::OnSystemTrayNotify(bool) {}

// ---- Menu marker and language -----------------------------------------

void MainWindow::OnVisibleUpgradeIcon(bool visible)
{
    // Remembered so that a menu created later can still be given the marker.
    upgradeIconVisible_ = visible;
    ui_->menuButton->setStyleSheet(visible ? ButtonLook("menuButton", "menu_normal_update.png", "menu_hover_update.png")
                                           : ButtonLook("menuButton", "menu_normal.png", "menu_hover.png"));
    // The menu is known only as a QWidget, so its signal is looked up by name and invoked at once
    // through the meta object. A menu without that signal is left alone.
    if (menu_ && menu_->metaObject()->indexOfSignal("VisibleUpgradeIcon(bool)") >= 0)
        QMetaObject::invokeMethod(menu_, "VisibleUpgradeIcon", Qt::DirectConnection, Q_ARG(bool, visible));
}

void MainWindow::OnLanguagesChange(int index)
{
    // The hints and the device dialog exist from InitWidget on and need no test. The index goes
    // only to the panel; the others renew their texts without it.
    grantHints_->RefreshTexts();
    deviceManager_->UpdateLanguage();
    if (reverseWindow_)
        reverseWindow_->UpdateLanguage();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnLanguageChanged(index);
}

// ---- Link wrappers ----------------------------------------------------

void MainWindow::StartLink(const std::string& address, uint16_t port, bool autoReconnect, bool fromDiscovery)
{
    // Links by address and port, while the overload below takes a code. Without a controller the
    // request is dropped without a message.
    if (controller_)
        controller_->StartLink(address, port, autoReconnect, fromDiscovery);
}

void MainWindow::StartLink(const std::string& code, bool autoReconnect)
{
    if (controller_)
        controller_->StartLink(code, autoReconnect);
}

void MainWindow::SetLinkOption(bool option)
{
    if (controller_)
        controller_->SetLinkOption(option);
}

void MainWindow::SetHexPincode(bool hex)
{
    if (controller_)
        controller_->SetHexPincode(hex);
}

// False also when there is no controller to ask.
bool MainWindow::BreakReConnect() { return controller_ && controller_->BreakReConnect(); }

void MainWindow::StopLink()
{
    // The order is fixed: the extended-screen program is closed, the session is stopped, and only
    // then is the play service released. The views are reset last, and also when there is no
    // controller.
    ZRConfigSys::CloseExtendScreenExe();
    if (controller_) {
        controller_->StopSession();
        controller_->ReleaseStreamPlayService();
    }
    ResetViewsAfterLink();
}

#include "moc_MainWindow.cpp"
