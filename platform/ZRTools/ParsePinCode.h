#pragma once

#include <cstdint>
#include <string>

// The six-character code of digits and letters (PinCodeScheme.h gives the
// coding), relative to the PC's own address.
//
// `ip` in: the PC's own address, network order; out: the receiver's.
// `portIndex` out: 0..3, or 4 when nothing decoded (every code that is not
// six characters of 0-9, A-Z, a-z); `ip` then holds what it held on entry.
// Both are always written. Returns 1 when decoded, else 0.
extern "C" int ParsePinCode(const char* code, uint32_t* ip, uint32_t* portIndex);

// The receiver side: the code a receiver at `ip` (network order) shows for
// `portIndex`.
std::string GeneratePinCode(uint32_t ip, uint32_t portIndex);
