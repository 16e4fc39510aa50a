// Casting speed, ours against ffmpeg's x11grab with libx264, like with
// like: the same bit rate and quality floor, and the receiving decoder in
// a process of its own for both (media_stamp_receiver). The screen shows
// moving content under a strip with the time drawn as a picture stamp;
// the receiver reads the stamp back from each decoded picture, so the
// latency (drawn to decoded) and the fresh frames (distinct stamps) come
// from the picture itself, for ffmpeg too. Beside it: the bare pipeline
// in one process (capture to decoded, and the quality of the decoded
// pictures against the captured ones), the pipeline with and without
// change tracking, and a still screen.
//
// Each size runs on a private Xvfb of its own (1920x1080, 2560x1440,
// 3840x2160; --size WxH or --quick for one). The session's receiver
// listens on the port table's ports, so run it in a network namespace:
//
//   scripts/netns-run build/default/bin/media_casting_benchmark [--quick | --size WxH] [--seconds N]
//
// --torn draws the moving scene in strokes, so a capture may catch half of
// a picture (as before the scene was drawn whole), for comparison.
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/media/FrameConverter.h"
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/ScreenEncoder.h"
#include "platform/ZRMediaPlayService/media/StreamPipeline.h"
#include "platform/ZRMediaPlayService/media/benchmarks/BenchmarkProcess.h"
#include "platform/ZRMediaPlayService/media/benchmarks/PictureStamp.h"
#include "platform/ZRMediaPlayService/media/benchmarks/StampStrip.h"
#include "platform/ZRMediaPlayService/media/plane/CastingMediaPlane.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "platform/os/ProgramRunner.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>


