// VMonitor against the recording driver stand-in on Xorg with the dummy
// driver: what it says to the drivers, byte for byte, for both ways, and
// that closing it puts the layout back.
#include "ExpandScreen/ZRExpandScreen/DeviceRequests.h"
#include "ExpandScreen/ZRExpandScreen/VMonitor.h"
#include "platform/os/display/VirtualDisplayDriver.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "shared/DeviceVendorId.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace {

using zr::os::VirtualDisplayDriver;

// Turns each recorded event into one line, so a whole exchange can be compared as a list. An ioctl
// gets its code as six hex digits, and a read or write gets its first byte, or '-' when it carried
// none. A close leaves its target out but keeps the blank, which is why the tests expect "close "
// with a trailing space.
std::vector<std::string> Summary(const std::vector<VirtualDisplayDriver::Event>& events)
{
    std::vector<std::string> lines;
    for (const auto& e : events) {
        std::string line = e.what + " " + (e.what == "close" ? std::string() : e.target);
        if (e.what == "ioctl") {
            char code[16];
            std::snprintf(code, sizeof(code), " %06X", e.code);
            line += code;
        }
        if (e.what == "write" || e.what == "read")
            line += std::string(" ") + char(e.bytes.empty() ? '-' : e.bytes[0]);
        lines.push_back(line + (e.ok ? "" : " failed"));
    }
    return lines;
}

// Connects anew on each call, so the count is what the server holds now and not what an earlier
// connection saw. Without a connection it returns 0, which stops SetUp at its check for one
// monitor.
size_t MonitorCount()
{
    auto windows = zr::os::OpenX11WindowSystem();
    return windows ? windows->Monitors().size() : 0;
}

