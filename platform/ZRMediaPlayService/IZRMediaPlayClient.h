#pragma once

#include "platform/ZRMediaPlayService/IZRMediaStreamPlayClient.h"
#include "platform/ZRMediaPlayService/SessionMessagePtrs.h"
#include "shared/WindowCaptureinfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StreamPlayService;
class ReverseScreenService;
class ReverseControlService;
class FileTransferService;
class ApplicationWindowService;

// The observer of a ZRMediaPlaySession. Every callback arrives on one of
// the session's threads, never on the GUI thread, and none arrives after
// the session was told to stop working and the callback in flight returned.
class IZRMediaPlayClient : public IZRMediaStreamPlayClient {
public:
    // The session's five services, once, from RegisterAllService.
    virtual void SetMediaPlayServices(std::shared_ptr<StreamPlayService> streamPlay,
                                      std::shared_ptr<ReverseScreenService> reverseScreen,
                                      std::shared_ptr<ReverseControlService> reverseControl,
                                      std::shared_ptr<FileTransferService> fileTransfer,
                                      std::shared_ptr<ApplicationWindowService> applicationWindow) = 0;
    // 1: the receiver cannot decode this stream; 2: another PC took the
    // screen; other codes: the stream broke on the way.
    virtual void StreamPlayDecodeError(int code) = 0;
    virtual void SetMirrorToolbarTouch(bool enable) = 0;

    virtual void ReverseScreenRespStart(int width, int height) = 0;
    virtual void ReverseScreenRespStop() = 0;
    // The receiver's answer to a reverse-screen request: result 1 accepts,
    // with the address and port its stream comes from.
    virtual void OnReverseScreenResp(int result, const std::string& address, int port) = 0;
    // One decoded I420 frame on the decoder's thread; the planes are valid
    // only during the call.
    virtual void ReverseScreenFrame(int width, int height, uint8_t** planes, int* pitches) = 0;
    virtual void ReverseReceiveDataTimeOut() = 0;

    // A command from the receiver about the cast window: kind 8 full
    // screen, 9 normal, others as the stream views read them, with a
    // rectangle.
    virtual void ReceiverCommand(int kind, int left, int top, int right, int bottom) = 0;
    virtual void ResponseApplicationWindowInfo(const std::vector<WindowCaptureinfo>& windows) = 0;
    virtual void SetRemoteControlNotify(bool open) = 0;

    // File offers from the receiver; source 101 photos, 102 documents.
    virtual void DocumentFileTransferRequest(const std::string& fileName, int source) = 0;
    virtual void DocumentFileTransferProgress(int percent) = 0;
    // A received file: `name` as the receiver sent it, `size` bytes at `data`,
    // valid only during the call.
    virtual void DocumentFileTransferSave(const std::string& name, int64_t size, const char* data) = 0;
    virtual void DocumentCancelTransfer(int source) = 0;
    virtual void ChangeOrientation() = 0;

    // The link socket was closed or reset.
    virtual void SessionSocketError() = 0;
    // The receiver stayed silent; `code` is the command type waited for.
    virtual void SessionRequestTimeout(int code) = 0;
    virtual void SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows,
                                     int master, const std::string& receiverName,
                                     const std::string& serviceVersion,
                                     const std::string& receiverId, const std::string& flavor) = 0;
    virtual void SessionDisplayCount(int count) = 0;
    virtual void ShowWarningDialog(const std::wstring& text) = 0;
    virtual void SendControlGrant(ControlGrantMsgPtr message) = 0;
    virtual void ReportDeviceStatus(DeviceReportMsgPtr message) = 0;
    virtual void ReportFullScreenStatus(bool fullScreen) = 0;
    virtual void SessionServiceVersion(const std::string& version) = 0;
    virtual void ReviceChangeBitRate(int bitRate) = 0;
    virtual void SetTransferFileName(const std::string& name) = 0;
    // The receiver ended the session.
    virtual void SessionServerClosed() = 0;
    virtual void SetMasterMode(int mode) = 0;
};
