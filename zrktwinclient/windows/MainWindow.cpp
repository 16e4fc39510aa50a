#include "zrktwinclient/windows/MainWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/ZRLoadingLabel.h"
#include "platform/ZRTools/NetworkUtils.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"
#include "shared/messages/SessionMessages.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/AppController.h"
#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/windows/MainWindowHostLink.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"
#include "zrktwinclient/windows/ZRGrantHints.h"

#include <algorithm>
#include "zrktwinclient/windows/ZRSettingDialog.h"
#include "zrktwinclient/windows/ZRSystemTray.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kNotifyPassMilliseconds = 100;
constexpr int kTopmostMilliseconds = 100;
constexpr int kGrantHintDelayMilliseconds = 200;

const char kResources[] = ":/ZRKTWinClient/Resources/";

QString Image(const char* name) { return QLatin1String(kResources) + QLatin1String(name); }

// The normal look of a title-bar button: its picture, and the hover one.
QString ButtonLook(const char* button, const char* normal, const char* hover)
{
    return QStringLiteral("QPushButton#%1{border: none;border-image: url(%2);}"
                          "QPushButton#%1:hover,QPushButton#%1:pressed{border-image: url(%3);}")
        .arg(QLatin1String(button), Image(normal), Image(hover));
}

QString DisabledLook(const char* picture)
{
    return QStringLiteral("border-image: url(%1);").arg(Image(picture));
}

QString AppName() { return QCoreApplication::translate("QObject", "app_name"); }

}  // namespace

MainWindow::MainWindow(AppController* controller, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::ZRMainWindow>()), controller_(controller)
{
    ui_->setupUi(this);
    InitWidget();
    InitConnect();
    ui_->backFrame->setGeometry(ui_->page_background->geometry());
    windowHandle_ = winId();
    BuildLoadingOverlay();

    notifyTimer_ = new QTimer(this);
    connect(notifyTimer_, &QTimer::timeout, this, &MainWindow::OnVisibelNotifyWindowTimer);
    notifyTimer_->start(kNotifyPassMilliseconds);
}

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
    if (auto* gui = qobject_cast<QGuiApplication*>(app))
        gui->setWindowIcon(QIcon(Image("trayicon.png")));

    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    auto* shadow = new QGraphicsDropShadowEffect(ui_->shadowFrame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#4D000000")));
    shadow->setBlurRadius(20);
    ui_->shadowFrame->setGraphicsEffect(shadow);

    if (controller_)
        controller_->SetHexPincode(ZRConfigSys::IsHexPincode());

    ui_->menuButton->hide();
    ui_->deviceButton->hide();
    TitleBarAtRest();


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

    photoWindow_ = std::make_unique<ZRNotifyWindow>(nullptr);
    documentWindow_ = std::make_unique<ZRNotifyWindow>(nullptr);
    for (ZRNotifyWindow* window : {photoWindow_.get(), documentWindow_.get()}) {
        DPIHelper::ResizeWidgetByDPI(window);
        window->hide();
    }
    photoWindow_->SetWindowType(NotifyWindowinfo::PhotoWindow);
    documentWindow_->SetWindowType(NotifyWindowinfo::DocumentWindow);
    LoadRemoteMessages();

    // The back page lies under the main page, not instead of it.
    if (auto* stack = qobject_cast<QStackedLayout*>(ui_->mainStackedWidget->layout()))
        stack->setStackingMode(QStackedLayout::StackAll);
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
    installEventFilter(this);

    hostLink_ = new MainWindowHostLink(
        [this](bool fullScreen) {
            if (controller_)
                controller_->WndFullScreenChange(fullScreen);
        },
        this);
}

void MainWindow::BuildLoadingOverlay()
{
    loadingOverlay_ = new QWidget(ui_->mainFrame);
    loadingOverlay_->setObjectName(QStringLiteral("loadingOverlay"));
    loadingOverlay_->setAttribute(Qt::WA_StyledBackground);
    loadingOverlay_->setFixedSize(800, 600);
    const int radius = static_cast<int>(DPIHelper::GetDevicePixelRatio() * 10);
    loadingOverlay_->setStyleSheet(
        QStringLiteral("QWidget{background-color:#80000000;border-radius: %1px;}").arg(radius));

    auto* centre = new QVBoxLayout(loadingOverlay_);
    auto* holder = new QWidget(loadingOverlay_);
    holder->setFixedSize(150, 110);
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
    label->setStyleSheet(QStringLiteral("QLabel#%1{background-color: transparent;color: #666666;font:10pt;}")
                             .arg(label->objectName()));
    column->addWidget(label, 0, Qt::AlignHCenter);
    loadingOverlay_->hide();
}

