/*
 * Tests the receiving side of a video stream by comparing its pictures with those of a second
 * decoder fed the same frames. EncodeColours makes real H.264, a VideoFrameSender or a plain write
 * puts it on a socket pair, and the ReverseStreamReceiver reports to a Recorder, which keeps
 * checksums in place of pictures. The reports arrive while the test's own thread waits, so both
 * sides meet at the Recorder's mutex and condition variable. The second test covers what is
 * reported when there is no video: silence, a stop and a failed connect.
 */
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/ReverseStreamReceiver.h"
#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"
#include "platform/ZRMediaPlayService/media/VideoFrameSender.h"
#include "platform/ZRMediaPlayService/media/tests/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace zr::media {
namespace {

using testing::Rgb;
using testing::SolidBgra;
using testing::PlaneChecksum;

// Declared before the receiver in each test, and so destroyed after it, because the receiver
// reports through a plain pointer.
class Recorder : public ReverseStreamObserver {
public:
    void OnReverseFrame(int width, int height, uint8_t** planes, int* pitches) override {
        std::lock_guard<std::mutex> lock(mutex);
        sizes.emplace_back(width, height);
        // The checksum is taken during the call, so the planes need not outlive it.
        checksums.push_back(PlaneChecksum(width, height, planes, pitches));
        changed.notify_all();
    }
    void OnReverseTimeout() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++timeouts;
        changed.notify_all();
    }
    void OnReverseClosed(bool connectFailed) override {
        std::lock_guard<std::mutex> lock(mutex);
        closed = true;
        closedOnConnect = connectFailed;
        changed.notify_all();
    }
    // Waits up to ten seconds and returns what `test` said last. `test` runs with the mutex held,
    // so it reads the fields directly and must not lock again.
    template <typename Test>
    bool WaitFor(Test test) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), test);
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<int, int>> sizes;
    std::vector<uint64_t> checksums;
    int timeouts = 0;
    bool closed = false;
    bool closedOnConnect = false;
};

// One encoded frame for each colour, in order, from a single encoder, so later frames may build on
// earlier ones and have to be decoded in sequence. The times start at 33333 and grow by that step,
// a thirtieth of a second in microseconds.
std::vector<EncodedVideoFrame> EncodeColours(int w, int h, const std::vector<Rgb>& colours) {
    H264Encoder encoder;
    EXPECT_TRUE(encoder.Open({w, h, 2000, 30, 1}));
    FrameConverter converter;
    std::vector<EncodedVideoFrame> frames;
    int64_t pts = 0;
    for (const Rgb& c : colours) {
        SolidBgra picture(w, h, c);
        I420Frame i420;
        converter.Convert(picture.view, w, h, &i420);
        frames.emplace_back();
        EXPECT_TRUE(encoder.Encode(i420, pts += 33333, &frames.back()));
    }
    return frames;
}

TEST(ReverseStreamReceiver, DecodesTheStreamSkippingWhatIsBroken) {
    const auto frames = EncodeColours(256, 144, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}});
    // What an independent decoder makes of the same frames.
    std::vector<uint64_t> expected;
    H264Decoder reference([&](int w, int h, uint8_t** planes, int* pitches, int64_t) {
        expected.push_back(PlaneChecksum(w, h, planes, pitches));
    });
    for (const auto& f : frames)
        reference.Decode(f.bytes.data(), f.bytes.size(), 0);
    // One picture for each frame; without this check, a decoder that gave none would leave nothing
    // to compare with.
    ASSERT_EQ(expected.size(), 4u);

    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    Recorder recorder;
    ReverseStreamReceiver receiver(&recorder, 10000);
    ASSERT_TRUE(receiver.StartOnSocket(fds[1]));

    VideoFrameSender sender(fds[0]);
    ASSERT_EQ(sender.Send(frames[0]), SendResult::Sent);
    // A header with a wrong magic and an absurd length, then garbage.
    uint8_t bad[kVideoFrameHeaderSize];
    WriteVideoFrameHeader({100, 0, false}, bad);
    bad[0] = 'X';
    bad[4] = 0xff;
    // These bytes go round the sender on the same descriptor. They stand between whole frames only
    // because the sender holds no unsent tail at this point.
    ASSERT_EQ(write(fds[0], bad, sizeof bad), ssize_t(sizeof bad));
    ASSERT_EQ(write(fds[0], "garbage!", 8), 8);
    // Video that is not H.264 in a well-formed frame.
    EncodedVideoFrame corrupt;
    // The header is valid here, so the reader passes the payload on and it is the decoder that has
    // to refuse it and carry on.
    corrupt.bytes.assign(3000, 0x7e);
    ASSERT_EQ(sender.Send(corrupt), SendResult::Sent);
    for (size_t i = 1; i < frames.size(); ++i)
        ASSERT_EQ(sender.Send(frames[i]), SendResult::Sent);

    ASSERT_TRUE(recorder.WaitFor([&] { return recorder.checksums.size() >= 4; }));
    // Equal lists show that the broken parts added no picture and left no trace in the later ones.
    EXPECT_EQ(recorder.checksums, expected);
    EXPECT_EQ(recorder.sizes.front(), std::make_pair(256, 144));
    EXPECT_EQ(receiver.FramesDecoded(), 4u);

    sender.Shutdown();
    ASSERT_TRUE(recorder.WaitFor([&] { return recorder.closed; }));
    EXPECT_FALSE(recorder.closedOnConnect);
}

TEST(ReverseStreamReceiver, ReportsSilenceOnceAndAFailedConnect) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    {
        Recorder recorder;
        ReverseStreamReceiver receiver(&recorder, 150);
        ASSERT_TRUE(receiver.StartOnSocket(fds[1]));
        ASSERT_TRUE(recorder.WaitFor([&] { return recorder.timeouts >= 1; }));
        // Long enough for two more periods of 150 ms, so a report repeated in each period would be
        // counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_EQ(recorder.timeouts, 1);
        receiver.Stop();
        receiver.Join();
        EXPECT_FALSE(recorder.closed) << "a stop is not reported as a close";
    }
    close(fds[0]);
    {
        Recorder recorder;
        ReverseStreamReceiver receiver(&recorder);
        // Start succeeds although nothing is expected to listen on port 1: the connection's
        // failure is reported later, as a close with connectFailed set.
        ASSERT_TRUE(receiver.Start("127.0.0.1", 1));
        ASSERT_TRUE(recorder.WaitFor([&] { return recorder.closed; }));
        EXPECT_TRUE(recorder.closedOnConnect);
    }
}

}  // namespace
}  // namespace zr::media
