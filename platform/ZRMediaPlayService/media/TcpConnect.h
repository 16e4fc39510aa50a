#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace zr::media {

// Connects to an IPv4 address and port within `timeoutMs`, giving up early
// when `cancel` becomes true; the socket comes back with TCP_NODELAY set.
// -1 (logged) when no connection was made.
int ConnectTcp(const std::string& address, uint16_t port, int timeoutMs,
               const std::atomic<bool>& cancel);

}  // namespace zr::media
