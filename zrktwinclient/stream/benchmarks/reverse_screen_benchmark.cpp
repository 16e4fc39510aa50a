// How the reverse-screen window keeps up with the receiver's screen. On a
// 1920x1080 X display (Xvfb) the shown window takes 1080p I420 frames with
// moving content: from a decoder-like thread at 60 a second, then as fast
// as it accepts them, then from the test receiver over loopback at 60 a
// second through the real session. Printed: the painted frames a second,
// the time per frame to convert (on the feeding thread) and to paint (on
// the GUI thread), median and 95th percentile, the most frames that ever
// waited, the frames dropped; beside a bare loop of sws_scale to BGRA and
// QPainter::drawImage onto a QImage of the same sizes.
#include "platform/Formkit/DPIHelper.h"
#include "platform/QtAV/VideoOutput.h"
#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/QtAV/tests/I420TestPicture.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/media/plane/CastingReverseReceiver.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "tests/receiver/TestReceiver.h"
#include "zrktwinclient/Controller/NormalAppController.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRVideoRenderer.h"
#include "zrktwinclient/windows/tests/QuietMainWindow.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSeconds = 5;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
    double median = 0;
    double p95 = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[std::min(values.size() - 1, values.size() * 95 / 100)]};
}

// Frames as a decoder hands them on: a grey screen with a bright block
// that moves a little each frame.
std::vector<I420TestPicture> MovingFrames(int count)
{
    std::vector<I420TestPicture> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        frames.emplace_back(kWidth, kHeight, 126, 128, 128);
        I420TestPicture& f = frames.back();
        const int left = (i * 24) % (kWidth - 240);
        for (int y = 200; y < 440; ++y)
            std::fill_n(f.luma.data() + y * f.pitches[0] + left, 240, uint8_t(235));
    }
    return frames;
}

// One phase's figures.
struct Figures {
    const char* name;
    double seconds = 0;
    uint64_t fed = 0;
    uint64_t painted = 0;
    Spread convert;
    Spread paint;
    int maxWaiting = 0;
    uint64_t dropped = 0;
};

void Print(const Figures& f, double bare)
{
    const double perFrame = f.convert.median + f.paint.median;
    std::printf("%-34s %7.1f %8.1f %7.2f %6.2f %7.2f %6.2f %8d %7llu %7.2f\n", f.name, f.fed / f.seconds,
                f.painted / f.seconds, f.convert.median, f.convert.p95, f.paint.median, f.paint.p95, f.maxWaiting,
                static_cast<unsigned long long>(f.dropped), bare > 0 ? perFrame / bare : 0.0);
}

// The bare loop: the same conversion and the same scaled paint, nothing
// else. With `convertElsewhere` each picture is converted on a second
// thread, as the window's frames are, and painted here.
void BareLoop(const std::vector<I420TestPicture>& frames, QSize target, bool convertElsewhere, Figures* out,
              double* perFrame)
{
    SwsContext* scaler = sws_getContext(kWidth, kHeight, AV_PIX_FMT_YUV420P, kWidth, kHeight, AV_PIX_FMT_BGRA,
                                        SWS_POINT, nullptr, nullptr, nullptr);
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    // The window is translucent, so its backing store is premultiplied ARGB.
    QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> convertTimes, paint;
    const auto start = Clock::now();
    for (int i = 0; i < 300; ++i) {
        const I420TestPicture& f = frames[i % frames.size()];
        const uint8_t* planes[4] = {f.planes[0], f.planes[1], f.planes[2], nullptr};
        const int pitches[4] = {f.pitches[0], f.pitches[1], f.pitches[2], 0};
        uint8_t* dst[4] = {picture.bits(), nullptr, nullptr, nullptr};
        const int dstPitch[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
        Clock::time_point t0, t1;
        auto convert = [&] {
            t0 = Clock::now();
            sws_scale(scaler, planes, pitches, 0, kHeight, dst, dstPitch);
            t1 = Clock::now();
        };
        if (convertElsewhere)
            std::thread(convert).join();
        else
            convert();
        const auto paintStart = Clock::now();
        {
            QPainter painter(&canvas);
            painter.drawImage(QRect(QPoint(0, 0), target), picture);
        }
        const auto t2 = Clock::now();
        convertTimes.push_back(Ms(t1 - t0));
        paint.push_back(Ms(t2 - paintStart));
    }
    out->seconds = Ms(Clock::now() - start) / 1000.0;
    out->fed = out->painted = 300;
    out->convert = SpreadOf(convertTimes);
    out->paint = SpreadOf(paint);
    if (perFrame)
        *perFrame = out->convert.median + out->paint.median;
    sws_freeContext(scaler);
}

void RunFor(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The smallest concrete main window; it times the frames it hands on.
class TimedMainWindow : public QuietMainWindow {
public:
    explicit TimedMainWindow(AppController* controller) : QuietMainWindow(controller) {}

    void RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches) override
    {
        const auto t0 = Clock::now();
        MainWindow::RenderYuvFrame(width, height, planes, pitches);
        const double ms = Ms(Clock::now() - t0);
        std::lock_guard<std::mutex> lock(mutex);
        if (timing)
            convert.push_back(ms);
    }

    std::mutex mutex;
    bool timing = false;
    std::vector<double> convert;
    std::atomic<bool> linked{false};

    void OnChangeViewLinkSuccess() override { linked = true; }
};

std::shared_ptr<NetworkMonitor> WiredNetwork()
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, "127.0.0.9")};
    return std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                            std::make_unique<ScriptedNetworkInterfaces>(script));
}

