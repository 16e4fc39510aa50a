/*
 * A media client for tests that turns each callback into a line of text and keeps it with the
 * thread it came on. The callbacks build their text with Text and pass it to Record, which appends
 * it, wakes the waiting tests and may run an action set beforehand. Tests then ask by prefix,
 * either at once or by waiting, so a bare method name matches whatever its arguments were. The
 * list is shared between the calling threads and the test under one mutex, and nothing is removed
 * from it, so waits also see calls made before they began.
 */
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"

#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "shared/messages/SessionMessages.h"

#include <QString>

#include <sstream>

namespace {

// Builds the text the tests compare with, such as "ReverseScreenRespStart(1920,1080)". Values are
// written as a stream writes them: a bool becomes 1 or 0, and strings get no quotes, so a comma
// inside a name looks like a separator.
template <typename... Values>
std::string Text(const char* name, const Values&... values)
{
    std::ostringstream out;
    out << name << "(";
    // Empty before the first value and a comma from then on, so no comma stands at either end.
    const char* separator = "";
    ((out << separator << values, separator = ","), ...);
    out << ")";
    return out.str();
}

}  // namespace

// Keeps one call and then runs the action set by OnCall if the text begins with its prefix. The
// action runs on the thread that made the call, which is held up until it returns.
void RecordingMediaClient::Record(const std::string& text)
{
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back({text, std::this_thread::get_id()});
        // rfind with position 0 can match only at the start, so this is a test for the prefix. The
        // swap empties action_, so the action runs once however many calls match later.
        if (action_ && text.rfind(actionPrefix_, 0) == 0)
            action.swap(action_);
        recorded_.notify_all();
    }
    // Run after the lock is released: an action may itself cause a callback or ask for Calls, and
    // locking the same std::mutex twice on one thread would hang.
    if (action)
        action();
}

// A copy of the texts as they stand now, in the order of recording, so the caller can go through
// it while more calls come in.
std::vector<std::string> RecordingMediaClient::Calls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> texts;
    for (const Call& call : calls_)
        texts.push_back(call.text);
    return texts;
}

// Returns the full text of the earliest call with this prefix, or an empty string when the time
// runs out. A short prefix can catch more than one method: "StreamPlayRespRe" fits both the
// refused and the resume call. To wait for a repeated call, use WaitForCount.
std::string RecordingMediaClient::WaitFor(const std::string& prefix, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    std::string found;
    recorded_.wait_for(lock, timeout, [&] {
        for (const Call& call : calls_) {
            if (call.text.rfind(prefix, 0) == 0) {
                found = call.text;
                return true;
            }
        }
        return false;
    });
    return found;
}

// True as soon as at least `count` calls match, so more than that also pass. The whole list is
// counted again at each wake-up, and earlier calls are included; for a count of 0 it returns at
// once.
bool RecordingMediaClient::WaitForCount(const std::string& prefix, int count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return recorded_.wait_for(lock, timeout, [&] {
        int found = 0;
        for (const Call& call : calls_)
            found += call.text.rfind(prefix, 0) == 0;
        return found >= count;
    });
}

// Counts without waiting, so a 0 says only that no such call has come yet.
int RecordingMediaClient::Count(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (const Call& call : calls_)
        count += call.text.rfind(prefix, 0) == 0;
    return count;
}

// The thread of the first matching call. If there is none, the result is a default id, which
// equals that of no running thread.
std::thread::id RecordingMediaClient::ThreadOf(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Call& call : calls_) {
        if (call.text.rfind(prefix, 0) == 0)
            return call.thread;
    }
    return {};
}

// Holds one action only: setting another replaces one that has not run yet. Calls already in the
// list do not start it, so it has to be set before the call it waits for.
void RecordingMediaClient::OnCall(const std::string& prefix, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(mutex_);
    actionPrefix_ = prefix;
    action_ = std::move(action);
}

void RecordingMediaClient::StreamPlayInitError(bool retry) { Record(Text("StreamPlayInitError", retry)); }
void RecordingMediaClient::StreamPlayNoSeat() { Record("StreamPlayNoSeat()"); }
void RecordingMediaClient::StreamPlayRespStart() { Record("StreamPlayRespStart()"); }
void RecordingMediaClient::StreamPlayRespEnd() { Record("StreamPlayRespEnd()"); }
void RecordingMediaClient::StreamPlayRespRefused() { Record("StreamPlayRespRefused()"); }
void RecordingMediaClient::StreamPlayTouchBackBuild(int result) { Record(Text("StreamPlayTouchBackBuild", result)); }
void RecordingMediaClient::StreamPlayRespResume() { Record("StreamPlayRespResume()"); }

void RecordingMediaClient::SetMediaPlayServices(std::shared_ptr<StreamPlayService> stream,
                                                std::shared_ptr<ReverseScreenService> reverse,
                                                std::shared_ptr<ReverseControlService> control,
                                                std::shared_ptr<FileTransferService> files,
                                                std::shared_ptr<ApplicationWindowService> windows)
{
    // Stored before Record on purpose: a test that waits for this call takes the mutex after
    // Record has released it, and so sees all five services.
    streamPlay = stream;
    reverseScreen = reverse;
    reverseControl = control;
    fileTransfer = files;
    applicationWindow = windows;
    // The text shows which services were given, as in "SetMediaPlayServices(1,1,1,1,0)" when only
    // the last is null.
    Record(Text("SetMediaPlayServices", bool(stream), bool(reverse), bool(control), bool(files), bool(windows)));
}

