#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/ParallelBands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace zr::media {
namespace {

// A run of the pool works each band it asks for exactly once, and no
// other, however many threads it keeps; runs of different widths follow
// one another on the same threads.
TEST(ParallelBands, EachRunWorksExactlyTheBandsItAsksFor) {
    ParallelBands pool(6);
    for (int round = 0; round < 50; ++round) {
        const int bands = round % 7;  // 0: all of them
        std::vector<std::atomic<int>> worked(6);
        pool.Run([&](int band) { ++worked[size_t(band)]; }, bands);
        const int wanted = bands == 0 ? 6 : std::min(bands, 6);
        for (int band = 0; band < 6; ++band)
            EXPECT_EQ(worked[size_t(band)].load(), band < wanted ? 1 : 0)
                << "round " << round << ", band " << band;
    }
}

// Converting in bands on several threads gives the very bytes one thread
// gives, also for sizes whose bands do not split evenly. (libswscale,
// the fallback, filters chroma within a band, so its band edges may
// differ by a step.)
TEST(FrameConverter, BandsOnThreadsGiveTheSamePictureAsOneThread) {
    const struct {
        int width, height;
        ConversionMethod method;
    } cases[] = {
        {1920, 1080, ConversionMethod::Libyuv},
        {2562, 1442, ConversionMethod::Libyuv},
        {3840, 2160, ConversionMethod::Libyuv},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> pixels(size_t(c.width) * size_t(c.height) * 4);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t((i * 2654435761u) >> 13);
        const BgraImage image{pixels.data(), c.width, c.height, c.width * 4};
        FrameConverter single(1, c.method), banded(13, c.method);
        I420Frame one, many;
        ASSERT_TRUE(single.Convert(image, c.width, c.height, &one));
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(banded.Convert(image, c.width, c.height, &many));
            for (int plane = 0; plane < 3; ++plane) {
                const int rows = plane ? c.height / 2 : c.height;
                const int bytes = plane ? c.width / 2 : c.width;
                for (int y = 0; y < rows; ++y)
                    ASSERT_EQ(std::memcmp(one.Plane(plane) + size_t(y) * size_t(one.Pitch(plane)),
                                          many.Plane(plane) + size_t(y) * size_t(many.Pitch(plane)),
                                          size_t(bytes)),
                              0)
                        << c.width << "x" << c.height << " plane " << plane << " row " << y;
            }
        }
    }
}

}  // namespace
}  // namespace zr::media
