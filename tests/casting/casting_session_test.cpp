// Casting for real: a session with the X11 media plane casts windows and
// the desktop of the test's Xvfb to the test receiver, which decodes what
// arrives; the receiver's synthetic screen comes back for the reverse
// view and its touches move the X pointer.
#include "tests/casting/CastingSessionFixture.h"

#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_HAS_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZR_HAS_ADDRESS_SANITIZER
#define ZR_HAS_ADDRESS_SANITIZER 0
#endif

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

TEST_F(CastingSessionTest, AWindowArrivesAndFollowsPauseResumeSwitchAndBitRate) {
    X11TestWindow window(300, 200, 320, 240, 0xd03060, "Cast me");
    ASSERT_TRUE(window.Ok());
    Link();
    auto pictures = Cast(window.Id(), MirrorWindow);
    ASSERT_TRUE(pictures);
    ASSERT_TRUE(pictures->WaitForFrames(3, kWaitMs));
    auto frames = pictures->Frames();
    EXPECT_TRUE(frames.front().keyFrame);
    for (const ProbedFrame& f : frames) {
        ASSERT_TRUE(f.decoded);
        EXPECT_EQ(f.width, 320);
        EXPECT_EQ(f.height, 240);
        EXPECT_TRUE(Near(f.centre, {0xd0, 0x30, 0x60}, 12)) << f.centre.r << "," << f.centre.g << "," << f.centre.b;
    }

    client.streamPlay->Pause();
    EXPECT_FALSE(receiver->WaitForReceived(6, 3, 3s).isNull());
    ASSERT_TRUE(pictures->WaitUntilQuiet(300, kWaitMs));
    const size_t paused = pictures->FrameCount();
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(pictures->FrameCount(), paused) << "no frames while paused";

    client.streamPlay->Resume();
    ASSERT_FALSE(client.WaitFor("StreamPlayRespResume").empty());
    client.streamPlay->ConfirmStart();
    ASSERT_TRUE(pictures->WaitForFrames(paused + 2, kWaitMs));
    EXPECT_TRUE(pictures->Frames()[paused].keyFrame) << "resuming starts with a key frame";

    size_t mark = pictures->FrameCount();
    client.streamPlay->SwitchSource(0, MirrorDesktop);
    ASSERT_TRUE(pictures->WaitForFrame(mark, [](const ProbedFrame& f) { return f.width == 1920; }, kWaitMs));
    frames = pictures->Frames();
    auto first = std::find_if(frames.begin() + long(mark), frames.end(),
                              [](const ProbedFrame& f) { return f.width == 1920; });
    EXPECT_EQ(first->height, 1080);
    EXPECT_TRUE(first->keyFrame) << "a switch starts with a key frame";

    // A bit rate change reopens the encoder: the next key frame shows it.
    mark = pictures->FrameCount();
    client.streamPlay->SetBitRate(512);
    EXPECT_TRUE(pictures->WaitForFrame(mark, [](const ProbedFrame& f) { return f.keyFrame; }, kWaitMs));

    mark = pictures->FrameCount();
    client.streamPlay->SetResolution(0);
    EXPECT_TRUE(pictures->WaitForFrame(
        mark, [](const ProbedFrame& f) { return f.width == 1280 && f.height == 720 && f.keyFrame; }, kWaitMs))
        << "normal resolution is 720 lines";

    client.streamPlay->StopPushingAndInform();
    EXPECT_FALSE(receiver->WaitForReceived(6, 1, 3s).isNull());
    EXPECT_FALSE(receiver->WaitFor([](const Json::Value& l) { return l["event"] == "pictures ended"; }, 5s).isNull());
    EXPECT_EQ(pictures->BadHeaders(), 0u);
}

TEST_F(CastingSessionTest, WithoutAnExtendedScreenTheExtendedCastCannotStart) {
    Link();
    client.streamPlay->SetTarget(0, false, MirrorExtend);
    client.streamPlay->StartPushing(false, 0);
    ASSERT_TRUE(client.WaitForCount("StreamPlayRespStart", 1));
    client.streamPlay->ConfirmStart();
    EXPECT_EQ(client.WaitFor("StreamPlayInitError", 10s), "StreamPlayInitError(1)");
    EXPECT_FALSE(receiver->WaitForReceived(6, 1, 3s).isNull()) << "the receiver is told the stream ends";
    EXPECT_FALSE(client.streamPlay->IsPushing());
}

