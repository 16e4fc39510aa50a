/*
 * Runs the client's main window, whose stacked pages lead from code entry through linking and a
 * short success page to the casting page, with one more page for a missing network. Link, stream
 * and network reports arrive in slots that choose the page and reset what the previous state left
 * in the views. Device discovery is paused once a link succeeds or the network is gone, and
 * resumed on the way back to code entry. After a broken link, lastAliveTick, reconnectPending and
 * reconnectCounter carry the state of an automatic reconnect. Dialogs, menu and stream panel are
 * kept as pointers, several of them null until first needed.
 */
#include "zrktwinclient/windows/ZRKTWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "ZRServiceDiscovery/SSDP.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"
#include "zrktwinclient/stream/NormalStreamControlPanel.h"
#include "zrktwinclient/update/YFUpdateDialog.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/ZRLinkAnimationWidget.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QRegExpValidator>
#include <QStyle>
#include <QTimer>

#include <chrono>
#include <future>

namespace {

// Makes a new effect per call because a Qt graphics effect belongs to one widget: setting it on a
// second card would take it from the first. With no offset the blur spreads evenly to all four
// sides.
QGraphicsDropShadowEffect* CardShadow(QObject* parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(parent);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor("#E2E4E6"));
    shadow->setBlurRadius(20);
    return shadow;
}

}  // namespace

ZRKTWinClient::ZRKTWinClient(AppController* controller, QWidget* parent)
    : MainWindow(controller, parent), ui(std::make_unique<Ui::ZRKTWinClient>()),
      hexMode(ZRConfigSys::IsHexPincode()), tray(this)
{
    // The tray keeps the program alive when the window is closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The order matters: the connections need the form's cells and the update dialogs made by
    // InitClientWidget, and InitMainMenu passes checkUpdateDialog on.
    InitClientWidget();
    InitClientConnections();
    InitMainMenu();

    SetCellsEnabled(true);
    FocusFirstCell();
    ui->stackedWidget->setCurrentIndex(PageBeforeLink);
    // The worker calls the window's virtual operations: it starts once the
    // window is wholly built, as soon as the event loop runs.
    QTimer::singleShot(0, this, [this] { ZRUtils::Thread::Start(); });
}

ZRKTWinClient::~ZRKTWinClient()
{
    // The worker reads the window's members: it ends before any of them.
    StopBlocking();
    // Comes before the form is deleted, because discovery reports are delivered to a slot of this
    // window.
    StopDiscoveryForGood();
    // Each pointer is cleared as it goes: closing the open menu gives the
    // focus back to a code cell, whose slot looks at the pages still here.
    auto release = [](auto*& widget) {
        delete widget;
        widget = nullptr;
    };
    release(updateDialog);
    release(deviceNameDialog);
    release(discoveryCodeDialog);
    release(checkUpdateDialog);
    release(settingDialog);
    release(mainMenu);
    // The form's widgets report focus changes to this window's slots; they
    // go while the window is still whole, not when the base classes hide
    // and destroy their children.
    delete contentWidget;
    // The stream panel was made as a child of a page in this form, so it is destroyed with the
    // form and has no release of its own above.
    contentWidget = nullptr;
}

