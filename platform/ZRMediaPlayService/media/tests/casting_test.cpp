// Casting on a real X display (Xvfb): windows of known colour are
// captured, encoded, sent over a socket and decoded on the far side.
#include "platform/ZRMediaPlayService/media/CaptureWindowList.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

namespace zr::media {
namespace {

using testing::Near;
using testing::ProbedFrame;
using testing::Rgb;
using testing::VideoStreamProbe;
using zr::os::testing::QueryPointer;
using zr::os::testing::WarpPointer;
using zr::os::testing::X11TestWindow;

constexpr int kWait = 10000;

// The pipeline reports from a thread of its own while the test waits, so every field is touched
// under the mutex.
class RecordingObserver : public StreamPipelineObserver {
public:
    void OnStreamStarted(int width, int height) override {
        std::lock_guard<std::mutex> lock(mutex_);
        started_ = true;
    }
    void OnStreamFailed(StreamFailure failure, AreaResult area) override {
        // The reason, the area result and the flag are set under one lock, so a waiter that sees
        // failed_ also sees the values that belong to it.
        std::lock_guard<std::mutex> lock(mutex_);
        failure_ = failure;
        area_ = area;
        failed_ = true;
        changed_.notify_all();
    }
    bool WaitForFailure(StreamFailure* failure, AreaResult* area) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate is checked before sleeping, so a failure reported before this call is
        // still found. On a timeout the two outputs stay untouched.
        if (!changed_.wait_for(lock, std::chrono::milliseconds(kWait), [&] { return failed_; }))
            return false;
        *failure = failure_;
        *area = area_;
        return true;
    }
    // A start wakes nobody, so this is read after frames have arrived rather than waited for.
    bool Started() {
        std::lock_guard<std::mutex> lock(mutex_);
        return started_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool failed_ = false;
    StreamFailure failure_{};
    AreaResult area_{};
};

// Holds one casting at a time: a pipeline writing into one end of a socket pair and a probe
// reading the other. A test that casts more than once must drop the pipeline before it calls
// StartCasting again.
class CastingTest : public ::testing::Test {
protected:
    void SetUp() override {
        windows_ = zr::os::OpenX11WindowSystem();
        // A fatal failure here makes gtest skip the test body, so the tests can use windows_
        // without checking it.
        ASSERT_TRUE(windows_) << "needs an X display";
        // The pointer away from every test window, so it does not tint them.
        WarpPointer(1900, 1060);
    }

