#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"
#include "platform/ZRMediaPlayService/SessionMessagePtrs.h"
#include "platform/ZRTools/INetworkMonitor.h"

#include <QFrame>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

class AppController;
class QWidget;
class StreamControlPanel;

// The abstract main window through which the application controller
// drives every view. The controller emits the view signals below from its
// own threads (socket builder, timers, media session, network monitor);
// they are connected with the automatic type to the window's slots, so the
// slots run on the GUI thread in the order of emission. The few methods the
// controller calls directly say on which thread.
class MainWindow : public QFrame {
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
    // on a session thread.
    virtual void SetStreamWindowRect(int itype, long left, long top, long right, long bottom);
    // One decoded reverse-screen frame; on the session's decoder thread,
    // valid only during the call.
    virtual void RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches);

    bool IsSessionAlive();
    AppController* Controller() const { return controller_; }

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

protected:
    // The view signals' connections to the slots above; the metatypes that
    // cross threads are registered first.
    void InitConnect();

    std::weak_ptr<ISessionChannel> sessionService_;

private:
    AppController* controller_ = nullptr;
    std::mutex netInfoLock_;
    INetworkMonitor::NetInfoPack netInfo_;
};

Q_DECLARE_METATYPE(INetworkMonitor::NetInfoPack)
Q_DECLARE_METATYPE(ControlGrantMsgPtr)
Q_DECLARE_METATYPE(DeviceReportMsgPtr)