void MainWindow::InitConnect()
{
    qRegisterMetaType<INetworkMonitor::NetInfoPack>("INetworkMonitor::NetInfoPack");
    qRegisterMetaType<ControlGrantMsgPtr>("ControlGrantMsgPtr");
    qRegisterMetaType<DeviceReportMsgPtr>("DeviceReportMsgPtr");

    connect(ui_->closeButton, &QPushButton::clicked, this, &MainWindow::OnCloseButtonClick);
    connect(ui_->miniButton, &QPushButton::clicked, this, &MainWindow::OnMinimumButtonClick);
    connect(ui_->menuButton, &QPushButton::clicked, this, &MainWindow::OnMenuButtonClick);
    connect(ui_->disconnectButton, &QPushButton::clicked, this, &MainWindow::OnDisconnectButtonClick);
    connect(ui_->appNameLabel, &ClickableLabel::SustainedClicked, this, &MainWindow::OnAppLabelSustainedClick);
    connect(ui_->deviceButton, &QPushButton::clicked, this, &MainWindow::OnDeviceShow);

    connect(this, &MainWindow::changeViewLinkError, this, &MainWindow::OnChangeViewLinkError);
    connect(this, &MainWindow::changeViewNotSupport5G, this, &MainWindow::OnChangeViewNotSupport5G);
    connect(this, &MainWindow::changeViewLinkLimitExceed, this, &MainWindow::OnChangeViewLinkLimitExceed);
    connect(this, &MainWindow::changeViewLinkDHCPError, this, &MainWindow::OnChangeViewLinkDHCPError);
    connect(this, &MainWindow::changeViewRetryPushStream, this, &MainWindow::OnChangeViewRetryPushStream);
    connect(this, &MainWindow::changeViewStartPushStream, this, &MainWindow::OnChangeViewStartPushStream);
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
    connect(this, &MainWindow::changeViewServerAutoDisconect, this,
            &MainWindow::OnChangeViewServerAutoDisconect);
    connect(this, &MainWindow::changeViewServerAutoDisconect, this, &MainWindow::OnCloseDeviceListEX);
    connect(this, &MainWindow::SetChangeOrientation, this, &MainWindow::OnSetChangeOrientation);
    connect(this, &MainWindow::showDocumentFileTransferServerRequest, this,
            &MainWindow::OnshowDocumentFileTransferServerRequest);
    connect(this, &MainWindow::saveDocumentFileTransferFile, this, &MainWindow::OnSaveDocumentFileTransferFile);

    connect(reverseWindow_.get(), &ZRRevresePlayClient::WindowCloseSignal, this, &MainWindow::OnReverseWindowClose);
    connect(reverseWindow_.get(), &ZRRevresePlayClient::WindowExitSignal, this, &MainWindow::OnReverseWindowExit);
    connect(reverseWindow_.get(), &ZRRevresePlayClient::CtrlQuitSgl, this, &MainWindow::OnCloseDeviceListEX);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::CtrlQuitSgl, this, &MainWindow::OnCloseDeviceList);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::ShowNormalSgl, this, &MainWindow::OnCancelTopmost);
    connect(deviceManager_.get(), &ZRDeviceManagerDialog::VisibelNotifyWindowSgl, this,
            &MainWindow::OnVisibelNotifyWindowSgl);
    for (ZRNotifyWindow* window : {photoWindow_.get(), documentWindow_.get()}) {
        connect(window, &ZRNotifyWindow::AcceptDocumentFileTransferSgl, this, &MainWindow::OnAcceptDocumentFileTransfer);
        connect(window, &ZRNotifyWindow::RefuseDocumentFileTransferSgl, this, &MainWindow::OnRefuseDocumentFileTransfer);
        connect(window, &ZRNotifyWindow::VisibelNotifyWindowSgl, this, &MainWindow::OnVisibelNotifyWindowSgl);
    }
    connect(this, &MainWindow::setReceiverFlover, this, &MainWindow::OnSetReceiverFlover);
}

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
    connect(panel, &StreamControlPanel::showTipSgl, this, &MainWindow::OnShowTip);
    connect(panel, &StreamControlPanel::cancleTopmost, this, &MainWindow::OnCancelTopmost);
    connect(panel, &StreamControlPanel::showWind, this, &MainWindow::OnShowWindow);
    connect(panel, &StreamControlPanel::hideWind, this, &MainWindow::OnHideTop);
}

// ---- Direct calls -----------------------------------------------------

void MainWindow::ShowMainWindow()
{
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
    sessionService_ = channel;
    if (reverseWindow_)
        reverseWindow_->RegisterSessionService(channel);
}

void MainWindow::SetNetInfo(const INetworkMonitor::NetInfoPack& info)
{
    std::lock_guard<std::mutex> lock(netInfoLock_);
    netInfo_ = info;
}

