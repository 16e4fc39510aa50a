#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"
#include "platform/ZRMediaPlayService/SessionMessagePtrs.h"
#include "platform/ZRMediaPlayService/ZRMediaTypes.h"
#include "platform/YFFirebase/FirebaseConfig.h"
#include "platform/ZRTools/INetworkMonitor.h"
#include "zrktwinclient/windows/DragableWidget.h"
#include "zrktwinclient/windows/NotifyWindowQueue.h"
#include "zrktwinclient/windows/ZRUserExperiencePlan.h"

#include <QFrame>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AppController;
class MainWindowHostLink;
class QSystemTrayIcon;
class QTimer;
class QWidget;
class StreamControlPanel;
class YFTipDialog;
class ZRDeviceManagerDialog;
class ZRGrantHints;
class ZRNotifyWindow;
class ZRRevresePlayClient;

namespace Ui {
class ZRMainWindow;
}

// The abstract main window through which the application controller
// drives every view: a frameless, draggable card with a title bar (icon
// and name, disconnect, device, menu, minimise and close buttons) and a
// content frame for the concrete window's pages.
//
// The controller emits the view signals below from its own threads
// (socket builder, timers, media session, network monitor); they are
// connected with the automatic type to the window's slots, so the slots
// run on the GUI thread in the order of emission. The few methods the
// controller calls directly say on which thread.
//
// The concrete windows (normal and dongle mode) build their pages into
// the content frame (AddContentWidget), hand over their stream control
// panel once (InitStreamControlPanel) and reach the controller only
// through the wrappers below.
class MainWindow : public QFrame, public DragableWidget<MainWindow> {
    Q_OBJECT

public:
    MainWindow(AppController* controller, QWidget* parent);
    ~MainWindow() override;

    // Posts the client-start message to the host and shows the window;
    // once, by AppController::Start on the GUI thread.
    virtual void ShowMainWindow();

    // Keeps the new session's channel weakly and hands it on to the windows
    // that send through it; on the socket builder's thread under the
    // controller's main lock.
    virtual void RegisterSessionService(std::shared_ptr<ISessionChannel> channel);

    // Stores the newest network record for IsNecardDhcpEnabled.
    void SetNetInfo(const INetworkMonitor::NetInfoPack& info);
    // Whether the remembered network adapter uses DHCP; on the controller's
    // threads, under the window's own lock only.
    bool IsNecardDhcpEnabled();