void RecordingMediaClient::StreamPlayDecodeError(int code) { Record(Text("StreamPlayDecodeError", code)); }
void RecordingMediaClient::SetMirrorToolbarTouch(bool enable) { Record(Text("SetMirrorToolbarTouch", enable)); }
void RecordingMediaClient::ReverseScreenRespStart(int w, int h) { Record(Text("ReverseScreenRespStart", w, h)); }
void RecordingMediaClient::ReverseScreenRespStop() { Record("ReverseScreenRespStop()"); }
void RecordingMediaClient::OnReverseScreenResp(int result, const std::string& address, int port)
{
    Record(Text("OnReverseScreenResp", result, address, port));
}
// Only the size is kept; the planes are neither read nor copied.
void RecordingMediaClient::ReverseScreenFrame(int w, int h, uint8_t**, int*) { Record(Text("ReverseScreenFrame", w, h)); }
void RecordingMediaClient::ReverseReceiveDataTimeOut() { Record("ReverseReceiveDataTimeOut()"); }
void RecordingMediaClient::ReceiverCommand(int kind, int left, int top, int right, int bottom)
{
    Record(Text("ReceiverCommand", kind, left, top, right, bottom));
}
void RecordingMediaClient::ResponseApplicationWindowInfo(const std::vector<WindowCaptureinfo>& windows)
{
    // Gives the number of windows, not their content.
    Record(Text("ResponseApplicationWindowInfo", windows.size()));
}
void RecordingMediaClient::SetRemoteControlNotify(bool open) { Record(Text("SetRemoteControlNotify", open)); }
void RecordingMediaClient::DocumentFileTransferRequest(const std::string& name, int source)
{
    Record(Text("DocumentFileTransferRequest", name, source));
}
void RecordingMediaClient::DocumentFileTransferProgress(int percent) { Record(Text("DocumentFileTransferProgress", percent)); }
void RecordingMediaClient::DocumentFileTransferSave(const std::string& name, int64_t size, const char* data)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The bytes are copied before the service is asked for the file behind the same pointer. A
        // null pointer gives an empty string whatever the size says, while the text recorded below
        // still shows the size that was passed.
        savedBytes.assign(data ? data : "", data ? static_cast<size_t>(size) : 0);
        // Called with mutex_ held, so TakeReceivedFile must not lead to another callback on this
        // client, which would wait for the same mutex. Without a file service keptFile stays as it
        // was.
        if (fileTransfer)
            keptFile = fileTransfer->TakeReceivedFile(data);
    }
    // Outside the block, because Record locks mutex_ itself. By the time a test sees the call,
    // savedBytes and keptFile are set.
    Record(Text("DocumentFileTransferSave", name, size));
}
void RecordingMediaClient::DocumentCancelTransfer(int source) { Record(Text("DocumentCancelTransfer", source)); }
void RecordingMediaClient::ChangeOrientation() { Record("ChangeOrientation()"); }
void RecordingMediaClient::SessionSocketError() { Record("SessionSocketError()"); }
void RecordingMediaClient::SessionRequestTimeout(int code) { Record(Text("SessionRequestTimeout", code)); }
void RecordingMediaClient::SessionLinkResponse(bool linked, bool limitReached, int failReason, int maxWindows,
                                               int master, const std::string& receiverName,
                                               const std::string& serviceVersion, const std::string& receiverId,
                                               const std::string& flavor)
{
    Record(Text("SessionLinkResponse", linked, limitReached, failReason, maxWindows, master, receiverName,
                serviceVersion, receiverId, flavor));
}
void RecordingMediaClient::SessionDisplayCount(int count) { Record(Text("SessionDisplayCount", count)); }
void RecordingMediaClient::ShowWarningDialog(const std::wstring& text)
{
    // A narrow stream cannot print a wide string, so the text goes through QString and is recorded
    // as UTF-8.
    Record(Text("ShowWarningDialog", QString::fromStdWString(text).toStdString()));
}
void RecordingMediaClient::SendControlGrant(ControlGrantMsgPtr message)
{
    // The message is read without a check, so it must not be null; of the devices only their
    // number is recorded.
    Record(Text("SendControlGrant", message->granted, message->devices.size()));
}
void RecordingMediaClient::ReportDeviceStatus(DeviceReportMsgPtr message)
{
    Record(Text("ReportDeviceStatus", message->connected, message->device.name));
}
void RecordingMediaClient::ReportFullScreenStatus(bool fullScreen) { Record(Text("ReportFullScreenStatus", fullScreen)); }
void RecordingMediaClient::SessionServiceVersion(const std::string& version) { Record(Text("SessionServiceVersion", version)); }
void RecordingMediaClient::ReviceChangeBitRate(int bitRate) { Record(Text("ReviceChangeBitRate", bitRate)); }
void RecordingMediaClient::SetTransferFileName(const std::string& name) { Record(Text("SetTransferFileName", name)); }
void RecordingMediaClient::SessionServerClosed() { Record("SessionServerClosed()"); }
void RecordingMediaClient::SetMasterMode(int mode) { Record(Text("SetMasterMode", mode)); }
