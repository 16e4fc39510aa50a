#pragma once

#include <cstdint>
#include <string>

namespace ZRUtils {

class DongleUtils {
public:
    // The attached dongle's version: its USB release number (bcdDevice)
    // as "major.minor" ("1.02" for 0x0102). False without a dongle.
    static bool GetDongleAppVersion(std::string& version);
    // The text for a release number.
    static std::string ReleaseNumberText(uint16_t releaseNumber);
};

}  // namespace ZRUtils
