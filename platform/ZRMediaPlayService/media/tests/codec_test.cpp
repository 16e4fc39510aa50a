/*
 * Runs pictures through the converter, the H.264 encoder and the decoder in one process, without a
 * socket or a display. The fixture turns a BGRA picture into I420, encodes it with growing
 * timestamps and, where a test decodes, has the decoder's callback note what came out. On that
 * rest the checks of size and colour, key frames, refused settings, the effect of bit rate and
 * qpMin on frame sizes, and recovery after corrupt input. The last test is apart from this and
 * checks how output sizes are worked out from source sizes.
 */
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/OutputSize.h"
#include "platform/ZRMediaPlayService/media/tests/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace zr::media {
namespace {

using testing::MeanColour;
using testing::Near;
using testing::Rgb;
using testing::SolidBgra;

// Describes the latest decoded picture, while frames counts them all since the last reset.
struct Decoded {
    int frames = 0;
    int width = 0, height = 0;
    Rgb centre;
};

class CodecTest : public ::testing::Test {
protected:
    // The callback writes to decoded_ through this. decoded_ is declared before decoder_, so it
    // exists before the decoder and outlives it.
    CodecTest()
        : decoder_([this](int w, int h, uint8_t** planes, int* pitches, int64_t) {
              ++decoded_.frames;
              decoded_.width = w;
              decoded_.height = h;
              // The mean is taken over the middle half of each side, away from the edges: for
              // 320x240 that is x 80 to 240 and y 60 to 180.
              decoded_.centre = MeanColour(planes, pitches, w / 4, h / 4, 3 * w / 4, 3 * h / 4);
          }) {}

    EncodedVideoFrame EncodeSolid(H264Encoder& encoder, int w, int h, Rgb colour) {
        SolidBgra picture(w, h, colour);
        I420Frame i420;
        EXPECT_TRUE(converter_.Convert(picture.view, w, h, &i420));
        EncodedVideoFrame out;
        // pts_ belongs to the fixture, so timestamps keep growing through a whole test, even when
        // the encoder is reopened.
        EXPECT_TRUE(encoder.Encode(i420, pts_ += 16666, &out));
        return out;
    }

