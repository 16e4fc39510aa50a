#pragma once

#include <string>

// One DNS-SD service found by ServiceDiscovery. Two records are the same
// service when name, type and domain are equal; the rest is not compared.
class BonjourRecord {
public:
    BonjourRecord();
    BonjourRecord(const std::string& name, const std::string& type, const std::string& domain,
                  const std::string& ip, int port, const std::string& id, const std::string& pv,
                  const std::string& dv, const std::string& ps);
    // A service as the browse reports it: the other texts empty, port -1.
    BonjourRecord(const char* name, const char* type, const char* domain);
    BonjourRecord(const BonjourRecord& other);
    BonjourRecord(BonjourRecord&& other) noexcept;
    BonjourRecord& operator=(const BonjourRecord& other);
    BonjourRecord& operator=(BonjourRecord&& other) noexcept;
    ~BonjourRecord();

    bool operator==(const BonjourRecord& other) const;

    std::string name;    // the instance name, unescaped ("Room 1")
    std::string type;    // "_pqmcast._tcp." in resolved records
    std::string domain;  // "local." in resolved records
    std::string ip;      // dotted IPv4; empty when the host name did not resolve
    int port;            // host byte order
    std::string id;      // the TXT values "id", "pv", "dv" and "ps"
    std::string pv;
    std::string dv;
    std::string ps;
};