class BenchmarkController : public NormalAppController {
public:
    BenchmarkController() : NormalAppController(WiredNetwork()) {}
    std::unique_ptr<MainWindow> CreateView() override { return std::make_unique<TimedMainWindow>(this); }
    bool IsAutoReconnect() override { return false; }
    TimedMainWindow* Window() { return static_cast<TimedMainWindow*>(GetView()); }
};

// Collects the paint times of the current renderer.
struct PaintTimes {
    std::vector<double> ms;  // GUI thread only
    void Watch(ZRVideoRenderer* renderer)
    {
        renderer->VideoOutput()->setPaintTimeObserver([this](int64_t ns) { ms.push_back(ns / 1e6); });
    }
};

void WaitUntil(const std::function<bool()>& done, int seconds)
{
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!done() && Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The window fed from a thread of ours, paced at `fps` (0: no pause).
Figures FeedWindow(const char* name, ZRRevresePlayClient& window, const std::vector<I420TestPicture>& frames, int fps)
{
    emit window.CtrlStartReverseScreen();
    window.ResetRenderer();
    emit window.reverseScreenRespStart(kWidth, kHeight);
    ZRVideoRenderer* renderer = window.Renderer();
    PaintTimes paints;
    paints.Watch(renderer);
    std::vector<double> convert;
    std::atomic<bool> stop{false};
    std::atomic<bool> measuring{false};
    std::atomic<uint64_t> fed{0};
    std::thread feeder([&] {
        auto next = Clock::now();
        const auto interval = fps > 0 ? std::chrono::microseconds(1000000 / fps) : std::chrono::microseconds(0);
        for (size_t i = 0; !stop.load(); ++i) {
            if (fps > 0) {
                std::this_thread::sleep_until(next);
                next += interval;
            }
            I420TestPicture& f = const_cast<I420TestPicture&>(frames[i % frames.size()]);
            const auto t0 = Clock::now();
            window.RenderYuvFrame(f.width, f.height, f.planes, f.pitches);
            if (measuring.load()) {
                convert.push_back(Ms(Clock::now() - t0));
                ++fed;
            }
        }
    });
    // The picture shows 200 ms after the first frame.
    WaitUntil([&] { return renderer->isVisible(); }, 10);
    RunFor(1);
    const QtAV::VideoRendererStatistics before = renderer->VideoOutput()->statistics();
    paints.ms.clear();
    measuring = true;
    const auto start = Clock::now();
    RunFor(kSeconds);
    measuring = false;
    const double seconds = Ms(Clock::now() - start) / 1000.0;
    const QtAV::VideoRendererStatistics after = renderer->VideoOutput()->statistics();
    stop = true;
    feeder.join();

    Figures f{name};
    f.seconds = seconds;
    f.fed = fed.load();
    f.painted = after.painted - before.painted;
    f.convert = SpreadOf(convert);
    f.paint = SpreadOf(paints.ms);
    f.maxWaiting = after.maxWaiting;
    f.dropped = after.dropped - before.dropped;
    return f;
}

// The receiver's screen through the session at `fps`.
bool FromTestReceiver(int fps, Figures* out)
{
    MediaPlane::InstallReverseReceiverFactory([](std::shared_ptr<IReverseReceiverEvents> events) {
        return std::make_unique<zr::media::CastingReverseReceiver>(std::move(events));
    });
    TestReceiver::Script script;
    script.reverseWidth = kWidth;
    script.reverseHeight = kHeight;
    script.reverseFramesPerSecond = fps;
    TestReceiver receiver(script);
    if (!receiver.Start())
        return false;
    BenchmarkController controller;
    controller.Start();
    TimedMainWindow* main = controller.Window();
    main->hide();
    WaitUntil([] { return false; }, 1);  // the network monitor's first report
    controller.StartLink(receiver.Code(TestReceiver::CodeForm::Hex), false);
    WaitUntil([&] { return main->linked.load(); }, 15);
    if (!main->linked)
        return false;
    ZRRevresePlayClient* window = main->ReverseWindow();
    main->StartReverseScreen();
    WaitUntil([&] { return window->Renderer()->isVisible(); }, 15);
    if (!window->Renderer()->isVisible())
        return false;
    ZRVideoRenderer* renderer = window->Renderer();
    PaintTimes paints;
    paints.Watch(renderer);
    RunFor(1);
    const QtAV::VideoRendererStatistics before = renderer->VideoOutput()->statistics();
    {
        std::lock_guard<std::mutex> lock(main->mutex);
        main->convert.clear();
        main->timing = true;
    }
    const auto start = Clock::now();
    RunFor(kSeconds);
    const double seconds = Ms(Clock::now() - start) / 1000.0;
    const QtAV::VideoRendererStatistics after = renderer->VideoOutput()->statistics();
    std::vector<double> convert;
    {
        std::lock_guard<std::mutex> lock(main->mutex);
        main->timing = false;
        convert = main->convert;
    }
    out->seconds = seconds;
    out->fed = after.received - before.received;
    out->painted = after.painted - before.painted;
    out->convert = SpreadOf(convert);
    out->paint = SpreadOf(paints.ms);
    out->maxWaiting = after.maxWaiting;
    out->dropped = after.dropped - before.dropped;
    renderer->VideoOutput()->setPaintTimeObserver(nullptr);
    controller.StopSession();
    MediaPlane::InstallReverseReceiverFactory(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    DPIHelper::SetDevicePixelRatioOverride(1.0);
    QtAV::InstallPictureConverter(&QtAV::SwscaleI420ToBgra);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("reverse screen on a %dx%d display, frames of %dx%d\n", screen.width(), screen.height(), kWidth,
                kHeight);

    const std::vector<I420TestPicture> frames = MovingFrames(60);
    const QSize video(1280, 720);  // the normal layout's picture for this receiver on this display
    // The bare loops run before and after the window's phases, so that a
    // change of the machine's load shows; the ratio is to their mean.
    Figures bareBefore{"bare sws_scale + drawImage, before"};
    double bareFirst = 0;
    BareLoop(frames, video, false, &bareBefore, &bareFirst);
    Figures feed60{"window, fed at 60 fps"};
    Figures feedFast{"window, fed without pause"};
    Figures receiver60{"window, test receiver at 60 fps"};
    QSize drawn;
    {
        ZRRevresePlayClient window;
        feed60 = FeedWindow(feed60.name, window, frames, 60);
        feedFast = FeedWindow(feedFast.name, window, frames, 0);
        drawn = window.VideoSize();
    }
    const bool linked = FromTestReceiver(60, &receiver60);
    Figures bareAfter{"bare sws_scale + drawImage, after"};
    double bareLast = 0;
    BareLoop(frames, video, false, &bareAfter, &bareLast);
    Figures bareElsewhere{"bare, converted on another thread"};
    BareLoop(frames, video, true, &bareElsewhere, nullptr);
    const double barePerFrame = (bareFirst + bareLast) / 2;

    std::printf("picture drawn at %dx%d\n\n", drawn.width(), drawn.height());
    std::printf("%-34s %7s %8s %7s %6s %7s %6s %8s %7s %7s\n", "", "fed/s", "painted/s", "conv", "p95", "paint",
                "p95", "waiting", "dropped", "ratio");
    std::printf("%-34s %7s %8s %7s %6s %7s %6s %8s %7s %7s\n", "", "", "", "ms", "ms", "ms", "ms", "max", "",
                "to bare");
    Print(feed60, barePerFrame);
    Print(feedFast, barePerFrame);
    if (linked)
        Print(receiver60, barePerFrame);
    else
        std::printf("%-34s (could not link to the test receiver: run in a network namespace)\n", receiver60.name);
    Print(bareBefore, barePerFrame);
    Print(bareAfter, barePerFrame);
    Print(bareElsewhere, barePerFrame);
    return 0;
}