    FrameConverter converter_;
    Decoded decoded_;
    H264Decoder decoder_;
    int64_t pts_ = 0;
};

TEST_F(CodecTest, EncodesAndDecodesTheRightSizeAndColour) {
    H264Encoder encoder;
    ASSERT_TRUE(encoder.Open({320, 240, 2000, 30, 2}));
    const Rgb colour{200, 40, 90};
    for (int i = 0; i < 10; ++i) {
        EncodedVideoFrame f = EncodeSolid(encoder, 320, 240, colour);
        EXPECT_EQ(f.keyFrame, i == 0) << i;
        ASSERT_FALSE(f.bytes.empty());
        // Annex-B: every access unit starts with a start code.
        EXPECT_EQ(f.bytes[0], 0);
        EXPECT_EQ(f.bytes[1], 0);
        // One picture comes out for each frame put in, so neither side holds frames back for
        // reordering.
        EXPECT_EQ(decoder_.Decode(f.bytes.data(), f.bytes.size(), f.presentationTimeUs), 1);
    }
    EXPECT_EQ(decoded_.frames, 10);
    EXPECT_EQ(decoded_.width, 320);
    EXPECT_EQ(decoded_.height, 240);
    EXPECT_TRUE(Near(decoded_.centre, colour, 10))
        << decoded_.centre.r << "," << decoded_.centre.g << "," << decoded_.centre.b;
}

TEST_F(CodecTest, KeyFrameOnRequestAndWhenReopened) {
    H264Encoder encoder;
    ASSERT_TRUE(encoder.Open({160, 120, 1000, 30, 1}));
    EXPECT_TRUE(EncodeSolid(encoder, 160, 120, {10, 20, 30}).keyFrame);
    EXPECT_FALSE(EncodeSolid(encoder, 160, 120, {10, 20, 30}).keyFrame);
    encoder.RequestKeyFrame();
    EXPECT_TRUE(EncodeSolid(encoder, 160, 120, {10, 20, 30}).keyFrame);
    // A request counts for one frame; the next one is an ordinary frame again.
    EXPECT_FALSE(EncodeSolid(encoder, 160, 120, {10, 20, 30}).keyFrame);
    ASSERT_TRUE(encoder.Open({320, 180, 1000, 30, 1}));
    EXPECT_TRUE(EncodeSolid(encoder, 320, 180, {10, 20, 30}).keyFrame);
}

TEST_F(CodecTest, RefusesUnusableSettingsAndWrongSizedPictures) {
    H264Encoder encoder;
    // I420 halves the colour planes in both directions, so an odd width such as 321 does not
    // divide evenly.
    EXPECT_FALSE(encoder.Open({321, 240, 1000, 30, 1}));
    EXPECT_FALSE(encoder.Open({320, 240, 0, 30, 1}));
    ASSERT_TRUE(encoder.Open({320, 240, 1000, 30, 1}));
    SolidBgra picture(160, 120, {1, 2, 3});
    I420Frame small;
    ASSERT_TRUE(converter_.Convert(picture.view, 160, 120, &small));
    EncodedVideoFrame out;
    // The encoder is open for 320x240, so a 160x120 picture must be refused and not read past its
    // end.
    EXPECT_FALSE(encoder.Encode(small, 1, &out));
}

TEST_F(CodecTest, ALowerBitRateMakesSmallerFrames) {
    // Noise, so that the rate control has something to cut.
    std::mt19937 random(7);
    SolidBgra picture(640, 360, {0, 0, 0});
    auto encodeNoise = [&](int kbps) {
        H264Encoder encoder;
        EXPECT_TRUE(encoder.Open({640, 360, kbps, 30, 2}));
        size_t total = 0;
        I420Frame i420;
        for (int i = 0; i < 30; ++i) {
            for (auto& p : picture.pixels)
                p = uint8_t(random());
            converter_.Convert(picture.view, 640, 360, &i420);
            EncodedVideoFrame out;
            EXPECT_TRUE(encoder.Encode(i420, pts_ += 33333, &out));
            // The first ten frames, with the opening key frame and the rate control still
            // settling, are left out; the last 20 are summed.
            if (i >= 10)
                total += out.bytes.size();
        }
        return total;
    };
    const size_t high = encodeNoise(8000);
    const size_t low = encodeNoise(500);
    // The rates differ by a factor of 16, but a factor of 3 is enough here, as an encoder does not
    // hit its rate exactly.
    EXPECT_LT(low * 3, high) << low << " vs " << high;
}

TEST_F(CodecTest, TheQualityFloorKeepsACalmPictureFromTakingTheWholeBitRate) {
    // A smooth picture sliding a little each frame: cheap to code well,
    // so without a floor the rate control spends the whole rate on it.
    SolidBgra picture(640, 360, {0, 0, 0});
    auto encodeSliding = [&](int qpMin) {
        H264Encoder encoder;
        EncoderSettings settings{640, 360, 8000, 30, 2};
        // A lower QP means finer quantisation and more bits, so a minimum QP caps what is spent on
        // an easy picture.
        settings.qpMin = qpMin;
        EXPECT_TRUE(encoder.Open(settings));
        size_t total = 0;
        I420Frame i420;
        for (int i = 0; i < 40; ++i) {
            for (int y = 0; y < 360; ++y)
                for (int x = 0; x < 640; ++x) {
                    uint8_t* p = &picture.pixels[size_t(y * 640 + x) * 4];
                    // Blue slides three pixels a frame: x = 30 in frame 1 gives 33 / 3 = 11, the
                    // value x = 33 had in frame 0. Green and red can pass 255 and wrap round.
                    p[0] = uint8_t((x + 3 * i) / 3);
                    p[1] = uint8_t((y + x / 7 + 2 * i) / 2);
                    p[2] = uint8_t(((x * y) >> 9) + i);
                }
            converter_.Convert(picture.view, 640, 360, &i420);
            EncodedVideoFrame out;
            EXPECT_TRUE(encoder.Encode(i420, pts_ += 33333, &out));
            if (i >= 20)
                total += out.bytes.size();
        }
        return total;
    };
    // Reads the default from EncoderSettings, so the test follows it if it is changed.
    const size_t floored = encodeSliding(EncoderSettings{}.qpMin);
    const size_t unfloored = encodeSliding(0);
    EXPECT_LT(floored * 4, unfloored) << floored << " vs " << unfloored;
}

TEST_F(CodecTest, CorruptVideoIsSkippedAndDecodingGoesOn) {
    H264Encoder encoder;
    ASSERT_TRUE(encoder.Open({320, 240, 2000, 30, 1}));
    EncodedVideoFrame key = EncodeSolid(encoder, 320, 240, {30, 200, 30});

    std::mt19937 random(11);
    std::vector<uint8_t> noise(5000);
    for (auto& b : noise)
        b = uint8_t(random());
    std::vector<uint8_t> cut(key.bytes.begin(), key.bytes.begin() + long(key.bytes.size() / 3));
    std::vector<uint8_t> flipped = key.bytes;
    // The first 40 bytes stay intact, so the damage begins further into the frame and not at its
    // start code.
    for (size_t i = 40; i < flipped.size(); i += 7)
        flipped[i] ^= 0x5a;
    // The results are ignored, since damaged input may or may not yield a picture. What counts is
    // that the decoder still works afterwards.
    for (const auto* junk : {&noise, &cut, &flipped})
        decoder_.Decode(junk->data(), junk->size(), 0);

    // Clears whatever the damaged input produced, so the checks below see the new key frame's
    // picture.
    decoded_ = Decoded{};
    encoder.RequestKeyFrame();
    EncodedVideoFrame again = EncodeSolid(encoder, 320, 240, {30, 200, 30});
    ASSERT_TRUE(again.keyFrame);
    EXPECT_EQ(decoder_.Decode(again.bytes.data(), again.bytes.size(), 0), 1);
    EXPECT_EQ(decoded_.width, 320);
    EXPECT_TRUE(Near(decoded_.centre, {30, 200, 30}, 10));
    // Empty input returns -1, distinct from a count of pictures.
    EXPECT_EQ(decoder_.Decode(nullptr, 0, 0), -1);
}

TEST(OutputSize, ScalesDownEvenAndKeepsTheAspect) {
    struct Case {
        int w, h, maxHeight;
        PictureSize expected;
    };
    // Odd sizes round down to even ones, 1001x601 to 1000x600, but not below 2x2. A limit of 0
    // sets no height limit, yet 7680 still shrinks to 4096 wide, and 4320 * 4096 / 7680 = 2304.
    // Small pictures are not enlarged, and an empty source gives an empty size.
    const Case cases[] = {
        {1920, 1080, 0, {1920, 1080}},   {1920, 1080, 720, {1280, 720}},
        {1001, 601, 0, {1000, 600}},     {640, 480, 720, {640, 480}},
        {7680, 4320, 0, {4096, 2304}},   {1, 1, 0, {2, 2}},
        {0, 100, 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputSizeFor(c.w, c.h, c.maxHeight), c.expected)
            << c.w << "x" << c.h << " limit " << c.maxHeight;
}

}  // namespace
}  // namespace zr::media
