/*
 * Converts between an address with port index and a short code. Encode packs the fields, scrambles
 * the number and writes it in the form's base; Decode runs the same steps backwards and then tests
 * range and check bits. Both directions take their constants from one Layout per form, so changing
 * a Layout makes codes already shown undecodable. DecodeInto wraps Decode for callers that use
 * pointers and network byte order.
 */
#include "platform/ZRUtils/PinCodeScheme.h"

#include <arpa/inet.h>

#include <cctype>

namespace ZRUtils::PinCodeScheme {

namespace {

using u128 = unsigned __int128;

// The space must equal base to the power of length and be no smaller than the packed range, or two
// inputs would share a code: 18 bits need 262144 of 1000000 codes, 31 bits fit in 36^6, and 36
// bits fill 16^9 exactly.
struct Layout {
    uint64_t space;      // number of codes of the form's length
    uint64_t multiplier;  // coprime with space
    uint64_t offset;
    unsigned base;
    size_t length;
};

constexpr Layout kDigits{1000000ull, 738457ull, 271828ull, 10, 6};
constexpr Layout kHex{1ull << 36, 0x9E3779B97ull, 0x5A5A5A5A5ull, 16, 9};
constexpr Layout kLetters{2176782336ull, 1664525ull, 1013904223ull, 36, 6};

const Layout& LayoutOf(Form form)
{
    switch (form) {
    case Form::Digits: return kDigits;
    case Form::Hex: return kHex;
    case Form::Letters: break;
    }
    return kLetters;
}

// Extended Euclid: t * value stays congruent to r modulo the modulus, so when r reaches the gcd of
// 1, t is the inverse. It needs coprime arguments. For value 3 and modulus 10, t ends at -3 and is
// lifted to 7, and 3 * 7 = 21 leaves 1.
uint64_t InverseModulo(uint64_t value, uint64_t modulus)
{
    __int128 t = 0, newT = 1;
    __int128 r = modulus, newR = value;
    while (newR != 0) {
        const __int128 q = r / newR;
        __int128 next = t - q * newT;
        t = newT;
        newT = next;
        next = r - q * newR;
        r = newR;
        newR = next;
    }
    if (t < 0)
        t += modulus;
    return static_cast<uint64_t>(t);
}

// The product needs 128 bits, since the hex form multiplies two 36-bit numbers. For digits, packed
// 1065 gives 1065 * 738457 + 271828 = 786728533, and modulo 1000000 the code is 728533.
uint64_t Scramble(const Layout& layout, uint64_t packed)
{
    return static_cast<uint64_t>((static_cast<u128>(packed) * layout.multiplier + layout.offset) % layout.space);
}

uint64_t Unscramble(const Layout& layout, uint64_t code)
{
    // The space is added before the offset is taken off so that the unsigned difference cannot
    // wrap below zero.
    const uint64_t shifted = (code + layout.space - layout.offset % layout.space) % layout.space;
    return static_cast<uint64_t>(static_cast<u128>(shifted) * InverseModulo(layout.multiplier, layout.space) %
                                 layout.space);
}

std::string Write(const Layout& layout, uint64_t value)
{
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text(layout.length, '0');
    // Filled from the last character backwards, since the remainder yields the lowest digit first;
    // small values keep their leading zeros.
    for (size_t i = layout.length; i-- > 0;) {
        text[i] = kAlphabet[value % layout.base];
        value /= layout.base;
    }
    return text;
}

bool Read(const Layout& layout, const std::string& text, uint64_t& value)
{
    if (text.size() != layout.length)
        return false;
    value = 0;
    for (char c : text) {
        const int upper = std::toupper(static_cast<unsigned char>(c));
        unsigned digit;
        if (upper >= '0' && upper <= '9')
            digit = static_cast<unsigned>(upper - '0');
        else if (upper >= 'A' && upper <= 'Z')
            digit = static_cast<unsigned>(upper - 'A' + 10);
        else
            return false;
        // Letters beyond the form's base end here: "G" is 16 and so no hex digit.
        if (digit >= layout.base)
            return false;
        value = value * layout.base + digit;
    }
    return true;
}

uint32_t HexCheck(uint32_t address, uint32_t portIndex)
{
    uint32_t sum = portIndex;
    for (int shift = 0; shift < 32; shift += 2)
        sum += (address >> shift) & 3u;
    return sum & 3u;
}

// The product wraps at 32 bits by design, and its top 5 bits are the check, 0 to 31.
uint32_t LettersCheck(uint32_t packed) { return (packed * 0x9E3779B1u) >> 27; }

bool UsableOwnAddress(uint32_t own) { return own != 0 && own != 0xFFFFFFFFu; }

}  // namespace

std::string Encode(Form form, uint32_t address, uint32_t portIndex)
{
    // Kept to two bits so that it cannot spill into the address bits: 5 becomes 1.
    portIndex &= 3u;
    uint64_t packed = 0;
    switch (form) {
    case Form::Digits:
        packed = (static_cast<uint64_t>(address & 0xFFFFu) << 2) | portIndex;
        break;
    case Form::Hex:
        packed = (static_cast<uint64_t>(address) << 4) | (portIndex << 2) | HexCheck(address, portIndex);
        break;
    case Form::Letters: {
        const uint32_t fields = ((address & 0xFFFFFFu) << 2) | portIndex;
        packed = (static_cast<uint64_t>(fields) << 5) | LettersCheck(fields);
        break;
    }
    }
    const Layout& layout = LayoutOf(form);
    return Write(layout, Scramble(layout, packed));
}

bool Decode(Form form, const std::string& code, uint32_t ownAddress, uint32_t& address, uint32_t& portIndex)
{
    const Layout& layout = LayoutOf(form);
    uint64_t value = 0;
    if (!Read(layout, code, value))
        return false;
    const uint64_t packed = Unscramble(layout, value);
    switch (form) {
    case Form::Digits:
        // This form has no check bits; a mistyped code is caught only when it unscrambles to a
        // number above 18 bits.
        if (packed >= (1u << 18) || !UsableOwnAddress(ownAddress))
            return false;
        address = (ownAddress & 0xFFFF0000u) | static_cast<uint32_t>(packed >> 2);
        portIndex = static_cast<uint32_t>(packed & 3u);
        return true;
    case Form::Hex: {
        const uint32_t decoded = static_cast<uint32_t>(packed >> 4);
        const uint32_t index = static_cast<uint32_t>(packed >> 2) & 3u;
        // The hex form carries the whole address, so the decoded one is tested for usability
        // instead of our own.
        if (HexCheck(decoded, index) != (packed & 3u) || !UsableOwnAddress(decoded))
            return false;
        address = decoded;
        portIndex = index;
        return true;
    }
    case Form::Letters: {
        // The code space is slightly larger than 31 bits, so numbers above the packed range are
        // refused before the check is compared.
        if (packed >= (1ull << 31) || !UsableOwnAddress(ownAddress))
            return false;
        const uint32_t fields = static_cast<uint32_t>(packed >> 5);
        if (LettersCheck(fields) != (packed & 31u))
            return false;
        address = (ownAddress & 0xFF000000u) | (fields >> 2);
        portIndex = fields & 3u;
        return true;
    }
    }
    return false;
}

bool DecodeInto(Form form, const char* code, uint32_t* ip, uint32_t* portIndex)
{
    if (!ip || !portIndex)
        return false;
    uint32_t address = 0;
    uint32_t index = 0;
    // A null code counts as one that does not decode, while a null output pointer returned above
    // with nothing written.
    const bool decoded = code && Decode(form, code, ntohl(*ip), address, index);
    if (decoded)
        *ip = htonl(address);
    *portIndex = decoded ? index : 4;
    return decoded;
}

}  // namespace ZRUtils::PinCodeScheme
