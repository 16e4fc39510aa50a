/*
 * Derives a short digest from a discovery code's MD5 and compares it, case-sensitively, with the
 * one a receiver announced.
 */
#include "zrktwinclient/windows/DiscoveryCode.h"

#include "platform/ZRTools/MD5.h"

namespace DiscoveryCode {

std::string Digest(const std::string& code) { return MD5(code).toString().substr(8, 16); }

bool Matches(const std::string& code, const std::string& announcedDigest)
{
    return !announcedDigest.empty() && Digest(code) == announcedDigest;
}

}  // namespace DiscoveryCode
