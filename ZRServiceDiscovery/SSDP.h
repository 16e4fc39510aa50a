#pragma once

#include "ZRServiceDiscovery/SSDPRecordTable.h"
#include "ZRServiceDiscovery/SSDPService.h"
#include "shared/SSDPRecord.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Finds receivers with the search variant of SSDP: sends a search to a
// multicast group every cycle, listens on the same UDP port for answers
// and for the receivers' alive and bye notices, and reports every change
// of its list to one SSDPService.
//
// All public operations are for one user thread (the GUI thread). The
// listener is called on the search thread (a record aged out) or on the
// receive thread (a record added or removed by a datagram), one call at a
// time and without any lock of this object held, so Pause, Resume and the
// destructor never wait for a listener call to end. Failures of the
// network are logged, never thrown; the object stays usable.
class SSDP {
public:
    static constexpr std::chrono::milliseconds kSearchInterval{5000};
    // Datagrams read in one go before the listener is told of their changes.
    static constexpr int kDatagramsPerReport = 32;

    SSDP(const std::string& address, const std::string& port, const std::string& serviceType);
    // The same with another search cycle, so that tests age records quickly.
    SSDP(const std::string& address, const std::string& port, const std::string& serviceType,
         std::chrono::milliseconds searchInterval);
    // Wakes and joins both threads; a listener call in progress is waited for.
    ~SSDP();
    SSDP(const SSDP&) = delete;
    SSDP& operator=(const SSDP&) = delete;

    // The one listener; a later call replaces it. Call it before Start.
    void RegisterSSDPService(SSDPService* service);
    // Joins the group on the interface with that dotted IPv4 address;
    // earlier memberships stay.
    void JoinMulticast(const std::string& group, const std::string& interfaceAddress);
    // Starts searching; a second call only logs.
    void Start();
    // Empties the list without telling the listener, and stops searching
    // and reporting until Resume.
    void Pause();
    // Searches again: at once when the search thread was waiting, else when
    // its current sleep ends.
    void Resume();

private:
    void SearchService();
    void SearchServiceBack();
    enum class Received { Nothing, ListUnchanged, ListChanged };
    void ReceiveDatagrams();
    Received ReceiveDatagram();
    // False when the object is being destroyed.
    bool WaitWhilePaused(std::mutex& pauseLock, std::condition_variable& wake);
    void Wake(std::mutex& lock, std::condition_variable& wake);
    void Tell(SSDPRecordTable::Change change);
    std::string SearchRequest() const;

    int socket_ = -1;
    sockaddr_in targetAddress_{};
    sockaddr_in localAddress_{};
    const std::string serviceType_;
    const std::chrono::milliseconds searchInterval_;
    std::atomic<bool> pause_{true};
    std::atomic<bool> stop_{false};
    SSDPRecordTable records_;  // holds the record lock
    std::thread searchThread_;
    std::thread receiveThread_;
    std::atomic<SSDPService*> listener_{nullptr};

    std::mutex searchPauseLock_;
    std::mutex receivePauseLock_;
    std::condition_variable searchWake_;
    std::condition_variable receiveWake_;
    // The search thread's sleep: only the destructor cuts it short.
    std::mutex sleepLock_;
    std::condition_variable sleepWake_;
    // Written by the destructor to end the receive thread's poll.
    int stopEvent_ = -1;

    // Listener calls one at a time; the newest list only, none while paused.
    std::mutex listenerCallLock_;
    uint64_t reportedGeneration_ = 0;  // under listenerCallLock_
};
