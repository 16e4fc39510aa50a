// Casting speed: a screen with moving content (1920x1080, or the size in
// ZR_XVFB_SCREEN, as scripts/with-xvfb makes it), cast by a media
// session over loopback to the test receiver (which decodes), next to the
// same pipeline run bare (capture, convert, encode, decode; no session, no
// connection) and next to ffmpeg's x11grab with libx264 on the same
// screen. Each run is a child process, so CPU time and peak memory are its
// own. The receiver listens on the port table's ports, so run it in a
// network namespace, under X:
//
//   scripts/netns-run scripts/with-xvfb build/default/bin/media_casting_benchmark [--seconds N] [--fps N]
//   ZR_XVFB_SCREEN=3840x2160x24 scripts/netns-run scripts/with-xvfb build/default/bin/media_casting_benchmark
//
// It also runs the casting pipeline alone, with and without change
// tracking, on the moving screen and on the same screen standing still.
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/plane/CastingMediaPlane.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/Thread.h"
#include "tests/receiver/TestReceiver.h"
#include "platform/ZRMediaPlayService/media/ScreenEncoder.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/tests/VideoStreamProbe.h"
#include "platform/os/ProgramRunner.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>


namespace {

using namespace zr::media;
using Clock = std::chrono::steady_clock;

// Every run, ours and ffmpeg's, encodes at this rate with this quality
// floor, so bytes and quality compare like with like.
constexpr int kBitRateKbps = 8000;
const int kQpMin = EncoderSettings{}.qpMin;

struct Figures {
    double fps = 0;
    double latencyMedianMs = -1;
    double latencyP95Ms = -1;
    double bytesPerFrame = -1;
    double psnrDb = -1;  // of the decoded stream against the encoder's input
    double cpuSeconds = 0;
    double peakMb = 0;
    bool ok = false;
};

int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

double Percentile(std::vector<int64_t> values, double p) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))] / 1000.0;
}

void PrintResult(double fps, const std::vector<int64_t>& latencies, double bytesPerFrame,
                 double psnrDb = -1) {
    std::printf("RESULT %f %f %f %f %f\n", fps, Percentile(latencies, 0.5),
                Percentile(latencies, 0.95), bytesPerFrame, psnrDb);
    std::fflush(stdout);
}

// The peak signal-to-noise ratio of a decoded picture against the
// picture that was encoded, over all three planes (as x264 reports its
// "Avg"); 100 for an exact copy.
double PicturePsnr(const I420Frame& original, uint8_t** planes, const int* pitches) {
    double squares = 0;
    size_t samples = 0;
    for (int p = 0; p < 3; ++p) {
        const int w = p ? original.Width() / 2 : original.Width();
        const int h = p ? original.Height() / 2 : original.Height();
        for (int y = 0; y < h; ++y) {
            const uint8_t* a = original.Plane(p) + size_t(y) * size_t(original.Pitch(p));
            const uint8_t* b = planes[p] + size_t(y) * size_t(pitches[p]);
            for (int x = 0; x < w; ++x) {
                const int d = int(a[x]) - int(b[x]);
                squares += double(d * d);
            }
        }
        samples += size_t(w) * size_t(h);
    }
    if (squares == 0 || samples == 0)
        return 100;
    return 10.0 * std::log10(255.0 * 255.0 * double(samples) / squares);
}

