#pragma once

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/ZRMediaTypes.h"
#include "platform/ZRTools/INetworkMonitor.h"
#include "platform/ZRUtils/ISocketBuilder.h"
#include "shared/WindowCaptureinfo.h"
#include "zrktwinclient/Controller/IAppController.h"
#include "zrktwinclient/Controller/PinCodeCandidate.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MainWindow;
class NetworkMonitor;
class ZRMediaPlaySession;
class ZRPinCodeController;

// Stands between the main window and the receiver: turns a typed code into
// candidate addresses, builds a socket to each in turn, creates the media
// session on the first that is built, sends the link request, reads the
// link answer, retries, reconnects and tears the session down; passes the
// session's callbacks on to the view as its signals and the view's stream
// requests on to the session's services.
//
// Threads: the GUI thread (Start, the links, the queries, the stream
// operations), the socket builder's thread (SocketBuilt), the two timers'
// threads, the session's threads (the media-client callbacks), the network
// monitor's thread (SetNewestNetInfo) and the normal-mode window's worker
// (BreakReConnect). The main lock is recursive; the service-reference lock
// is taken inside it, never the other way round. Nothing waits for another
// thread while holding the main lock.
class AppController : public IAppController,
                      public ISocketBuilder,
                      public IZRMediaPlayClient,
                      public INetworkMonitor {
public:
    AppController();
    ~AppController() override;

    // Creates and shows the view and starts the network monitor.
    void Start() override;
    // Stops every thread that can call back into the controller (timers,
    // socket builder, session, network monitor, ping) and waits for them.
    // The owner, or the most derived class's destructor, calls it before
    // any part of the controller is destroyed: a callback then never
    // reaches a half-destroyed object. Once; later calls do nothing.
    void Shutdown();

    virtual int GetClientType() = 0;
    virtual std::string GetClientVersion();
    virtual int GetClientSubType();
    virtual void OnBuildSocketFailed();
    // `socket` is taken over (left -1).
    virtual void OnBuildSocketSuccess(int& socket, sockaddr peer, bool flag);
    virtual bool IsAutoReconnect() = 0;
    virtual bool ShouldUseFullSession();
    virtual std::unique_ptr<MainWindow> CreateView() = 0;

    // Links to one address; the receiver list calls it with fromDiscovery.
    void StartLink(const std::string& address, uint16_t port, bool autoReconnect, bool fromDiscovery);
    // Links by a typed code, or, with autoReconnect, to the last address.
    void StartLink(const std::string& code, bool autoReconnect);

    void SetHexPincode(bool hex);
    void SetLinkOption(bool option);

    // Only while a session exists: the stored device id for receivers of
    // protocol 13 and later, else the PC's address on the link.
    std::string GetDeviceId();
    bool IsSessionAlive();
    bool IsBuildingSocket();
    bool IsHandShaking();
    void PingReceiver(const std::string& address);
    void ResetDecodeRetries();

    void StopSession();
    void ReleaseSession();
    void ReleaseStreamPlayService();
    void Reconnect();
    // Whether the last receiver accepts a TCP connection (within 6 s); on
    // the normal-mode window's worker thread.
    bool BreakReConnect();

    void ChangeViewLinkError();
    void ChangeViewLinkReachConnectionLimitError();
    void ChangeViewLinkSuccess();
    void ChangeViewNotSupport5G();
    void ChangeViewRequestingPushStream(bool reconnect);
    void ChangeViewSessionClosed();

    // ISocketBuilder, on the builder's thread.
    void SocketBuilt(bool built, int& socket, sockaddr peer) override;
    // INetworkMonitor, on the monitor's thread.
    void SetNewestNetInfo(INetworkMonitor::NetInfoPack& info) override;

    // IZRMediaPlayClient, on the session's threads.
    void StreamPlayInitError(bool retry) override;
    void StreamPlayNoSeat() override;
    void StreamPlayRespStart() override;
    void StreamPlayRespEnd() override;
    void StreamPlayRespRefused() override;
    void StreamPlayTouchBackBuild(int result) override;
    void StreamPlayRespResume() override;
    void SetMediaPlayServices(std::shared_ptr<StreamPlayService> streamPlay,
                              std::shared_ptr<ReverseScreenService> reverseScreen,
                              std::shared_ptr<ReverseControlService> reverseControl,
                              std::shared_ptr<FileTransferService> fileTransfer,
                              std::shared_ptr<ApplicationWindowService> applicationWindow) override;
    void StreamPlayDecodeError(int code) override;
    void SetMirrorToolbarTouch(bool enable) override;
    void ReverseScreenRespStart(int width, int height) override;
    void ReverseScreenRespStop() override;
    void OnReverseScreenResp(int result, const std::string& address, int port) override;
    void ReverseScreenFrame(int width, int height, uint8_t** planes, int* pitches) override;
    void ReverseReceiveDataTimeOut() override;
    void ReceiverCommand(int kind, int left, int top, int right, int bottom) override;
    void ResponseApplicationWindowInfo(const std::vector<WindowCaptureinfo>& windows) override;
    void SetRemoteControlNotify(bool open) override;
    void DocumentFileTransferRequest(const std::string& fileName, int source) override;
    void DocumentFileTransferProgress(int percent) override;
    void DocumentFileTransferSave(const std::string& name, int64_t size, const char* data) override;
    void DocumentCancelTransfer(int source) override;
    void ChangeOrientation() override;
    void SessionRequestTimeout(int code) override;
    void SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows,
                             int master, const std::string& receiverName,
                             const std::string& serviceVersion, const std::string& receiverId,
                             const std::string& flavor) override;
    void SessionDisplayCount(int count) override;
    void ShowWarningDialog(const std::wstring& text) override;
    void SendControlGrant(ControlGrantMsgPtr message) override;
    void ReportDeviceStatus(DeviceReportMsgPtr message) override;
    void ReportFullScreenStatus(bool fullScreen) override;
    void SessionServiceVersion(const std::string& version) override;
    void ReviceChangeBitRate(int bitRate) override;
    void SetTransferFileName(const std::string& name) override;
    void SessionServerClosed() override;
    void SetMasterMode(int mode) override;

    // Stream operations the windows call on the GUI thread; each does
    // nothing when its service is gone.
    void StartStream(HWND window, bool isDocument, int mirrorType);
    void EndStream();
    void PauseStream();
    void ResumeStream();
    void CutoverStream(HWND window, int mirrorType);
    void FullScreen(int state);
    void KeepRatioScreen(bool keep);
    void OpenTouchBack();
    void CloseTouchBack();
    void ChangeStreamResolution(int resolution);
    void ChangeBitRate(int bitRate);
    void SetCutoverModule(bool captureMode);
    void RequestCaptureWindow();
    std::vector<WindowCaptureinfo> GetApplicationWindowInfo();
    void StartReverseScreen();
    void StopReverseScreen();
    void CloseReverseScreen();
    void SetReverseVideoRect(int width, int height, int left, int top);
    void ReverseMouseLeftDown(int x, int y);
    void ReverseMouseLeftUp(int x, int y);
    void ReverseMouseDoubleClick(int x, int y);
    void ReverseMouseRightDown(int x, int y);
    void ReverseMouseRightUp(int x, int y);
    void ReverseMouseMove(int x, int y);
    void ReverseMouseWheel(int dx, int dy);
    void ReverseMouseLeave();
    void SendFileTransferResponse(bool accept, int source);
    // An application on the PC entered or left full screen.
    void WndFullScreenChange(bool fullScreen);
    // The dongle's button: start or stop casting, or take the screen.
    void ToggleStartStream();
    void ToggleOccupyStream();