bool MainWindow::IsNecardDhcpEnabled()
{
    std::lock_guard<std::mutex> lock(netInfoLock_);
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
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetStreamWindowRect(itype, left, top, right, bottom);
}

void MainWindow::RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches)
{
    if (reverseWindow_)
        reverseWindow_->RenderYuvFrame(width, height, planes, pitches);
}

bool MainWindow::IsSessionAlive() { return controller_ && controller_->IsSessionAlive(); }

// ---- Helpers for the concrete windows ---------------------------------

void MainWindow::AddContentWidget(QWidget* widget)
{
    if (!ui_->contentFrame->layout()) {
        auto* layout = new QVBoxLayout(ui_->contentFrame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setObjectName(QStringLiteral("contentFrameLayout"));
    }
    ui_->contentFrame->layout()->addWidget(widget);
}

QWidget* MainWindow::GetMainFrame() const { return ui_->mainFrame; }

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
    if (!menu_ && makeMenu_) {
        menu_ = makeMenu_();
        if (menu_) {
            menu_->hide();
            if (upgradeIconVisible_)
                OnVisibleUpgradeIcon(true);
        }
    }
    return menu_;
}

QWidget* MainWindow::Settings()
{
    if (!settingsDialog_ && makeSettings_)
        settingsDialog_ = makeSettings_();
    return settingsDialog_;
}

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
    const int size = compact ? 36 : 48;
    ui_->closeButton->setFixedSize(size, size);
    ui_->miniButton->setFixedSize(size, size);
    ui_->titleFrame->setFixedHeight(size);
    if (compact)
        ui_->titleFrame->setStyleSheet(QStringLiteral("background: #2D81FF;"));
}

void MainWindow::SetSystemTray(QSystemTrayIcon* tray)
{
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
    if (event->type() == QEvent::MouseButtonPress && watched != ui_->menuButton && menu_ && menu_->isVisible())
        menu_->hide();
    else if (event->type() == QEvent::MouseButtonRelease)
        SetInputFocus();
    return QFrame::eventFilter(watched, event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) { DragPress(event); }
void MainWindow::mouseMoveEvent(QMouseEvent* event) { DragMove(event); }
void MainWindow::mouseReleaseEvent(QMouseEvent*) { DragRelease(); }

void MainWindow::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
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
        connect(noticeDialog_, &YFTipDialog::negativeButton, this, &MainWindow::OnFirebaseTipDialogButton);
        connect(noticeDialog_, &YFTipDialog::positiveButton, this, &MainWindow::OnFirebaseTipDialogButton);
        connect(noticeDialog_, &YFTipDialog::closeButton, this, &MainWindow::OnFirebaseTipDialogButton);
    }
    return noticeDialog_;
}

void MainWindow::OnMinimumButtonClick() { showMinimized(); }

void MainWindow::OnMenuButtonClick()
{
    if (!Menu())
        return;
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->CloseWindowPicker();
    const QRect button = ui_->menuButton->geometry();
    const QPoint local(button.x() + button.width() / 2 - menu_->width() / 2, button.y() + button.height());
    const QPoint inFrame = ui_->menuButton->parentWidget()->mapTo(ui_->mainFrame, local);
    menu_->move(ui_->mainFrame->mapToGlobal(inFrame));
    menu_->raise();
    menu_->show();
}

void MainWindow::OnDisconnectButtonClick()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnDisconnectClick();
}

void MainWindow::OnAppLabelSustainedClick()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(zr::os::ApplicationDataFolder())));
}

void MainWindow::OnDeviceShow()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->CloseWindowPicker();
    grantHints_->hide();
    deviceManager_->show();
    deviceManager_->raise();
}

void MainWindow::OnSystemTrayNotify(bool) {}

// ---- Tips and warnings ------------------------------------------------

void MainWindow::RunNotice(const QString& text)
{
    // Nothing waits for the answer, so the notice runs without a nested
    // event loop: it covers the window until its button is pressed and
    // then goes.
    auto* dialog = new YFTipDialog(GetMainFrame());
    DPIHelper::ResizeWidgetByDPI(dialog);
    dialog->SetButtonTexts(tr("settings_confirm"), QString());
    dialog->SetTexts(text, QString());
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

void MainWindow::OnShowTip(QString text)
{
    if (tipDialog_)
        tipDialog_->accept();
    RunNotice(text);
}

void MainWindow::OnShowWarningDialog(QString text)
{
    showNormal();
    RunNotice(text);
}

void MainWindow::OnCloseModalDialogs() {}

int MainWindow::RunTipDialog(bool* windowAlive)
{
    QPointer<MainWindow> self(this);
    tipClosedByProgram_ = false;
    const int result = TipDialog()->exec();
    *windowAlive = !self.isNull();
    return result;
}

void MainWindow::ShowMasterRequestWait(int kind)
{
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("master_request_cancel"), QString());
    TipDialog()->SetStatus(false);
    TipDialog()->SetTexts(tr("master_request_tips"), tr("master_request_wait"));
    bool alive = false;
    const int result = RunTipDialog(&alive);
    if (!alive || result != QDialog::Rejected || tipClosedByProgram_)
        return;
    if (kind == 0) {
        if (controller_)
            controller_->EndStream();
        OnChangeViewStartPushStream();
    } else if (kind == 1) {
        if (controller_)
            controller_->StopReverseScreen();
    }
}

