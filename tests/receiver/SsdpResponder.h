#pragma once

#include <atomic>
#include <string>
#include <thread>

// The test receiver's answer to the SSDP search, as a receiver gives it:
// it listens on the search group and port, and answers every M-SEARCH for
// its service type by unicast to the searcher, with its location (address
// and link port), id, name and the body {"pv", "dv", "ps"}.
class SsdpResponder {
public:
    struct Identity {
        std::string address;  // this receiver's IPv4 address, also the interface to join on
        int port = 0;         // the port in the answer's location
        std::string id;
        std::string name;
        std::string pv = "60";
        std::string dv = "1";
        std::string ps;  // the discovery-code digest; empty: no code asked
    };

    static constexpr char kGroup[] = "239.255.255.150";
    static constexpr int kSearchPort = 1990;
    static constexpr char kServiceType[] = "_pqmcast._tcp";

    explicit SsdpResponder(Identity identity);
    ~SsdpResponder();
    SsdpResponder(const SsdpResponder&) = delete;
    SsdpResponder& operator=(const SsdpResponder&) = delete;

    // False when the sockets cannot be set up (logged on standard error).
    bool Start();
    void Stop();

    int AnsweredSearches() const { return answered_; }
    // The answer datagram, for tests.
    std::string Answer() const;

private:
    void Run();

    Identity identity_;
    int listener_ = -1;
    int sender_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
    std::atomic<int> answered_{0};
};
