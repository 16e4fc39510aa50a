/*
 * Builds and compares the plain value that describes one service, with port -1 until a real one is
 * given.
 */
#include "ZRServiceDiscovery/BonjourRecord.h"

BonjourRecord::BonjourRecord() : port(-1) {}

BonjourRecord::BonjourRecord(const std::string& name, const std::string& type,
                             const std::string& domain, const std::string& ip, int port,
                             const std::string& id, const std::string& pv, const std::string& dv,
                             const std::string& ps)
    : name(name), type(type), domain(domain), ip(ip), port(port), id(id), pv(pv), dv(dv), ps(ps)
{
}

// Null texts become empty strings, because constructing a std::string from a null pointer is
// undefined.
BonjourRecord::BonjourRecord(const char* name, const char* type, const char* domain)
    : name(name ? name : ""), type(type ? type : ""), domain(domain ? domain : ""), port(-1)
{
}

BonjourRecord::BonjourRecord(const BonjourRecord& other) = default;
BonjourRecord::BonjourRecord(BonjourRecord&& other) noexcept = default;
BonjourRecord& BonjourRecord::operator=(const BonjourRecord& other) = default;
BonjourRecord& BonjourRecord::operator=(BonjourRecord&& other) noexcept = default;
BonjourRecord::~BonjourRecord() = default;

bool BonjourRecord::operator==(const BonjourRecord& other) const
{
    // A browse record, which has no address or port, therefore equals the resolved record of the
    // same service. The comparison is exact, so letter case counts.
    return name == other.name && type == other.type && domain == other.domain;
}