protected:
    // With another network monitor (tests script the machine's networks).
    explicit AppController(std::shared_ptr<NetworkMonitor> networkMonitor);

    void TryOtherPinCode();
    void ReconnectImpl();
    void TryOtherPinCodeImpl();

    // Asks the user where to save a received file, on the GUI thread;
    // empty when cancelled.
    virtual std::string AskSaveFileName(const std::string& proposal);

    // For the subclasses: the view (null before Start), the main lock, and
    // the current session (empty when none).
    MainWindow* GetView() const;
    std::recursive_mutex& MainLock() const;
    std::shared_ptr<ZRMediaPlaySession> GetSession() const;
    // 2 while an automatic reconnect is under way, else 0.
    int LinkMode() const { return linkMode_; }

private:
    class Impl;

    // Stops the session's threads when it works; under the main lock.
    void StopWorkingSession();

    std::atomic<bool> shutDown_{false};
    std::atomic<int> linkMode_{0};  // 2 while an automatic reconnect is under way
    int linkType_ = 0;              // 0 typed code, 1 automatic reconnect, 2 receiver list
    bool fromDiscovery_ = false;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> hexPinCode_{false};
    std::atomic<bool> reverseActive_{false};
    std::atomic<bool> extendMode_{false};
    std::atomic<bool> highVersionReceiver_{false};
    std::atomic<bool> remoteControlNotified_{false};
    std::atomic<bool> linkOption_{false};

    // serviceVersion_, transferName_ and windowList_ are written on session
    // threads and read on the GUI thread.
    mutable std::mutex storedLock_;
    std::string serviceVersion_;
    std::string transferName_;
    std::vector<WindowCaptureinfo> windowList_;

    std::string lastAddress_;
    int lastPort_ = 0;
    std::vector<PinCodeCandidate> candidates_;
    std::unique_ptr<ZRPinCodeController> pinCodeController_;
};
