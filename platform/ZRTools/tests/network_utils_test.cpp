/*
 * Checks how DHCP state is derived from the output of the nmcli command, without needing a real
 * NetworkManager. Each test puts a generated shell script ahead of the real command on PATH, calls
 * the function and compares the result. One adapter takes two queries: its active connection's
 * path, then that connection's ipv4 method. PATH is shared by the whole process, so each change to
 * it is undone before the test ends.
 */
#include "platform/ZRTools/NetworkUtils.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stand-in `nmcli` first on PATH: answers the device and connection
// questions from a script, and records the arguments it got.
class FakeNmcli {
public:
    explicit FakeNmcli(const std::string& body)
    {
        folder_ = temporary_.Path();
        const std::string path = folder_ + "/nmcli";
        // Each run appends its arguments as one line to the calls file before the body answers.
        // The stream is a temporary, closed at the end of this statement; a script still open for
        // writing could not be executed.
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << folder_ << "/calls'\n" << body;
        chmod(path.c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath_ = old ? old : "";
        // The old PATH stays behind the folder because the script itself needs commands such as
        // sleep.
        setenv("PATH", (folder_ + ":" + oldPath_).c_str(), 1);
    }
    ~FakeNmcli()
    {
        // Runs before the members are destroyed, so PATH stops naming the folder before the folder
        // goes.
        setenv("PATH", oldPath_.c_str(), 1);
    }
    std::string Calls() const
    {
        // With no calls file the stream fails to open and the result is an empty string.
        std::ifstream in(folder_ + "/calls");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    zr::test::TemporaryFolder temporary_{"zr-nmcli"};
    std::string folder_;
    std::string oldPath_;
};

// One row of the table: the script line sets METHOD, which the shared body prints when asked for
// the connection's method.
struct DhcpCase {
    const char* name;
    const char* script;  // the fake nmcli's body
    const char* adapter;
    bool dhcp;
};

// The first matching pattern wins, so the named devices must stand before the general device
// pattern. For eth0 with METHOD=manual, the first query prints the path ending in 7 and the second
// prints manual.
const char kDevice[] =
    "case \"$*\" in\n"
    "  *'device show eth0') echo /org/freedesktop/NetworkManager/ActiveConnection/7 ;;\n"
    "  *'device show wlan0') echo -- ;;\n"
    "  *'device show slow0') sleep 10 ;;\n"
    "  *'device show'*) exit 10 ;;\n"
    "  *'apath /org/freedesktop/NetworkManager/ActiveConnection/7') echo \"$METHOD\" ;;\n"
    "  *) exit 1 ;;\n"
    "esac\n";

class DhcpTest : public ::testing::TestWithParam<DhcpCase> {};

TEST_P(DhcpTest, FollowsTheIpv4Method)
{
    const DhcpCase& c = GetParam();
    FakeNmcli nmcli(std::string(c.script) + kDevice);
    EXPECT_EQ(NetworkUtils::IsNecardDhcpEnabled(c.adapter), c.dhcp);
}

// False is expected just where a method was read and is not auto, as with manual and link-local.
// An unconnected or unknown device, an empty method, an unusable name and a command that hangs all
// leave the answer unknown, which counts as DHCP.
INSTANTIATE_TEST_SUITE_P(
    Answers, DhcpTest,
    ::testing::Values(DhcpCase{"auto_is_dhcp", "METHOD=auto\n", "eth0", true},
                      DhcpCase{"manual_is_not", "METHOD=manual\n", "eth0", false},
                      DhcpCase{"link_local_is_not", "METHOD=link-local\n", "eth0", false},
                      DhcpCase{"no_connection_is_unknown", "METHOD=manual\n", "wlan0", true},
                      DhcpCase{"unknown_device", "METHOD=manual\n", "eth9", true},
                      DhcpCase{"empty_method", "METHOD=\n", "eth0", true},
                      DhcpCase{"empty_name", "METHOD=manual\n", "", true},
                      DhcpCase{"name_with_a_space", "METHOD=manual\n", "eth0 x", true},
                      DhcpCase{"overlong_name", "METHOD=manual\n", "averyveryverylongname", true},
                      DhcpCase{"nmcli_hangs", "METHOD=manual\n", "slow0", true}),
    [](const ::testing::TestParamInfo<DhcpCase>& info) { return std::string(info.param.name); });

TEST(Dhcp, AdapterNameTravelsAsOneArgument)
{
    FakeNmcli nmcli(std::string("METHOD=manual\n") + kDevice);
    EXPECT_FALSE(NetworkUtils::IsNecardDhcpEnabled("eth0"));
    // The log has one line per run, so an exact match also fixes the order of the two queries and
    // rules out a third.
    EXPECT_EQ(nmcli.Calls(),
              "--terse --get-values GENERAL.CON-PATH device show eth0\n"
              "--terse --get-values ipv4.method connection show apath "
              "/org/freedesktop/NetworkManager/ActiveConnection/7\n");
}

TEST(Dhcp, WithoutNmcliItIsUnknown)
{
    const char* old = std::getenv("PATH");
    // Copied first, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent", 1);
    EXPECT_TRUE(NetworkUtils::IsNecardDhcpEnabled("eth0"));
    setenv("PATH", saved.c_str(), 1);
}

// Two wireless adapters and a wired one; $W1 and $W2 are the ipv4
// methods of the wireless adapters' connections ("none": not connected).
const char kWirelessDevices[] =
    "case \"$*\" in\n"
    "  *'device status') printf 'wlan0:wifi\\nwl\\\\:wifi:ethernet\\neth0:ethernet\\nwlan1:wifi\\n' ;;\n"
    "  *'device show wlan0') [ \"$W1\" = none ] && echo -- || echo /a/1 ;;\n"
    "  *'device show wlan1') [ \"$W2\" = none ] && echo -- || echo /a/2 ;;\n"
    "  *'device show eth0') echo /a/3 ;;\n"
    "  *'apath /a/1') echo \"$W1\" ;;\n"
    "  *'apath /a/2') echo \"$W2\" ;;\n"
    "  *'apath /a/3') echo auto ;;\n"
    "  *) exit 1 ;;\n"
    "esac\n";

// State 3 needs every wireless adapter to be manual. One that is on auto or not connected makes it
// 1, and 0 means that no wireless adapter was found or nmcli could not be run.
TEST(Dhcp, AllWirelessAdaptersManualIsStateThree)
{
    struct Row {
        const char* methods;
        int state;
    };
    // The device list also holds an ethernet device whose name contains an escaped colon followed
    // by wifi. Splitting at that colon would take it for a wireless adapter without a readable
    // method and spoil the first row's 3.
    for (const Row& row : {Row{"W1=manual W2=manual", 3}, Row{"W1=manual W2=auto", 1}, Row{"W1=manual W2=none", 1},
                           Row{"W1=auto W2=auto", 1}}) {
        SCOPED_TRACE(row.methods);
        std::string assignments = row.methods;
        for (char& c : assignments)
            if (c == ' ')
                c = '\n';
        // Built anew for each row and destroyed at the end of the pass, so PATH does not pile up
        // folders.
        FakeNmcli nmcli(assignments + "\n" + kWirelessDevices);
        EXPECT_EQ(NetworkUtils::GetAllWirelessAdaptersDHCPState(), row.state);
    }
    FakeNmcli noWireless("case \"$*\" in *'device status') echo eth0:ethernet ;; *) exit 1 ;; esac\n");
    EXPECT_EQ(NetworkUtils::GetAllWirelessAdaptersDHCPState(), 0);
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    // This hides the fake above as well; its destructor later restores the PATH from before it.
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(NetworkUtils::GetAllWirelessAdaptersDHCPState(), 0);
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
