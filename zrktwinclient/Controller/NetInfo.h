#pragma once

#include <string>

// The dongle network settings: the receiver's Wi-Fi network and address,
// known before any link (from the dongle, the command line or a local
// settings file).
struct NetInfo {
    std::wstring ssid;
    std::wstring password;
    std::string ip;
    int port = 0;
    std::wstring version;
    std::string band;  // only the exact "5g" is looked at
    bool fromDongle = false;
};
