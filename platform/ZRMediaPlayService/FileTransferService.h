#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SessionCore;

// Files the receiver offers (photos 101, documents 102). An accepted
// offer is fetched from the port the offer names, on a thread of its own,
// and handed to DocumentFileTransferSave. The buffer grows as bytes
// arrive (an offer's announced size is only an upper bound), and the whole
// transfer has a deadline as well as each read, so a receiver that offers
// much and sends little holds neither memory nor the service for long.
class FileTransferService {
public:
    // Larger offers are refused.
    static constexpr int64_t kMaxFileSize = 512ll * 1024 * 1024;

    using FileBytes = std::shared_ptr<std::vector<char>>;

    // Limits of a transfer, process-wide: the longest wait for the next
    // bytes, and for the whole file `wholeBase` plus the time the file
    // takes at `slowestBytesPerSecond`.
    static void SetTiming(std::chrono::milliseconds perRead, std::chrono::milliseconds wholeBase,
                          int64_t slowestBytesPerSecond);

    explicit FileTransferService(std::shared_ptr<SessionCore> core);
    ~FileTransferService();

    void Answer(bool accept, int source);
    // A transfer is being fetched.
    bool IsBusy() const;

    // The link's reader hands the receiver's file messages here.
    void OnOffer(const std::string& fileName, int64_t fileSize, int serverPort, int source, int state);
    void Shutdown();

    // During DocumentFileTransferSave: the buffer whose bytes `data` points
    // at, so the client keeps it instead of copying; null for any other
    // pointer. Taken once.
    FileBytes TakeReceivedFile(const char* data);

private:
    struct State;
    std::shared_ptr<State> state_;
};
