#pragma once

#include <cstdint>
#include <string>

// The connection codes a receiver shows, and their decoding.
//
// A code carries the receiver's IPv4 address (whole, or its lower part
// with the upper part taken from the PC's own address) and a port index
// 0..3 into the port table. Each form packs its fields into one number,
// scrambles it with an affine map modulo the form's code space (so
// neighbouring addresses give unrelated codes and a typo lands far away)
// and writes the number in the form's alphabet, zero-padded:
//
//   digits  6 of 0-9        lower 16 address bits, port index (18 bits);
//                           the upper 16 bits are the PC's own
//   hex     9 of 0-9A-F     all 32 address bits, port index, a 2-bit check
//   letters 6 of 0-9A-Z     lower 24 address bits, port index, a 5-bit check;
//                           the upper 8 bits are the PC's own
//
// Letters are read case-insensitively. Addresses are in host byte order
// here. A code that does not decode (wrong length or alphabet, outside the
// packed range, a failed check, or no own address where the form needs
// one) gives false.
namespace ZRUtils::PinCodeScheme {

enum class Form { Digits, Hex, Letters };

// The code for a receiver at `address` listening on the port of `portIndex`.
std::string Encode(Form form, uint32_t address, uint32_t portIndex);

// `ownAddress` is only used by the relative forms.
bool Decode(Form form, const std::string& code, uint32_t ownAddress, uint32_t& address, uint32_t& portIndex);

// The decoders' outside contract: `ip` in: the PC's own address in network
// order, out: the receiver's; `portIndex` out: 0..3, or 4 when nothing
// decoded, and `ip` then keeps what it held. Both are always written, so a
// second decoder after a failed first one still gets the own address.
bool DecodeInto(Form form, const char* code, uint32_t* ip, uint32_t* portIndex);

}  // namespace ZRUtils::PinCodeScheme