    // A pipeline casting to a probe over a socket pair.
    void StartCasting(const CaptureTarget& target, StreamSettings settings = {}) {
        int fds[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        probe_ = std::make_unique<VideoStreamProbe>(fds[1]);
        // This replaces the previous observer, which an earlier pipeline would still hold as a raw
        // pointer. That is why TearDown or a reset has to come before a second StartCasting.
        observer_ = std::make_unique<RecordingObserver>();
        pipeline_ = std::make_unique<StreamPipeline>(
            windows_, [] { return CreateScreenCapturer(); }, observer_.get());
        ASSERT_TRUE(pipeline_->StartOnSocket(fds[0], target, settings));
    }

    void TearDown() override {
        // The writing end goes before the probe, so the pipeline does not see its receiver leave
        // while it is being shut down. Both resets do nothing on empty pointers, so tests may call
        // this themselves and gtest may call it again.
        pipeline_.reset();
        probe_.reset();
    }

    std::shared_ptr<zr::os::WindowSystem> windows_;
    // Declared before pipeline_, so it is destroyed after it: the pipeline keeps a raw pointer to
    // the observer for as long as it lives.
    std::unique_ptr<RecordingObserver> observer_;
    std::unique_ptr<VideoStreamProbe> probe_;
    std::unique_ptr<StreamPipeline> pipeline_;
};

TEST_F(CastingTest, CapturesAWindowRectangleWithThePointerDrawnIn) {
    X11TestWindow window(300, 200, 64, 48, 0x3366cc, "Blue square");
    ASSERT_TRUE(window.Ok());
    // Shared memory, and the copy a server without it gets.
    for (bool sharedMemory : {true, false}) {
        auto capturer = CreateScreenCapturer({std::string(), sharedMemory, false});
        ASSERT_TRUE(capturer);
        // Right and bottom lie just outside the area: 364 - 300 = 64 and 248 - 200 = 48, the size
        // of the window.
        const zr::os::WindowRect area{300, 200, 364, 248};
        // Counts the pixels that are not exactly the window's colour. No codec is involved here,
        // so no tolerance is needed.
        auto differentPixels = [&] {
            BgraImage image;
            EXPECT_EQ(capturer->CaptureArea(area, &image), CaptureResult::Ok);
            EXPECT_EQ(image.width, 64);
            EXPECT_EQ(image.height, 48);
            int different = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    // Rows are stride bytes apart and pixels four, with blue first: 0x3366cc lies
                    // in memory as cc, 66, 33.
                    const uint8_t* p = image.pixels + y * image.stride + x * 4;
                    different += !(p[0] == 0xcc && p[1] == 0x66 && p[2] == 0x33);
                }
            return different;
        };
        // The first round leaves the pointer inside the window, so the second has to move it out
        // again before it expects a plain picture.
        WarpPointer(1900, 1060);
        EXPECT_EQ(differentPixels(), 0) << sharedMemory;
        // This is 30, 20 inside the window. The pointer's shape is up to the server, so the check
        // asks for more than a few changed pixels and not for an exact count.
        ASSERT_TRUE(WarpPointer(330, 220));
        EXPECT_GT(differentPixels(), 10) << "the pointer is drawn in; shared memory " << sharedMemory;
    }
}

TEST_F(CastingTest, AWindowOfKnownColourArrivesWithItsSizeAndColour) {
    X11TestWindow window(200, 100, 320, 240, 0xc82850, "Red window");
    ASSERT_TRUE(window.Ok());
    StartCasting({CaptureTarget::Kind::Window, window.Id()});
    ASSERT_TRUE(probe_->WaitForFrames(3, kWait));
    // A copy of the record, so the reading thread can go on adding frames while the loop runs. It
    // may hold more than the three waited for.
    const auto frames = probe_->Frames();
    // A decoder that joins here has no earlier picture to predict from, so the stream must open
    // with a key frame.
    EXPECT_TRUE(frames.front().keyFrame);
    for (const auto& f : frames) {
        ASSERT_TRUE(f.decoded);
        EXPECT_EQ(f.width, 320);
        EXPECT_EQ(f.height, 240);
        // Conversion to I420 and lossy coding shift the colour a little, hence a tolerance of 12
        // instead of equality.
        EXPECT_TRUE(Near(f.centre, {0xc8, 0x28, 0x50}, 12))
            << f.centre.r << "," << f.centre.g << "," << f.centre.b;
    }
    EXPECT_TRUE(observer_->Started());
    EXPECT_EQ(probe_->BadHeaders(), 0u);
}

// The share of the image's pixels near one colour.
double ShareOf(const BgraImage& image, uint8_t r, uint8_t g, uint8_t b) {
    int near = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.pixels + y * image.stride + x * 4;
            // The bytes are promoted to int before the subtraction, so differences can be
            // negative. With r = 0xc8 (200), red values from 193 to 207 count as near.
            near += std::abs(p[2] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[0] - b) < 8;
        }
    return double(near) / (image.width * image.height);
}

// What a covered window's picture shows depends on the build's capture
// backend (cmake/PlatformBackends.cmake): only its own contents with
// x11-composite, what covers it with the plain x11 one.
TEST_F(CastingTest, ACoveredWindowIsReadFromItsOwnContents) {
#ifndef ZR_SCREEN_CAPTURE_X11_COMPOSITE
    GTEST_SKIP() << "this build's capture backend reads windows from the screen";
#endif
    // The cast window has 320 x 240 = 76800 pixels and the chat 160 x 120 = 19200, a quarter of
    // them. The chat covers x 280 to 440 and y 160 to 280, which is exactly the middle quarter
    // where the probe takes its colour, so a leak would show fully there.
    X11TestWindow cast(200, 100, 320, 240, 0xc82850, "Cast window");
    ASSERT_TRUE(cast.Ok());
    // A chat lying over the middle of the cast window.
    X11TestWindow chat(280, 160, 160, 120, 0x20c040, "Chat over it");
    ASSERT_TRUE(chat.Ok());
    // The cast window's place on the screen: 200 + 320 = 520 and 100 + 240 = 340.
    const zr::os::WindowRect frame{200, 100, 520, 340};

    auto contents = CreateScreenCapturer();
    ASSERT_TRUE(contents);
    ASSERT_TRUE(contents->ReadsWindowContents()) << "Xvfb has the Composite extension";
    BgraImage image;
    // The first read may come before the server has the window's pixmap.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(contents->CaptureWindow(cast.Id(), frame, &image), CaptureResult::Ok);
        // Leaves as soon as the contents are there, and gives up after 20 tries with 20 ms between
        // them. Running out is not reported here; the share checked after the loop decides.
        if (ShareOf(image, 0xc8, 0x28, 0x50) > 0.99)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 240);
    EXPECT_GT(ShareOf(image, 0xc8, 0x28, 0x50), 0.99);
    EXPECT_EQ(ShareOf(image, 0x20, 0xc0, 0x40), 0.0) << "nothing of the window above";

