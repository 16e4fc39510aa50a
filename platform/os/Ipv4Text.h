#pragma once

#include <cstdint>
#include <string>

#include <netinet/in.h>

namespace zr::os {

// Dotted text ("192.0.2.7") of an IPv4 address in network byte order.
std::string Ipv4Text(uint32_t networkOrder);
std::string Ipv4Text(const in_addr& address);

}  // namespace zr::os
