#pragma once

#include <cstdint>

// One place where the receiver of a typed code may listen.
struct PinCodeCandidate {
    uint32_t ip = 0;    // IPv4 address, network byte order
    uint32_t port = 0;  // TCP port, one of the port table's
    bool type = false;  // false: from ZRPinCodeGenerateService::Parse; true: from ParsePinCode
};