class VMonitorTest : public ::testing::Test {
protected:
    // The check for one monitor also catches a monitor that an earlier test left behind, before it
    // can distort the counts of this one.
    void SetUp() override
    {
        home_ = temporary_.Path();
        mkdir((home_ + "/run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (home_ + "/run").c_str(), 1);
        ASSERT_EQ(MonitorCount(), 1u);
        VirtualDisplayDriver::ClearRecorded();
    }
    void TearDown() override
    {
        VirtualDisplayDriver::ReleaseAll();
        // The variable belongs to the whole process: left set, it would push the tests that follow
        // onto the filter way.
        unsetenv("ZR_NO_VIRTUAL_OUTPUT");
    }
    zr::test::TemporaryFolder temporary_{"zr-vmonitor"};
    std::string home_;
};

TEST_F(VMonitorTest, TheBusWayPlugsInAndStartsTheServiceWithPA)
{
    ASSERT_EQ(VDevUtils::GetWindowsFlavour(), 3);
    // Drops whatever the flavour query recorded, so the list below holds only what Open caused.
    VirtualDisplayDriver::ClearRecorded();
    {
        // The object lives in a block of its own, and Close isn't called: the count after the
        // block tests the destructor.
        VDevUtils::VMonitor monitor;
        ASSERT_EQ(monitor.Open(), VDevUtils::kOpened);
        EXPECT_EQ(MonitorCount(), 2u);
        const auto events = VirtualDisplayDriver::Recorded();
        const std::string bus = "\\\\?\\root#vmonitorbus#0000#{4bc4df72-e899-4346-a8ae-eff44419f2c6}";
        const std::string pipe = VDevUtils::kControlPipe;
        EXPECT_EQ(Summary(events), (std::vector<std::string>{"open " + bus, "ioctl " + bus + " 2A4000",
                                                             "open " + pipe, "write " + pipe + " P",
                                                             "read " + pipe + " A"}));
        const auto request = VDevUtils::MakeBusPlugInRequest(DeviceVendorId);
        // The comparison above doesn't stop the test when it fails, so the size is asserted before
        // element 1, the ioctl, is read.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[1].bytes, std::vector<uint8_t>(request.begin(), request.end()));

        VirtualDisplayDriver::ClearRecorded();
        EXPECT_EQ(monitor.Open(), VDevUtils::kOpened) << "already open";
        EXPECT_TRUE(VirtualDisplayDriver::Recorded().empty()) << "and nothing was asked";
    }
    EXPECT_EQ(MonitorCount(), 1u) << "the monitor goes with the object";
}

TEST_F(VMonitorTest, TheFilterWaySendsThePrimaryAdaptersId)
{
    // This has to be set before the flavour is asked for: with it the answer is 1, the filter way,
    // and without it the bus test gets 3.
    setenv("ZR_NO_VIRTUAL_OUTPUT", "1", 1);
    ASSERT_EQ(VDevUtils::GetWindowsFlavour(), 1);
    VirtualDisplayDriver::ClearRecorded();
    VDevUtils::VMonitor monitor;
    ASSERT_EQ(monitor.Open(), VDevUtils::kOpened);
    EXPECT_EQ(MonitorCount(), 2u);
    const auto events = VirtualDisplayDriver::Recorded();
    const std::string filter = VDevUtils::kFilterDevice;
    // The way is looked up first (the device opened and closed), then used.
    ASSERT_EQ(Summary(events), (std::vector<std::string>{"open " + filter, "close ", "open " + filter,
                                                         "ioctl " + filter + " 220004"}));
    const auto request = VDevUtils::MakeFilterRequest("x11\\randr_monitor_dummy0");
    // Index 3 is the ioctl. The summary above is checked with ASSERT_EQ, so four events are
    // certain here.
    EXPECT_EQ(events[3].bytes, std::vector<uint8_t>(request.begin(), request.end()));
    // Closed by hand, unlike in the bus test, so the destructor later meets a monitor that is
    // already closed.
    monitor.Close();
    EXPECT_EQ(MonitorCount(), 1u);
    EXPECT_FALSE(monitor.IsOpen());
}

// The user-mode service's loopback endpoint: answers one request byte.
class ServiceEndpoint {
public:
    // Binds and listens before the thread starts, so once Ok() is true a client can connect even
    // if accept hasn't been reached yet. The thread serves a single connection and sends its
    // answer whether or not a request byte came.
    explicit ServiceEndpoint(char answer) : answer_(answer)
    {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        // The cases bind the same port one after another; without this option, a connection of the
        // previous case still in TIME_WAIT could make bind fail.
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(VDevUtils::kControlPort);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ok_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
              listen(listener_, 1) == 0;
        if (ok_)
            thread_ = std::thread([this] {
                // Blocks until a client comes or the destructor shuts the listener down; in the
                // second case accept fails and the thread ends.
                const int peer = accept(listener_, nullptr, nullptr);
                if (peer < 0)
                    return;
                char request = 0;
                if (recv(peer, &request, 1, 0) == 1)
                    received_ = request;
                // MSG_NOSIGNAL turns a write to a peer that has already gone into an error; a
                // SIGPIPE would end the whole test process.
                send(peer, &answer_, 1, MSG_NOSIGNAL);
                char rest = 0;
                recv(peer, &rest, 1, 0);  // until the program lets go
                close(peer);
            });
    }
    ~ServiceEndpoint()
    {
        // The order matters: the shutdown wakes a thread still waiting in accept, the join waits
        // for it, and only then is the descriptor closed. The shutdown doesn't reach an accepted
        // connection, so the client has to close its end first or the join waits on.
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        close(listener_);
    }
    bool Ok() const { return ok_; }
    char Received() const { return received_; }

private:
    char answer_;
    int listener_ = -1;
    bool ok_ = false;
    char received_ = 0;
    std::thread thread_;
};

// A control pipe that refuses access (a service of another session) sends
// the same 'P' to the loopback endpoint, and only an 'A' opens.
TEST_F(VMonitorTest, AFencedPipeLeadsToTheLoopbackEndpoint)
{
    VirtualDisplayDriver::SetPipeRefusesAccess(true);
    struct Case {
        const char* name;
        int answer;  // 0: nobody listens
        int result;
    };
    for (const Case& c : {Case{"answers A", 'A', VDevUtils::kOpened}, Case{"answers N", 'N', VDevUtils::kOtherFailure},
                          Case{"nobody listens", 0, VDevUtils::kOtherFailure}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ServiceEndpoint> endpoint;
        if (c.answer) {
            endpoint = std::make_unique<ServiceEndpoint>(char(c.answer));
            ASSERT_TRUE(endpoint->Ok());
        }
        VirtualDisplayDriver::ClearRecorded();
        {
            // The monitor has to be gone before the endpoint is reset below, because the
            // endpoint's thread may wait in recv until the client lets go.
            VDevUtils::VMonitor monitor;
            EXPECT_EQ(monitor.Open(), c.result);
            const auto summary = Summary(VirtualDisplayDriver::Recorded());
            // Expected in all three cases: the pipe is tried and refused even where the loopback
            // endpoint then answers with 'A'.
            EXPECT_NE(std::find(summary.begin(), summary.end(),
                                std::string("open ") + VDevUtils::kControlPipe + " failed"),
                      summary.end());
        }
        if (endpoint) {
            endpoint.reset();
        }
    }
    // The refusal is set through a static call and isn't tied to an object of this test, so it is
    // lifted by hand.
    VirtualDisplayDriver::SetPipeRefusesAccess(false);
}

}  // namespace
