#include "platform/ZRMediaPlayService/FileTransferService.h"

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/logging/Logger.h"
#include "shared/messages/MessageHeader.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct Offer {
    std::string fileName;
    int64_t fileSize = 0;
    int serverPort = 0;
};

constexpr int kConnectTimeoutMs = 5000;
constexpr int kReadTimeoutMs = 10000;

// A connected socket to the receiver's file port, or -1.
int ConnectTo(sockaddr_in peer, int port, const std::atomic<bool>& cancelled)
{
    peer.sin_port = htons(static_cast<uint16_t>(port));
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    pollfd writable{fd, POLLOUT, 0};
    int soError = 0;
    socklen_t length = sizeof soError;
    if (poll(&writable, 1, kConnectTimeoutMs) <= 0 || cancelled ||
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0 || soError != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

struct FileTransferService::State {
    std::shared_ptr<SessionCore> core;
    std::mutex mutex;
    std::map<int, Offer> offers;  // by source
    std::atomic<bool> busy{false};
    std::atomic<bool> cancelled{false};
    int fetchSocket = -1;  // guarded by mutex
};

FileTransferService::FileTransferService(std::shared_ptr<SessionCore> core) : state_(std::make_shared<State>())
{
    state_->core = std::move(core);
}

FileTransferService::~FileTransferService() { Shutdown(); }

bool FileTransferService::IsBusy() const { return state_->busy; }

void FileTransferService::OnOffer(const std::string& fileName, int64_t fileSize, int serverPort, int source,
                                  int state)
{
    if (state == SessionWire::kFileCancelled) {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            state_->offers.erase(source);
        }
        state_->core->Notify([source](IZRMediaPlayClient& c) { c.DocumentCancelTransfer(source); });
        return;
    }
    if (fileSize < 0 || fileSize > kMaxFileSize || serverPort <= 0 || serverPort > 65535) {
        ZRLOG(3, "FileTransferService::OnOffer")
            << "offer of " << fileSize << " bytes on port " << serverPort << " refused";
        auto answer = std::make_shared<SDK_Message::ResponseMessage>();
        answer->cmdType = 11;
        answer->cmdNum = 101;
        answer->headerWord = source;
        answer->resultType = 1;
        answer->failReason = "refused";
        state_->core->Send(answer);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->offers[source] = {fileName, fileSize, serverPort};
    }
    state_->core->Notify([&](IZRMediaPlayClient& c) {
        c.SetTransferFileName(fileName);
        c.DocumentFileTransferRequest(fileName, source);
    });
}

void FileTransferService::Answer(bool accept, int source)
{
    Offer offer;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        const auto found = state_->offers.find(source);
        if (found == state_->offers.end()) {
            ZRLOG(2, "FileTransferService::Answer") << "no offer from source " << source;
            return;
        }
        offer = found->second;
        state_->offers.erase(found);
    }
    auto answer = std::make_shared<SDK_Message::ResponseMessage>();
    answer->cmdType = 11;
    answer->cmdNum = 101;
    answer->headerWord = source;
    answer->resultType = accept ? 0 : 1;
    state_->core->Send(answer);
    if (!accept || state_->busy.exchange(true))
        return;
    state_->cancelled = false;
    std::shared_ptr<State> state = state_;
    const bool launched = state_->core->LaunchWorker([state, offer, source] {
        std::vector<char> bytes(static_cast<size_t>(offer.fileSize));
        const int fd = ConnectTo(state->core->Peer(), offer.serverPort, state->cancelled);
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->fetchSocket = fd;
        }
        size_t got = 0;
        int lastPercent = -1;
        while (fd >= 0 && got < bytes.size() && !state->cancelled) {
            pollfd readable{fd, POLLIN, 0};
            if (poll(&readable, 1, kReadTimeoutMs) <= 0)
                break;
            const ssize_t n = recv(fd, bytes.data() + got, bytes.size() - got, 0);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
            const int percent = static_cast<int>(got * 100 / bytes.size());
            if (percent / 10 != lastPercent / 10) {
                lastPercent = percent;
                state->core->Notify([percent](IZRMediaPlayClient& c) { c.DocumentFileTransferProgress(percent); });
            }
        }
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->fetchSocket = -1;
        }
        if (fd >= 0)
            close(fd);
        state->busy = false;
        if (got == bytes.size() && fd >= 0) {
            state->core->Notify([&](IZRMediaPlayClient& c) {
                c.DocumentFileTransferSave(offer.fileName, offer.fileSize, bytes.data());
            });
            return;
        }
        ZRLOG(2, "FileTransferService::Answer") << "file from source " << source << " ended after " << got << " of "
                                                << offer.fileSize << " bytes";
        state->core->Notify([source](IZRMediaPlayClient& c) { c.DocumentCancelTransfer(source); });
    });
    if (!launched)
        state_->busy = false;
}

void FileTransferService::Shutdown()
{
    state_->cancelled = true;
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->fetchSocket >= 0)
        shutdown(state_->fetchSocket, SHUT_RDWR);
}