    // The receiver's service version is 3.1.0 or later; on a session thread.
    virtual void SetHighVersionReceiver(bool high);
    // A command from the receiver about the cast window with a rectangle;
    // on a session thread: handed to the panel, which only emits signals.
    virtual void SetStreamWindowRect(int itype, long left, long top, long right, long bottom);
    // One decoded reverse-screen frame; on the session's decoder thread,
    // valid only during the call.
    virtual void RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches);

    virtual bool IsSessionAlive();
    AppController* Controller() const { return controller_; }

    // For the concrete windows (GUI thread).
    void AddContentWidget(QWidget* widget);
    // The window's dialogs take it as parent.
    QWidget* GetMainFrame() const;
    // The concrete window's menu, settings and about dialog (not owned):
    // the menu and the settings page come from their makers the first time
    // they are needed.
    void SetMenuWidgets(std::function<QWidget*()> makeMenu, std::function<QWidget*()> makeSettings, QWidget* about);
    QWidget* Menu();
    QWidget* Settings();
    // true: the icon and the name; false: the disconnect button instead.
    void ShowAppTitle(bool show);
    void SetCompactTitleBar(bool compact);
    void SetSystemTray(QSystemTrayIcon* tray);

    // The consent card over the main frame: the user leaves the
    // user-experience plan from the settings (plan type 2).
    void ShowQuitUserExperiencePlan();
    // Asks for the terms of service when they are not agreed (plan type 1)
    // and returns true; otherwise sets the usage reports from the plan and
    // returns false.
    bool CheckTermsOfService();
    ZRUserExperiencePlan* UserExperiencePlan() const { return userExperiencePlan_; }

    // The master-request tips: in master mode without granted control a
    // request waits for the master's answer in the tip dialog. Kind 0 a
    // cast request (cancel ends the stream), 1 a reverse screen (cancel
    // stops it), others nothing more.
    void ShowMasterRequestWait(int kind);
    void ShowMasterRefuseTip();
    void ShowApplyAgainTip();
    // Takes the tip away without counting it as the user's cancel.
    void CloseMasterRequestTip();
    // Closes the tip dialog as accepted (the receiver answered).
    void CloseTipDialog();

    // Connects the panel's requests to the slots that pass them on.
    void InitStreamControlPanel(StreamControlPanel* panel);
    // The thin wrappers around the controller.
    void StartLink(const std::string& address, uint16_t port, bool autoReconnect, bool fromDiscovery);
    void StartLink(const std::string& code, bool autoReconnect);
    void SetLinkOption(bool option);
    void SetHexPincode(bool hex);
    // On the normal-mode window's worker thread.
    bool BreakReConnect();
    // The user ends the link.
    void StopLink();
    void StartReverseScreen();

    // State the concrete windows and tests read.
    bool IsMasterMode() const { return masterMode_; }
    bool IsControlGranted() const { return controlGranted_; }
    bool IsPickerTopmost() const { return pickerTopmost_; }
    QWidget* LoadingOverlay() const { return loadingOverlay_; }
    YFTipDialog* TipDialog();
    const NotifyWindowQueue& NotifyQueue() const { return notifyQueue_; }
    ZRRevresePlayClient* ReverseWindow() const { return reverseWindow_.get(); }
    ZRDeviceManagerDialog* DeviceManager() const { return deviceManager_.get(); }
    ZRGrantHints* GrantHints() const { return grantHints_.get(); }
    ZRNotifyWindow* PhotoWindow() const { return photoWindow_.get(); }
    ZRNotifyWindow* DocumentWindow() const { return documentWindow_.get(); }
    YFTipDialog* NoticeDialog();

    // Remote notices: both queues are filled once from what the
    // remote-configuration controller holds; the first general notice
    // shows at start-up, after the consent answers and after each notice
    // button while no receiver flavour is known.
    void LoadRemoteMessages();
    virtual void ShowNextRemoteMessage();

signals:
    void changeViewLinkError();
    void changeViewNotSupport5G();
    void changeViewLinkLimitExceed();
    void changeViewLinkDHCPError();
    void changeViewRetryPushStream();
    void changeViewStartPushStream();
    void changeViewSessionClosed();
    void changeViewLinkSuccess();
    void changeViewRequestingPushStream(bool reconnect);
    void closeModalDialogs();
    void showWarningDialog(QString text);
    void SetMirrorToolbarTouch(bool isEnable);
    void streamPlayRespStart();
    void streamPlayRespEnd();
    void streamPlayRespRefused();
    void streamPlayTouchBackBuild(int retcode);
    void releaseStreamPlayService();
    void showTip(QString text);
    void setReceiverName(QString name);
    void setNumberOfWindow(int number);
    void setMaxNumberOfWindow(int number);
    void setNewestNetInfo(INetworkMonitor::NetInfoPack info);
    void setMasterMode(bool bIsControlMode);
    void resetRatio();
    void sendControlGrant(ControlGrantMsgPtr msg);
    void reportDeviceStatus(DeviceReportMsgPtr msg);
    void reportFullScreenStatus(bool fullScreen);
    void reverseScreenRespStart(int w, int h);
    void reverseReceiveDataTimeout();
    void setWindowState(int itype, bool bishide);
    void ReponseApplicationWindowinfoSgl();
    void SetRemoteControlNotify(bool open);
    void NetWorkFailSgl();
    void VisibleUpgradeIcon(bool visible);
    void DocumentCancelTransfer(int source);
    void ReviceChangeBitRate(int biterate);
    void LanguagesChangeSgl(int index);
    void changeViewServerAutoDisconect();
    void SetChangeOrientation();
    void setReceiverFlover(QString flavor);
    void showDocumentFileTransferServerRequest(QString FileName, int source);
    void saveDocumentFileTransferFile(QString filename, qint64 fielsize, char* data);