// The bare pipeline on one thread, paced at the frame rate: the desktop,
// or (`window` not 0) one window read from its own contents.
int RunBare(int seconds, int fps, uint32_t window) {
    auto windows = std::shared_ptr<zr::os::WindowSystem>(zr::os::OpenX11WindowSystem());
    StreamSettings settings;
    settings.frameRate = fps;
    settings.bitRateKbps = kBitRateKbps;
    ScreenEncoder encoder(windows, CreateScreenCapturer(), settings);
    encoder.SetTarget(window ? CaptureTarget{CaptureTarget::Kind::Window, window}
                             : CaptureTarget{CaptureTarget::Kind::Desktop, 0});
    std::vector<int64_t> latencies;
    uint64_t frames = 0, bytes = 0;
    double psnrSum = 0;
    uint64_t psnrFrames = 0;
    bool counting = false;
    // One frame in, one out: the decoded picture is the one just encoded.
    H264Decoder decoder([&](int w, int h, uint8_t** planes, int* pitches, int64_t pts) {
        latencies.push_back(NowUs() - pts);
        ++frames;
        const I420Frame& original = encoder.LastPicture();
        if (counting && original.Width() == w && original.Height() == h) {
            psnrSum += PicturePsnr(original, planes, pitches);
            ++psnrFrames;
        }
    });
    const auto interval = std::chrono::microseconds(1000000 / fps);
    const auto start = Clock::now(), warm = start + std::chrono::seconds(1),
               end = warm + std::chrono::seconds(seconds);
    auto next = start;
    EncodedVideoFrame frame;
    uint64_t measured = 0;
    while (Clock::now() < end) {
        std::this_thread::sleep_until(next);
        next += interval;
        if (next < Clock::now())
            next = Clock::now();
        if (encoder.EncodeNext(&frame) != EncodeStatus::Encoded)
            return 1;
        counting = Clock::now() >= warm;
        const uint64_t before = frames;
        decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
        if (!counting && frames > before)
            latencies.pop_back();
        if (counting) {
            ++measured;
            bytes += frame.bytes.size();
        }
    }
    PrintResult(double(measured) / seconds, latencies, measured ? double(bytes) / measured : 0,
                psnrFrames ? psnrSum / double(psnrFrames) : -1);
    return 0;
}

// A media session with the X11 media plane casting the desktop to the test
// receiver, which decodes and keeps a record of every frame.
int RunSession(int seconds, int fps) {
    char folder[] = "/tmp/zr-castbench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    setenv("XDG_CONFIG_HOME", folder, 1);
    if (!InstallCastingMediaPlane())
        return 1;
    TestReceiver receiver(TestReceiver::Script{});
    if (!receiver.Start())
        return 1;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(receiver.Port());
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0)
        return 1;
    RecordingMediaClient client;
    int socketFd = fd;
    sockaddr address{};
    std::memcpy(&address, &peer, sizeof peer);
    auto session = std::make_shared<ZRMediaPlaySession>(socketFd, address, &client, true);
    session->RegisterAllService();
    session->SendLinkRequest("", 3, "1.0.0", "benchmark", 0, 2);
    if (!session->Start() || client.WaitFor("SessionLinkResponse").empty())
        return 1;
    client.streamPlay->SetTarget(0, false, MirrorDesktop);
    client.streamPlay->StartPushing(false, 0);
    if (client.WaitFor("StreamPlayRespStart").empty())
        return 1;
    client.streamPlay->ConfirmStart();
    client.streamPlay->SetBitRate(kBitRateKbps);
    auto pictures = receiver.Media().WaitForPictures(10000);
    if (!pictures)
        return 1;
    (void)fps;  // the session casts at its own rate, 60 a second
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const size_t first = pictures->FrameCount();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto frames = pictures->Frames();
    std::vector<int64_t> latencies;
    uint64_t bytes = 0;
    for (size_t i = first; i < frames.size(); ++i) {
        if (frames[i].decoded)
            latencies.push_back(frames[i].latencyUs);
        bytes += frames[i].bytes;
    }
    const size_t measured = frames.size() - first;
    PrintResult(double(measured) / seconds, latencies, measured ? double(bytes) / measured : 0);
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // The figures are out; the process ends without the orderly goodbye.
    _exit(0);
}

