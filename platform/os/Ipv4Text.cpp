/*
 * Turns an IPv4 address into dotted text; the integer overload stores its value unchanged, so no
 * byte order conversion takes place.
 */
#include "platform/os/Ipv4Text.h"

#include <arpa/inet.h>

namespace zr::os {

std::string Ipv4Text(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address, text, sizeof text))
        return {};
    return text;
}

std::string Ipv4Text(uint32_t networkOrder)
{
    in_addr address{};
    address.s_addr = networkOrder;
    return Ipv4Text(address);
}

}  // namespace zr::os
