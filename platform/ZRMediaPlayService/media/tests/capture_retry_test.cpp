// The pipeline with a capturer that needs no X server: a passing capture
// failure skips pictures and the stream goes on, a lasting one (or a long
// run of passing ones) ends it as one that cannot capture; an encoder
// slower than the frame rate gets pictures grabbed for it, none wasted.
#include "platform/ZRMediaPlayService/media/FakeScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"
#include "platform/os/windowsystem/RecordingWindowSystem.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <condition_variable>
#include <mutex>

namespace zr::media {
namespace {

using testing::VideoStreamProbe;

constexpr int kWait = 10000;

class FailureObserver : public StreamPipelineObserver {
public:
    void OnStreamStarted(int, int) override {}
    void OnStreamFailed(StreamFailure failure, AreaResult) override {
        std::lock_guard<std::mutex> lock(mutex_);
        failure_ = failure;
        failed_ = true;
        changed_.notify_all();
    }
    bool WaitForFailure(StreamFailure* failure, int ms) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return failed_; }))
            return false;
        *failure = failure_;
        return true;
    }
    bool Failed() {
        std::lock_guard<std::mutex> lock(mutex_);
        return failed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool failed_ = false;
    StreamFailure failure_{};
};

// The pipeline destroys its capturer on its own thread when the stream
// ends; the test reads the fake afterwards, so the pipeline gets a handle
// and the test keeps the fake.
class BorrowedCapturer : public ScreenCapturer {
public:
    explicit BorrowedCapturer(std::shared_ptr<FakeScreenCapturer> fake) : fake_(std::move(fake)) {}
    CaptureResult CaptureArea(const zr::os::WindowRect& area, BgraImage* image) override {
        return fake_->CaptureArea(area, image);
    }
    CaptureResult CaptureWindow(zr::os::WindowId window, const zr::os::WindowRect& frame,
                                BgraImage* image) override {
        return fake_->CaptureWindow(window, frame, image);
    }
    bool ReadsWindowContents() const override { return fake_->ReadsWindowContents(); }

private:
    std::shared_ptr<FakeScreenCapturer> fake_;
};

struct Casting {
    explicit Casting(std::vector<CaptureResult> script, int frameRate = 60, int width = 320,
                     int height = 240) {
        auto windows = std::make_shared<zr::os::RecordingWindowSystem>();
        windows->SetMonitors({{{0, 0, width, height}, true}});
        fake->Script(std::move(script));
        std::unique_ptr<ScreenCapturer> capturer = std::make_unique<BorrowedCapturer>(fake);
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        probe = std::make_unique<VideoStreamProbe>(fds[1]);
        auto handed = std::make_shared<std::unique_ptr<ScreenCapturer>>(std::move(capturer));
        pipeline = std::make_unique<StreamPipeline>(
            windows, [handed] { return std::move(*handed); }, &observer);
        StreamSettings settings;
        settings.frameRate = frameRate;
        EXPECT_TRUE(pipeline->StartOnSocket(fds[0], {CaptureTarget::Kind::Desktop, 0}, settings));
    }
    ~Casting() {
        pipeline.reset();
        probe.reset();
    }
    FailureObserver observer;
    std::shared_ptr<FakeScreenCapturer> fake = std::make_shared<FakeScreenCapturer>();
    std::unique_ptr<VideoStreamProbe> probe;
    std::unique_ptr<StreamPipeline> pipeline;
};

TEST(CaptureRetryTest, PassingFailuresSkipPicturesAndTheStreamGoesOn) {
    Casting c(std::vector<CaptureResult>(10, CaptureResult::Retry));
    ASSERT_TRUE(c.probe->WaitForFrames(5, kWait));
    EXPECT_FALSE(c.observer.Failed());
    EXPECT_EQ(c.pipeline->Statistics().capturesRetried, 10u);
    EXPECT_EQ(c.probe->Frames().front().width, 320);
    // A passing failure in the middle of the stream, too.
    c.fake->Script({CaptureResult::Retry, CaptureResult::Retry});
    const size_t before = c.probe->FrameCount();
    ASSERT_TRUE(c.probe->WaitForFrames(before + 5, kWait));
    EXPECT_FALSE(c.observer.Failed());
    EXPECT_EQ(c.pipeline->Statistics().capturesRetried, 12u);
}

TEST(CaptureRetryTest, ALastingFailureOrALongRunOfPassingOnesEndsTheStream) {
    for (auto script : {std::vector<CaptureResult>{CaptureResult::Failed},
                        std::vector<CaptureResult>(200, CaptureResult::Retry)}) {
        Casting c(script);
        StreamFailure failure{};
        ASSERT_TRUE(c.observer.WaitForFailure(&failure, kWait));
        EXPECT_EQ(failure, StreamFailure::CaptureFailed);
        EXPECT_EQ(c.probe->FrameCount(), 0u);
        EXPECT_LT(c.fake->Grabs(), 100) << "bounded: the stream gives up";
    }
}

// A frame every millisecond is far more than the encoder does at 1080p:
// the next picture is grabbed for when the encoder comes free, so every
// picture grabbed is encoded (one may be on its way), none grabbed only to
// be replaced by a newer one while it waits.
TEST(CaptureRetryTest, AnEncoderSlowerThanTheFrameRateGetsEveryPictureGrabbed) {
    Casting c({}, 1000, 1920, 1080);
    ASSERT_TRUE(c.probe->WaitForFrames(30, kWait));
    c.pipeline->Stop();
    c.pipeline->Join();
    const StreamStatistics statistics = c.pipeline->Statistics();
    EXPECT_FALSE(c.observer.Failed());
    EXPECT_GE(statistics.framesEncoded, 30u);
    EXPECT_LE(uint64_t(c.fake->Grabs()), statistics.framesEncoded + 1);
}

}  // namespace
}  // namespace zr::media
