#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The Python receiver peer (ssdp_peer.py) in a process of its own: the
// test scripts what it answers and sends, and sees every search it hears.
class SSDPPeer {
public:
    struct Search {
        std::chrono::steady_clock::time_point heardAt;
        std::string bytes;
    };

    SSDPPeer();  // returns once the peer listens
    ~SSDPPeer();
    SSDPPeer(const SSDPPeer&) = delete;
    SSDPPeer& operator=(const SSDPPeer&) = delete;

    // Answers each of the next `searches` searches (every one when negative)
    // with these datagrams, `delay` after each search.
    void Answer(const std::vector<std::string>& datagrams, int searches = -1,
                std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Sends now: to the group, or to "ip:port"; from `from` when not empty.
    void Send(const std::vector<std::string>& datagrams, const std::string& to = "",
              const std::string& from = "");

    // The searches heard so far, or waits until there are at least `count`.
    std::vector<Search> Searches() const;
    bool WaitForSearches(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    void Command(const std::string& json);
    void ReadEvents();

    pid_t pid_ = -1;
    int toPeer_ = -1;
    int fromPeer_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool ready_ = false;
    bool ended_ = false;
    std::size_t commandsDone_ = 0;
    std::vector<Search> searches_;
};