void MainWindow::ShowMasterRefuseTip()
{
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("desktop_ok"), QString());
    TipDialog()->SetStatus(true);
    TipDialog()->SetTexts(tr("master_request_refuse"), QString());
    bool alive = false;
    RunTipDialog(&alive);
}

void MainWindow::ShowApplyAgainTip()
{
    if (!masterMode_ || controlGranted_)
        return;
    TipDialog()->SetButtonTexts(tr("desktop_ok"), QString());
    TipDialog()->SetStatus(true);
    TipDialog()->SetTexts(tr("networkerror_apply_again"), QString());
    bool alive = false;
    RunTipDialog(&alive);
}

void MainWindow::CloseMasterRequestTip()
{
    // A wait tip taken away because the stream runs is no cancel by the
    // user: the stream must not be ended for it.
    if (!tipDialog_)
        return;
    if (tipDialog_->isVisible())
        tipClosedByProgram_ = true;
    tipDialog_->close();
}

void MainWindow::CloseTipDialog()
{
    if (tipDialog_)
        tipDialog_->accept();
}

// ---- Stream state -------------------------------------------------------

void MainWindow::OnStreamPlayRespStart()
{
    if (tipDialog_)
        tipDialog_->accept();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnStreamPlayStarted();
}

void MainWindow::OnStreamPlayRespEnd()
{
    if (tipDialog_)
        tipDialog_->accept();
    OnChangeViewStartPushStream();
}

void MainWindow::OnChangeViewRequestingPushStream(bool) {}

void MainWindow::OnStreamPlayTouchBackBuild(int retcode)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnTouchBackBuild(retcode);
}

void MainWindow::OnSetWindowNumber(int number)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetNumberOfWindow(number);
}

void MainWindow::OnSetMaxNumberOfWindow(int number)
{
    deviceManager_->SetMaxNumberOfWindow(number);
    if (reverseWindow_)
        reverseWindow_->SetMaxNumberOfWindow(number);
    photoWindow_->SetMaxNumberOfWindow(number);
    documentWindow_->SetMaxNumberOfWindow(number);
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetMaxNumberOfWindow(number);
}

void MainWindow::OnSetMirrorToolbarTouch(bool isEnable)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetToolbarTouchEnabled(isEnable);
}

void MainWindow::OnReportFullScreenStatus(bool fullScreen)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetFullScreenStatus(fullScreen);
}

void MainWindow::OnResetRatio()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetKeepRatio(false);
}

void MainWindow::OnReviceChangeBitRate(int bitrate)
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnReceiverBitRateChange(bitrate);
}

void MainWindow::OnSetChangeOrientation()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnChangeOrientation();
}

void MainWindow::OnSetMasterMode(bool bIsControlMode) { masterMode_ = bIsControlMode; }

void MainWindow::OnNetWorkFail() { ResetViewsAfterLink(); }

void MainWindow::ResetViewsAfterLink()
{
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnSessionEnded();
    loadingOverlay_->hide();
    if (pickerTopmost_) {
        RestoreTitleButtons();
        ClearTopmost();
    }
    OnCloseDeviceList();
    TitleBarAtRest();
}

// ---- Reverse screen -----------------------------------------------------

void MainWindow::OnReverseScreenRespStart(int w, int h)
{
    if (tipDialog_)
        tipDialog_->accept();
    if (!ZRRevresePlayClient::IsUsableReceiverSize(w, h)) {
        ZRLOG(3, "MainWindow::OnReverseScreenRespStart") << "reverse screen of " << w << "x" << h << " refused";
        OnReverseReceiveDataTimeout();
        return;
    }
    repaint();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetReverseScreenEnabled(false);
    if (reverseWindow_)
        emit reverseWindow_->reverseScreenRespStart(w, h);
}

void MainWindow::HideReverseWindow()
{
    SetTrayIconVisible(true);
    if (reverseWindow_)
        reverseWindow_->hide();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetReverseScreenEnabled(true);
}

void MainWindow::OnReverseReceiveDataTimeout()
{
    if (controller_)
        controller_->StopReverseScreen();
    HideReverseWindow();
}

void MainWindow::OnReverseWindowExit() { OnReverseReceiveDataTimeout(); }

