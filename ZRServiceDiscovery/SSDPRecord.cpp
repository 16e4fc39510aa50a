/*
 * Holds one receiver's values, with the id alone as its identity and a port of -1 when none is
 * given.
 */
#include "shared/SSDPRecord.h"

#include <utility>

SSDPRecord::SSDPRecord() : port(-1), aliveCount(0) {}

SSDPRecord::SSDPRecord(const std::string& name, const std::string& ip, int port,
                       const std::string& id, const std::string& pv, const std::string& dv,
                       const std::string& ps)
    : name(name), ip(ip), port(port), id(id), pv(pv), dv(dv), ps(ps), aliveCount(0)
{
}

SSDPRecord::SSDPRecord(const char* name) : name(name ? name : ""), port(-1), aliveCount(0) {}

SSDPRecord::SSDPRecord(const SSDPRecord& other) = default;
SSDPRecord::SSDPRecord(SSDPRecord&& other) noexcept = default;
SSDPRecord& SSDPRecord::operator=(const SSDPRecord& other) = default;
SSDPRecord& SSDPRecord::operator=(SSDPRecord&& other) noexcept = default;
SSDPRecord::~SSDPRecord() = default;

bool SSDPRecord::operator==(const SSDPRecord& other) const
{
    // Records with the same id are equal even when their name, address, port or counter differ.
    return id == other.id;
}
