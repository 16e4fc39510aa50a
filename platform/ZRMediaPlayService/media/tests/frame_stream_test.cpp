/*
 * Checks the framing of encoded video on a byte stream from both ends: the header's bytes, the
 * reader that cuts a stream back into frames, and the sender that drops frames when its socket is
 * full. The reader tests build their streams in memory with Wire, while the sender tests run over
 * a real socket pair. In the longest of them the test plays the receiver, first leaving the socket
 * unread and then draining it into a VideoFrameReader, so the reader's result is also the proof
 * that the sender never cut a frame short.
 */
#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"
#include "platform/ZRMediaPlayService/media/VideoFrameSender.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace zr::media {
namespace {

// One frame as it travels: the header, which carries the payload's length, followed at once by the
// payload.
std::vector<uint8_t> Wire(const std::vector<uint8_t>& payload, int64_t pts, bool key) {
    std::vector<uint8_t> bytes(kVideoFrameHeaderSize);
    WriteVideoFrameHeader({uint32_t(payload.size()), pts, key}, bytes.data());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

// A frame for the sender tests, where the content does not matter; `fill` is there to recognise a
// frame again after the gap.
EncodedVideoFrame Frame(size_t size, bool key, uint8_t fill = 0x42) {
    EncodedVideoFrame f;
    f.bytes.assign(size, fill);
    f.keyFrame = key;
    return f;
}

TEST(VideoFrameHeader, WritesTheWireBytes) {
    uint8_t bytes[kVideoFrameHeaderSize];
    WriteVideoFrameHeader({0x00010203, 0x1122334455667788LL, true}, bytes);
    // Magic, length, time and flags make 17 bytes, with the numbers' highest byte first. Each byte
    // of the length and of the time differs from its neighbours, so a swapped order shows.
    const uint8_t expected[] = {'Q',  'D',  'V',  'F',  0x00, 0x01, 0x02, 0x03, 0x11,
                                0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof bytes),
              std::vector<uint8_t>(expected, expected + sizeof expected));
    VideoFrameHeader back;
    ASSERT_EQ(ReadVideoFrameHeader(bytes, sizeof bytes, &back), HeaderCheck::Ok);
    EXPECT_EQ(back.payloadLength, 0x00010203u);
    EXPECT_EQ(back.presentationTimeUs, 0x1122334455667788LL);
    EXPECT_TRUE(back.keyFrame);
}

TEST(VideoFrameHeader, RefusesBrokenHeaders) {
    struct Case {
        const char* name;
        size_t offset;
        uint8_t value;
        HeaderCheck expected;
    };
    // Each case starts from a valid header and spoils one field. 0x7f at offset 4 turns the length
    // 0x100 into 0x7f000100, about 2 GB; 0x81 keeps the key frame bit and adds one that has no
    // meaning.
    const Case cases[] = {
        {"wrong magic", 0, 'X', HeaderCheck::BadMagic},
        {"zero length", 7, 0, HeaderCheck::BadLength},  // length 0x100 -> 0x000 with byte 6 too
        {"absurd length", 4, 0x7f, HeaderCheck::BadLength},
        {"unknown flags", 16, 0x81, HeaderCheck::BadFlags},
    };
    for (const auto& c : cases) {
        uint8_t bytes[kVideoFrameHeaderSize];
        WriteVideoFrameHeader({0x100, 5, false}, bytes);
        if (c.offset == 7)
            bytes[6] = 0;
        bytes[c.offset] = c.value;
        VideoFrameHeader header;
        EXPECT_EQ(ReadVideoFrameHeader(bytes, sizeof bytes, &header), c.expected) << c.name;
    }
    // The three bytes agree with the magic so far, so the answer is to wait for more and not to
    // refuse.
    uint8_t partial[3] = {'Q', 'D', 'V'};
    VideoFrameHeader header;
    EXPECT_EQ(ReadVideoFrameHeader(partial, 3, &header), HeaderCheck::NeedMore);
}

TEST(VideoFrameReader, ReassemblesFramesWhateverTheReadBoundaries) {
    std::vector<uint8_t> stream;
    for (int i = 0; i < 5; ++i) {
        // Payloads of 100, 137, 174, 211 and 248 bytes, each with its own fill, so a frame cut at
        // the wrong place or given out twice cannot pass for another.
        auto one = Wire(std::vector<uint8_t>(100 + i * 37, uint8_t(i)), 1000 * i, i == 0);
        stream.insert(stream.end(), one.begin(), one.end());
    }
    // One byte at a time splits the headers at every place; 64 is less than the smallest frame's
    // 117 bytes, so each frame spans reads; the last size hands over all five frames in a single
    // Feed.
    for (size_t chunk : {size_t(1), size_t(7), size_t(64), stream.size()}) {
        VideoFrameReader reader;
        std::vector<EncodedVideoFrame> frames;
        for (size_t at = 0; at < stream.size(); at += chunk) {
            reader.Feed(&stream[at], std::min(chunk, stream.size() - at));
            EncodedVideoFrame f;
            while (reader.Next(&f))
                frames.push_back(f);
        }
        ASSERT_EQ(frames.size(), 5u) << "chunk " << chunk;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(frames[i].bytes, std::vector<uint8_t>(100 + i * 37, uint8_t(i)));
            EXPECT_EQ(frames[i].presentationTimeUs, 1000 * i);
            EXPECT_EQ(frames[i].keyFrame, i == 0);
        }
        EXPECT_EQ(reader.BadHeaders(), 0u);
    }
}