double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The casting pipeline alone (capture, convert, encode, send; no control
// plane) to a decoding receiver in a process of its own, so that the CPU
// time is the sender's only. `everyFrame` turns change tracking off.
int RunPipeline(int seconds, bool everyFrame) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return 1;
    std::fflush(stdout);
    const pid_t receiver = fork();
    if (receiver < 0)
        return 1;
    if (receiver == 0) {
        close(fds[0]);
        testing::VideoStreamProbe probe(fds[1]);
        while (!probe.Closed())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto frames = probe.Frames();
        // The frames captured in the measured seconds, after one to warm up.
        std::vector<int64_t> latencies;
        uint64_t bytes = 0, counted = 0;
        const int64_t from = frames.empty() ? 0 : frames.front().presentationTimeUs + 1000000;
        const int64_t to = from + int64_t(seconds) * 1000000;
        for (const auto& f : frames) {
            if (f.presentationTimeUs < from || f.presentationTimeUs >= to)
                continue;
            ++counted;
            bytes += f.bytes;
            if (f.decoded)
                latencies.push_back(f.latencyUs);
        }
        PrintResult(double(counted) / seconds, latencies, counted ? double(bytes) / counted : 0);
        _exit(0);
    }
    close(fds[1]);
    StreamSettings settings;
    settings.bitRateKbps = kBitRateKbps;
    settings.everyFrame = everyFrame;
    auto windows = std::shared_ptr<zr::os::WindowSystem>(zr::os::OpenX11WindowSystem());
    {
        StreamPipeline pipeline(windows, [] { return CreateScreenCapturer(); }, nullptr);
        if (!pipeline.StartOnSocket(fds[0], {CaptureTarget::Kind::Desktop, 0}, settings))
            return 1;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = OwnCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::printf("\nCPU %f\n", OwnCpuSeconds() - before);
        std::fflush(stdout);
    }
    int status = 0;
    waitpid(receiver, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// BGRA to I420 at the captured size, libyuv against libswscale, on one
// thread and in the bands the pipeline uses: milliseconds a picture.
void CompareConverters() {
    std::printf("\nBGRA to I420, ms a picture (%d threads for bands)\n", DefaultConverterThreads());
    std::printf("%-12s %12s %12s %12s %12s %8s\n", "", "libyuv 1", "swscale 1", "libyuv bands",
                "swscale bands", "ratio");
    const int sizes[][2] = {{1920, 1080}, {2560, 1440}, {3840, 2160}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t((i * 2654435761u) >> 13);
        const BgraImage image{pixels.data(), w, h, w * 4};
        auto measure = [&](int threads, ConversionMethod method) {
            FrameConverter converter(threads, method);
            I420Frame out;
            converter.Convert(image, w, h, &out);
            const int rounds = 40;
            const auto start = Clock::now();
            for (int i = 0; i < rounds; ++i)
                converter.Convert(image, w, h, &out);
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / rounds;
        };
        const double yuv1 = measure(1, ConversionMethod::Libyuv);
        const double sws1 = measure(1, ConversionMethod::Swscale);
        const double yuvN = measure(DefaultConverterThreads(), ConversionMethod::Libyuv);
        const double swsN = measure(DefaultConverterThreads(), ConversionMethod::Swscale);
        char name[16];
        std::snprintf(name, sizeof name, "%dx%d", w, h);
        std::printf("%-12s %12.2f %12.2f %12.2f %12.2f %8.2f\n", name, yuv1, sws1, yuvN, swsN,
                    yuvN / swsN);
    }
}

// Runs a program, collecting its output, CPU time and peak memory.
Figures RunChild(const std::vector<std::string>& argv, std::string* output) {
    zr::os::ProgramRunOptions options;
    options.argv = argv;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::WithOutput;
    auto run = zr::os::RunProgram(options);
    Figures figures;
    if (!run.started)
        return figures;
    *output += run.output;
    figures.cpuSeconds = run.cpuSeconds;
    figures.peakMb = double(run.peakMemoryKb) / 1024.0;
    figures.ok = run.Succeeded();
    return figures;
}

Figures RunOurs(const char* self, const char* mode, int seconds, int fps) {
    std::string output;
    Figures figures = RunChild({self, "--run", mode, "--seconds", std::to_string(seconds), "--fps",
                                std::to_string(fps)},
                               &output);
    const auto at = output.find("RESULT ");
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "RESULT %lf %lf %lf %lf %lf", &figures.fps,
                    &figures.latencyMedianMs, &figures.latencyP95Ms, &figures.bytesPerFrame,
                    &figures.psnrDb) != 5) {
        std::fprintf(stderr, "%s run failed:\n%s\n", mode, output.c_str());
        figures.ok = false;
    }
    // A run that measured its own CPU time over the measured seconds.
    const auto cpu = output.find("\nCPU ");
    if (cpu != std::string::npos)
        figures.cpuSeconds = std::atof(output.c_str() + cpu + 5);
    return figures;
}

