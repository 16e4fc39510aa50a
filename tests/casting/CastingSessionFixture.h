/*
 * Gives each casting test its own configuration folder, receiver and session, and clears the
 * installed factories afterwards. A test calls Link before Cast, since Cast asks through the
 * linked session and reads the receiver's pictures. Events come back through client, whose record
 * the helpers wait on; the probe Cast returns then shows what the receiver got.
 */
#pragma once

// A media session linked to the test receiver with the X11 media plane
// installed, for the casting tests: link, cast, and the receiver's record
// of what arrived.
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/ReverseControlService.h"
#include "platform/ZRMediaPlayService/ReverseScreenService.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/media/plane/CastingMediaPlane.h"
#include "platform/ZRMediaPlayService/media/plane/MediaThreadReaper.h"
#include "platform/ZRMediaPlayService/media/tests/MediaTestSupport.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/Thread.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "tests/receiver/TestReceiver.h"
#include "tests/support/ConnectToLoopback.h"
#include "tests/support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;
using zr::media::testing::Near;
using zr::media::testing::PlaneChecksum;
using zr::media::testing::ProbedFrame;
using zr::media::testing::VideoStreamProbe;
using zr::os::testing::X11TestWindow;

constexpr int kWaitMs = 15000;

// The reverse screen's pictures, as checksums, besides the usual record.
class CastingClient : public RecordingMediaClient {
public:
    // The checksum is stored before the base class gets the frame, so a test that has waited for
    // 40 recorded frames finds at least 40 checksums. The lock ends before the base call, so
    // checksumMutex is not held while that runs.
    void ReverseScreenFrame(int width, int height, uint8_t** planes, int* pitches) override {
        {
            std::lock_guard<std::mutex> lock(checksumMutex);
            checksums.push_back(PlaneChecksum(width, height, planes, pitches));
        }
        RecordingMediaClient::ReverseScreenFrame(width, height, planes, pitches);
    }
    // Returns a copy made under the lock, so the caller can walk it while frames still arrive.
    std::vector<uint64_t> Checksums() {
        std::lock_guard<std::mutex> lock(checksumMutex);
        return checksums;
    }

    std::mutex checksumMutex;
    std::vector<uint64_t> checksums;
};

class CastingSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        configFolder_ = temporary_.Path();
        setenv("XDG_CONFIG_HOME", configFolder_.c_str(), 1);
        ZRConfigSys::Unload();
        SessionCore::SetTiming(3000ms, 10000ms);
        // A failed ASSERT here skips the test body, yet TearDown still runs, so session and
        // receiver can be null there.
        ASSERT_TRUE(zr::media::InstallCastingMediaPlane()) << "needs an X display";
        zr::os::testing::WarpPointer(1910, 1070);
    }
    void TearDown() override {
        if (session)
            session->StopWorking();
        // This drops only the fixture's own reference; the waits below come before the receiver
        // stops and the factories are cleared, so that threads still finishing keep both.
        session.reset();
        EXPECT_TRUE(ZRUtils::DetachedThread::WaitForStoppedWorkers(10s));
        zr::media::MediaThreadReaper::WaitForAll();
        if (receiver)
            receiver->Stop();
        MediaPlane::InstallSenderFactory(nullptr);
        MediaPlane::InstallReverseReceiverFactory(nullptr);
        MediaPlane::InstallWindowLister(nullptr);
    }

    void Link(TestReceiver::Script script = {}) {
        receiver = std::make_unique<TestReceiver>(std::move(script));
        ASSERT_TRUE(receiver->Start());
        sockaddr address{};
        int socket = ConnectToLoopback(receiver->Port(), &address);
        ASSERT_GE(socket, 0);
        session = std::make_shared<ZRMediaPlaySession>(socket, address, &client, true);
        session->RegisterAllService();
        session->SendLinkRequest("ABCDEF123", 3, "1.2.3", "pc-uuid", 0, 2);
        ASSERT_TRUE(session->Start());
        ASSERT_FALSE(client.WaitFor("SessionLinkResponse").empty());
    }

    // What the controller does for a stream: set the target, ask, and
    // confirm once the receiver accepted. The receiver's record of it.
    std::shared_ptr<VideoStreamProbe> Cast(HWND window, int mirrorType) {
        // Counted before asking, so that a second cast waits for its own answer: with one already
        // recorded, it waits for two instead of accepting the old one.
        const int answers = client.Count("StreamPlayRespStart");
        client.streamPlay->SetTarget(window, false, mirrorType);
        client.streamPlay->StartPushing(false, 0);
        EXPECT_TRUE(client.WaitForCount("StreamPlayRespStart", answers + 1));
        client.streamPlay->ConfirmStart();
        return receiver->Media().WaitForPictures(kWaitMs);
    }

    zr::test::TemporaryFolder temporary_{"zr-casting"};
    std::string configFolder_;
    // Declared before session, which is given its address: members are destroyed in reverse order,
    // so client outlives the fixture's hold on the session.
    CastingClient client;
    std::unique_ptr<TestReceiver> receiver;
    std::shared_ptr<ZRMediaPlaySession> session;
};

}  // namespace