TEST(VideoFrameReader, SkipsGarbageAndAbsurdLengthsAndGoesOn) {
    // The trailing "QD" looks like the start of a magic and is followed by a real "QDVF", so the
    // search must begin again at the second Q.
    std::vector<uint8_t> stream = {'j', 'u', 'n', 'k', 'Q', 'D'};
    auto absurd = Wire({1, 2, 3}, 0, false);
    absurd[4] = 0xff;  // a length of gigabytes
    stream.insert(stream.end(), absurd.begin(), absurd.end());
    auto good = Wire({9, 8, 7}, 77, true);
    stream.insert(stream.end(), good.begin(), good.end());

    VideoFrameReader reader;
    reader.Feed(stream.data(), stream.size());
    EncodedVideoFrame f;
    ASSERT_TRUE(reader.Next(&f));
    EXPECT_EQ(f.bytes, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(f.presentationTimeUs, 77);
    EXPECT_FALSE(reader.Next(&f));
    EXPECT_GE(reader.BadHeaders(), 2u);
    // All but the good frame is skipped: 6 bytes of junk and the 20 of the absurd frame, 26 of 46.
    EXPECT_EQ(reader.SkippedBytes(), stream.size() - good.size());
}

// A connected pair whose far end the test reads (or leaves unread).
struct SocketPair {
    // Small buffers make the socket fill after a few frames. The reading end does not block, so
    // Drain stops when nothing is waiting instead of hanging the test.
    SocketPair() {
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        const int small = 64 * 1024;
        setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        fcntl(fds[1], F_SETFL, O_NONBLOCK);
    }
    ~SocketPair() {
        if (fds[1] >= 0)
            close(fds[1]);
    }
    // Reads everything that is waiting into `reader`.
    void Drain(VideoFrameReader& reader) {
        uint8_t chunk[65536];
        ssize_t n;
        while ((n = read(fds[1], chunk, sizeof chunk)) > 0)
            reader.Feed(chunk, size_t(n));
    }
    int fds[2] = {-1, -1};
};

TEST(VideoFrameSender, DropsUpToTheNextKeyFrameWhileTheReceiverDoesNotRead) {
    SocketPair pair;
    VideoFrameSender sender(pair.fds[0]);
    ASSERT_EQ(sender.Send(Frame(1000, true)), SendResult::Sent);

    // The receiver stops reading: the socket fills, then frames are dropped
    // and at most one frame's tail is held.
    int dropped = 0;
    // 400 frames of 20000 bytes are 8 MB, far more than the buffers hold, so the great majority
    // must be dropped.
    for (int i = 0; i < 400; ++i) {
        const SendResult r = sender.Send(Frame(20000, false));
        dropped += r != SendResult::Sent;
        EXPECT_LE(sender.PendingBytes(), 20000u + kVideoFrameHeaderSize);
    }
    EXPECT_GT(dropped, 300);
    EXPECT_TRUE(sender.HasPending());

    // Reading again: delta frames are refused until a key frame comes.
    VideoFrameReader reader;
    std::vector<EncodedVideoFrame> received;
    EncodedVideoFrame f;
    SendResult r = SendResult::Dropped;
    // Each turn makes room by draining and then offers a small delta frame. The sender must first
    // get rid of the tail it holds, so several turns may pass before it asks for a key frame; the
    // limit of 50 keeps a failure from looping forever.
    for (int i = 0; i < 50 && r != SendResult::NeedKeyFrame; ++i) {
        pair.Drain(reader);
        while (reader.Next(&f))
            received.push_back(f);
        r = sender.Send(Frame(100, false));
    }
    ASSERT_EQ(r, SendResult::NeedKeyFrame);
    // Asking once does not end the gap: a second delta frame is refused too, since it would refer
    // to pictures the receiver never got.
    EXPECT_EQ(sender.Send(Frame(100, false)), SendResult::NeedKeyFrame);
    EXPECT_EQ(sender.Send(Frame(500, true, 0x55)), SendResult::Sent);
    EXPECT_EQ(sender.Send(Frame(100, false, 0x66)), SendResult::Sent);
    // A held tail moves on only when the reader has made room, so draining and flushing take
    // turns.
    for (int i = 0; i < 20 && sender.HasPending(); ++i) {
        pair.Drain(reader);
        sender.Flush();
    }
    pair.Drain(reader);
    while (reader.Next(&f))
        received.push_back(f);

    // Everything that arrived is whole frames; after the gap, a key frame.
    EXPECT_EQ(reader.BadHeaders(), 0u);
    ASSERT_GE(received.size(), 3u);
    EXPECT_TRUE(received.front().keyFrame);
    const auto& last = received[received.size() - 1];
    const auto& beforeLast = received[received.size() - 2];
    EXPECT_TRUE(beforeLast.keyFrame);
    EXPECT_EQ(beforeLast.bytes, std::vector<uint8_t>(500, 0x55));
    EXPECT_EQ(last.bytes, std::vector<uint8_t>(100, 0x66));
}

TEST(VideoFrameSender, ReportsAClosedConnection) {
    SocketPair pair;
    VideoFrameSender sender(pair.fds[0]);
    close(pair.fds[1]);
    // Keeps the destructor from closing the same number again, which could by then belong to
    // another descriptor.
    pair.fds[1] = -1;
    EXPECT_EQ(sender.Send(Frame(100, true)), SendResult::Broken);
    // The broken state lasts: a later key frame does not revive the connection.
    EXPECT_EQ(sender.Send(Frame(100, true)), SendResult::Broken);
}

}  // namespace
}  // namespace zr::media
