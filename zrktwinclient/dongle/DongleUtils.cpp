/*
 * Finds the dongle's hidraw node and turns the release number recorded there into text; no report
 * is exchanged for it.
 */
#include "zrktwinclient/dongle/DongleUtils.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/hid/HidPort.h"
#include "zrktwinclient/dongle/DongleHid.h"

#include <cstdio>

namespace ZRUtils {

std::string DongleUtils::ReleaseNumberText(uint16_t releaseNumber)
{
    char text[16];
    // Hex digits show BCD as written: 0x1234 gives "12.34". Only the minor part is padded to two
    // digits.
    std::snprintf(text, sizeof text, "%x.%02x", releaseNumber >> 8, releaseNumber & 0xFF);
    return text;
}

bool DongleUtils::GetDongleAppVersion(std::string& version)
{
    zr::os::HidrawNode node;
    if (!zr::os::FindHidrawNode(ZRConfigSys::GetDongleVendorId(), DongleHid::kProductId, DongleHid::kInterfaceNumber,
                                node))
        return false;
    version = ReleaseNumberText(node.releaseNumber);
    return true;
}

}  // namespace ZRUtils