void MainWindow::OnReverseWindowClose()
{
    HideReverseWindow();
    if (controller_)
        controller_->CloseReverseScreen();
}

void MainWindow::OnWindowState(int itype, bool bishide)
{
    SetTrayIconVisible(!bishide);
    setVisible(!bishide);
    // 6: the receiver ended the reverse screen.
    if (itype == 6 && reverseWindow_) {
        emit reverseWindow_->CtrlStartReverseScreen();
        reverseWindow_->hide();
        if (StreamControlPanel* panel = GetStreamControlPanel())
            panel->SetReverseScreenEnabled(true);
        show();
    }
}

void MainWindow::OnSetRemoteControlNotify(bool open)
{
    if (reverseWindow_)
        emit reverseWindow_->SetRemoteControlNotifySgl(open);
}

// ---- Device list and control grant ------------------------------------

void MainWindow::OnSendControlGrant(ControlGrantMsgPtr msg)
{
    if (msg && !msg->granted) {
        OnCloseDeviceList();
    } else if (msg) {
        controlGranted_ = true;
        if (pickerTopmost_)
            SetButtonLook(ui_->deviceButton, DisabledLook("device_disabled.png"), false);
        ui_->deviceButton->show();
        if (std::shared_ptr<ISessionChannel> channel = sessionService_.lock())
            deviceManager_->RegisterSessionService(channel);
        deviceManager_->ApplyControlGrant(msg);
        const bool settingsOpen = settingsDialog_ && settingsDialog_->isVisible();
        if (!isMinimized() && !isHidden() && !settingsOpen) {
            OnCancelTopmost();
            ShowGrantHints();
            ZRConfigSys::SetFirstGranted();
        }
    }
    lastGrant_ = msg;
}

void MainWindow::ShowGrantHints()
{
    // The arrow points up at the device button's bottom centre.
    const QRect button = ui_->deviceButton->geometry();
    const QPoint local(button.x() + button.width() / 2 - grantHints_->width() / 2, button.y() + button.height());
    const QPoint inFrame = ui_->deviceButton->parentWidget()->mapTo(ui_->mainFrame, local);
    grantHints_->move(ui_->mainFrame->mapToGlobal(inFrame));
    emit grantHints_->ShowSgl();
    QPointer<ZRGrantHints> hints(grantHints_.get());
    QTimer::singleShot(kGrantHintDelayMilliseconds, grantHints_.get(), [this, hints] {
        // Not when the list closed meanwhile.
        if (hints && controlGranted_)
            hints->show();
    });
}

void MainWindow::OnCloseDeviceList()
{
    controlGranted_ = false;
    grantHints_->hide();
    deviceManager_->ClearDeviceItems();
    deviceManager_->close();
    if (reverseWindow_)
        reverseWindow_->CloseDeviceList();
    ui_->deviceButton->hide();
}

void MainWindow::OnCloseDeviceListEX() { OnCloseDeviceList(); }

void MainWindow::OnReportDeviceStatus(DeviceReportMsgPtr msg)
{
    lastReport_ = msg;
    deviceManager_->ReportDeviceStatus(msg, !isHidden());
}

// ---- Notification windows -----------------------------------------------

void MainWindow::OnVisibelNotifyWindowSgl(bool visibel, int windowtype) { notifyQueue_.Update(visibel, windowtype); }

void MainWindow::OnVisibelNotifyWindowTimer()
{
    notifyQueue_.Pass([this](int windowtype, int position) { PlaceNotifyWindow(windowtype, position); });
}

void MainWindow::PlaceNotifyWindow(int windowtype, int position)
{
    if (windowtype == NotifyWindowinfo::DeviceManager) {
        deviceManager_->ShowNotifyWindowAtPosition(windowtype, position);
        return;
    }
    ZRNotifyWindow* window = windowtype == NotifyWindowinfo::PhotoWindow      ? photoWindow_.get()
                             : windowtype == NotifyWindowinfo::DocumentWindow ? documentWindow_.get()
                                                                              : nullptr;
    if (!window)
        return;
    if (position >= 0) {
        const bool alive = IsSessionAlive();
        const bool shown = window->isVisible();
        window->HideIfSessionLost(alive);
        // It hid itself and said so; the next pass takes it off the stack.
        if (!alive && shown)
            return;
    }
    window->ShowAtPosition(windowtype, position);
}

void MainWindow::OnAcceptDocumentFileTransfer(int source)
{
    if (controller_)
        controller_->SendFileTransferResponse(true, source);
}

void MainWindow::OnRefuseDocumentFileTransfer(int source)
{
    if (controller_)
        controller_->SendFileTransferResponse(false, source);
}

void MainWindow::OnshowDocumentFileTransferServerRequest(QString FileName, int source)
{
    ZRNotifyWindow* window =
        source == NotifyWindowinfo::DocumentWindow ? documentWindow_.get() : photoWindow_.get();
    window->SetFileTransferInfo(FileName.toStdString());
    emit window->CancelFileSgl(false);
}

