/*
 * Stands in for the real client in the session tests by turning the callbacks that sessions and
 * services make into text a test can compare and wait for. Callbacks may come on a session's
 * threads while the test body asks from its own, so the list of calls is paired with a mutex and a
 * condition variable. Registering a session's services fills the public pointers, through which a
 * test then drives streams and file transfers. A test therefore links first, uses those pointers
 * next, and waits for the resulting text last.
 */
#pragma once

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

// Records every callback as "Name(arguments)", with the thread it came on.
class RecordingMediaClient : public IZRMediaPlayClient {
public:
    // A display count of 3 is kept as "SessionDisplayCount(3)". The thread id lets a test prove
    // that a callback did not run on the thread that caused it.
    struct Call {
        std::string text;
        std::thread::id thread;
    };

    // Returned by value, so a test can look through the list while further callbacks are still
    // coming in.
    std::vector<std::string> Calls();
    // The first call starting with `prefix`, or "" after the timeout.
    std::string WaitFor(const std::string& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Does not wait, so a count of 0 proves something only after a wait or a pause that gave the
    // callback time to come.
    int Count(const std::string& prefix);
    // Waits until `count` calls start with `prefix`.
    bool WaitForCount(const std::string& prefix, int count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::thread::id ThreadOf(const std::string& prefix);
    // Run inside the next call that starts with `prefix`.
    void OnCall(const std::string& prefix, std::function<void()> action);

    // The mutex is private, so tests read these public fields without it. Wait for the callback
    // that fills a field before reading it.
    std::shared_ptr<StreamPlayService> streamPlay;
    std::shared_ptr<ReverseScreenService> reverseScreen;
    std::shared_ptr<ReverseControlService> reverseControl;
    std::shared_ptr<FileTransferService> fileTransfer;
    std::shared_ptr<ApplicationWindowService> applicationWindow;
    std::string savedBytes;
    // The received file's own buffer, kept the way a client keeps it
    // instead of copying.
    std::shared_ptr<std::vector<char>> keptFile;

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
    // `data` is a borrowed pointer into the session's buffer.
    // FileTransferService::TakeReceivedFile trades it for shared ownership, once per file; a
    // second request gets null.
    void DocumentFileTransferSave(const std::string& name, int64_t size, const char* data) override;
    void DocumentCancelTransfer(int source) override;
    void ChangeOrientation() override;
    void SessionSocketError() override;
    void SessionRequestTimeout(int code) override;
    void SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows, int master,
                             const std::string& receiverName, const std::string& serviceVersion,
                             const std::string& receiverId, const std::string& flavor) override;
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

private:
    void Record(const std::string& text);

    std::mutex mutex_;
    std::condition_variable recorded_;
    std::vector<Call> calls_;
    // One prefix and one action, so only a single action can be pending at a time.
    std::string actionPrefix_;
    std::function<void()> action_;
};
