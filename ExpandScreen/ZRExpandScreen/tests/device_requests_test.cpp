// What the program sends to the virtual display drivers, byte for byte.
#include "ExpandScreen/ZRExpandScreen/DeviceRequests.h"
#include "shared/DeviceVendorId.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The upper-casing and the cut are checked together against the whole 256-byte buffer, so bytes
// left over after the text fail the test too.
TEST(DeviceRequests, FilterRequestCarriesTheUpperCasedIdPrefixAsUtf16)
{
    struct Case {
        const char* id;
        const char* units;  // what the request holds, one byte per code unit
    };
    // The id is cut before its second '&': the first case keeps PCI\VEN_8086&DEV_0166, 21
    // characters, and drops the subsys part. An id with fewer parts passes whole.
    const Case cases[] = {
        {"pci\\ven_8086&dev_0166&subsys_00000000", "PCI\\VEN_8086&DEV_0166"},
        {"PCI\\VEN_10DE&DEV_1C82", "PCI\\VEN_10DE&DEV_1C82"},
        {"root\\basic", "ROOT\\BASIC"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto request = VDevUtils::MakeFilterRequest(c.id);
        ASSERT_EQ(request.size(), 256u);
        // Starting from zeros fixes the high byte of each unit and the unused tail; the empty id
        // must give 256 zero bytes.
        std::vector<uint8_t> expected(256, 0);
        for (size_t i = 0; c.units[i]; ++i)
            expected[2 * i] = uint8_t(c.units[i]);
        EXPECT_EQ(std::vector<uint8_t>(request.begin(), request.end()), expected) << c.id;
    }
}

TEST(DeviceRequests, PlugInRequestIsFourLittleEndianWords)
{
    const auto request = VDevUtils::MakeBusPlugInRequest(0x1A2B);
    // The vendor id 0x1A2B fills the low half of the second word, hence 2B 1A at offsets 4 and 5.
    const std::vector<uint8_t> expected = {0x04, 0x00, 0x01, 0x00, 0x2B, 0x1A, 0x11, 0x0F,
                                           0x99, 0x03, 0x03, 0x01, 0x03, 0x00, 0x00, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(request.begin(), request.end()), expected);
}

TEST(DeviceRequests, HardwareIdNamesTheVendorInLowerCaseHex)
{
    char expected[32];
    std::snprintf(expected, sizeof(expected), "hid\\vid_%04x&pid_0f11", unsigned(DeviceVendorId));
    EXPECT_EQ(VDevUtils::VirtualMonitorHardwareId(), expected);
    // %04x pads but never shortens, so 8 + 4 + 9 = 21 characters also proves that the vendor id
    // fits four digits.
    EXPECT_EQ(VDevUtils::VirtualMonitorHardwareId().size(), 21u);
}

}  // namespace
