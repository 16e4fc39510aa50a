#pragma once

#include <cstdint>

// The USB vendor id of our devices, as hardware ids carry it (four
// hexadecimal digits): the virtual monitor's hardware id and the bus's
// plug-in request hold it.
inline constexpr uint16_t DeviceVendorId = 0x5A52;
