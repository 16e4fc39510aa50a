// A session against a receiver that misbehaves: envelopes no codec of ours
// writes, floods, a receiver that stops reading, a file offer whose bytes
// only trickle. Each case must end in a refusal, a dropped message or a
// link reported lost, never a crash, a hang or memory without bound. Over
// loopback, in a network namespace of the test's own.
#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "shared/messages/SessionMessages.h"
#include "tests/receiver/HostileReceiver.h"
#include "tests/support/ConnectToLoopback.h"
#include "tests/support/MakeMessage.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ZR_FREED_MEMORY_IS_HELD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_FREED_MEMORY_IS_HELD 1
#endif
#endif

namespace {

using namespace std::chrono_literals;

// The address sanitizer keeps freed blocks in quarantine (256 MiB), so
// resident memory says nothing there about what the session holds.
#ifdef ZR_FREED_MEMORY_IS_HELD
constexpr bool kMemoryTellsWhatIsHeld = false;
#else
constexpr bool kMemoryTellsWhatIsHeld = true;
#endif

// Resident memory of this process in MiB: now, or the peak since the
// last ResetPeakMemory.
double MemoryMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::strlen(field)) / 1024.0;
    }
    return 0;
}

void ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

struct Hostile {
    HostileReceiver peer;
    RecordingMediaClient client;
    std::shared_ptr<ZRMediaPlaySession> session;
};

struct HostileCase {
    const char* name;
    int bufferBytes;  // both ends of the link hold this little, 0 the system's
    std::function<void(Hostile&)> act;
    const char* expected;  // the callback the case ends in
    const char* absent;    // a callback that must not come
    const char* once;      // a callback that comes exactly once
    bool linkSurvives;
    double mostMemoryMb;  // growth of resident memory allowed, 0 unchecked
};

void DeepJsonWindowCommand(Hostile& h)
{
    auto deep = MakeMessage<SDK_Session::FlexibleMessage>(1, 67);
    deep->payload = std::string(5000, '[') + std::string(5000, ']');
    ASSERT_TRUE(h.peer.Send(deep));
    auto wrongType = MakeMessage<SDK_Session::FlexibleMessage>(1, 67);
    wrongType->payload = R"({"command":"close","left":[],"top":{},"right":1e300,"bottom":-1})";
    ASSERT_TRUE(h.peer.Send(wrongType));
    ASSERT_TRUE(h.peer.SendRaw(HostileReceiver::Envelope(1, 67, std::string(5000, '{'))));
    auto count = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
    count->numOfWindows = 3;
    ASSERT_TRUE(h.peer.Send(count));
}

void NoticeThatIsNotJson(Hostile& h)
{
    ASSERT_TRUE(h.peer.SendRaw(HostileReceiver::Envelope(1, 111, "not JSON at all {")));
    ASSERT_TRUE(h.peer.SendRaw(HostileReceiver::Envelope(1, 111, R"({"message":"   "})")));
    auto notice = MakeMessage<SDK_Session::UndefinedMessage>(1, 111);
    notice->message = "Hello";
    ASSERT_TRUE(h.peer.Send(notice));
}

void KeepAliveFloodNeverRead(Hostile& h) { h.peer.FloodKeepAlives(4000000); }

void StuckReceiverWhileTheClientSends(Hostile& h)
{
    for (int i = 0; i < 3000; ++i) {
        auto request = std::make_shared<SDK_Session::DeviceRequestMessage>();
        request->device.name = std::string(4096, 'd');
        h.session->SendDeviceRequest(request);
    }
}

void FileOfferThatTrickles(Hostile& h)
{
    FileTransferService::SetTiming(2s, 1500ms, 1ll << 40);
    ASSERT_TRUE(h.peer.OfferTrickledFile(FileTransferService::kMaxFileSize, 50ms, 400));
    ASSERT_EQ(h.client.WaitFor("DocumentFileTransferRequest"), "DocumentFileTransferRequest(large.png,101)");
    h.client.fileTransfer->Answer(true, 101);
}

class HostileReceiverTest : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        configFolder_ = temporary_.Path();
        setenv("XDG_CONFIG_HOME", configFolder_.c_str(), 1);
        ZRConfigSys::Unload();
        SessionCore::SetTiming(3000ms, 10000ms);
    }
    void TearDown() override
    {
        if (h.session)
            h.session->StopWorking();
        h.peer.Stop();
        h.session.reset();
        EXPECT_TRUE(ZRUtils::DetachedThread::WaitForStoppedWorkers(10s));
        FileTransferService::SetTiming(10s, 60s, 256 * 1024);
    }

    zr::test::TemporaryFolder temporary_{"zr-hostile"};
    std::string configFolder_;
    Hostile h;
};

TEST_P(HostileReceiverTest, EndsInARefusalOrALostLinkWithinBoundedMemory)
{
    const HostileCase& c = GetParam();
    ASSERT_TRUE(h.peer.Start(c.bufferBytes));
    sockaddr address{};
    int socket = ConnectToLoopback(h.peer.Port(), &address);
    ASSERT_GE(socket, 0);
    if (c.bufferBytes > 0)
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &c.bufferBytes, sizeof c.bufferBytes);
    h.session = std::make_shared<ZRMediaPlaySession>(socket, address, &h.client, true);
    h.session->RegisterAllService();
    h.session->SendLinkRequest("ABCDEF123", 3, "1.2.3", "pc-uuid", 5, 2);
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.peer.AcceptLink(5s));
    ASSERT_FALSE(h.client.WaitFor("SessionLinkResponse").empty());

    ResetPeakMemory();
    const double before = MemoryMb("VmRSS:");
    c.act(h);
    EXPECT_EQ(h.client.WaitFor(c.expected, 30s), c.expected);
    const double peak = MemoryMb("VmHWM:");
    std::cout << c.name << ": resident memory " << before << " MiB before, " << peak << " MiB at the peak\n";
    if (c.mostMemoryMb > 0 && kMemoryTellsWhatIsHeld) {
        EXPECT_LT(peak - before, c.mostMemoryMb);
    }
    EXPECT_EQ(h.client.Count(c.absent), 0);
    EXPECT_EQ(h.client.Count(c.once), 1);
    EXPECT_EQ(h.session->IsAlive(), c.linkSurvives);
}

const HostileCase kCases[] = {
    {"DeepJsonWindowCommand", 0, DeepJsonWindowCommand, "SessionDisplayCount(3)", "ReceiverCommand",
     "SessionDisplayCount", true, 0},
    {"NoticeThatIsNotJson", 0, NoticeThatIsNotJson, "ShowWarningDialog(Hello)", "SessionSocketError",
     "ShowWarningDialog", true, 0},
    {"KeepAliveFloodNeverRead", 4096, KeepAliveFloodNeverRead, "SessionSocketError()", "SessionRequestTimeout",
     "SessionSocketError", false, 64},
    {"StuckReceiverWhileTheClientSends", 4096, StuckReceiverWhileTheClientSends, "SessionSocketError()",
     "SessionRequestTimeout", "SessionSocketError", false, 0},
    {"FileOfferThatTrickles", 0, FileOfferThatTrickles, "DocumentCancelTransfer(101)", "DocumentFileTransferSave",
     "DocumentCancelTransfer", true, 128},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileReceiverTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