    // The screen-area fallback sends what covers the window.
    auto screenArea = CreateScreenCapturer({std::string(), true, false});
    ASSERT_TRUE(screenArea);
    EXPECT_FALSE(screenArea->ReadsWindowContents());
    ASSERT_EQ(screenArea->CaptureWindow(cast.Id(), frame, &image), CaptureResult::Ok);
    // The chat takes 0.25 of the frame, so 0.2 leaves room for a few pixels that differ.
    EXPECT_GT(ShareOf(image, 0x20, 0xc0, 0x40), 0.2);

    // Through the whole pipeline the receiver sees only the cast window.
    StartCasting({CaptureTarget::Kind::Window, cast.Id()});
    ASSERT_TRUE(probe_->WaitForFrames(3, kWait));
    const auto frames = probe_->Frames();
    // The last frame is judged and not the first, since an early read may come before the server
    // has the window's pixmap.
    const auto& last = frames.back();
    EXPECT_TRUE(Near(last.centre, {0xc8, 0x28, 0x50}, 12)) << last.centre.r << "," << last.centre.g << "," << last.centre.b;
}

TEST_F(CastingTest, PauseResumeSwitchAndSettingsChanges) {
    X11TestWindow window(100, 100, 400, 300, 0x20c040, "Green window");
    ASSERT_TRUE(window.Ok());
    // Every frame, still screen or not, so that a pause shows as silence.
    StreamSettings everyFrame;
    everyFrame.everyFrame = true;
    StartCasting({CaptureTarget::Kind::Window, window.Id()}, everyFrame);
    ASSERT_TRUE(probe_->WaitForFrames(10, kWait));

    pipeline_->Pause();
    // Frames sent before the pause may still be on their way. Counting before they land would make
    // them look like frames sent while paused.
    ASSERT_TRUE(probe_->WaitUntilQuiet(300, kWait));
    const size_t paused = probe_->FrameCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(probe_->FrameCount(), paused) << "no frames while paused";

    pipeline_->Resume();
    ASSERT_TRUE(probe_->WaitForFrames(paused + 5, kWait));
    // The count taken during the pause is also the index of the first frame after it.
    EXPECT_TRUE(probe_->Frames()[paused].keyFrame) << "resuming starts with a key frame";

    size_t mark = probe_->FrameCount();
    pipeline_->SwitchTarget({CaptureTarget::Kind::Desktop, 0});
    // Frames of the old 400x300 window may still arrive after the mark, so the wait is for the
    // desktop's size and not for just another frame.
    ASSERT_TRUE(probe_->WaitForFrame(
        mark, [](const ProbedFrame& f) { return f.width == 1920 && f.height == 1080; }, kWait));
    auto frames = probe_->Frames();
    // The search starts at the mark and finds the first frame of the new size. The wait before it
    // has already seen one, so the result can be dereferenced.
    auto firstDesktop = std::find_if(frames.begin() + long(mark), frames.end(),
                                     [](const ProbedFrame& f) { return f.width == 1920; });
    EXPECT_TRUE(firstDesktop->keyFrame) << "a switch starts with a key frame";

    mark = probe_->FrameCount();
    pipeline_->SetMaxHeight(720);
    // Limiting 1080 lines to 720 scales the width alike: 1920 * 720 / 1080 = 1280.
    ASSERT_TRUE(probe_->WaitForFrame(
        mark, [](const ProbedFrame& f) { return f.width == 1280 && f.height == 720; }, kWait));

    // The 720-line key frame has arrived, so a key frame after it can only
    // come from the encoder reopened for the new bit rate.
    mark = probe_->FrameCount();
    pipeline_->SetBitRate(1500);
    EXPECT_TRUE(probe_->WaitForFrame(mark, [](const ProbedFrame& f) { return f.keyFrame; }, kWait))
        << "the encoder was reopened";

    // The key frame caused by the new bit rate came in before this mark, so it cannot pass for the
    // requested one.
    mark = probe_->FrameCount();
    pipeline_->RequestKeyFrame();
    EXPECT_TRUE(probe_->WaitForFrame(mark, [](const ProbedFrame& f) { return f.keyFrame; }, kWait));
}

