#pragma once

#include <cstdint>
#include <memory>
#include <string>

class SessionCore;

// Files the receiver offers (photos 101, documents 102). An accepted
// offer is fetched from the port the offer names, on a thread of its own,
// and handed to DocumentFileTransferSave.
class FileTransferService {
public:
    // Larger offers are refused.
    static constexpr int64_t kMaxFileSize = 512ll * 1024 * 1024;

    explicit FileTransferService(std::shared_ptr<SessionCore> core);
    ~FileTransferService();

    void Answer(bool accept, int source);
    // A transfer is being fetched.
    bool IsBusy() const;

    // The link's reader hands the receiver's file messages here.
    void OnOffer(const std::string& fileName, int64_t fileSize, int serverPort, int source, int state);
    void Shutdown();

private:
    struct State;
    std::shared_ptr<State> state_;
};
