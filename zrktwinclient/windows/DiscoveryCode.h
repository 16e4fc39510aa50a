#pragma once

#include <string>

// A receiver that asks for a discovery code announces a digest of it
// ("ps"): the 16 hexadecimal digits at positions 8 to 23 of the code's MD5.
namespace DiscoveryCode {

std::string Digest(const std::string& code);
// Whether `code` gives the announced digest; an empty digest asks for no
// code and matches nothing.
bool Matches(const std::string& code, const std::string& announcedDigest);

}  // namespace DiscoveryCode