TEST_F(CastingTest, AStillScreenSendsFewFramesAndAChangeGoesOutAtOnce) {
#ifndef ZR_SCREEN_CAPTURE_X11_COMPOSITE
    GTEST_SKIP() << "this build's capture backend cannot tell a still screen (no Damage): every frame goes out";
#endif
    // The window from its own contents and the desktop's screen area: each
    // backend watches what it reads.
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "window");
        // In the middle, where the probe takes its colour.
        X11TestWindow window(760, 390, 400, 300, 0x20c040, "Still window");
        // The window's middle is at 760 + 200 = 960 and 390 + 150 = 540, the middle of the
        // 1920x1080 desktop, so one position serves both rounds.
        ASSERT_TRUE(window.Ok());
        StartCasting(desktop ? CaptureTarget{CaptureTarget::Kind::Desktop, 0}
                             : CaptureTarget{CaptureTarget::Kind::Window, window.Id()});
        // The first picture, then the one sent because a second passed:
        // whatever the window's mapping drew is out by then.
        ASSERT_TRUE(probe_->WaitForFrames(2, kWait));
        const size_t still = probe_->FrameCount();
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        // Every frame would be 150; about one a second keeps the view alive.
        EXPECT_LE(probe_->FrameCount(), still + 5);
        // At one frame a second, 2.5 seconds bring two or three. The bounds of one and five allow
        // for timing without letting a stopped or a full-rate stream pass.
        EXPECT_GE(probe_->FrameCount(), still + 1) << "a still screen still sends a frame a second";

        const size_t before = probe_->FrameCount();
        const Rgb stillColour = probe_->Frames().back().centre;
        window.PaintNoise(1);
        // Waiting for a different colour matters: the once-a-second frame of the unchanged picture
        // would satisfy a plain wait for one more frame.
        EXPECT_TRUE(probe_->WaitForFrame(
            before, [&](const ProbedFrame& f) { return !Near(f.centre, stillColour, 10); }, kWait))
            << "the change is sent";
        // The pipeline has to go before the window does at the end of this round, and before the
        // next StartCasting replaces the observer it points at.
        pipeline_.reset();
        probe_.reset();
    }
}

