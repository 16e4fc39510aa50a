// The casting benchmark's own measuring parts: the picture stamp must come
// back through the encoder at its quality floor and a spoilt stamp must be
// refused, and ffmpeg's FLV must come apart into whole access units.
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/benchmarks/FlvVideoReader.h"
#include "platform/ZRMediaPlayService/media/benchmarks/PictureStamp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zr::media::bench {
namespace {

// A 640x360 picture of moving stripes with `value` stamped at the top left.
void DrawPicture(I420Frame* picture, int step, uint32_t value) {
    ASSERT_TRUE(picture->Allocate(640, 360));
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            picture->Plane(0)[y * picture->Pitch(0) + x] = uint8_t(((x + step * 7) / 20) % 2 ? 200 : 40);
    for (int p = 1; p < 3; ++p)
        for (int y = 0; y < 180; ++y)
            std::memset(picture->Plane(p) + y * picture->Pitch(p), 100 + 50 * p, 320);
    for (int row = 0; row < kStampRows; ++row)
        for (int column = 0; column < kStampColumns / 2; ++column)
            for (int half = 0; half < 2; ++half) {
                // The picture is half the screen's width: blocks of 16.
                const int c = column * 2 + half;
                const uint8_t luma = StampBit(value, row, c) ? 235 : 16;
                for (int y = row * 16; y < row * 16 + 16; ++y)
                    std::memset(picture->Plane(0) + y * picture->Pitch(0) + c * 16, luma, 16);
            }
}

TEST(PictureStampTest, AStampComesBackThroughTheEncoderAndASpoiltOneIsRefused) {
    H264Encoder encoder;
    EncoderSettings settings{640, 360, 1000, 60, 1};
    ASSERT_TRUE(encoder.Open(settings));
    std::vector<uint32_t> read;
    I420Frame seen;
    H264Decoder decoder([&](int w, int h, uint8_t** planes, int* pitches, int64_t) {
        uint32_t value = 0;
        // Drawn for a screen twice as wide as the picture.
        if (ReadStamp(planes[0], pitches[0], w, h, 2 * w, &value))
            read.push_back(value);
    });
    const uint32_t values[] = {0u, 0xffffffffu, 0x80000001u, 0x12345678u, 0xdeadbeefu, 0x0f0f0f0fu};
    I420Frame picture;
    int step = 0;
    for (uint32_t value : values) {
        DrawPicture(&picture, step++, value);
        EncodedVideoFrame frame;
        ASSERT_TRUE(encoder.Encode(picture, step * 16666, &frame));
        decoder.Decode(frame.bytes.data(), frame.bytes.size(), 0);
    }
    EXPECT_EQ(read, std::vector<uint32_t>(std::begin(values), std::end(values)));

    // One block of the complement row turned (white there, as bit 5 of the
    // value is 0): the halves disagree.
    DrawPicture(&picture, 0, 0x12345678u);
    for (int y = 16; y < 32; ++y)
        std::memset(picture.Plane(0) + y * picture.Pitch(0) + 5 * 16, 16, 16);
    uint32_t value = 0;
    EXPECT_FALSE(ReadStamp(picture.Plane(0), picture.Pitch(0), 640, 360, 1280, &value));
    // No stamp at all, and a picture too small to hold one.
    std::vector<uint8_t> grey(640 * 360, 128);
    EXPECT_FALSE(ReadStamp(grey.data(), 640, 640, 360, 640, &value));
    EXPECT_FALSE(ReadStamp(grey.data(), 640, 640, 360, 4000, &value));
    // Ages across the 32-bit wrap.
    EXPECT_EQ(StampAgeUs(0xfffffff0u, (int64_t(1) << 32) + 0x10), 0x20);
}

void Put(std::vector<uint8_t>* out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out->push_back(uint8_t(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>* out, uint8_t type, const std::vector<uint8_t>& data) {
    out->push_back(type);
    Put(out, uint32_t(data.size()), 3);
    Put(out, 0, 7);  // time stamp, its extension, the stream id
    out->insert(out->end(), data.begin(), data.end());
    Put(out, uint32_t(data.size() + 11), 4);
}

TEST(FlvVideoReaderTest, TagsComeOutAsWholeAnnexBUnitsHoweverTheBytesArrive) {
    std::vector<uint8_t> stream = {'F', 'L', 'V', 1, 1, 0, 0, 0, 9, 0, 0, 0, 0};
    PutTag(&stream, 18, {2, 0, 10, 'o', 'n', 'M', 'e', 't', 'a', 'D', 'a', 't', 'a'});
    // The header: one sequence and one picture parameter set.
    PutTag(&stream, 9, {0x17, 0, 0, 0, 0, 1, 0x42, 0, 0x1e, 0xff, 0xe1, 0, 2, 0x67, 0x42, 1, 0, 1, 0x68});
    // A key frame of two units, then a frame of one.
    PutTag(&stream, 9, {0x17, 1, 0, 0, 0, 0, 0, 0, 2, 0x06, 0x05, 0, 0, 0, 3, 0x65, 0x88, 0x84});
    PutTag(&stream, 9, {0x27, 1, 0, 0, 0, 0, 0, 0, 2, 0x41, 0x9a});
    const std::vector<std::vector<uint8_t>> expected = {
        {0, 0, 0, 1, 0x67, 0x42, 0, 0, 0, 1, 0x68},
        {0, 0, 0, 1, 0x06, 0x05, 0, 0, 0, 1, 0x65, 0x88, 0x84},
        {0, 0, 0, 1, 0x41, 0x9a}};
    for (size_t piece : {size_t(1), size_t(7), stream.size()}) {
        FlvVideoReader reader;
        std::vector<std::vector<uint8_t>> units;
        std::vector<bool> keys;
        std::vector<uint8_t> unit;
        bool key = false;
        for (size_t at = 0; at < stream.size(); at += piece) {
            reader.Feed(stream.data() + at, std::min(piece, stream.size() - at));
            while (reader.Next(&unit, &key)) {
                units.push_back(unit);
                keys.push_back(key);
            }
        }
        EXPECT_FALSE(reader.Broken());
        EXPECT_EQ(units, expected) << "in pieces of " << piece;
        EXPECT_EQ(keys, (std::vector<bool>{true, true, false}));
    }

    // A unit longer than its tag, and a stream that is not FLV at all.
    std::vector<uint8_t> lying = {'F', 'L', 'V', 1, 1, 0, 0, 0, 9, 0, 0, 0, 0};
    PutTag(&lying, 9, {0x27, 1, 0, 0, 0, 0, 0, 0, 9, 0x41});
    const std::vector<uint8_t> notFlv(64, 0x47);
    const std::vector<uint8_t>* refused[] = {&lying, &notFlv};
    for (const std::vector<uint8_t>* bytes : refused) {
        FlvVideoReader reader;
        std::vector<uint8_t> unit;
        bool key = false;
        reader.Feed(bytes->data(), bytes->size());
        EXPECT_FALSE(reader.Next(&unit, &key));
        EXPECT_TRUE(reader.Broken());
    }
}

}  // namespace
}  // namespace zr::media::bench