namespace {

using namespace zr::media;
using namespace zr::media::bench;
using Clock = std::chrono::steady_clock;

// Every run, ours and ffmpeg's, encodes at this rate with this quality
// floor, so bytes and quality compare like with like.
constexpr int kBitRateKbps = 8000;
const int kQpMin = EncoderSettings{}.qpMin;

struct Figures {
    double sentFps = 0;    // pictures decoded a second
    double freshFps = -1;  // distinct stamps decoded a second
    double latencyMedianMs = -1;
    double latencyP95Ms = -1;
    double bytesPerFrame = -1;
    double psnrDb = -1;  // of the decoded stream against the encoder's input
    double senderCpu = -1;    // seconds per 10 s
    double receiverCpu = -1;  // seconds per 10 s
    double peakMb = -1;
    long keyFrames = -1;
    long misreads = -1;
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
        // Every sixth picture: measuring each would slow the loop it measures.
        if (counting && frames % 6 == 0 && original.Width() == w && original.Height() == h) {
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

// Connects to the receiver's port on loopback, trying for a while: the
// receiver is another process and may not listen yet.
int ConnectLoopback(int port, sockaddr_in* peer) {
    *peer = sockaddr_in{};
    peer->sin_family = AF_INET;
    peer->sin_port = htons(uint16_t(port));
    peer->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(fd, reinterpret_cast<sockaddr*>(peer), sizeof *peer) == 0)
            return fd;
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

// A media session with the X11 media plane casting the desktop to the
// test receiver in another process (media_stamp_receiver --session on
// `port`), until ended.
int SendSession(int port) {
    char folder[] = "/tmp/zr-castbench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    setenv("XDG_CONFIG_HOME", folder, 1);
    if (!InstallCastingMediaPlane())
        return 1;
    sockaddr_in peer{};
    int socketFd = ConnectLoopback(port, &peer);
    if (socketFd < 0)
        return 1;
    RecordingMediaClient client;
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
    for (;;)
        pause();
}

// The casting pipeline alone (capture, convert, encode, send; no control
// plane) to a receiver in another process listening on `port`, until
// ended. `everyFrame` turns change tracking off.
int SendPipeline(int port, bool everyFrame) {
    StreamSettings settings;
    settings.bitRateKbps = kBitRateKbps;
    settings.everyFrame = everyFrame;
    auto windows = std::shared_ptr<zr::os::WindowSystem>(zr::os::OpenX11WindowSystem());
    StreamPipeline pipeline(windows, [] { return CreateScreenCapturer(); }, nullptr);
    if (!pipeline.Start("127.0.0.1", uint16_t(port), {CaptureTarget::Kind::Desktop, 0}, settings))
        return 1;
    for (;;)
        pause();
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

// Runs a program to its end, collecting its output, CPU time and peak memory.
Figures RunChild(const std::vector<std::string>& argv, std::string* output) {
    zr::os::ProgramRunOptions options;
    options.argv = argv;
    options.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::WithOutput;
    auto run = zr::os::RunProgram(options);
    Figures figures;
    if (!run.started)
        return figures;
    *output += run.output;
    figures.senderCpu = run.cpuSeconds;
    figures.peakMb = double(run.peakMemoryKb) / 1024.0;
    figures.ok = run.Succeeded();
    return figures;
}

// The bare pipeline in one process: latency from capture (its time stamp)
// to decoded, and the quality of the decoded pictures.
Figures RunBareChild(const char* self, const char* mode, int seconds, int fps) {
    std::string output;
    Figures figures = RunChild({self, "--run", mode, "--seconds", std::to_string(seconds), "--fps",
                                std::to_string(fps)},
                               &output);
    const auto at = output.find("RESULT ");
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "RESULT %lf %lf %lf %lf %lf", &figures.sentFps,
                    &figures.latencyMedianMs, &figures.latencyP95Ms, &figures.bytesPerFrame,
                    &figures.psnrDb) != 5) {
        std::fprintf(stderr, "%s run failed:\n%s\n", mode, output.c_str());
        figures.ok = false;
    }
    // Start-up and the second to warm up are in its CPU time.
    figures.senderCpu *= 10.0 / (seconds + 1);
    return figures;
}

// The screen's size: what scripts/with-xvfb was asked for.
std::pair<int, int> ScreenSize() {
    int w = 1920, h = 1080;
    if (const char* screen = std::getenv("ZR_XVFB_SCREEN"))
        std::sscanf(screen, "%dx%d", &w, &h);
    return {w, h};
}

// One picture as the receiver logged it.
struct Picture {
    int64_t decodedUs = 0;
    long long stamp = -1;
    size_t bytes = 0;
    bool keyFrame = false;
};

std::vector<Picture> ReadPictures(const std::string& log) {
    std::vector<Picture> pictures;
    size_t at = 0;
    while ((at = log.find("P ", at)) != std::string::npos) {
        if (at > 0 && log[at - 1] != '\n') {
            at += 2;
            continue;
        }
        Picture p;
        long long decoded = 0;
        unsigned long long bytes = 0;
        int key = 0;
        if (std::sscanf(log.c_str() + at, "P %lld %lld %llu %d", &decoded, &p.stamp, &bytes, &key) == 4) {
            p.decodedUs = decoded;
            p.bytes = size_t(bytes);
            p.keyFrame = key != 0;
            pictures.push_back(p);
        }
        at += 2;
    }
    return pictures;
}

// The figures of the pictures decoded from `fromUs` to `toUs`: every
// picture counts for frames and bytes; a stamp drawn in that time counts
// once, as a fresh frame, with the latency of its first decoding.
void Summarise(const std::vector<Picture>& pictures, int64_t fromUs, int64_t toUs, Figures* f) {
    const double seconds = double(toUs - fromUs) / 1e6;
    f->keyFrames = f->misreads = 0;
    uint64_t frames = 0, bytes = 0;
    std::map<long long, int64_t> firstDecoded;
    for (const auto& p : pictures) {
        if (p.stamp >= 0 && !firstDecoded.count(p.stamp))
            firstDecoded[p.stamp] = p.decodedUs;
        if (p.decodedUs < fromUs || p.decodedUs >= toUs)
            continue;
        ++frames;
        bytes += p.bytes;
        f->keyFrames += p.keyFrame ? 1 : 0;
        f->misreads += p.stamp < 0 ? 1 : 0;
    }
    std::vector<int64_t> latencies;
    for (const auto& [stamp, decoded] : firstDecoded) {
        const uint32_t drawn = uint32_t(stamp);
        if (StampAgeUs(drawn, fromUs) > 0 || StampAgeUs(drawn, toUs) <= 0)
            continue;
        latencies.push_back(StampAgeUs(drawn, decoded));
    }
    f->sentFps = double(frames) / seconds;
    f->freshFps = double(latencies.size()) / seconds;
    f->bytesPerFrame = frames ? double(bytes) / double(frames) : -1;
    f->latencyMedianMs = Percentile(latencies, 0.5);
    f->latencyP95Ms = Percentile(latencies, 0.95);
}

// Waits until the process logged a line matching `line`; its first group.
std::optional<std::string> WaitForLine(const BenchmarkProcess& process, const std::regex& line,
                                       int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        const std::string log = process.Log();
        std::smatch match;
        if (std::regex_search(log, match, line))
            return match[1].str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

enum class Link { Pipeline, Session, Ffmpeg };

// As ours: the same rate, buffer, floor, threads and key-frame distance.
std::vector<std::string> FfmpegCommand(int fps) {
    const auto [w, h] = ScreenSize();
    const char* display = std::getenv("DISPLAY");
    return {"ffmpeg", "-hide_banner", "-nostats", "-loglevel", "info", "-f", "x11grab",
            "-framerate", std::to_string(fps), "-video_size",
            std::to_string(w) + "x" + std::to_string(h), "-i", display ? display : ":0", "-c:v",
            "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-b:v",
            std::to_string(kBitRateKbps) + "k", "-maxrate", std::to_string(kBitRateKbps) + "k",
            "-bufsize", std::to_string(kBitRateKbps / 2) + "k", "-qmin", std::to_string(kQpMin),
            "-threads", std::to_string(DefaultEncoderThreads(w, h)), "-g", std::to_string(fps * 10),
            "-pix_fmt", "yuv420p",
            "-psnr", "-f", "flv", "-flush_packets", "1", "pipe:1"};
}

// A sender and the stamp-reading receiver, each a process of its own: the
// sender's CPU time and the receiver's apart, over `seconds` after one to
// warm up, counted from the receiver's first stamped picture.
Figures RunSeparated(Link link, const std::string& self, const std::vector<std::string>& senderArgs,
                     int seconds, const std::string& folder, const std::string& name) {
    Figures figures;
    const std::string receiverProgram =
        std::filesystem::path(self).parent_path() / "media_stamp_receiver";
    std::vector<std::string> receiverArgs = {receiverProgram, "--screen-width",
                                             std::to_string(ScreenSize().first)};
    std::vector<std::string> senderArgv = senderArgs;
    int listening = -1, pipeFds[2] = {-1, -1};
    if (link == Link::Pipeline) {
        listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listening, 4) != 0 ||
            getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return figures;
        receiverArgs.insert(receiverArgs.end(), {"--pipeline", std::to_string(listening)});
        senderArgv.insert(senderArgv.end(), {"--port", std::to_string(ntohs(address.sin_port))});
    } else if (link == Link::Session) {
        receiverArgs.push_back("--session");
    } else {
        receiverArgs.push_back("--flv");
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            return figures;
    }
    BenchmarkProcess receiver(receiverArgs, folder + "/" + name + "-receiver.log", pipeFds[0], -1,
                              listening);
    close(listening);
    close(pipeFds[0]);
    if (link == Link::Session) {
        const auto port = WaitForLine(receiver, std::regex(R"(PORT (\d+))"), 10000);
        if (!port) {
            std::fprintf(stderr, "%s: the receiver did not start:\n%s\n", name.c_str(),
                         receiver.Log().c_str());
            return figures;
        }
        senderArgv.insert(senderArgv.end(), {"--port", *port});
    }
    BenchmarkProcess sender(senderArgv, folder + "/" + name + "-sender.log", -1, pipeFds[1]);
    close(pipeFds[1]);
    // The first picture with a readable stamp.
    if (!WaitForLine(receiver, std::regex(R"((^|\n)P \d+ \d+ )"), 20000)) {
        std::fprintf(stderr, "%s: no stamped picture arrived:\n%s\n%s\n", name.c_str(),
                     sender.Log().c_str(), receiver.Log().c_str());
        return figures;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double senderBefore = sender.CpuSeconds(), receiverBefore = receiver.CpuSeconds();
    const int64_t from = MonotonicUs();
    std::this_thread::sleep_until(Clock::now() + std::chrono::seconds(seconds));
    const int64_t to = MonotonicUs();
    const double senderAfter = sender.CpuSeconds(), receiverAfter = receiver.CpuSeconds();
    figures.peakMb = sender.PeakMb();
    const bool senderRan = senderAfter >= 0;
    const bool senderEnded = sender.Stop();
    // What was in flight lands; then the receiver is ended too.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    receiver.Stop();
    Summarise(ReadPictures(receiver.Log()), from, to, &figures);
    const double scale = 10.0 * 1e6 / double(to - from);
    figures.senderCpu = (senderAfter - senderBefore) * scale;
    figures.receiverCpu = (receiverAfter - receiverBefore) * scale;
    const std::string senderLog = sender.Log();
    std::smatch match;
    if (link == Link::Ffmpeg &&
        std::regex_search(senderLog, match, std::regex(R"(\] PSNR Mean Y:.*Avg:([0-9.]+))")))
        figures.psnrDb = std::atof(match[1].str().c_str());
    figures.ok = senderRan && senderEnded && figures.sentFps > 0;
    if (!figures.ok)
        std::fprintf(stderr, "%s run failed:\n%s\n", name.c_str(), sender.Log().c_str());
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

const char* const kRowFormat = "%-30s %6s %6s %7s %7s %8s %6s %6s %6s %5s %5s %6s\n";

void PrintHeading() {
    std::printf(kRowFormat, "", "fps", "fresh", "lat med", "lat p95", "B/frame", "PSNR",
                "CPU s", "rx CPU", "keys", "bad", "MB");
}

void PrintRow(const char* name, const Figures& f) {
    std::printf(kRowFormat, name, Cell(f.sentFps, "%.1f").c_str(), Cell(f.freshFps, "%.1f").c_str(),
                Cell(f.latencyMedianMs, "%.1f").c_str(), Cell(f.latencyP95Ms, "%.1f").c_str(),
                Cell(f.bytesPerFrame, "%.0f").c_str(), Cell(f.psnrDb, "%.1f").c_str(),
                Cell(f.senderCpu, "%.2f").c_str(), Cell(f.receiverCpu, "%.2f").c_str(),
                Cell(double(f.keyFrames), "%.0f").c_str(), Cell(double(f.misreads), "%.0f").c_str(),
                Cell(f.peakMb, "%.0f").c_str());
}

void PrintRatio(const char* name, const Figures& a, const Figures& b) {
    std::printf(kRowFormat, name, Ratio(a.sentFps, b.sentFps).c_str(),
                Ratio(a.freshFps, b.freshFps).c_str(),
                Ratio(a.latencyMedianMs, b.latencyMedianMs).c_str(),
                Ratio(a.latencyP95Ms, b.latencyP95Ms).c_str(),
                Ratio(a.bytesPerFrame, b.bytesPerFrame).c_str(), Ratio(a.psnrDb, b.psnrDb).c_str(),
                Ratio(a.senderCpu, b.senderCpu).c_str(), Ratio(a.receiverCpu, b.receiverCpu).c_str(),
                "", "", Ratio(a.peakMb, b.peakMb).c_str());
}

// One size: the screen this process runs on (under scripts/with-xvfb).
int RunOnThisScreen(const std::string& self, int seconds, int fps, bool torn,
                    const std::string& only) {
    // Moving content over the screen below the stamp for the length of every run.
    const auto [width, height] = ScreenSize();
    zr::os::testing::X11TestWindow scene(0, kStampHeight, width, height - kStampHeight, 0,
                                         "Moving scene");
    StampStrip stamps(width);
    if (!scene.Ok() || !stamps.Ok())
        return 2;
    std::atomic<bool> painting{true}, moving{true};
    std::vector<int64_t> paintTimes;  // how long the server is held for a picture
    std::thread painter([&] {
        auto next = Clock::now();
        for (int step = 0; painting.load(); ++step) {
            if (moving.load()) {
                const auto start = Clock::now();
                scene.PaintMovingScene(step, !torn);
                paintTimes.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                                         Clock::now() - start)
                                         .count());
            }
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    });
    // The scene settles on the fresh server before the first row.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    char folderName[] = "/tmp/zr-castbench-logs-XXXXXX";
    const std::string folder = mkdtemp(folderName) ? folderName : "/tmp";
    const std::vector<std::string> session = {self, "--run", "session"};
    const std::vector<std::string> pipeline = {self, "--run", "pipeline"};
    const std::vector<std::string> pipelineEvery = {self, "--run", "pipeline-every-frame"};

    // With --only, the one row named (a skipped row is left empty).
    auto wanted = [&](const char* name) { return only.empty() || only == name; };
    auto separated = [&](Link link, const std::vector<std::string>& sender, const char* name) {
        return wanted(name) ? RunSeparated(link, self, sender, seconds, folder, name) : Figures{};
    };
    auto bareRun = [&](const char* mode) {
        return wanted(mode) ? RunBareChild(self.c_str(), mode, seconds, fps) : Figures{};
    };
    const Figures stream = separated(Link::Session, session, "session");
    const Figures ffmpeg = separated(Link::Ffmpeg, FfmpegCommand(fps), "ffmpeg");
    // One after the other, so the machine's load treats both alike.
    const Figures tracked = separated(Link::Pipeline, pipeline, "pipeline");
    const Figures everyFrame = separated(Link::Pipeline, pipelineEvery, "every-frame");
    const Figures bare = bareRun("bare");
    // The scene's window alone, read through Composite.
    setenv("ZR_BENCH_WINDOW", std::to_string(scene.Id()).c_str(), 1);
    const Figures window = bareRun("bare-window");
    // The same screen standing still.
    moving = false;
    stamps.SetRunning(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Figures stillTracked = separated(Link::Pipeline, pipeline, "still");
    const Figures stillEveryFrame = separated(Link::Pipeline, pipelineEvery, "still-every-frame");
    painting = false;
    painter.join();

    std::printf("\ncasting %dx%d, moving content at 60 fps%s, %d kbit/s, QP floor %d, %d s "
                "measured after 1; %u cores\n",
                width, height, torn ? " (drawn in strokes)" : "", kBitRateKbps, kQpMin, seconds,
                std::thread::hardware_concurrency());
    std::printf("drawing a picture of the scene: median %.2f ms, p95 %.2f ms\n",
                Percentile(paintTimes, 0.5), Percentile(paintTimes, 0.95));
    std::printf("fps: pictures decoded a second; fresh: distinct stamps a second; latency: "
                "drawn to decoded, ms;\nCPU s: the sender's per 10 s, rx CPU: the receiver's; "
                "keys: key frames; bad: unreadable stamps\n");
    PrintHeading();
    PrintRow("session (receiver apart)", stream);
    PrintRow("pipeline (receiver apart)", tracked);
    PrintRow("ffmpeg x11grab + libx264", ffmpeg);
    PrintRatio("session / ffmpeg", stream, ffmpeg);
    PrintRatio("pipeline / ffmpeg", tracked, ffmpeg);
    PrintRatio("session / pipeline", stream, tracked);
    std::printf("in one process, latency from capture to decoded; PSNR of decoded against captured\n");
    PrintRow("bare pipeline", bare);
    PrintRow("bare pipeline, one window", window);
    PrintRatio("bare / ffmpeg", bare, ffmpeg);
    PrintRatio("one window / desktop", window, bare);
    std::printf("change tracking, the pipeline (receiver apart)\n");
    PrintRow("moving, changes tracked", tracked);
    PrintRow("moving, every frame", everyFrame);
    PrintRow("still, changes tracked", stillTracked);
    PrintRow("still, every frame", stillEveryFrame);
    PrintRatio("moving: tracked / every", tracked, everyFrame);
    PrintRatio("still: tracked / every", stillTracked, stillEveryFrame);
    std::printf("still desktop, changes tracked: %.3f of a core\n", stillTracked.senderCpu / 10.0);
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    for (const Figures* f : {&stream, &tracked, &ffmpeg, &everyFrame, &bare, &window,
                             &stillTracked, &stillEveryFrame})
        if (!f->ok && only.empty())
            return 1;
    return 0;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string text;
    std::getline(file, text);
    return text;
}

// Each size on a private Xvfb of that size, one after the other.
int RunSizes(const std::string& self, const std::vector<std::string>& sizes, int seconds, int fps,
             const std::vector<std::string>& passOn) {
    int result = 0;
    for (const auto& size : sizes) {
        setenv("ZR_XVFB_SCREEN", (size + "x24").c_str(), 1);
        std::printf("\n== %s, load before: %s\n", size.c_str(), LoadAverage().c_str());
        std::fflush(stdout);
        zr::os::ProgramRunOptions options;
        options.argv = {ZR_WITH_XVFB_SCRIPT, self, "--here", "--seconds", std::to_string(seconds),
                        "--fps", std::to_string(fps)};
        options.argv.insert(options.argv.end(), passOn.begin(), passOn.end());
        options.captureOutput = false;
        const auto run = zr::os::RunProgram(options);
        std::printf("== %s, load after: %s\n", size.c_str(), LoadAverage().c_str());
        std::fflush(stdout);
        if (!run.Succeeded())
            result = 1;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 10, fps = 60, port = 0;
    const char* run = nullptr;
    bool here = false, torn = false, converters = false;
    std::string only;
    std::vector<std::string> passOn;  // to the run of each size
    std::vector<std::string> sizes = {"1920x1080", "2560x1440", "3840x2160"};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seconds") && hasValue)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--fps") && hasValue)
            fps = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--run") && hasValue)
            run = argv[++i];
        else if (!std::strcmp(argv[i], "--port") && hasValue)
            port = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && hasValue)
            sizes = {argv[++i]};
        else if (!std::strcmp(argv[i], "--quick")) {
            sizes = {"1920x1080"};
            seconds = 5;
        } else if (!std::strcmp(argv[i], "--here"))
            here = true;
        else if (!std::strcmp(argv[i], "--torn")) {
            torn = true;
            passOn.push_back(argv[i]);
        } else if (!std::strcmp(argv[i], "--only") && hasValue) {
            only = argv[++i];
            passOn.insert(passOn.end(), {"--only", only});
        }
        else if (!std::strcmp(argv[i], "--converters"))
            converters = true;
        else {
            std::fprintf(stderr, "usage: media_casting_benchmark [--quick | --size WxH] [--seconds N] "
                                 "[--fps N] [--torn] [--only ROW] [--converters]\n"
                                 "  ROW: session, pipeline, ffmpeg, every-frame, bare, bare-window,\n"
                                 "       still, still-every-frame\n");
            return 2;
        }
    }
    if (run) {
        if (!std::strcmp(run, "bare"))
            return RunBare(seconds, fps, 0);
        if (!std::strcmp(run, "bare-window")) {
            const char* window = std::getenv("ZR_BENCH_WINDOW");
            return RunBare(seconds, fps, window ? uint32_t(std::strtoul(window, nullptr, 10)) : 0);
        }
        if (!std::strcmp(run, "pipeline"))
            return SendPipeline(port, false);
        if (!std::strcmp(run, "pipeline-every-frame"))
            return SendPipeline(port, true);
        if (!std::strcmp(run, "session"))
            return SendSession(port);
        return 2;
    }
    if (converters) {
        CompareConverters();
        return 0;
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe");
    if (!here) {
        const int result = RunSizes(self, sizes, seconds, fps, passOn);
        CompareConverters();
        return result;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "casting_benchmark --here needs an X display (scripts/with-xvfb)\n");
        return 2;
    }
    return RunOnThisScreen(self, seconds, fps, torn, only);
}