// The screen's size: what scripts/with-xvfb was asked for.
std::pair<int, int> ScreenSize() {
    int w = 1920, h = 1080;
    if (const char* screen = std::getenv("ZR_XVFB_SCREEN"))
        std::sscanf(screen, "%dx%d", &w, &h);
    return {w, h};
}

Figures RunFfmpeg(int seconds, int fps) {
    const char* display = std::getenv("DISPLAY");
    std::string output;
    // One second more, and the first second left out below, as for ours.
    Figures figures = RunChild({"ffmpeg", "-hide_banner", "-nostats", "-loglevel", "info", "-f",
                                "x11grab", "-framerate", std::to_string(fps), "-video_size",
                                std::to_string(ScreenSize().first) + "x" +
                                    std::to_string(ScreenSize().second),
                                "-i", display ? display : ":0", "-t",
                                std::to_string(seconds + 1), "-c:v", "libx264", "-preset",
                                "ultrafast", "-tune", "zerolatency", "-b:v",
                                std::to_string(kBitRateKbps) + "k", "-maxrate",
                                std::to_string(kBitRateKbps) + "k", "-bufsize",
                                std::to_string(kBitRateKbps / 2) + "k", "-qmin",
                                std::to_string(kQpMin), "-threads",
                                std::to_string(DefaultEncoderThreads(ScreenSize().first, ScreenSize().second)),
                                "-pix_fmt", "yuv420p", "-psnr", "-f", "h264",
                                "-y", "/dev/null"},
                               &output);
    // The summary line: "frame=  660 fps= 60 ... video:12345kB".
    std::smatch match;
    std::regex frameCount(R"(frame=\s*(\d+))"), videoSize(R"(video:(\d+)kB)"),
        psnr(R"(PSNR Mean .*Avg:([0-9.]+))");
    std::string last;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), frameCount);
         it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    if (last.empty()) {
        std::fprintf(stderr, "ffmpeg run failed:\n%s\n", output.c_str());
        figures.ok = false;
        return figures;
    }
    const double frames = std::atof(last.c_str());
    figures.fps = frames / (seconds + 1);
    if (std::regex_search(output, match, videoSize))
        figures.bytesPerFrame = std::atof(match[1].str().c_str()) * 1024.0 / frames;
    if (std::regex_search(output, match, psnr))
        figures.psnrDb = std::atof(match[1].str().c_str());
    return figures;
}