void MainWindow::OnDocumentCancelTransfer(int source)
{
    ZRLOG(1, "MainWindow::OnDocumentCancelTransfer") << "On document cancel transfer," << source;
    if (source == NotifyWindowinfo::DocumentWindow)
        emit documentWindow_->CancelFileSgl(true);
    else if (photoWindow_->isVisible())
        emit photoWindow_->CancelFileSgl(true);
}

void MainWindow::OnSaveDocumentFileTransferFile(QString, qint64, char*) {}

// ---- Menu marker and language -----------------------------------------

void MainWindow::OnVisibleUpgradeIcon(bool visible)
{
    upgradeIconVisible_ = visible;
    ui_->menuButton->setStyleSheet(visible ? ButtonLook("menuButton", "menu_normal_update.png", "menu_hover_update.png")
                                           : ButtonLook("menuButton", "menu_normal.png", "menu_hover.png"));
    if (menu_ && menu_->metaObject()->indexOfSignal("VisibleUpgradeIcon(bool)") >= 0)
        QMetaObject::invokeMethod(menu_, "VisibleUpgradeIcon", Qt::DirectConnection, Q_ARG(bool, visible));
}

void MainWindow::OnLanguagesChange(int index)
{
    grantHints_->RefreshTexts();
    deviceManager_->UpdateLanguage();
    if (reverseWindow_)
        reverseWindow_->UpdateLanguage();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->OnLanguageChanged(index);
}

// ---- Consent -------------------------------------------------------------

void MainWindow::ShowUserExperiencePlan(ZRUserExperiencePlan::PlanType type)
{
    userExperiencePlan_->SetPlanType(type);
    userExperiencePlan_->show();
    userExperiencePlan_->raise();
}

bool MainWindow::CheckTermsOfService()
{
    if (!ZRConfigSys::IsAgreeTermsofService()) {
        ShowUserExperiencePlan(ZRUserExperiencePlan::JoinPlan);
        return true;
    }
    OrbiskReport::StopReport(!ZRConfigSys::IsAgreeUserExperiencePlan());
    return false;
}

void MainWindow::ShowQuitUserExperiencePlan() { ShowUserExperiencePlan(ZRUserExperiencePlan::LeavePlan); }

void MainWindow::SetSettingsPlanStatus(bool on)
{
    if (auto* settings = qobject_cast<ZRSettingDialog*>(settingsDialog_.data()))
        emit settings->SetUesrProtocolStatus(on);
}

void MainWindow::OnUserExperiencePlanConfirmSgl(ZRUserExperiencePlan::PlanType type)
{
    switch (type) {
    case ZRUserExperiencePlan::FirstStartNotice:
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        userExperiencePlan_->hide();
        CheckTermsOfService();
        break;
    case ZRUserExperiencePlan::JoinPlan:
        SetSettingsPlanStatus(true);
        OrbiskReport::StopReport(false);
        ZRConfigSys::SetAgreeTermsofService(true);
        userExperiencePlan_->hide();
        ShowNextRemoteMessage();
        break;
    case ZRUserExperiencePlan::LeavePlan:
        // "Not now": the user stays in the plan.
        SetSettingsPlanStatus(true);
        OrbiskReport::StopReport(false);
        userExperiencePlan_->hide();
        break;
    default:
        userExperiencePlan_->hide();
        break;
    }
}

void MainWindow::OnUserExperiencePlanCancelSgl(ZRUserExperiencePlan::PlanType type)
{
    switch (type) {
    case ZRUserExperiencePlan::FirstStartNotice:
        // The privacy notice stays not agreed, so it comes again at the next
        // start.
        ZRLOG(1, "MainWindow::OnUserExperiencePlanCancelSgl") << "Privacy notice rejected, quitting";
        if (auto* tray = qobject_cast<ZRSystemTray*>(tray_.data()))
            tray->QuitApplication();
        else
            QCoreApplication::exit(0);
        break;
    case ZRUserExperiencePlan::JoinPlan:
        ZRConfigSys::SetAgreeTermsofService(false);
        SetSettingsPlanStatus(false);
        OrbiskReport::StopReport(true);
        userExperiencePlan_->hide();
        ShowNextRemoteMessage();
        break;
    case ZRUserExperiencePlan::LeavePlan:
        ZRConfigSys::SetAgreeTermsofService(false);
        SetSettingsPlanStatus(false);
        OrbiskReport::StopReport(true);
        userExperiencePlan_->hide();
        break;
    default:
        userExperiencePlan_->hide();
        break;
    }
}

// ---- The stream control panel's requests --------------------------------

