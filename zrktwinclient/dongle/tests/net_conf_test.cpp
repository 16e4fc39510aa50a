/*
 * Runs a table of net.conf texts through the parser and compares the return value and five fields
 * with the expected ones. The rows show that a missing band is accepted, that lines must end in CR
 * LF, and that values found before a failure are kept.
 */
#include "zrktwinclient/dongle/Dongle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected conf counts for failing rows too, because the parser fills it as it goes.
struct Row {
    const char* name;
    std::string text;
    bool ok;
    DongleNetConf conf;
};

TEST(NetConf, ParseTable)
{
    // Long enough to expose a fixed-size buffer or a matcher that recurses per character.
    const std::string big(50000, 'x');
    const std::vector<Row> rows = {
        {"plain", "ssid=Cast\r\npsk=k3y\r\nhost_ip=192.0.2.7\r\nport=8000\r\nband=5g\r\n", true,
         {"Cast", "k3y", "192.0.2.7", "8000", "5g"}},
        {"upper-case keys", "SSID=Cast\r\nPSK=k\r\nHOST_IP=192.0.2.7\r\nPort=1\r\n", true, {"Cast", "k", "192.0.2.7", "1", ""}},
        {"no band", "ssid=a\r\npsk=b\r\nhost_ip=c\r\nport=d\r\n", true, {"a", "b", "c", "d", ""}},
        {"LF only", "ssid=a\npsk=b\nhost_ip=c\nport=d\n", false, {}},
        {"bssid first: the key is not anchored", "bssid=aa:bb\r\nssid=Real\r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true,
         {"aa:bb", "p", "h", "1", ""}},
        {"empty value skipped for a later one", "ssid=\r\nssid=Two\r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true,
         {"Two", "p", "h", "1", ""}},
        {"lone CR is part of no value", "ssid=a\rb\r\nssid=c\r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true,
         {"c", "p", "h", "1", ""}},
        {"value with spaces and equals", "ssid= my = net \r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true,
         {" my = net ", "p", "h", "1", ""}},
        {"UTF-8 name", "ssid=Café\r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true, {"Café", "p", "h", "1", ""}},
        {"missing psk keeps ssid", "ssid=a\r\nhost_ip=h\r\nport=1\r\n", false, {"a", "", "", "", ""}},
        {"last line without CR LF", "ssid=a\r\npsk=b\r\nhost_ip=c\r\nport=d", false, {"a", "b", "c", "", ""}},
        {"50,000-byte value", "ssid=" + big + "\r\npsk=p\r\nhost_ip=h\r\nport=1\r\n", true, {big, "p", "h", "1", ""}},
        {"50,000 bytes without line end", "ssid=" + big, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts empty for each row, so no value is carried over from the row before.
        DongleNetConf conf;
        EXPECT_EQ(Dongle::ParseNetConf(row.text.c_str(), conf), row.ok);
        // Checked even after a failure: without psk, ssid stays "a" while host_ip remains empty
        // although the text has it.
        EXPECT_EQ(conf.ssid, row.conf.ssid);
        EXPECT_EQ(conf.psk, row.conf.psk);
        EXPECT_EQ(conf.host_ip, row.conf.host_ip);
        EXPECT_EQ(conf.port, row.conf.port);
        EXPECT_EQ(conf.band, row.conf.band);
    }
}

}  // namespace