std::string Cell(double value, const char* format) {
    if (value < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Ratio(double a, double b) {
    if (a < 0 || b <= 0)
        return "-";
    return Cell(a / b, "%.2f");
}

void PrintRow(const char* name, const Figures& f) {
    std::printf("%-28s %8s %10s %10s %12s %8s %9s %9s\n", name, Cell(f.fps, "%.1f").c_str(),
                Cell(f.latencyMedianMs, "%.1f").c_str(), Cell(f.latencyP95Ms, "%.1f").c_str(),
                Cell(f.bytesPerFrame, "%.0f").c_str(), Cell(f.psnrDb, "%.1f").c_str(),
                Cell(f.cpuSeconds, "%.2f").c_str(),
                Cell(f.peakMb, "%.1f").c_str());
}

void PrintRatio(const char* name, const Figures& a, const Figures& b) {
    std::printf("%-28s %8s %10s %10s %12s %8s %9s %9s\n", name, Ratio(a.fps, b.fps).c_str(),
                Ratio(a.latencyMedianMs, b.latencyMedianMs).c_str(),
                Ratio(a.latencyP95Ms, b.latencyP95Ms).c_str(),
                Ratio(a.bytesPerFrame, b.bytesPerFrame).c_str(),
                Ratio(a.psnrDb, b.psnrDb).c_str(),
                Ratio(a.cpuSeconds, b.cpuSeconds).c_str(), Ratio(a.peakMb, b.peakMb).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 10, fps = 60;
    const char* run = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--fps"))
            fps = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--run"))
            run = argv[i + 1];
    }
    if (run) {
        if (!std::strcmp(run, "bare"))
            return RunBare(seconds, fps, 0);
        if (!std::strcmp(run, "bare-window")) {
            const char* window = std::getenv("ZR_BENCH_WINDOW");
            return RunBare(seconds, fps, window ? uint32_t(std::strtoul(window, nullptr, 10)) : 0);
        }
        if (!std::strcmp(run, "pipeline"))
            return RunPipeline(seconds, false);
        if (!std::strcmp(run, "pipeline-every-frame"))
            return RunPipeline(seconds, true);
        return RunSession(seconds, fps);
    }

    if (argc > 1 && !std::strcmp(argv[1], "--converters")) {
        CompareConverters();
        return 0;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "casting_benchmark needs an X display (run it under scripts/with-xvfb)\n");
        return 2;
    }
    // Moving content over the whole screen for the length of every run.
    const auto [width, height] = ScreenSize();
    zr::os::testing::X11TestWindow scene(0, 0, width, height, 0, "Moving scene");
    if (!scene.Ok())
        return 2;
    std::atomic<bool> painting{true}, moving{true};
    std::thread painter([&] {
        auto next = Clock::now();
        for (int step = 0; painting.load(); ++step) {
            if (moving.load())
                scene.PaintMovingScene(step);
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    });

    const Figures stream = RunOurs(argv[0], "session", seconds, fps);
    const Figures bare = RunOurs(argv[0], "bare", seconds, fps);
    // The same screen's content as one window, read through Composite.
    setenv("ZR_BENCH_WINDOW", std::to_string(scene.Id()).c_str(), 1);
    const Figures window = RunOurs(argv[0], "bare-window", seconds, fps);
    const Figures ffmpeg = RunFfmpeg(seconds, fps);
    const Figures tracked = RunOurs(argv[0], "pipeline", seconds, fps);
    const Figures everyFrame = RunOurs(argv[0], "pipeline-every-frame", seconds, fps);
    // The same screen standing still.
    moving = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Figures stillTracked = RunOurs(argv[0], "pipeline", seconds, fps);
    const Figures stillEveryFrame = RunOurs(argv[0], "pipeline-every-frame", seconds, fps);
    painting = false;
    painter.join();

    std::printf("casting %dx%d with moving content at %d fps, %d kbit/s, QP floor %d, for %d s; "
                "%u cores\n",
                width, height, fps, kBitRateKbps, kQpMin, seconds, std::thread::hardware_concurrency());
    std::printf("%-28s %8s %10s %10s %12s %8s %9s %9s\n", "", "fps", "lat med ms", "lat p95 ms",
                "bytes/frame", "PSNR dB", "CPU s", "peak MB");
    PrintRow("session to test receiver", stream);
    PrintRow("bare pipeline", bare);
    PrintRow("bare pipeline, one window", window);
    PrintRow("ffmpeg x11grab + libx264", ffmpeg);
    PrintRatio("session / bare", stream, bare);
    PrintRatio("session / ffmpeg", stream, ffmpeg);
    PrintRatio("bare / ffmpeg", bare, ffmpeg);
    PrintRatio("one window / desktop", window, bare);
    std::printf("\nthe pipeline alone, the decoding receiver in its own process (CPU: the sender's)\n");
    PrintRow("moving, changes tracked", tracked);
    PrintRow("moving, every frame", everyFrame);
    PrintRow("still, changes tracked", stillTracked);
    PrintRow("still, every frame", stillEveryFrame);
    PrintRatio("moving: tracked / every", tracked, everyFrame);
    PrintRatio("still: tracked / every", stillTracked, stillEveryFrame);
    std::printf("still desktop, changes tracked: %.3f of a core\n", stillTracked.cpuSeconds / seconds);
    CompareConverters();
    return stream.ok && bare.ok && window.ok && ffmpeg.ok && tracked.ok && everyFrame.ok &&
                   stillTracked.ok && stillEveryFrame.ok
               ? 0
               : 1;
}