void MainWindow::OnResumeStreamClick()
{
    if (controller_)
        controller_->ResumeStream();
}

void MainWindow::OnPauseStreamClick()
{
    if (controller_)
        controller_->PauseStream();
}

void MainWindow::OnStartStreamClick(HWND hwnd, bool isDocument, MirrorType mirrorType)
{
    if (controller_)
        controller_->StartStream(hwnd, isDocument, mirrorType);
}

void MainWindow::OnEndStreamClick()
{
    ZRConfigSys::CloseExtendScreenExe();
    if (controller_)
        controller_->EndStream();
    if (tipDialog_)
        tipDialog_->hide();
    if (StreamControlPanel* panel = GetStreamControlPanel())
        panel->SetMirrorEnabled(true);
    OnCancelTopmost();
    if (y() < 0)
        move(x(), 0);
}

void MainWindow::OnCutoverStreamClick(HWND hwnd, MirrorType mirrorType)
{
    if (controller_)
        controller_->CutoverStream(hwnd, mirrorType);
}

void MainWindow::OnSetCutoverModule(bool caputruetype)
{
    if (controller_)
        controller_->SetCutoverModule(caputruetype);
}

void MainWindow::OnChangeStreamResolutionClick(bool high)
{
    if (controller_)
        controller_->ChangeStreamResolution(high);
}

void MainWindow::OnChangeBitRate(int bitrate)
{
    if (controller_)
        controller_->ChangeBitRate(bitrate);
}

void MainWindow::OnCloseTouchClick()
{
    if (controller_)
        controller_->CloseTouchBack();
    OrbiskReport::MirrorTouchBackSwitch(false);
}

void MainWindow::OnOpenTouchClick()
{
    if (controller_)
        controller_->OpenTouchBack();
    OrbiskReport::MirrorTouchBackSwitch(true);
}

void MainWindow::OnFullScreenClick(bool on)
{
    if (controller_)
        controller_->FullScreen(on);
}

void MainWindow::OnKeepRatioScreenClick(bool keep)
{
    if (controller_)
        controller_->KeepRatioScreen(keep);
}

void MainWindow::OnReverseScreenClick(bool ismirror)
{
    if (!ismirror) {
        StartReverseScreen();
        return;
    }
    QPointer<MainWindow> self(this);
    QPointer<YFTipDialog> dialog = new YFTipDialog(GetMainFrame());
    DPIHelper::ResizeWidgetByDPI(dialog);
    dialog->SetButtonTexts(tr("cancel"), tr("confirm"));
    dialog->SetTexts(tr("notify_mirror_and_sync_label"), tr("notify_mirror_and_sync_tip"));
    const int result = dialog->exec();
    if (dialog)
        dialog->deleteLater();
    if (!self)
        return;
    if (result == QDialog::Accepted) {
        StartReverseScreen();
        OrbiskReport::MirrorBothMirrorAndDesktopSync(true);
    } else {
        OrbiskReport::MirrorBothMirrorAndDesktopSync(false);
    }
}

void MainWindow::StartReverseScreen()
{
    ZRLOG(1, "MainWindow::StartReverseScreen") << "Click start reverse screen ";
    if (reverseWindow_) {
        emit reverseWindow_->CtrlStartReverseScreen();
        reverseWindow_->ResetRenderer();
    }
    if (controller_)
        controller_->StartReverseScreen();
    ShowMasterRequestWait(1);
}

void MainWindow::OnGetCaptureWindow()
{
    loadingOverlay_->show();
    loadingOverlay_->raise();
    if (controller_)
        controller_->RequestCaptureWindow();
    SetTopmost(true);
}

void MainWindow::OnReponseApplicationWindowinfo()
{
    loadingOverlay_->hide();
    StreamControlPanel* panel = GetStreamControlPanel();
    if (!panel)
        return;
    panel->SetThumbnailHost(static_cast<HWND>(windowHandle_));
    panel->ReponseApplicationWindowInfo(controller_ ? controller_->GetApplicationWindowInfo()
                                                    : std::vector<WindowCaptureinfo>());
}

void MainWindow::OnShowWindow()
{
    deviceManager_->hide();
    if (settingsDialog_)
        settingsDialog_->hide();
    if (aboutDialog_)
        aboutDialog_->hide();
    SetButtonLook(ui_->menuButton, DisabledLook("menu_disabled.png"), false);
    SetButtonLook(ui_->miniButton, DisabledLook("minimize_disabled.png"), false);
    if (controlGranted_)
        SetButtonLook(ui_->deviceButton, DisabledLook("device_disabled.png"), false);
    showNormal();
    SetTopmost(true);
    pickerTopmost_ = true;
}

