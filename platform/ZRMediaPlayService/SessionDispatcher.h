#pragma once

#include <memory>
#include <mutex>

namespace SDK_Message {
class MessageHeader;
}
class SessionCore;
class StreamPlayService;
class ReverseScreenService;
class FileTransferService;

// Acts on each message the receiver sends, on the reader thread: the link
// answer ends the handshake; until then everything but keep-alive and
// goodbye is dropped as out of order. Messages for a service go to it;
// notices become the client's callbacks. Unknown or misplaced messages are
// logged and dropped.
class SessionDispatcher {
public:
    explicit SessionDispatcher(std::shared_ptr<SessionCore> core);

    void SetServices(std::weak_ptr<StreamPlayService> streamPlay, std::weak_ptr<ReverseScreenService> reverseScreen,
                     std::weak_ptr<FileTransferService> fileTransfer);

    void Dispatch(const std::shared_ptr<SDK_Message::MessageHeader>& message);

private:
    void OnLinkAnswer(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    void OnSessionMessage(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    void OnStreamMessage(const std::shared_ptr<SDK_Message::MessageHeader>& message);
    void OnDesktopMessage(const std::shared_ptr<SDK_Message::MessageHeader>& message);

    std::shared_ptr<SessionCore> core_;
    std::mutex mutex_;
    std::weak_ptr<StreamPlayService> streamPlay_;
    std::weak_ptr<ReverseScreenService> reverseScreen_;
    std::weak_ptr<FileTransferService> fileTransfer_;
    bool linked_ = false;
};