TEST_F(CastingTest, AReceiverThatStopsReadingLosesFramesNotMemory) {
    X11TestWindow window(0, 0, 640, 480, 0, "Noise");
    ASSERT_TRUE(window.Ok());
    std::atomic<bool> painting{true};
    std::thread painter([&] {
        // A new seed for each picture keeps the window changing, and noise compresses badly, so
        // frames stay large and keep coming.
        for (uint32_t i = 0; painting.load(); ++i) {
            window.PaintNoise(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    StreamSettings settings;
    // 40000 kbit/s is 5 MB a second, up to about 12 MB over the 2.5 second stall, far more than
    // the socket is meant to take in.
    settings.bitRateKbps = 40000;
    StartCasting({CaptureTarget::Kind::Window, window.Id()}, settings);
    ASSERT_TRUE(probe_->WaitForFrames(10, kWait));

    probe_->SetReading(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const StreamStatistics stalled = pipeline_->Statistics();
    EXPECT_GT(stalled.framesDropped, 20u);
    // Never more than one frame held back: a 640x480 frame at this rate is
    // far below a megabyte.
    EXPECT_LT(stalled.maxPendingBytes, 1u << 20);

    // Taken while reading is still held, so it is the index where the frames read after the stall
    // begin.
    const size_t before = probe_->FrameCount();
    probe_->SetReading(true);
    // Enough frames to get past what was left in the socket and reach the stream after the gap.
    ASSERT_TRUE(probe_->WaitForFrames(before + 40, kWait));
    painting = false;
    painter.join();

    // Whatever was in the socket arrives first; after the gap the stream
    // goes on at a key frame and every frame decodes.
    const auto frames = probe_->Frames();
    EXPECT_EQ(probe_->BadHeaders(), 0u);
    bool sawKeyAfterGap = false;
    for (size_t i = before; i < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].decoded) << i;
        // Frames after a dropped one cannot be predicted correctly until a key frame restarts the
        // chain, so the gap must be followed by one.
        sawKeyAfterGap = sawKeyAfterGap || frames[i].keyFrame;
    }
    EXPECT_TRUE(sawKeyAfterGap);
    EXPECT_GT(pipeline_->Statistics().framesSent, stalled.framesSent);
}

// Goes through four ways to end: no such screen, a window destroyed while it is cast, a receiver
// that closes, and a connection that cannot be made. Each reports its own failure through the
// observer.
TEST_F(CastingTest, TheStreamEndsWhenItsSourceIsMissingOrTheReceiverLeaves) {
    StreamFailure failure{};
    AreaResult area{};
    {
        StartCasting({CaptureTarget::Kind::ExtendedScreen, 0});
        ASSERT_TRUE(observer_->WaitForFailure(&failure, &area));
        EXPECT_EQ(failure, StreamFailure::SourceUnavailable);
        EXPECT_EQ(area, AreaResult::NoExtendedScreen);
        EXPECT_EQ(probe_->FrameCount(), 0u);
    }
    // Called by hand to drop the pipeline before the next StartCasting; gtest calls it once more
    // at the end.
    TearDown();
    {
        X11TestWindow window(50, 50, 100, 100, 0xffffff, "Closing soon");
        StartCasting({CaptureTarget::Kind::Window, window.Id()});
        ASSERT_TRUE(probe_->WaitForFrames(3, kWait));
        window.Destroy();
        ASSERT_TRUE(observer_->WaitForFailure(&failure, &area));
        EXPECT_EQ(failure, StreamFailure::SourceUnavailable);
        EXPECT_EQ(area, AreaResult::WindowGone);
    }
    TearDown();
    {
        // Declared before the pipeline in this block, so it outlives the pipeline that reports to
        // it.
        RecordingObserver observer;
        int fds[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        StreamPipeline pipeline(windows_, [] { return CreateScreenCapturer(); }, &observer);
        ASSERT_TRUE(pipeline.StartOnSocket(fds[0], {}, {}));
        // Nobody reads this end, so the test closes it itself instead of handing it to a probe.
        close(fds[1]);
        ASSERT_TRUE(observer.WaitForFailure(&failure, &area));
        EXPECT_EQ(failure, StreamFailure::ConnectionLost);
    }
    {
        RecordingObserver observer;
        StreamPipeline pipeline(windows_, [] { return CreateScreenCapturer(); }, &observer);
        // A port nobody listens on.
        ASSERT_TRUE(pipeline.Start("127.0.0.1", 1, {}, {}));
        ASSERT_TRUE(observer.WaitForFailure(&failure, &area));
        EXPECT_EQ(failure, StreamFailure::ConnectFailed);
    }
}

TEST_F(CastingTest, AMinimisedWindowSendsNothingUntilItComesBack) {
    X11TestWindow window(10, 10, 200, 200, 0x808080, "Minimised");
    StartCasting({CaptureTarget::Kind::Window, window.Id()});
    ASSERT_TRUE(probe_->WaitForFrames(3, kWait));
    window.Minimize();
    ASSERT_TRUE(probe_->WaitUntilQuiet(300, kWait));
    const size_t minimised = probe_->FrameCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(probe_->FrameCount(), minimised);
    // A minimised window pauses the sending but does not end the stream, unlike a destroyed one.
    EXPECT_TRUE(pipeline_->IsRunning());
}

TEST_F(CastingTest, TheWindowListStartsWithTheTwoScreensAndPicturesTheDesktop) {
    X11TestWindow window(500, 400, 120, 90, 0x102030, "Listed window");
    const zr::test::TemporaryFolder temporary("castlist");
    const std::string folder = temporary.Path();
    auto capturer = CreateScreenCapturer();

    auto list = BuildCaptureWindowList(*windows_, capturer.get(), folder, 0);
    // The two screens come first, and the test's own window makes at least a third entry.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0].right, 1920);
    EXPECT_EQ(list[0].bottom, 1080);
    EXPECT_EQ(list[0].imagePath, folder + "/capture-desktop.ppm");
    std::ifstream picture(list[0].imagePath);
    std::string magic;
    // P6 opens a binary PPM, so this shows that a picture was really written at the listed path.
    picture >> magic;
    EXPECT_EQ(magic, "P6");
    EXPECT_TRUE(list[1].imagePath.empty()) << "no extended screen here";
    // The missing screen keeps its place as an entry of zero width, so windows still start at
    // index 2.
    EXPECT_EQ(list[1].right - list[1].left, 0);
    auto listed = std::find_if(list.begin() + 2, list.end(),
                               [&](const WindowCaptureinfo& w) { return w.hwnd == window.Id(); });
    ASSERT_NE(listed, list.end());
    EXPECT_EQ(listed->title, "Listed window");
    EXPECT_EQ(listed->left, 500);
    // Edges are screen positions, not sizes: 400 + 90 = 490.
    EXPECT_EQ(listed->bottom, 490);
    EXPECT_EQ(listed->processId, int32_t(getpid()));

    // The program's own windows are never offered.
    list = BuildCaptureWindowList(*windows_, nullptr, "", getpid());
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [&](const WindowCaptureinfo& w) { return w.hwnd == window.Id(); }),
              0);
}

}  // namespace
}  // namespace zr::media
