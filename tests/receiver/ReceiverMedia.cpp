/*
 * Serves the media side of a test receiver: it probes the pictures a client casts, streams a
 * synthetic screen back as H.264, and sends touches over a third connection. Each Serve method
 * blocks on the thread that calls it until it is told to stop or its connection ends. Tests on
 * other threads read the results through the getters and waits, with one mutex guarding the shared
 * state and a condition variable announcing a new probe or touch connection.
 */
#include "tests/receiver/ReceiverMedia.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"
#include "platform/ZRMediaPlayService/media/VideoFrameSender.h"
#include "shared/DataBuffer.h"
#include "shared/messages/ControlMessages.h"
#include "shared/messages/MessageNumbers.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace zr::media;
using zr::media::testing::PlaneChecksum;
using zr::media::testing::Rgb;
using zr::media::testing::SolidBgra;

const Rgb kReverseColours[] = {{230, 30, 30}, {30, 200, 60}, {40, 60, 220}, {240, 240, 240}};

// Frame `index` of the synthetic screen: the colour of its ten frames and
// a block of the next colour, one 120th of the width further each frame,
// in the top band.
void PaintReverseFrame(int index, SolidBgra* picture) {
    const int width = picture->view.width;
    const int height = picture->view.height;
    // Frame 25 has 25 / 10 = 2, so the background is the third colour and the block the fourth;
    // after frame 39 the cycle starts over.
    const Rgb back = kReverseColours[(index / 10) % 4];
    const Rgb block = kReverseColours[(index / 10 + 1) % 4];
    const int blockWidth = std::max(2, width / 8);
    const int blockTop = height / 16;
    const int blockBottom = blockTop + std::max(2, height / 8);
    // On a screen 1920 wide the block is 240 wide and moves 16 pixels a frame. It wraps at 1920 -
    // 240 = 1680, so frame 105 is back at the left edge.
    const int blockLeft = (index * std::max(1, width / 120)) % std::max(1, width - blockWidth);
    uint8_t* row = picture->pixels.data();
    // Rows are stepped by the stride, which may be larger than width * 4.
    for (int y = 0; y < height; ++y, row += picture->view.stride) {
        const bool band = y >= blockTop && y < blockBottom;
        for (int x = 0; x < width; ++x) {
            const Rgb& c = band && x >= blockLeft && x < blockLeft + blockWidth ? block : back;
            // The bytes lie in the order blue, green, red; the fourth is left as it was.
            row[4 * x] = uint8_t(c.b);
            row[4 * x + 1] = uint8_t(c.g);
            row[4 * x + 2] = uint8_t(c.r);
        }
    }
}

// Waits until the peer closes `connection` or `stopping` says so.
void HoldUntilClosed(int connection, const ReceiverMedia::Stopping& stopping) {
    while (!stopping()) {
        pollfd p{connection, POLLIN | POLLRDHUP, 0};
        if (poll(&p, 1, 100) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return;
    }
}

}  // namespace

void ReceiverMedia::ServePictures(int connection, const Stopping& stopping) {
    // A receiver's buffer is modest; a large one would hide a slow reader.
    const int buffer = 256 * 1024;
    setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    // The probe reads on its own thread from a descriptor of its own.
    testing::VideoStreamProbe::PictureHook hook;
    {
        // The hook is copied under the lock, so one set later applies from the next connection on.
        std::lock_guard<std::mutex> lock(mutex_);
        hook = pictureHook_;
    }
    auto probe = std::make_shared<testing::VideoStreamProbe>(dup(connection), std::move(hook));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces the probe of an earlier connection; a test that still holds the old one keeps
        // it alive through its shared pointer.
        pictures_ = probe;
        changed_.notify_all();
    }
    while (!stopping() && !probe->Closed())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void ReceiverMedia::SetPictureHook(testing::VideoStreamProbe::PictureHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    pictureHook_ = std::move(hook);
}

std::shared_ptr<testing::VideoStreamProbe> ReceiverMedia::Pictures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pictures_;
}

// Returns null when the time runs out, and returns at once if a probe is already there, even one
// from an earlier connection.
std::shared_ptr<testing::VideoStreamProbe> ReceiverMedia::WaitForPictures(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return pictures_ != nullptr; });
    return pictures_;
}

