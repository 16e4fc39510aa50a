/*
 * Extracts the unescaped first label of a DNS-SD full name in one pass, so "A\.B\0321._x" gives
 * "A.B 1".
 */
#include "ZRServiceDiscovery/DnssdFullName.h"

#include <cctype>

namespace {

bool IsDigit(char c)
{
    // The cast matters because isdigit is undefined for negative char values, which UTF-8 bytes
    // can be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string DnssdFullName::InstanceName(const std::string& fullName)
{
    std::string name;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '.') {
            break;
        }
        if (c != '\\') {
            name += c;
            continue;
        }
        if (i + 3 < fullName.size() && IsDigit(fullName[i + 1]) && IsDigit(fullName[i + 2]) &&
            IsDigit(fullName[i + 3])) {
            const int value = (fullName[i + 1] - '0') * 100 + (fullName[i + 2] - '0') * 10 +
                              (fullName[i + 3] - '0');
            // "\032" gives 0 * 100 + 3 * 10 + 2 = 32, a space. "\300" exceeds a byte, so only its
            // backslash is dropped and "300" remains.
            if (value <= 255) {
                name += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        // "\c" stands for c itself; a lone backslash at the end is dropped.
        if (i + 1 < fullName.size()) {
            name += fullName[++i];
        }
    }
    return name;
}
