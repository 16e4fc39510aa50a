#pragma once

#include "platform/os/messagebus/WindowMessage.h"

#include <string>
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

// Posts without waiting for the receiver to handle it; false when there is
// no such endpoint or the message id is not registered.
bool PostWindowMessage(const std::string& endpoint, uint32_t message, int64_t wParam,
                       int64_t lParam);

// Posts to every endpoint of this user (HWND_BROADCAST); returns how many
// took the post.
int BroadcastWindowMessage(uint32_t message, int64_t wParam, int64_t lParam);

// The receiving side of one endpoint. Open it, wait on Fd() (a Qt socket
// notifier, poll), then Receive the messages that arrived. One thread.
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
    int Fd() const { return listener_; }
    const std::string& Name() const { return endpoint_; }

    // Every message posted since the last call; posts of other users and
    // malformed posts are refused with a log line.
    std::vector<WindowMessage> Receive();

private:
    std::string endpoint_;
    std::string path_;
    int listener_ = -1;
};

// Encodes and decodes one post; exposed for tests.
std::string EncodeWindowPost(const std::string& name, int64_t wParam, int64_t lParam);
enum class PostDecoding { Decoded, Unregistered, Malformed };
PostDecoding DecodeWindowPost(const std::string& bytes, WindowMessage& message);

}  // namespace zr::os