TEST_F(CastingSessionTest, AReceiverThatStopsReadingLosesFramesNotMemory) {
    X11TestWindow window(0, 0, 800, 600, 0, "Busy");
    std::atomic<bool> painting{true};
    std::thread painter([&] {
        for (uint32_t i = 0; painting.load(); ++i) {
            window.PaintNoise(i);
            std::this_thread::sleep_for(10ms);
        }
    });
    Link();
    auto pictures = Cast(window.Id(), MirrorWindow);
    ASSERT_TRUE(pictures);
    client.streamPlay->SetBitRate(30000);
    ASSERT_TRUE(pictures->WaitForFrames(20, kWaitMs));

    const long before = ResidentKilobytes();
    pictures->SetReading(false);
    std::this_thread::sleep_for(6s);
    const long stalled = ResidentKilobytes();
    const size_t count = pictures->FrameCount();
    pictures->SetReading(true);
    // What the socket buffers held arrives first, then the frames after
    // the gap.
    ASSERT_TRUE(pictures->WaitForFrames(count + 120, kWaitMs)) << "casting recovers";
    painting = false;
    painter.join();

    // Six seconds at 30 Mbit/s would be over 22 MB queued; nothing like
    // it. The allowance is wide because the allocator's own growth on a
    // loaded machine has reached 10 MB. (AddressSanitizer keeps freed
    // memory aside, so the figure means nothing there.)
#if !defined(__SANITIZE_ADDRESS__) && !ZR_HAS_ADDRESS_SANITIZER
    EXPECT_LT(stalled - before, 14 * 1024) << "kB grown while the receiver did not read";
#else
    (void)before;
    (void)stalled;
#endif
    // Frames were dropped (a gap of capture times), and the first frame
    // after the gap is a key frame; everything decodes.
    const auto frames = pictures->Frames();
    size_t gap = 0;
    for (size_t i = 1; i < frames.size() && gap == 0; ++i)
        if (frames[i].presentationTimeUs - frames[i - 1].presentationTimeUs > 1000000)
            gap = i;
    ASSERT_GT(gap, 0u) << "nothing was dropped";
    EXPECT_TRUE(frames[gap].keyFrame);
    for (size_t i = count; i < frames.size(); ++i)
        EXPECT_TRUE(frames[i].decoded) << i;
    EXPECT_EQ(pictures->BadHeaders(), 0u);
    EXPECT_EQ(client.Count("StreamPlayDecodeError"), 0);
}

TEST_F(CastingSessionTest, TheReverseScreenArrivesWholeAndTheMouseGoesBack) {
    TestReceiver::Script script;
    script.reverseWidth = 640;
    script.reverseHeight = 360;
    script.corruptReverseScreen = true;
    Link(script);
    client.reverseScreen->Start(0);
    const std::string answer = client.WaitFor("OnReverseScreenResp");
    ASSERT_EQ(answer.substr(0, 22), "OnReverseScreenResp(1,") << answer;
    // As the controller does: receive from where the answer says.
    const std::string arguments = answer.substr(22, answer.size() - 23);
    const std::string address = arguments.substr(0, arguments.find(','));
    const int port = std::atoi(arguments.substr(arguments.find(',') + 1).c_str());
    client.reverseScreen->StartReceiving(address, port);
    EXPECT_EQ(client.WaitFor("ReverseScreenRespStart", 10s), "ReverseScreenRespStart(640,360)");
    session->SetReveseRemoteControl(true, true);
    ASSERT_TRUE(client.WaitForCount("ReverseScreenFrame", 40, 20s));

    // Every picture the client got is one the receiver sent, in order,
    // though broken frames were mixed in. (The receiver notes a frame's
    // checksum just after sending it, so it may lag a little.)
    const auto got = client.Checksums();
    auto sentInOrder = [&] {
        const auto sent = receiver->Media().ReverseChecksums();
        auto at = sent.begin();
        for (uint64_t checksum : got) {
            at = std::find(at, sent.end(), checksum);
            if (at == sent.end())
                return false;
            ++at;
        }
        return true;
    };
    bool matched = false;
    for (int i = 0; i < 100 && !(matched = sentInOrder()); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(matched) << "a picture the receiver never sent";
    EXPECT_EQ(client.WaitFor("ReverseScreenFrame"), "ReverseScreenFrame(640,360)");

    client.reverseControl->SetVideoRect(640, 360, 0, 0);
    client.reverseControl->LeftDown(100, 50);
    client.reverseControl->LeftUp(100, 50);
    EXPECT_FALSE(receiver->WaitForReceived(3, 21, 3s).isNull());
    EXPECT_FALSE(receiver->WaitForReceived(3, 22, 3s).isNull());
    client.reverseScreen->Stop();
    EXPECT_FALSE(receiver->WaitForReceived(4, 3, 3s).isNull());
}

TEST_F(CastingSessionTest, TouchBackMovesTheXPointer) {
    Link();
    auto pictures = Cast(0, MirrorDesktop);
    ASSERT_TRUE(pictures);
    ASSERT_TRUE(pictures->WaitForFrames(2, kWaitMs));
    client.streamPlay->OpenTouchBack();
    ASSERT_EQ(client.WaitFor("StreamPlayTouchBackBuild"), "StreamPlayTouchBackBuild(1)");
    ASSERT_TRUE(receiver->Media().WaitForTouchBack(kWaitMs));
    // The picture is the whole 1920x1080 desktop: picture points are pixels.
    ASSERT_TRUE(receiver->Media().SendTouch(2, 640, 360));
    int x = -1, y = -1;
    for (int i = 0; i < 300 && !(x == 640 && y == 360); ++i) {
        std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(zr::os::testing::QueryPointer(&x, &y));
    }
    EXPECT_EQ(x, 640);
    EXPECT_EQ(y, 360);
    ASSERT_TRUE(receiver->Media().SendTouch(0, 1000, 500));
    ASSERT_TRUE(receiver->Media().SendTouch(1, 1000, 500));
    for (int i = 0; i < 300 && !(x == 1000 && y == 500); ++i) {
        std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(zr::os::testing::QueryPointer(&x, &y));
    }
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 500);
}

}  // namespace
