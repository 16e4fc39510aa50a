// The casting benchmark's receiving end, in a process of its own: decodes
// a cast stream and reads the picture stamp of every decoded picture. One
// line a picture on standard output, as soon as it is decoded:
//
//   P <decoded at, CLOCK_MONOTONIC us> <stamp, or -1 when unreadable> <bytes> <key frame 0|1>
//
// Runs until it is ended (SIGTERM) or its input ends. The stream comes as
//   --pipeline FD   our framed video on the connections of a listening socket
//   --flv           ffmpeg's FLV on standard input
//   --session       a media session to the test receiver (it prints "PORT n"
//                   first; run it in a network namespace)
// and --screen-width W says how wide the stamped screen is (the picture may
// be scaled).
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/benchmarks/FlvVideoReader.h"
#include "platform/ZRMediaPlayService/media/benchmarks/PictureStamp.h"
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"
#include "tests/receiver/TestReceiver.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zr::media;

int screenWidth = 1920;

void ReportPicture(int width, int height, uint8_t** planes, const int* pitches, size_t bytes,
                   bool keyFrame) {
    const int64_t decodedUs = bench::MonotonicUs();
    uint32_t stamp = 0;
    const bool read = bench::ReadStamp(planes[0], pitches[0], width, height, screenWidth, &stamp);
    std::printf("P %lld %lld %zu %d\n", static_cast<long long>(decodedUs),
                read ? static_cast<long long>(stamp) : -1LL, bytes, keyFrame ? 1 : 0);
    std::fflush(stdout);
}

void ReportProbedPicture(const testing::ProbedFrame& frame, uint8_t** planes, const int* pitches) {
    ReportPicture(frame.width, frame.height, planes, pitches, frame.bytes, frame.keyFrame);
}

int ServePipeline(int listening) {
    for (;;) {
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return 1;
        testing::VideoStreamProbe probe(connection, ReportProbedPicture);
        while (!probe.Closed())
            usleep(50 * 1000);
    }
}

int ServeFlv() {
    bench::FlvVideoReader reader;
    std::vector<uint8_t> unit;
    size_t unitBytes = 0;
    bool keyFrame = false;
    H264Decoder decoder([&](int w, int h, uint8_t** planes, int* pitches, int64_t) {
        ReportPicture(w, h, planes, pitches, unitBytes, keyFrame);
    });
    std::vector<uint8_t> chunk(256 * 1024);
    for (;;) {
        const ssize_t n = read(0, chunk.data(), chunk.size());
        if (n <= 0)
            return 0;
        reader.Feed(chunk.data(), size_t(n));
        while (reader.Next(&unit, &keyFrame)) {
            unitBytes = unit.size();
            decoder.Decode(unit.data(), unit.size(), 0);
        }
        if (reader.Broken()) {
            std::fprintf(stderr, "stamp_receiver: the input is not FLV with H.264\n");
            return 1;
        }
    }
}

int ServeSession() {
    TestReceiver receiver(TestReceiver::Script{});
    receiver.Media().SetPictureHook(ReportProbedPicture);
    if (!receiver.Start()) {
        std::fprintf(stderr, "stamp_receiver: the receiver's port is taken\n");
        return 1;
    }
    std::printf("PORT %u\n", unsigned(receiver.Port()));
    std::fflush(stdout);
    for (;;)
        pause();
}

}  // namespace

int main(int argc, char** argv) {
    enum class Input { None, Pipeline, Flv, Session } input = Input::None;
    int listening = -1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pipeline") && i + 1 < argc) {
            input = Input::Pipeline;
            listening = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--flv")) {
            input = Input::Flv;
        } else if (!std::strcmp(argv[i], "--session")) {
            input = Input::Session;
        } else if (!std::strcmp(argv[i], "--screen-width") && i + 1 < argc) {
            screenWidth = std::max(1, std::atoi(argv[++i]));
        }
    }
    switch (input) {
    case Input::Pipeline:
        return ServePipeline(listening);
    case Input::Flv:
        return ServeFlv();
    case Input::Session:
        return ServeSession();
    case Input::None:
        break;
    }
    std::fprintf(stderr, "usage: media_stamp_receiver (--pipeline FD | --flv | --session) "
                         "[--screen-width W]\n");
    return 2;
}