void MainWindow::OnHideTop()
{
    // Under X the window manager minimises some time after the request, so
    // a stream ended in the same turn (the toolbar's stop after a switch)
    // would bring the window forward first and see it minimised after. The
    // minimise waits for the event loop and gives way to a bring-forward.
    minimisePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!minimisePending_)
                return;
            minimisePending_ = false;
            showMinimized();
        },
        Qt::QueuedConnection);
    RestoreTitleButtons();
}

void MainWindow::RestoreTitleButtons()
{
    SetButtonLook(ui_->menuButton, ButtonLook("menuButton", "menu_normal.png", "menu_hover.png"), true);
    SetButtonLook(ui_->miniButton, ButtonLook("miniButton", "minimize_normal.png", "minimize_hover.png"), true);
    if (controlGranted_)
        SetButtonLook(ui_->deviceButton, ButtonLook("deviceButton", "device_normal.png", "device_hover.png"), true);
    pickerTopmost_ = false;
}

void MainWindow::OnCancelTopmost()
{
    minimisePending_ = false;
    // From the tray the reverse-screen window's device list comes forward.
    if (isHidden()) {
        if (reverseWindow_)
            reverseWindow_->ShowDeviceList();
        return;
    }
    showNormal();
    SetTopmost(true);
    QTimer::singleShot(kTopmostMilliseconds, this, &MainWindow::ClearTopmost);
}

void MainWindow::SetTopmost(bool topmost)
{
    if (topmost) {
        raise();
        activateWindow();
    }
    // The native window keeps its place in the stacking order of the
    // desktop; only the "above" state changes, without re-creating it.
    if (QWindow* native = windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void MainWindow::ClearTopmost() { SetTopmost(false); }

// ---- Link wrappers ----------------------------------------------------

void MainWindow::StartLink(const std::string& address, uint16_t port, bool autoReconnect, bool fromDiscovery)
{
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

bool MainWindow::BreakReConnect() { return controller_ && controller_->BreakReConnect(); }

void MainWindow::StopLink()
{
    ZRConfigSys::CloseExtendScreenExe();
    if (controller_) {
        controller_->StopSession();
        controller_->ReleaseStreamPlayService();
    }
    ResetViewsAfterLink();
}

// ---- Remote notices -------------------------------------------------------

void MainWindow::LoadRemoteMessages()
{
    const FirebaseConfig::RemoteConfig config = YFFirebaseConrtoller::GetInstance()->GetConfigResult();
    for (const FirebaseConfig::RemoteMessage& message : config.messages) {
        if (message.flavors.empty())
            generalNotices_.push_back(message);
        else
            flavorNotices_.push_back(message);
    }
}

void MainWindow::ShowNextRemoteMessage()
{
    flavorKnown_ = false;
    if (generalNotices_.empty())
        return;
    NoticeDialog()->SetMessage(generalNotices_.front());
    generalNotices_.erase(generalNotices_.begin());
    NoticeDialog()->show();
    NoticeDialog()->raise();
}

void MainWindow::OnSetReceiverFlover(QString flavor)
{
    receiverFlavor_ = flavor;
    flavorKnown_ = true;
    if (flavorNotices_.empty())
        return;
    const FirebaseConfig::RemoteMessage notice = flavorNotices_.front();
    flavorNotices_.erase(flavorNotices_.begin());
    // A notice that names this receiver's flavour is not for it.
    const std::string own = flavor.toStdString();
    if (std::find(notice.flavors.begin(), notice.flavors.end(), own) != notice.flavors.end())
        return;
    NoticeDialog()->SetMessage(notice);
    NoticeDialog()->show();
    NoticeDialog()->raise();
}

void MainWindow::OnFirebaseTipDialogButton(FirebaseConfig::ActionButton actionButton)
{
    if (actionButton.id == 1) {
        const std::string& page = actionButton.value;
        if (page == "setting" && Settings()) {
            settingsDialog_->show();
            settingsDialog_->raise();
        } else if (page == "about" && aboutDialog_) {
            aboutDialog_->show();
            aboutDialog_->raise();
        } else if (page == "userExp") {
            OpenWebAddress(ZRConfigSys::GetUserExperienceAddress());
        } else if (page == "device" && controlGranted_) {
            deviceManager_->show();
            deviceManager_->raise();
        }
    } else if (actionButton.id == 3) {
        OpenWebAddress(actionButton.value);
    }
    if (flavorKnown_)
        OnSetReceiverFlover(receiverFlavor_);
    else
        ShowNextRemoteMessage();
}

void MainWindow::OpenWebAddress(const std::string& address)
{
    // Only web pages: a notice's address never opens a file or a program.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
    const QString scheme = url.scheme().toLower();
    if (address.empty() || !url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ZRLOG(2, "MainWindow::OpenWebAddress") << "not a web address, not opened: " << address;
        return;
    }
    QDesktopServices::openUrl(url);
}

#include "moc_MainWindow.cpp"
