#pragma once

#include <cstdint>
#include <string>

// The six-digit and the nine-character connection codes (PinCodeScheme.h
// gives the coding): Parse on the PC, Generate on the receiver. Reached
// through ZR::Singleton<ZRPinCodeGenerateService>::GetInstance().
class ZRPinCodeGenerateService {
public:
    enum PinCodeType : int {
        DigitCode = 0,  // six digits, relative to the PC's own address
        HexCode = 1,    // nine hexadecimal characters, the whole address
    };

    // `ip` in: the PC's own address, network order; out: the receiver's.
    // `portIndex` out: 0..3, or 4 when nothing decoded; `ip` then holds
    // what it held on entry. Both are always written.
    bool Parse(const char* code, uint32_t* ip, uint32_t* portIndex, PinCodeType type);

    // The code a receiver at `ip` (network order) shows for `portIndex`.
    std::string Generate(uint32_t ip, uint32_t portIndex, PinCodeType type);
};
