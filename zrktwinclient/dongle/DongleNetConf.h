#pragma once

#include <string>

// The dongle's network settings file "net.conf" as read: lines of
// key=value ended by CR LF.
struct DongleNetConf {
    std::string ssid;
    std::string psk;
    std::string host_ip;
    std::string port;
    std::string band;
};

// The value of `key` in `text`: the first place where the key (ignoring
// ASCII case, anywhere in the text) and "=" are followed by at least one
// character other than CR and LF and then CR LF. Linear in the text.
bool FindNetConfValue(const std::string& text, const std::string& key, std::string& value);

// "ssid", "psk", "host_ip" and "port" are required (the first missing one
// makes the result false, earlier values stay); "band" may be missing.
bool ParseNetConfText(const std::string& text, DongleNetConf& conf);