public slots:
    virtual void OnStreamPlayRespStart();
    virtual void OnStreamPlayRespEnd();
    virtual void OnReverseScreenRespStart(int w, int h);
    virtual void OnCloseButtonClick();
    virtual void OnChangeViewLinkError() = 0;
    virtual void OnChangeViewNotSupport5G() = 0;
    virtual void OnChangeViewLinkDHCPError() = 0;
    virtual void OnChangeViewLinkLimitExceed() = 0;
    virtual void OnChangeViewRetryPushStream() = 0;
    virtual void OnChangeViewStartPushStream() = 0;
    virtual void OnPushingStream() = 0;
    virtual void OnChangeViewSessionClosed() = 0;
    virtual void OnChangeViewLinkSuccess() = 0;
    virtual void OnStreamPlayRespRefused() = 0;
    virtual void OnChangeViewRequestingPushStream(bool reconnect);
    virtual void OnSetReceiverName(QString name) = 0;
    virtual void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack info) = 0;
    virtual StreamControlPanel* GetStreamControlPanel() = 0;
    virtual void OnSendControlGrant(ControlGrantMsgPtr msg);
    virtual void OnReportDeviceStatus(DeviceReportMsgPtr msg);
    virtual void OnReportFullScreenStatus(bool fullScreen);
    virtual void OnChangeViewServerAutoDisconect() = 0;
    virtual void SetInputFocus() = 0;

    // Title bar.
    void OnMinimumButtonClick();
    void OnMenuButtonClick();
    void OnDisconnectButtonClick();
    void OnAppLabelSustainedClick();
    void OnDeviceShow();
    void OnSystemTrayNotify(bool visible);

    // Tips and warnings.
    void OnShowTip(QString text);
    void OnShowWarningDialog(QString text);
    void OnCloseModalDialogs();

    // Stream state.
    void OnStreamPlayTouchBackBuild(int retcode);
    void OnSetWindowNumber(int number);
    void OnSetMaxNumberOfWindow(int number);
    void OnSetMirrorToolbarTouch(bool isEnable);
    void OnResetRatio();
    void OnReviceChangeBitRate(int bitrate);
    void OnSetChangeOrientation();
    void OnSetMasterMode(bool bIsControlMode);
    void OnNetWorkFail();

    // Reverse screen.
    void OnReverseReceiveDataTimeout();
    void OnReverseWindowExit();
    void OnReverseWindowClose();
    void OnWindowState(int itype, bool bishide);
    void OnSetRemoteControlNotify(bool open);

    // Device list and notification windows.
    void OnCloseDeviceList();
    void OnCloseDeviceListEX();
    void OnVisibelNotifyWindowSgl(bool visibel, int windowtype);
    void OnVisibelNotifyWindowTimer();
    void OnAcceptDocumentFileTransfer(int source);
    void OnRefuseDocumentFileTransfer(int source);
    void OnshowDocumentFileTransferServerRequest(QString FileName, int source);
    void OnDocumentCancelTransfer(int source);
    void OnSaveDocumentFileTransferFile(QString filename, qint64 fielsize, char* data);

    void OnVisibleUpgradeIcon(bool visible);
    void OnLanguagesChange(int index);

    // Remote notices.
    void OnFirebaseTipDialogButton(FirebaseConfig::ActionButton actionButton);
    void OnSetReceiverFlover(QString flavor);
    // The consent card's answers.
    void OnUserExperiencePlanConfirmSgl(ZRUserExperiencePlan::PlanType type);
    void OnUserExperiencePlanCancelSgl(ZRUserExperiencePlan::PlanType type);

    // The stream control panel's requests.
    void OnResumeStreamClick();
    void OnPauseStreamClick();
    void OnStartStreamClick(HWND hwnd, bool isDocument, MirrorType mirrorType);
    void OnEndStreamClick();
    void OnCutoverStreamClick(HWND hwnd, MirrorType mirrorType);
    void OnSetCutoverModule(bool caputruetype);
    void OnChangeStreamResolutionClick(bool high);
    void OnChangeBitRate(int bitrate);
    void OnCloseTouchClick();
    void OnOpenTouchClick();
    void OnFullScreenClick(bool on);
    void OnKeepRatioScreenClick(bool keep);
    void OnReverseScreenClick(bool ismirror);
    void OnGetCaptureWindow();
    void OnReponseApplicationWindowinfo();
    void OnCancelTopmost();
    void OnShowWindow();
    void OnHideTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The window's child windows and its title bar at rest.
    void InitWidget();
    // The view signals' connections to the slots above, the title bar's
    // and the child windows'; the metatypes that cross threads first.
    void InitConnect();

    // Puts one notification window at its stacking place (-1 hides it);
    // called by the notify timer's pass.
    virtual void PlaceNotifyWindow(int windowtype, int position);
    // Keeps the window above all others or lets it go back.
    void SetTopmost(bool topmost);
    void ClearTopmost();
    // Every end of a link (the receiver's close, a socket error, a
    // time-out, the network's loss, the user's unlink) leaves the views as
    // a new link finds them: the stream panel without a stream, a switch or
    // a picker, mirror and reverse screen ready, no device list, the title
    // bar at rest.
    void ResetViewsAfterLink();
    // Under X the window manager minimises some time after the request, and
    // a window brought forward before it has done so stays minimised. So a
    // minimise waits for the event loop and gives way to a bring-forward
    // asked for meanwhile (a stream that ends in the same turn it started).
    void MinimiseSoon();
    // Back in front with the keyboard; cancels a minimise still waiting.
    void BringForward();

    std::unique_ptr<Ui::ZRMainWindow> ui_;
    std::weak_ptr<ISessionChannel> sessionService_;

