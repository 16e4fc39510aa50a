#pragma once

#include <string>

// One receiver found by the SSDP search of ZRServiceDiscovery. The GUI
// keeps copies of these in its receiver list. Two records are the same
// receiver when their ids are equal; nothing else is compared.
class SSDPRecord {
public:
    SSDPRecord();
    SSDPRecord(const std::string& name, const std::string& ip, int port, const std::string& id,
               const std::string& pv, const std::string& dv, const std::string& ps);
    // A record that knows only a name: the other texts empty, port -1.
    explicit SSDPRecord(const char* name);
    SSDPRecord(const SSDPRecord& other);
    SSDPRecord(SSDPRecord&& other) noexcept;
    SSDPRecord& operator=(const SSDPRecord& other);
    SSDPRecord& operator=(SSDPRecord&& other) noexcept;
    ~SSDPRecord();

    bool operator==(const SSDPRecord& other) const;

    std::string name;  // display name, UTF-8 as the receiver sent it
    std::string ip;    // dotted IPv4 text
    int port;
    std::string id;  // the receiver's unique id
    std::string pv;  // the answer body's "pv", "dv" and "ps", stored as received
    std::string dv;
    std::string ps;
    // Remaining life in search cycles; the library sets it on the records
    // it adds and carries it along in every copy.
    int aliveCount;
};