void ZRKTWinClient::StopDiscoveryForGood()
{
    if (!ssdp)
        return;
    // A discovery thread may be waiting for the GUI thread inside
    // UpdateSSDPServiceRecords. From now on reports are not waited on, and
    // while the discovery object winds down on a helper thread, reports
    // still queued to this window are dropped, which releases their
    // senders.
    closing = true;
    // The member is cleared before the object is deleted, so PauseDiscovery and ResumeDiscovery
    // find null instead of an object that is being destroyed. A second call of this method returns
    // at the test above.
    SSDP* discovery = ssdp;
    ssdp = nullptr;
    std::future<void> ended = std::async(std::launch::async, [discovery] { delete discovery; });
    // Deleting on this thread could deadlock, since the discovery thread may be waiting for it.
    // Each round therefore waits up to 5 ms and then drops the calls queued so far; a single
    // removal would not do, as another report can be posted while the deletion is still under way.
    while (ended.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

void ZRKTWinClient::InitClientWidget()
{
    contentWidget = new QWidget(this);
    ui->setupUi(contentWidget);
    // From here on changeEvent may touch the form's widgets; before this point it passes events to
    // the base class and returns.
    formBuilt = true;
    AddContentWidget(contentWidget);
    SetSystemTray(&tray);

    // The validator matches the whole text of a cell, so one digit or ASCII letter is accepted and
    // a second character is refused. All nine cells share it.
    auto* validator = new QRegExpValidator(QRegExp("[0-9a-zA-Z]"), this);
    numberEdits = {ui->number1, ui->number2, ui->number3, ui->number4, ui->number5,
                   ui->number6, ui->number7, ui->number8, ui->number9};
    for (PinCodeLineEdit* cell : numberEdits) {
        QFont font = cell->font();
        font.setHintingPreference(QFont::PreferNoHinting);
        cell->setFont(font);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        cell->setValidator(validator);
    }
    SetPinCodeMode(hexMode);

    ui->frame_pincode->setGraphicsEffect(CardShadow(this));
    ui->search_devices->setGraphicsEffect(CardShadow(this));
    ui->page_before_link->installEventFilter(this);

    // The title is passed as a function, so it is translated when the function is called and not
    // fixed in the language of start-up.
    checkUpdateDialog = new ZRCheckUpdateDialog([] { return QCoreApplication::translate("QObject", "app_name"); },
                                                GetMainFrame());
    checkUpdateDialog->hide();
    updateDialog = new YFUpdateDialog(GetMainFrame());
    updateDialog->hide();

    ui->label_linkingImg->SetLoading(":/ZRKTWinClient/Resources/loading.png");
    ui->label_linkingImg->SetRotateParam(2, 4);
    ui->label_linkingImg->hide();

    const double ratio = DPIHelper::GetDevicePixelRatio();
    // The offset is given for a ratio of 1 and scaled: at 1.5 the label moves down to y = 48. Its
    // width and height are passed back unchanged.
    ui->label_networktips->setGeometry(0, static_cast<int>(32 * ratio), ui->label_networktips->width(),
                                       ui->label_networktips->height());

    ui->switch_pin->setCursor(Qt::PointingHandCursor);
    ui->switch_pin->installEventFilter(this);
    for (QWidget* label : {static_cast<QWidget*>(ui->label_switchPin_arrrow), static_cast<QWidget*>(ui->label_switchPin_text)}) {
        label->setProperty("hover", false);
        Repolish(label);
    }

    ui->connect_tip->hide();
    ui->frame_pincode->setFixedHeight(163);

    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->installEventFilter(this);
}

void ZRKTWinClient::InitClientConnections()
{
    connect(ui->number1, &PinCodeLineEdit::TextFinishSgl, this, &ZRKTWinClient::slot_inputStart);
    for (PinCodeLineEdit* cell : numberEdits) {
        cell->DisableMouseEdit();
        // A click, a gain and a loss of focus all run the same slot, so the choice of the cell
        // that takes typing has one place to be changed.
        connect(cell, &PinCodeLineEdit::ClickFocus, this, &ZRKTWinClient::SetNumberLineEditFoucs);
        connect(cell, &PinCodeLineEdit::FoucsOutSignal, this, &ZRKTWinClient::SetNumberLineEditFoucs);
        connect(cell, &PinCodeLineEdit::FoucsInSignal, this, &ZRKTWinClient::SetNumberLineEditFoucs);
    }
    connect(ui->btn_unlink, &QPushButton::clicked, this, &ZRKTWinClient::slot_unlink);
    connect(ui->cancel, &QPushButton::clicked, this, &ZRKTWinClient::slot_unlink);

    connect(ui->page_animation, &ZRLinkAnimationWidget::UnlinkClick, this, &ZRKTWinClient::slot_unlink);
    connect(this, &ZRKTWinClient::ReconnectionSgl, this, &ZRKTWinClient::OnReconnection);
    // Blocking, so the emitting thread waits until the slot has returned. The signal must not be
    // emitted on the GUI thread, which would then wait for itself; StopDiscoveryForGood exists to
    // release senders that wait here.
    connect(this, &ZRKTWinClient::UpdateServiceRecords, this, &ZRKTWinClient::OnUpdateServiceRecords,
            Qt::BlockingQueuedConnection);
    connect(this, &ZRKTWinClient::CloseEditFousSgl, this, &ZRKTWinClient::OnCloseEditFousSgl);
    connect(checkUpdateDialog, &ZRCheckUpdateDialog::VisibleUpgradeIcon, this, &MainWindow::VisibleUpgradeIcon);
    connect(checkUpdateDialog, &ZRCheckUpdateDialog::ShowUpdateDialog, this, &ZRKTWinClient::OnShowUpdateDialog);
    connect(updateDialog, &YFUpdateDialog::UpdateNow, this, &ZRKTWinClient::OnUpdateNow);
    // After the main window has acted on an answer (it may show the next card).
    if (ZRUserExperiencePlan* plan = UserExperiencePlan()) {
        connect(plan, &ZRUserExperiencePlan::ConfirmSgl, this, &ZRKTWinClient::OfferPendingUpdate, Qt::QueuedConnection);
        connect(plan, &ZRUserExperiencePlan::CancelSgl, this, &ZRKTWinClient::OfferPendingUpdate, Qt::QueuedConnection);
    }
}

// The dialogs and the menu below are made the first time they are needed.

ZRNotifyMsgDialog* ZRKTWinClient::DiscoveryCodeDialog()
{
    // The connection is made together with the dialog. Made on every call, it would run the slot
    // once more for each earlier call.
    if (!discoveryCodeDialog) {
        discoveryCodeDialog = new ZRNotifyMsgDialog(GetMainFrame());
        discoveryCodeDialog->SetDialogType(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        discoveryCodeDialog->hide();
        discoveryCodeDialog->ensurePolished();
        connect(discoveryCodeDialog, &ZRNotifyMsgDialog::NotifyCallBackSgl, this,
                &ZRKTWinClient::OnServiceDiscoveryCallBackSgl);
    }
    return discoveryCodeDialog;
}

ZRNotifyMsgDialog* ZRKTWinClient::DeviceNameDialog()
{
    if (!deviceNameDialog) {
        deviceNameDialog = new ZRNotifyMsgDialog(GetMainFrame());
        deviceNameDialog->hide();
        deviceNameDialog->ensurePolished();
        connect(deviceNameDialog, &ZRNotifyMsgDialog::NotifyCallBackSgl, this, &ZRKTWinClient::OnModidyName);
        connect(deviceNameDialog, &ZRNotifyMsgDialog::NotifyCallBackSgl, this, &ZRKTWinClient::OnSaveDeviceNameTip);
    }
    return deviceNameDialog;
}

ZRSettingDialog* ZRKTWinClient::SettingDialog()
{
    // The member is read only after this call, because it is assigned by the maker function that
    // InitMainMenu hands over; before the first use it is null.
    Settings();
    return settingDialog;
}

ZRMainMenu* ZRKTWinClient::MainMenu()
{
    Menu();
    return mainMenu;
}

NormalStreamControlPanel* ZRKTWinClient::StreamPanel()
{
    if (streamPanel)
        return streamPanel;
    auto* panel = new NormalStreamControlPanel(ui->page_after_link);
    panel->setObjectName(QStringLiteral("streamControlPanel"));
    ui->page_after_link->layout()->addWidget(panel);
    connect(panel, &NormalStreamControlPanel::unlinkClieked, this, &ZRKTWinClient::slot_unlink);
    // Two slots hang on this signal and Qt runs them in the order of connection: the page and the
    // toolbar are switched first, then MinimiseSoon is called.
    connect(panel, &StreamControlPanel::pushingStream, this, &ZRKTWinClient::OnPushingStream);
    connect(panel, &StreamControlPanel::pushingStream, this, &ZRKTWinClient::MinimiseSoon);
    connect(panel, &NormalStreamControlPanel::showCancelPushStream, this, &ZRKTWinClient::ChangeViewCancelPushStream);
    connect(panel, &NormalStreamControlPanel::showStartPushStream, this, &ZRKTWinClient::OnChangeViewStartPushStream);
    connect(panel, &NormalStreamControlPanel::OtherWindowTop, this, &ZRKTWinClient::OnOtherWindowTop);
    connect(panel, &NormalStreamControlPanel::StartMirror, this, &ZRKTWinClient::OnStartMirror);
    InitStreamControlPanel(panel);
    // Assigned last: while InitStreamControlPanel runs, GetStreamControlPanel still returns null.
    streamPanel = panel;
    return panel;
}

void ZRKTWinClient::InitMainMenu()
{
    // The two makers are handed over, not called here. Each one also stores its widget in the
    // member that other methods test for null, such as changeEvent for the menu and
    // OnShowUpdateDialog for the settings, so a maker that only returned the widget would leave
    // those tests wrong.
    auto makeMenu = [this]() -> QWidget* {
        mainMenu = new ZRMainMenu(this);
        connect(mainMenu, &ZRMainMenu::SettingsSgl, this, &ZRKTWinClient::OnMenuSetting);
        connect(mainMenu, &ZRMainMenu::AboutSgl, this, &ZRKTWinClient::OnMenuAbout);
        return mainMenu;
    };
    auto makeSettings = [this]() -> QWidget* {
        settingDialog = new ZRSettingDialog(this, GetMainFrame());
        settingDialog->hide();
        connect(settingDialog, &ZRSettingDialog::ChangeDeviceNameSgl, this, &ZRKTWinClient::OnDeviceNameChanged);
        connect(settingDialog, &ZRSettingDialog::SwitchUesrProtocolSgl, this, &ZRKTWinClient::OnSwitchUserProtocol);
        return settingDialog;
    };
    SetMenuWidgets(makeMenu, makeSettings, checkUpdateDialog);
}

// Null until a link has needed the panel: what the callers would reset
// in it is how a new panel starts.
StreamControlPanel* ZRKTWinClient::GetStreamControlPanel() { return streamPanel; }

void ZRKTWinClient::SetInputFocus() { FocusFirstCell(); }

int ZRKTWinClient::CurrentPage() const { return ui->stackedWidget->currentIndex(); }

// Milliseconds of the steady clock, which a change of the system time does not move. The added 1
// keeps the result above 0, because a lastAliveTick of 0 means that there is no link to come back
// to. Only differences between two ticks are meaningful.
uint64_t ZRKTWinClient::TickCount()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count()) +
           1;
}

// Qt does not evaluate style sheet rules again when a dynamic property changes. Callers set a
// property such as "hover" or "status" first and then call this, or the widget keeps its old look.
void ZRKTWinClient::Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// ---- Calls out of the window ------------------------------------------

void ZRKTWinClient::LinkByCode(const std::string& code, bool reconnect) { StartLink(code, reconnect); }

void ZRKTWinClient::LinkByAddress(const std::string& ip, uint16_t port, bool autoReconnect, bool fromList)
{
    StartLink(ip, port, autoReconnect, fromList);
}

void ZRKTWinClient::ChooseLinkOption(bool option) { SetLinkOption(option); }

void ZRKTWinClient::ChooseHexPincode(bool hex) { SetHexPincode(hex); }

void ZRKTWinClient::EndLink() { StopLink(); }

bool ZRKTWinClient::ProbeReconnect() { return BreakReConnect(); }

bool ZRKTWinClient::SessionAlive() { return IsSessionAlive(); }

void ZRKTWinClient::PauseDiscovery()
{
    // There may be no discovery object: StopDiscoveryForGood sets the pointer to null while the
    // window is being destroyed.
    if (ssdp)
        ssdp->Pause();
}

void ZRKTWinClient::ResumeDiscovery()
{
    if (ssdp)
        ssdp->Resume();
}

bool ZRKTWinClient::AskUser(const QString& title, const QString& text, const QString& cancelText,
                            const QString& confirmText)
{
    YFTipDialog dialog(GetMainFrame());
    DPIHelper::ResizeWidgetByDPI(&dialog);
    dialog.SetButtonTexts(cancelText, confirmText);
    dialog.SetTexts(text, title);
    // exec runs an event loop of its own, so other slots of this window can run before the answer
    // is there; a caller should not rely on the page or link state it saw earlier. Closing the
    // dialog in any way other than accepting it counts as no.
    return dialog.exec() == QDialog::Accepted;
}

// ---- Pages --------------------------------------------------------------

void ZRKTWinClient::ShowMirrorToolbar(bool show)
{
    // Hiding the toolbar does not create the panel just to hide something in it; showing it does.
    if (show || streamPanel)
        StreamPanel()->ShowMirrorToolbar(show);
}

void ZRKTWinClient::ShowAfterLinkPage()
{
    // Called to make sure the panel exists: OnChangeViewStartPushStream and OnPushingStream use
    // the streamPanel member directly after this method.
    StreamPanel();
    ui->stackedWidget->setCurrentIndex(PageAfterLink);
}

void ZRKTWinClient::ChangeViewLinking()
{
    ui->stackedWidget->setCurrentIndex(PageLinking);
    // The code cannot be edited while it is being tried; ClearAndEnableCells opens the cells again
    // on the way back to the code page.
    SetCellsEnabled(false);
    ui->label_linkingImg->show();
}

void ZRKTWinClient::ChangeViewInputPasswd()
{
    ResumeDiscovery();
    ui->stackedWidget->setCurrentIndex(PageBeforeLink);
    ui->label_linkingImg->hide();
    ShowErrorTips(TipNeutral);
    // Enabling comes before focusing, because ChangeViewLinking disabled the cells and Qt gives no
    // keyboard focus to a disabled widget.
    ClearAndEnableCells();
    FocusFirstCell();
    ShowMirrorToolbar(false);
    if (streamPanel)
        streamPanel->SetNumberOfWindow(0);
    // Whatever the last link left in the views (a stream, a switch under
    // way, the window it shared) does not carry over to the next one.
    ResetViewsAfterLink();
    CloseTipDialog();
}

void ZRKTWinClient::ShowLinkErrorPage(int tip)
{
    ResumeDiscovery();
    ShowErrorTips(tip);
    ui->stackedWidget->setCurrentIndex(PageBeforeLink);
    ui->label_linkingImg->hide();
    ClearAndEnableCells();
    FocusFirstCell();
    ResetViewsAfterLink();
    CloseTipDialog();
}

void ZRKTWinClient::ShowNoNetworkPage(bool dhcp)
{
    PauseDiscovery();
    EmptyReceiverList();
    // Kept so that a change of language can pick the same pair of texts again.
    noNetworkDhcp = dhcp;
    ShowNoNetworkTexts();
    ui->stackedWidget->setCurrentIndex(PageNoNetwork);
}

void ZRKTWinClient::ShowNoNetworkTexts()
{
    if (noNetworkDhcp) {
        ui->noNetTitleLabel->setText(tr("connect_iperror"));
        ui->noNetInfoLabel->setText(tr("connect_setdhcp"));
    } else {
        ui->noNetTitleLabel->setText(tr("connect_nonetwork_title"));
        ui->noNetInfoLabel->setText(tr("connect_auto_enter"));
    }
}

void ZRKTWinClient::OnChangeViewLinkSuccess()
{
    // Discovery rests for as long as the link lasts; ChangeViewInputPasswd and ShowLinkErrorPage,
    // the two ways back to the code page, resume it.
    PauseDiscovery();
    EmptyReceiverList();
    ui->stackedWidget->setCurrentIndex(PageSuccessLink);
    ui->label_linkingImg->hide();
    QTimer::singleShot(kSuccessPageMilliseconds, this, &ZRKTWinClient::slot_AnimationFinished);
    ZRConfigSys::SetLinkHistory(fromList, selectedRecord.id, discoveryCode);
}

void ZRKTWinClient::slot_AnimationFinished()
{
    // The link may have ended while the success page showed; the panel of
    // a link then has nothing to show.
    if (CurrentPage() != PageSuccessLink)
        return;
    OnChangeViewStartPushStream();
    if (ZRConfigSys::IsDeviceModified())
        return;
    // Marked before the dialog is shown, so the offer to name the device is made once, even if the
    // user cancels it.
    ZRConfigSys::SetDeviceModified();
    // The call creates the dialog if needed, which is why the lines below can use the member
    // directly.
    DeviceNameDialog()->SetMessage(tr("settings_change_name"), QString(), tr("cancel"), tr("common_save"));
    deviceNameDialog->SetDialogType(ZRNotifyMsgDialog::DeviceNameDialog);
    deviceNameDialog->SetInputName(QString::fromStdWString(ZRConfigSys::GetDeviceNameW()));
    deviceNameDialog->ShowPage(ZRNotifyMsgDialog::DeviceNamePage);
    deviceNameDialog->show();
}

void ZRKTWinClient::OnChangeViewStartPushStream()
{
    ShowAfterLinkPage();
    ShowMirrorToolbar(false);
    // No stream runs now: whatever ended it, mirroring can start again.
    streamPanel->OnStreamEnded();
    ShowAppTitle(false);
}

void ZRKTWinClient::OnStreamPlayRespRefused()
{
    OnChangeViewStartPushStream();
    ShowMasterRefuseTip();
}

void ZRKTWinClient::OnChangeViewRetryPushStream()
{
    // The stream could not start (nothing to capture, or the receiver's
    // answer failed): the window the cast minimised comes back, ready for
    // another try, and says why.
    OnChangeViewStartPushStream();
    // In master mode without a grant of control a plain retry is not enough: the user is told to
    // apply again. In the other cases the general failure text is shown.
    if (IsMasterMode() && !IsControlGranted()) {
        BringForward();
        ShowApplyAgainTip();
        return;
    }
    OnShowWarningDialog(tr("stream_start_failed_tip"));
}

void ZRKTWinClient::OnPushingStream()
{
    ShowAfterLinkPage();
    ShowMirrorToolbar(true);
    streamPanel->SwitchToSharedWindow();
    // Mirroring cannot be started a second time while a stream runs. OnChangeViewStartPushStream,
    // which runs when the stream has ended, tells the panel so.
    streamPanel->SetMirrorEnabled(false);
    CloseMasterRequestTip();
}

void ZRKTWinClient::ChangeViewCancelPushStream(int)
{
    ShowAfterLinkPage();
    ShowMirrorToolbar(false);
    ShowMasterRequestWait(0);
}

void ZRKTWinClient::OnChangeViewLinkError() { ShowLinkErrorPage(TipLinkError); }

void ZRKTWinClient::OnChangeViewLinkLimitExceed() { ShowLinkErrorPage(TipLinkLimit); }

void ZRKTWinClient::OnChangeViewSessionClosed()
{
    if (streamPanel)
        streamPanel->ClearWindowCaptureItems();
    // Unlike the tips for a failed link and for too many links, this one makes ShowErrorTips arm
    // the reconnect probe, so the code page appears while a reconnect is pending.
    ShowLinkErrorPage(TipConnectionBroken);
}

void ZRKTWinClient::OnChangeViewServerAutoDisconect()
{
    ZRLOG(1, "ZRKTWinClient::OnChangeViewServerAutoDisconect") << "Server auto disconnect";
    lastAliveTick = TickCount();
    // With the code gone, a returning network does not arm a reconnect for a link that was made by
    // code: OnSetNewestNetInfo asks for fromList or a code that is not empty.
    lastCode.clear();
    ChangeViewInputPasswd();
    currentTip = TipConnectionBroken;
    // Has to follow ChangeViewInputPasswd, which sets the neutral tip and hides the bubble. The
    // second argument keeps the broken-connection text from arming a reconnect, since here the
    // server ended the link itself.
    ShowErrorTips(TipConnectionBroken, true);
}

void ZRKTWinClient::OnChangeViewLinkDHCPError()
{
    // While this is set and DHCP is still off, OnSetNewestNetInfo returns early, so a further
    // network report does not replace the DHCP page.
    dhcpErrorShown = true;
    ui->label_linkingImg->hide();
    ShowNoNetworkPage(true);
}

void ZRKTWinClient::OnChangeViewNotSupport5G() {}

void ZRKTWinClient::OnSetReceiverName(QString) {}

void ZRKTWinClient::slot_unlink()
{
    // The sender tells the usage report how the link ended. The other ways into this slot, such as
    // btn_unlink, the animation page or a changed device name, match neither test and report
    // nothing.
    if (sender() == ui->cancel)
        OrbiskReport::ConnectCancel();
    else if (streamPanel && sender() == streamPanel)
        OrbiskReport::ConnectDisconnect();
    EndLink();
    ZRLOG(1, "ZRKTWinClient::slot_unlink") << "Terminate the connection";
    lastAliveTick = TickCount();
    lastCode.clear();
    ChangeViewInputPasswd();
}

// ---- Network reports ----------------------------------------------------

void ZRKTWinClient::OnSetNewestNetInfo(INetworkMonitor::NetInfoPack info)
{
    StartServiceDiscovery(info.ip);
    SetNetInfo(info);
    checkUpdateDialog->SetNetWorkStatus(info.type != INetworkMonitor::NET_NONE);

    if (dhcpErrorShown && !IsNecardDhcpEnabled())
        return;

    const int type = info.type;
    // The test relies on the order of the enum: the types from NET_OTHER to NET_VIRTUAL count as a
    // working network. Those that are neither wired nor wireless keep the icon's previous status.
    if (type >= INetworkMonitor::NET_OTHER && type <= INetworkMonitor::NET_VIRTUAL) {
        if (type == INetworkMonitor::NET_WIRED)
            ui->label_wifiImg->setProperty("status", "ethernet");
        else if (type == INetworkMonitor::NET_WIRELESS)
            ui->label_wifiImg->setProperty("status", "wireless");
        Repolish(ui->label_wifiImg);
        ui->label_wifiText->setText(QString::fromStdString(info.name));
        // Read once, so both tests below use the same value even if the member changes in between.
        // It is also read before TickCount, which keeps the unsigned difference from wrapping
        // below zero.
        const uint64_t lastAlive = lastAliveTick;
        if (lastAlive != 0 && TickCount() - lastAlive < kNetworkBackMilliseconds
            && (fromList || !lastCode.isEmpty())) {
            ArmReconnectProbe("Start to reconnet by network ");
        }
        // Only the no-network page is left here. On any other page, casting included, a report of
        // a working network does not change the page.
        if (CurrentPage() == PageNoNetwork)
            ChangeViewInputPasswd();
    } else if (type == INetworkMonitor::NET_NONE) {
        ZRLOG(1, "ZRKTWinClient::OnSetNewestNetInfo") << "Network none";
        // A probe armed earlier is called off, since it cannot succeed without a network. It can
        // be armed again when the network returns.
        reconnectPending = false;
        reconnectCounter = kNetworkLostCounter;
        // The time allowed for a reconnect starts at the loss of the network. A value of 0 stays
        // 0, so a client without an earlier link does not start one when the network comes back.
        if (lastAliveTick != 0)
            lastAliveTick = TickCount();
        ui->label_wifiImg->setProperty("status", "none");
        Repolish(ui->label_wifiImg);
        ui->label_linkingImg->hide();
        ShowNoNetworkPage(false);
        EndLink();
        CloseTipDialog();
        EndLink();
        // Only a lost link resets the stream views: a report of a network
        // change while casting leaves the stream and its toolbar alone.
        OnNetWorkFail();
    }
}

void ZRKTWinClient::ArmReconnectProbe(const char* reason)
{
    ZRLOG(1, "ZRKTWinClient::ArmReconnectProbe") << reason;
    // The count goes back to 0 before the flag is raised, so the flag is not set while an old
    // count still stands.
    reconnectCounter = 0;
    reconnectPending = true;
}

// ---- The tip bubble -----------------------------------------------------

void ZRKTWinClient::ShowErrorTips(int tip, bool textsOnly)
{
    // Remembered for ShowConnectTip, which sizes the bubble by it, and for changeEvent, which
    // shows the same tip again in the new language.
    currentTip = tip;
    QString text;
    switch (tip) {
    case TipNeutral:
        text = tr("connect_tips");
        ui->label_inputPasswd->setStyleSheet("color:#FFFFFF;");
        break;
    case TipLinkError:
        text = tr("connect_error");
        break;
    case TipConnectionBroken:
        text = tr("connect_breaked");
        // Showing this tip normally starts a reconnect. textsOnly shows the words alone; without
        // it, a change of language while the tip stands would arm the probe again.
        if (!textsOnly)
            ArmReconnectProbe("Start to reconnet by break");
        break;
    case TipLinkLimit:
        text = tr("connect_maxconnect_fail");
        break;
    default:
        break;
    }
    // The text is measured as a single line, and wrapping is switched on only if that line is
    // wider than the label may become.
    const int textWidth = QFontMetrics(ui->label_inputPasswd->font()).horizontalAdvance(text);
    ui->label_inputPasswd->setWordWrap(textWidth > ui->label_inputPasswd->maximumWidth());
    ui->label_inputPasswd->setText(text);
    ShowConnectTip();
}

void ZRKTWinClient::ShowConnectTip()
{
    const double ratio = DPIHelper::GetDevicePixelRatio();
    if (currentTip == TipNeutral) {
        ui->connect_tip->hide();
        // The card's two heights are scaled and cut to whole pixels: at a ratio of 1.5, 163
        // becomes 244 without the tip and 208 becomes 312 with it.
        ui->frame_pincode->setFixedHeight(static_cast<int>(163 * ratio));
        return;
    }
    ui->connect_tip->show();
    ui->label_inputPasswd->setText(ui->label_inputPasswd->text());
    ui->frame_pincode->setFixedHeight(static_cast<int>(208 * ratio));
}

// ---- Dialogs ------------------------------------------------------------

void ZRKTWinClient::OnMenuAbout()
{
    if (!checkUpdateDialog)
        return;
    emit checkUpdateDialog->ShowMenuAbout();
    checkUpdateDialog->show();
}

void ZRKTWinClient::OnShowUpdateDialog(std::string version, std::string desc, bool existFile)
{
    // The consent card is never covered: the offer waits for its answer.
    if (UserExperiencePlan() && !UserExperiencePlan()->isHidden()) {
        // One offer is held at a time; a newer one replaces it. OfferPendingUpdate takes it up
        // after the card has been answered.
        pendingUpdateOffer = UpdateOffer{version, desc, existFile};
        return;
    }
    // An offer while a link is up or another page is open is dropped.
    if (ui->stackedWidget->currentIndex() != PageBeforeLink || (settingDialog && !settingDialog->isHidden()) ||
        !checkUpdateDialog->isHidden())
        return;
    ZRLOG(1, "ZRKTWinClient::OnShowUpdateDialog") << "update offered: " << version;
    updateDialog->SetUpdateInfo(version, desc, existFile);
    updateDialog->show();
}

void ZRKTWinClient::OfferPendingUpdate()
{
    // An answer may bring up the next card, so the offer stays stored until no card is visible.
    if (!pendingUpdateOffer || (UserExperiencePlan() && !UserExperiencePlan()->isHidden()))
        return;
    // The offer is moved out and the member emptied before it is shown, because OnShowUpdateDialog
    // can store an offer in the same member; a reset afterwards would lose it.
    UpdateOffer offer = std::move(*pendingUpdateOffer);
    pendingUpdateOffer.reset();
    OnShowUpdateDialog(std::move(offer.version), std::move(offer.desc), offer.existFile);
}

void ZRKTWinClient::OnUpdateNow()
{
    checkUpdateDialog->HandleUpdateNow();
    checkUpdateDialog->show();
}

void ZRKTWinClient::OnMenuSetting()
{
    emit SettingDialog()->ShowMenuSetting();
    settingDialog->show();
}

// A new device name ends the current link and leads back to the code page, just as unlinking by
// hand does.
void ZRKTWinClient::OnDeviceNameChanged() { slot_unlink(); }

void ZRKTWinClient::OnSwitchUserProtocol() { ShowQuitUserExperiencePlan(); }

void ZRKTWinClient::StoreDeviceName(const QString& name)
{
    ZRConfigSys::SetDeviceName(name.toStdWString());
    // Also keeps slot_AnimationFinished from offering the naming dialog after the next link.
    ZRConfigSys::SetDeviceModified();
}

void ZRKTWinClient::OnModidyName(ZRNotifyMsgDialog::ClickType cbtype)
{
    if (cbtype == ZRNotifyMsgDialog::Cancel) {
        deviceNameDialog->hide();
        return;
    }
    const QString name = deviceNameDialog->GetInputName();
    if (name.isEmpty())
        return;
    deviceNameDialog->hide();
    if (AskUser(tr("tips"), tr("settings_name_master_save_tips"), tr("cancel"), tr("confirm")))
        StoreDeviceName(name);
}

void ZRKTWinClient::OnSaveDeviceNameTip(ZRNotifyMsgDialog::ClickType cbtype)
{
    const QString name = deviceNameDialog->GetInputName();
    if (cbtype == ZRNotifyMsgDialog::Sure && !name.isEmpty())
        StoreDeviceName(name);
    deviceNameDialog->hide();
}

void ZRKTWinClient::AskMirrorConfirmation(bool reportUsage)
{
    // Without a parent and with the stay-on-top flag the question is a window of its own that can
    // stand above other programs. The flags are set before exec, because changing them on a
    // visible widget hides it.
    YFTipDialog dialog(nullptr);
    DPIHelper::ResizeWidgetByDPI(&dialog);
    dialog.setAttribute(Qt::WA_TranslucentBackground);
    dialog.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    const double r = DPIHelper::GetDevicePixelRatio();
    // Placed 12 units inside the main window's corner and scaled: at a ratio of 1.5 that is 18
    // pixels in, with a size of 1200 by 900.
    dialog.setGeometry(static_cast<int>(x() + 12 * r), static_cast<int>(y() + 12 * r), static_cast<int>(800 * r),
                       static_cast<int>(600 * r));
    dialog.SetButtonTexts(tr("cancel"), tr("confirm"));
    dialog.SetTexts(tr("notify_mirror_and_sync_label"), tr("notify_mirror_and_sync_tip"));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Both answers are reported, but only for OnStartMirror; OnOtherWindowTop asks the same
    // question without reporting it.
    if (reportUsage)
        OrbiskReport::MirrorBothMirrorAndDesktopSync(confirmed);
    if (confirmed)
        StreamPanel()->StartSelectedPushStream();
}

void ZRKTWinClient::OnOtherWindowTop() { AskMirrorConfirmation(false); }

void ZRKTWinClient::OnStartMirror() { AskMirrorConfirmation(true); }

// ---- Language and activation --------------------------------------------

void ZRKTWinClient::changeEvent(QEvent* event)
{
    MainWindow::changeEvent(event);
    if (!formBuilt)
        return;
    if (event->type() == QEvent::LanguageChange) {
        // This puts the texts of the form file back into the widgets, so the texts chosen at run
        // time have to be set again after it.
        ui->retranslateUi(contentWidget);
        tray.Retranslate();
        ShowNoNetworkTexts();
        UpdateSwitchTipText(hexMode);
        ShowErrorTips(currentTip, true);
    } else if (event->type() == QEvent::ActivationChange) {
        windowInFront = isActiveWindow();
        // activeWindow is null when another program is in front, so the menu closes in that case
        // as well as when another window of this program is activated.
        if (QApplication::activeWindow() != this && mainMenu)
            mainMenu->hide();
        // The focus watch takes the first cell out while another program is
        // in front; back in front, the code page takes typing again.
        if (windowInFront && CurrentPage() == PageBeforeLink) {
            ui->number1->setEnabled(true);
            SetNumberLineEditFoucs();
        }
    }
}

#include "moc_ZRKTWinClient.cpp"