private:
    void BuildLoadingOverlay();
    void TitleBarAtRest();
    // The title-bar buttons as they are when the picker is not on top.
    void RestoreTitleButtons();
    // A one-button notice over the main frame, discarded once answered.
    void RunNotice(const QString& text);
    // Runs the tip dialog modally; false when the window went away
    // meanwhile.
    int RunTipDialog(bool* windowAlive);
    void SetTrayIconVisible(bool visible);
    // The reverse-screen window goes, the panel's button comes back.
    void HideReverseWindow();
    void SetButtonLook(QWidget* button, const QString& styleSheet, bool enabled);
    // Places the control-granted hint under the device button and shows
    // it shortly after.
    void ShowGrantHints();
    // Opens a notice's address when it is an http or https one.
    static void OpenWebAddress(const std::string& address);
    void ShowUserExperiencePlan(ZRUserExperiencePlan::PlanType type);
    // The consent answer handed to the settings page, when there is one.
    void SetSettingsPlanStatus(bool on);

    std::mutex netInfoLock_;
    bool masterMode_ = false;
    bool controlGranted_ = false;
    bool pickerTopmost_ = false;
    // A minimise asked for by the picker's closing and not yet carried out.
    bool minimisePending_ = false;
    bool tipClosedByProgram_ = false;
    QWidget* loadingOverlay_ = nullptr;
    QTimer* notifyTimer_ = nullptr;
    QPointer<QWidget> menu_;
    QPointer<QWidget> settingsDialog_;
    std::function<QWidget*()> makeMenu_;
    std::function<QWidget*()> makeSettings_;
    bool upgradeIconVisible_ = false;
    QPointer<QWidget> aboutDialog_;
    INetworkMonitor::NetInfoPack netInfo_;
    AppController* controller_ = nullptr;
    QPointer<QSystemTrayIcon> tray_;
    ControlGrantMsgPtr lastGrant_;
    DeviceReportMsgPtr lastReport_;
    NotifyWindowQueue notifyQueue_;
    YFTipDialog* tipDialog_ = nullptr;
    ZRUserExperiencePlan* userExperiencePlan_ = nullptr;
    WId windowHandle_ = 0;
    // The link to the hidden host (a child: its end destroys the
    // remote-input client after the window).
    MainWindowHostLink* hostLink_ = nullptr;
    std::unique_ptr<ZRGrantHints> grantHints_;
    std::unique_ptr<ZRDeviceManagerDialog> deviceManager_;
    // The receiver's screen on this PC: made once, without a parent, in
    // InitWidget and never replaced, so the decoder thread may reach it
    // through RenderYuvFrame without a lock.
    std::unique_ptr<ZRRevresePlayClient> reverseWindow_;
    std::unique_ptr<ZRNotifyWindow> photoWindow_;
    std::unique_ptr<ZRNotifyWindow> documentWindow_;
    YFTipDialog* noticeDialog_ = nullptr;
    QString receiverFlavor_;
    bool flavorKnown_ = false;
    std::vector<FirebaseConfig::RemoteMessage> generalNotices_;
    std::vector<FirebaseConfig::RemoteMessage> flavorNotices_;
};

Q_DECLARE_METATYPE(INetworkMonitor::NetInfoPack)
Q_DECLARE_METATYPE(ControlGrantMsgPtr)
Q_DECLARE_METATYPE(DeviceReportMsgPtr)
