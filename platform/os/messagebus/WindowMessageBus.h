#pragma once

#include "platform/os/messagebus/WindowMessage.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The per-user window-message bus, the stand-in for FindWindow and
// PostMessage between this user's programs. Each receiving window is a
// Unix socket "<runtime folder>/<endpoint>.wmsg" (the runtime folder is
// 0700), named by its window class or by a fixed application endpoint.
// A post is one connection carrying one message:
//   u8 name length, name, i64 wParam, i64 lParam (little-endian).
// The receiver accepts only peers of its own user (SO_PEERCRED).
namespace zr::os {

// Whether a window with this endpoint is there to receive posts.
bool FindWindowEndpoint(const std::string& endpoint);

// Posts without waiting for the receiver to handle it, and without
// blocking: a receiver that does not take the post at once (its queue of
// connections full, a send that would wait past a short deadline) gets
// none. False when there is no such endpoint, the message id is not
// registered, or the post was not taken.
bool PostWindowMessage(const std::string& endpoint, uint32_t message, int64_t wParam,
                       int64_t lParam);

// Posts to every endpoint of this user (HWND_BROADCAST); returns how many
// took the post. The whole broadcast ends within about one second, as a
// broadcast that waits for unresponsive windows does.
int BroadcastWindowMessage(uint32_t message, int64_t wParam, int64_t lParam);

// The receiving side of one endpoint. Open it, wait on Fd() (a Qt socket
// notifier, poll), then Receive the messages that arrived. Connections are
// served on a thread of the endpoint's own, many at once, each with a short
// deadline; Fd() becomes readable only when complete posts are waiting, so
// the thread that waits on it (the GUI's) never waits for a poster.
class WindowMessageEndpoint {
public:
    explicit WindowMessageEndpoint(std::string endpoint);
    ~WindowMessageEndpoint();
    WindowMessageEndpoint(const WindowMessageEndpoint&) = delete;
    WindowMessageEndpoint& operator=(const WindowMessageEndpoint&) = delete;

    // False when there is no private runtime folder, or another live
    // window holds the endpoint. A socket file left by a dead process is
    // replaced. errno tells why on failure.
    bool Open();
    void Close();
    int Fd() const { return ready_; }
    const std::string& Name() const { return endpoint_; }

    // Every message posted since the last call; never waits. Posts of other
    // users, malformed posts and posts not complete within the deadline
    // are refused with a log line.
    std::vector<WindowMessage> Receive();

    // How long one poster may take to send its post, process-wide; for tests.
    static void SetPostDeadline(std::chrono::milliseconds deadline);
    // Connections served at once; beyond it the oldest is dropped.
    static constexpr size_t kMaxPendingPosts = 64;

private:
    void Serve();

    std::string endpoint_;
    std::string path_;
    int listener_ = -1;
    int ready_ = -1;  // eventfd: complete posts are waiting
    int stop_ = -1;   // eventfd: the serving thread ends
    std::thread server_;
    std::mutex mutex_;
    std::vector<WindowMessage> arrived_;
};

// Encodes and decodes one post; exposed for tests.
std::string EncodeWindowPost(const std::string& name, int64_t wParam, int64_t lParam);
enum class PostDecoding { Decoded, Unregistered, Malformed };
PostDecoding DecodeWindowPost(const std::string& bytes, WindowMessage& message);

}  // namespace zr::os
