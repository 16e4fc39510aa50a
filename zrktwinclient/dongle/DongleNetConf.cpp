/*
 * Picks values out of the net.conf text by trying the key at each position, not by splitting lines
 * first. ParseNetConfText runs one such search from the start per key, so the lines may come in
 * any order.
 */
#include "zrktwinclient/dongle/DongleNetConf.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool KeyAt(const std::string& text, size_t at, const std::string& key)
{
    if (at + key.size() + 1 > text.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (Lower(text[at + i]) != Lower(key[i]))
            return false;
    return text[at + key.size()] == '=';
}

}  // namespace

bool FindNetConfValue(const std::string& text, const std::string& key, std::string& value)
{
    size_t at = 0;
    while (at < text.size()) {
        if (!KeyAt(text, at, key)) {
            ++at;
            continue;
        }
        const size_t begin = at + key.size() + 1;
        size_t end = begin;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        // "ssid=A\nssid=B\r\n" gives "B": the first value ends at a bare LF and is passed over. On
        // failure value keeps what it held.
        if (end > begin && end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
            value = text.substr(begin, end - begin);
            return true;
        }
        // A key that starts before this line end ends before it too and
        // meets the same end: go past it.
        at = end + 1;
    }
    return false;
}

bool ParseNetConfText(const std::string& text, DongleNetConf& conf)
{
    if (!FindNetConfValue(text, "ssid", conf.ssid))
        return false;
    if (!FindNetConfValue(text, "psk", conf.psk))
        return false;
    if (!FindNetConfValue(text, "host_ip", conf.host_ip))
        return false;
    if (!FindNetConfValue(text, "port", conf.port))
        return false;
    // Cleared so that a reused conf does not keep the band of an earlier parse.
    if (!FindNetConfValue(text, "band", conf.band))
        conf.band.clear();
    return true;
}
