#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the program says to the virtual display drivers, byte for byte.
namespace VDevUtils {

inline constexpr const char* kFilterDevice = "\\\\.\\zr_filter_fdo_sym";
inline constexpr const char* kBusHardwareId = "root\\vmonitorbus";
inline constexpr const char* kControlPipe = "\\\\.\\pipe\\vmoni_user_ctrl_pipe_server";
inline constexpr const char* kControlHost = "127.0.0.1";
inline constexpr uint16_t kControlPort = 49635;
inline constexpr uint32_t kFilterRequestCode = 0x220004;
inline constexpr uint32_t kBusPlugInRequestCode = 0x2A4000;

// "hid\vid_" + the vendor id in four lower-case hexadecimal digits + "&pid_0f11".
std::string VirtualMonitorHardwareId();

// 256 bytes: the matching device id upper-cased as UTF-16LE, its first 21
// code units (a PCI id prefix "PCI\VEN_XXXX&DEV_XXXX"), zeros after.
std::array<uint8_t, 256> MakeFilterRequest(const std::string& matchingDeviceId);

// 16 bytes, four little-endian words: 0x00010004, the vendor id in the low
// half and 0x0F11 in the high half, 0x01030399, 0x01000003.
std::array<uint8_t, 16> MakeBusPlugInRequest(uint16_t vendorId);

}  // namespace VDevUtils
