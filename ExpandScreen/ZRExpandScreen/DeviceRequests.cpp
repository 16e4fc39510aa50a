/*
 * Builds the exact texts and byte blocks that VMonitor sends to the display drivers or compares
 * device ids with. Each builder starts from a zeroed, fixed-size array, so bytes it does not set
 * go out as zeros, and it keeps no state between calls.
 */
#include "ExpandScreen/ZRExpandScreen/DeviceRequests.h"

#include "shared/DeviceVendorId.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace VDevUtils {
namespace {

void PutWord(std::array<uint8_t, 16>& bytes, size_t at, uint32_t word)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(word >> (8 * i));
}

}  // namespace

std::string VirtualMonitorHardwareId()
{
    char id[32];
    // Eight characters, four digits and nine more make 21, so a 16-bit id fits the buffer with its
    // terminator.
    std::snprintf(id, sizeof(id), "hid\\vid_%04x&pid_0f11", unsigned(DeviceVendorId));
    return id;
}

std::array<uint8_t, 256> MakeFilterRequest(const std::string& matchingDeviceId)
{
    std::array<uint8_t, 256> request{};
    // Hardware ids are ASCII: each character is one UTF-16 code unit.
    const size_t units = std::min<size_t>(matchingDeviceId.size(), 21);
    // 21 units fill bytes 0 to 41; the zeroed array supplies the rest.
    for (size_t i = 0; i < units; ++i) {
        const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(matchingDeviceId[i])));
        request[2 * i] = c < 0x80 ? c : '?';
        request[2 * i + 1] = 0;
    }
    return request;
}

std::array<uint8_t, 16> MakeBusPlugInRequest(uint16_t vendorId)
{
    std::array<uint8_t, 16> request{};
    PutWord(request, 0, 0x00010004);
    // Vendor id 0x1234 gives the word 0x0F111234, stored as 34 12 11 0F.
    PutWord(request, 4, uint32_t(vendorId) | (0x0F11u << 16));
    PutWord(request, 8, 0x01030399);
    PutWord(request, 12, 0x01000003);
    return request;
}

}  // namespace VDevUtils