void ReceiverMedia::ServeReverseScreen(int connection, int width, int height, int framesPerSecond,
                                       bool corrupt, const Stopping& stopping) {
    // I420 stores colour at half the width and height, so both sizes are made even: 1281 becomes
    // 1280.
    width &= ~1;
    height &= ~1;
    framesPerSecond = std::clamp(framesPerSecond, 1, 240);
    H264Encoder encoder;
    if (!encoder.Open({width, height, 4000, framesPerSecond, 2}))
        return;
    FrameConverter converter(2);
    // Filled by the decoder's callback and used only on this thread, so it needs no lock until its
    // contents are copied to the shared list.
    std::vector<uint64_t> decoded;
    H264Decoder reference([&](int w, int h, uint8_t** planes, int* pitches, int64_t) {
        decoded.push_back(PlaneChecksum(w, h, planes, pitches));
    });
    VideoFrameSender sender(dup(connection));
    I420Frame picture;
    EncodedVideoFrame frame;
    const auto interval = std::chrono::microseconds(1000000 / framesPerSecond);
    SolidBgra screen(width, height, kReverseColours[0]);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; !stopping(); ++i) {
        std::this_thread::sleep_until(next);
        // The schedule advances by a fixed step and not from the present time, so painting and
        // encoding do not stretch the frame rate. At 30 frames a second the step is 33333
        // microseconds.
        next += interval;
        PaintReverseFrame(i, &screen);
        if (!converter.Convert(screen.view, width, height, &picture) ||
            !encoder.Encode(picture, int64_t(i) * interval.count(), &frame))
            return;
        // Strikes at frames 7, 22, 37 and so on, each time just before the good frame is sent.
        if (corrupt && i % 15 == 7) {
            // A header of a wrong magic and absurd length, then a
            // well-framed frame whose bytes are not H.264.
            uint8_t bad[kVideoFrameHeaderSize];
            WriteVideoFrameHeader({0x7fffffff, 0, false}, bad);
            bad[0] = 'Z';
            send(sender.Descriptor(), bad, sizeof bad, MSG_NOSIGNAL);
            EncodedVideoFrame junk;
            junk.bytes.assign(2000, uint8_t(0x5a));
            sender.Send(junk);
        }
        const SendResult sent = sender.Send(frame);
        if (sent == SendResult::Broken)
            return;
        // The next encoded frame must then stand on its own, since the peer did not get this one.
        if (sent == SendResult::NeedKeyFrame)
            encoder.RequestKeyFrame();
        // Only frames that went out reach the reference decoder, so it sees the same sequence of
        // good frames as the peer, and the checksums are those the peer's pictures should have.
        if (sent != SendResult::Sent)
            continue;
        decoded.clear();
        reference.Decode(frame.bytes.data(), frame.bytes.size(), 0);
        std::lock_guard<std::mutex> lock(mutex_);
        reverseChecksums_.insert(reverseChecksums_.end(), decoded.begin(), decoded.end());
    }
}

std::vector<uint64_t> ReceiverMedia::ReverseChecksums() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reverseChecksums_;
}

void ReceiverMedia::ServeTouchBack(int connection, const Stopping& stopping) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        touchConnection_ = connection;
        changed_.notify_all();
    }
    HoldUntilClosed(connection, stopping);
    // Withdrawn under the lock that SendTouch holds while it sends, so no touch is written to this
    // descriptor once the method has returned.
    std::lock_guard<std::mutex> lock(mutex_);
    touchConnection_ = -1;
}

bool ReceiverMedia::WaitForTouchBack(int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return touchConnection_ >= 0; });
}

bool ReceiverMedia::SendTouch(int action, int x, int y) {
    auto touch = std::make_shared<SDK_Control::TouchMessage>();
    touch->cmdType = MessageNumbers::Control::kType;
    touch->cmdNum = MessageNumbers::Control::kTouch;
    touch->Action = int8_t(action);
    touch->TouchX = x;
    touch->TouchY = y;
    std::shared_ptr<DataBuffer> bytes = YFProtocol::Serialize(touch, true);
    std::lock_guard<std::mutex> lock(mutex_);
    // True only if the whole message was taken. MSG_NOSIGNAL turns a closed peer into a failed
    // send, where SIGPIPE would end the test program.
    return bytes && touchConnection_ >= 0 &&
           send(touchConnection_, bytes->data, size_t(bytes->size), MSG_NOSIGNAL) == ssize_t(bytes->size);
}
