// Where a cast frame's time goes: the screen (its size as scripts/with-xvfb
// made it) with moving content, read, converted, encoded and decoded one
// frame after another at the frame rate, each stage timed. Every row runs
// the same stages with another count of encoder or decoder threads, so the
// rows compare in one run. No connection, no receiver; under X:
//
//   scripts/with-xvfb build/default/bin/media_stage_benchmark [--frames N]
//       [--encoder-threads 4,8] [--decoder-threads 2,4] [--still]
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/H264Encoder.h"
#include "platform/ZRMediaPlayService/media/ScreenCapturer.h"
#include "platform/ZRMediaPlayService/media/StreamSettings.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zr::media;
using Clock = std::chrono::steady_clock;

// The values index both the names below and a row's samples, and the table prints in this order,
// so a new stage needs a name at the same place and must stand before StageCount.
enum Stage { Capture, Convert, Encode, Decode, Total, StageCount };
const char* const kStageNames[StageCount] = {"capture", "convert", "encode", "decode", "total"};

// The caller sets the two thread counts before Measure, which fills in the rest: one sample per
// measured frame in each list, and in `bytes` the mean encoded size of a frame, not a sum.
struct Row {
    int encoderThreads = 0;
    int decoderThreads = 0;
    std::vector<double> ms[StageCount];
    double bytes = 0;
};

// Takes its own copy because sorting reorders it; the row's samples stay in frame order.
double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // Picks a real sample without interpolating: of 600 values, p = 0.95 takes index 570 and p =
    // 0.5 index 300, the upper of the two middle ones. The min keeps p = 1 inside the list.
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Text that is no number reads as 0 and is kept, while negative counts are dropped: "4,x,-1" gives
// 4 and 0.
std::vector<int> Counts(const char* text) {
    std::vector<int> counts;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (std::atoi(item.c_str()) >= 0)
            counts.push_back(std::atoi(item.c_str()));
    return counts;
}

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One row: `frames` measured after a second to warm up, paced at 60 fps.
bool Measure(int width, int height, int frames, Row* row) {
    auto capturer = CreateScreenCapturer();
    if (!capturer)
        return false;
    FrameConverter converter(DefaultConverterThreads());
    H264Encoder encoder;
    EncoderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.threads = row->encoderThreads;
    if (!encoder.Open(settings))
        return false;
    H264Decoder decoder(nullptr, row->decoderThreads);
    I420Frame picture;
    EncodedVideoFrame encoded;
    const zr::os::WindowRect area{0, 0, width, height};
    const auto interval = std::chrono::microseconds(1000000 / 60);
    auto next = Clock::now();
    uint64_t bytes = 0;
    for (int i = 0; i < frames + 60; ++i) {
        std::this_thread::sleep_until(next);
        // Counted from the planned time, not from now, so one late frame does not shift the later
        // ones: after an overrun the sleep returns at once until the schedule is caught up.
        next += interval;
        // Taken after the sleep, so waiting for the frame's turn counts in no stage. Neighbouring
        // stages share a time point, so a frame's four times add up to its total; the printed
        // medians need not.
        const auto t0 = Clock::now();
        BgraImage image;
        if (capturer->CaptureArea(area, &image) != CaptureResult::Ok)
            return false;
        const auto t1 = Clock::now();
        if (!converter.Convert(image, width, height, &picture))
            return false;
        const auto t2 = Clock::now();
        const int64_t pts = std::chrono::duration_cast<std::chrono::microseconds>(
                                t0.time_since_epoch()).count();
        if (!encoder.Encode(picture, pts, &encoded))
            return false;
        const auto t3 = Clock::now();
        // Each encoded frame must give exactly 1 here, or the row fails; otherwise a decode time
        // could not be matched to its own frame.
        if (decoder.Decode(encoded.bytes.data(), encoded.bytes.size(), pts) != 1)
            return false;
        const auto t4 = Clock::now();
        // Warm-up frames pass through every stage but leave neither samples nor bytes, which is
        // why the mean below divides by `frames` alone.
        if (i < 60)
            continue;
        row->ms[Capture].push_back(Ms(t0, t1));
        row->ms[Convert].push_back(Ms(t1, t2));
        row->ms[Encode].push_back(Ms(t2, t3));
        row->ms[Decode].push_back(Ms(t3, t4));
        row->ms[Total].push_back(Ms(t0, t4));
        bytes += encoded.bytes.size();
    }
    row->bytes = double(bytes) / frames;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    // A 0 for the encoder is replaced by the default for the screen size before the row runs; a 0
    // for the decoder is passed on as it is.
    std::vector<int> encoderThreads{0}, decoderThreads{0};
    bool still = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--still"))
            still = true;
        else if (i + 1 < argc && !std::strcmp(argv[i], "--frames"))
            frames = std::max(10, std::atoi(argv[++i]));
        else if (i + 1 < argc && !std::strcmp(argv[i], "--encoder-threads"))
            encoderThreads = Counts(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--decoder-threads"))
            decoderThreads = Counts(argv[++i]);
    }
    int width = 1920, height = 1080;
    // Reads only the leading two numbers, so "1280x720x24" gives 1280 by 720; without the variable
    // 1920x1080 stays.
    if (const char* screen = std::getenv("ZR_XVFB_SCREEN"))
        std::sscanf(screen, "%dx%d", &width, &height);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "stage_benchmark needs an X display (run it under scripts/with-xvfb)\n");
        return 2;
    }
    zr::os::testing::X11TestWindow scene(0, 0, width, height, 0, "Moving scene");
    if (!scene.Ok())
        return 2;
    // Painted once before the thread starts, so a still scene has content too; with --still the
    // thread's loop ends at once.
    scene.PaintMovingScene(0);
    std::atomic<bool> painting{!still};
    std::thread painter([&] {
        auto next = Clock::now();
        for (int step = 0; painting.load(); ++step) {
            scene.PaintMovingScene(step);
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    });

    std::printf("stages of %d frames at %dx%d, %s scene, 60 fps; ms median / p95\n", frames, width,
                height, still ? "still" : "moving");
    std::printf("%-10s", "enc/dec");
    for (const char* name : kStageNames)
        std::printf(" %15s", name);
    std::printf(" %10s\n", "bytes");
    bool ok = true;
    for (int e : encoderThreads) {
        for (int d : decoderThreads) {
            Row row;
            // Settled before measuring, so the row's label shows the encoder count really used.
            row.encoderThreads = e > 0 ? e : DefaultEncoderThreads(width, height);
            row.decoderThreads = d;
            if (!Measure(width, height, frames, &row)) {
                std::printf("%d/%d failed\n", row.encoderThreads, d);
                ok = false;
                continue;
            }
            char name[16];
            std::snprintf(name, sizeof name, "%d/%d", row.encoderThreads, d);
            std::printf("%-10s", name);
            for (const auto& values : row.ms)
                std::printf("     %5.2f/%5.2f", Percentile(values, 0.5), Percentile(values, 0.95));
            std::printf(" %10.0f\n", row.bytes);
            std::fflush(stdout);
        }
    }
    // The thread uses `scene` and `painting` by reference, so it must be joined before they go out
    // of scope; it notices the flag after its current sleep.
    painting = false;
    painter.join();
    return ok ? 0 : 1;
}
