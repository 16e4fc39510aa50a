// The normal stream panel in a main window, wired as the windows wire it,
// driving the real controller linked to the test receiver (in the test's
// own network namespace). The media sender only records what it is told,
// so each panel request can be followed to where the controller sends it.
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/QtAV/VideoOutput.h"
#include "platform/QtAV/swscale/SwscalePictureConverter.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/media/plane/CastingReverseReceiver.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/windowsystem/RecordingWindowSystem.h"
#include "tests/receiver/TestReceiver.h"
#include "zrktwinclient/Controller/NormalAppController.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/DwmThumbnails.h"
#include "zrktwinclient/stream/NormalStreamControlPanel.h"
#include "zrktwinclient/stream/RecordingThumbnailGrabber.h"
#include "zrktwinclient/stream/Ui_ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"
#include "zrktwinclient/stream/ZRRevresePlayClient.h"
#include "zrktwinclient/stream/ZRVideoRenderer.h"
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"
#include "zrktwinclient/windows/MainWindow.h"

#include <QFrame>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include <json/value.h>

#include <memory>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Runs a live controller, window and panel against an in-process receiver and checks what comes
// out at both ends. The fixture installs its recording or real media factories first, then starts
// the receiver and the controller, and lets a test begin only once the link is up. A click on the
// panel travels through the controller to the recording sender, which writes it as text into a log
// shared with the test, while the controller's answers arrive as view callbacks that the window
// appends to a list. Mouse input on the reverse screen is instead read back from the receiver's
// own log.
constexpr HWND kSlides = 555;

// What the controller asks of the stream's sender, as text.
class SenderLog {
public:
    // The lock lets a sender write from another thread while the test thread polls.
    void Add(const QString& call)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_ << call;
    }
    // Returns a copy made under the lock, so a caller can search or filter it while further calls
    // are being added.
    QStringList Calls() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    bool Has(const QString& call) const { return Calls().contains(call); }

private:
    mutable std::mutex mutex_;
    QStringList calls_;
};

// Shares ownership of the log, so entries stay readable after the sender itself has been
// destroyed. The overrides with empty bodies leave no trace, so waiting for one of them in the log
// would time out.
class RecordingSender : public IMediaSender {
public:
    explicit RecordingSender(std::shared_ptr<SenderLog> log) : log_(std::move(log)) {}
    // Writes two entries, so a test can check the source without knowing the bit rate. Casting
    // window 555 with mirror type 2 gives "Start(555,2)" plus a separate line for the rate.
    void Start(const MediaTarget& t) override
    {
        log_->Add(QStringLiteral("Start(%1,%2)").arg(t.window).arg(t.mirrorType));
        log_->Add(QStringLiteral("Start at %1 kbit/s").arg(t.bitRate));
    }
    void Pause() override { log_->Add("Pause"); }
    void Resume() override { log_->Add("Resume"); }
    void Stop() override { log_->Add("Stop"); }
    void SwitchSource(HWND window, int type) override { log_->Add(QStringLiteral("SwitchSource(%1,%2)").arg(window).arg(type)); }
    void SetResolution(int) override {}
    void SetBitRate(int rate) override { log_->Add(QStringLiteral("SetBitRate(%1)").arg(rate)); }
    void SetCaptureMode(bool on) override { log_->Add(QStringLiteral("SetCaptureMode(%1)").arg(on ? "true" : "false")); }
    void RequestKeyFrame() override {}
    void StartTouchBack(const std::string&, int) override {}
    void StopTouchBack() override {}

private:
    std::shared_ptr<SenderLog> log_;
};

// The smallest concrete main window that holds the normal panel the way
// the normal-mode window does.
class PanelWindow : public MainWindow {
public:
    // The panel has to exist before it is added, initialised and connected. Its signals go to the
    // same overrides that serve as view callbacks, so a view can be recorded from either side.
    explicit PanelWindow(AppController* controller) : MainWindow(controller, nullptr)
    {
        panel = new NormalStreamControlPanel(GetMainFrame());
        AddContentWidget(panel);
        InitStreamControlPanel(panel);
        connect(panel, &StreamControlPanel::pushingStream, this, &PanelWindow::OnPushingStream);
        connect(panel, &NormalStreamControlPanel::showStartPushStream, this, &PanelWindow::OnChangeViewStartPushStream);
    }

    NormalStreamControlPanel* panel;
    // Callbacks in order of arrival. It is not cleared during the window's life, so finding a name
    // here means the callback came at some point, not that it is the current view.
    QStringList views;

    void OnChangeViewLinkError() override { views << "LinkError"; }
    void OnChangeViewNotSupport5G() override {}
    void OnChangeViewLinkDHCPError() override { views << "LinkDHCPError"; }
    void OnChangeViewLinkLimitExceed() override {}
    void OnChangeViewRetryPushStream() override {}
    void OnChangeViewStartPushStream() override
    {
        views << "StartPushStream";
        panel->ShowMirrorToolbar(false);
    }
    // Puts the panel into its casting state. The first test relies on both effects: an active
    // toolbar and a disabled mirror button.
    void OnPushingStream() override
    {
        views << "PushingStream";
        panel->ShowMirrorToolbar(true);
        panel->SwitchToSharedWindow();
        panel->SetMirrorEnabled(false);
    }
    void OnChangeViewSessionClosed() override { views << "SessionClosed"; }
    void OnChangeViewLinkSuccess() override { views << "LinkSuccess"; }
    void OnStreamPlayRespRefused() override { views << "Refused"; }
    void OnSetReceiverName(QString) override {}
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack) override { views << "NetInfo"; }
    StreamControlPanel* GetStreamControlPanel() override { return panel; }
    void OnChangeViewServerAutoDisconect() override {}
    void SetInputFocus() override {}
};

// Builds a monitor that sees exactly one scripted wired interface with the given address, so the
// result does not depend on the machine's real adapters.
std::shared_ptr<NetworkMonitor> WiredNetwork(const std::string& ownIp)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, ownIp)};
    return std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                            std::make_unique<ScriptedNetworkInterfaces>(script));
}

// Supplies the recording window and turns automatic reconnecting off, so a lost link is not
// quietly replaced during a test.
class PanelController : public NormalAppController {
public:
    PanelController() : NormalAppController(WiredNetwork("127.0.0.9")) {}
    std::unique_ptr<MainWindow> CreateView() override { return std::make_unique<PanelWindow>(this); }
    bool IsAutoReconnect() override { return false; }
    // The cast holds only as long as CreateView makes nothing but PanelWindow.
    PanelWindow* Window() { return static_cast<PanelWindow*>(GetView()); }
};

// The tests pick entries by position, so the order matters: 0 keeps its defaults and is used as
// the desktop, 1 is set to monitor index 1, and 2 is the Slides window.
std::vector<WindowCaptureinfo> CastableWindows()
{
    std::vector<WindowCaptureinfo> list(3);
    list[1].monitorIndex = 1;
    list[2].hwnd = kSlides;
    list[2].title = "Slides";
    list[2].right = 800;
    list[2].bottom = 600;
    return list;
}

// Sends a release with no press before it, which is enough for the toolbar frames. A QPushButton
// ignores a lone release, so those are driven with click() instead.
void Release(QWidget* button) { QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5)); }

// One mouse message (3, 21..28) the receiver got back on the reverse screen.
struct Pointer {
    // As the expected list below pairs them: 21 and 22 are left press and release, 23 double
    // click, 24 and 25 right press and release, 26 move, 27 wheel.
    int cmdNum;
    // For buttons and moves, x and y are fractions of the picture, 0 at its left or top edge. For
    // the wheel they carry the scroll deltas, such as 0 and -120.
    double x;
    double y;
};

// Keeps the order of the log, so the result can be compared position by position with the events
// sent.
std::vector<Pointer> PointersReceived(const TestReceiver& receiver)
{
    std::vector<Pointer> got;
    for (const Json::Value& line : const_cast<TestReceiver&>(receiver).Log())
        if (line["direction"].asString() == "in" && line["cmdType"].asInt() == 3 && line["cmdNum"].asInt() >= 21 &&
            line["cmdNum"].asInt() <= 28)
            got.push_back({line["cmdNum"].asInt(), line["payload"]["x"].asDouble(), line["payload"]["y"].asDouble()});
    return got;
}

// Follows Qt's convention: button is the one that changed and held is the state afterwards, so a
// release passes NoButton as held and a move passes NoButton as button. Delivery is synchronous,
// which is why the event can live on the stack.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class PanelWiringTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. Factories and the window lister go in before the controller
    // exists, so it cannot pick up other ones.
    void init()
    {
        config_ = std::make_unique<ScopedConfigFolder>();
        // Fixes the scale at 1, because the reverse screen test compares exact pixel sizes.
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        SessionCore::SetTiming(3000ms, 10000ms);
        sender_ = std::make_shared<SenderLog>();
        // The factory captures this copy of the pointer rather than the fixture, so it keeps the
        // log alive by itself.
        auto log = sender_;
        MediaPlane::InstallSenderFactory(
            [log](std::shared_ptr<IMediaSenderEvents>) { return std::make_unique<RecordingSender>(log); });
        MediaPlane::InstallWindowLister(&CastableWindows);
        auto windows = std::make_shared<zr::os::RecordingWindowSystem>();
        // Describes the same window as entry 2 of CastableWindows, with equal id, title and size.
        // Change both together.
        zr::os::WindowInfo slides;
        slides.id = kSlides;
        slides.title = "Slides";
        slides.bounds = {0, 0, 800, 600};
        windows->SetWindows({slides});
        SetDesktopWindows(windows);
        DwmThumbnails::Instance().SetGrabber(std::make_unique<RecordingThumbnailGrabber>());

        QtAV::InstallPictureConverter(&QtAV::SwscaleI420ToBgra);
        MediaPlane::InstallReverseReceiverFactory([](std::shared_ptr<IReverseReceiverEvents> events) {
            return std::make_unique<zr::media::CastingReverseReceiver>(std::move(events));
        });
        TestReceiver::Script script;
        // 960 by 540 is 16:9, and the picture rectangle in the reverse screen test is worked out
        // from that ratio.
        script.reverseWidth = 960;
        script.reverseHeight = 540;
        receiver_ = std::make_unique<TestReceiver>(script);
        QVERIFY(receiver_->Start());
        controller_ = std::make_unique<PanelController>();
        controller_->Start();
        // Views() dereferences the window, so a missing one must end the setup here.
        QVERIFY(controller_->Window());
        // Linking waits until the controller has reported its network to the window.
        QTRY_VERIFY_WITH_TIMEOUT(Views().contains("NetInfo"), 5000);
        controller_->StartLink(receiver_->Code(TestReceiver::CodeForm::Hex), false);
        QTRY_VERIFY_WITH_TIMEOUT(Views().contains("LinkSuccess"), 10000);
    }

    // Takes things down against the order of use: the controller goes first, while the receiver
    // and the installed factories still exist.
    void cleanup()
    {
        controller_.reset();
        receiver_->Stop();
        receiver_.reset();
        // Destroys objects waiting on deleteLater now, while the thumbnail grabber and desktop
        // windows they may use are still installed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MediaPlane::InstallSenderFactory(nullptr);
        MediaPlane::InstallReverseReceiverFactory(nullptr);
        MediaPlane::InstallWindowLister(nullptr);
        // Only one test sets this, but resetting it here also covers a test that stops at a failed
        // check.
        ZRRevresePlayClient::SetAvailableGeometrySource(nullptr);
        DPIHelper::SetDevicePixelRatioOverride(0);
        DwmThumbnails::Instance().SetGrabber(nullptr);
        SetDesktopWindows(nullptr);
        config_.reset();
    }

    // One cast from start to close. The steps build on each other, so their order cannot be
    // changed freely.
    void panelRequestsReachTheController()
    {
        NormalStreamControlPanel* panel = controller_->Window()->panel;
        ApplicationWindow* toolbar = panel->Toolbar();

        // Mirror: the window list comes from the session, the picker shows it.
        panel->Form().btn_start_mirror->click();
        QTRY_COMPARE_WITH_TIMEOUT(panel->CaptureItems().size(), size_t(3), 5000);
        // A double click on an item starts the cast at once; the later switch selects an item and
        // then confirms with the button.
        QTest::mouseDClick(panel->CaptureItems()[2], Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Has(QStringLiteral("Start(%1,2)").arg(kSlides)), 10000);
        // The first stream of the link starts with the clarity the panel shows.
        QVERIFY(sender_->Has("Start at 1024 kbit/s"));
        QTRY_VERIFY_WITH_TIMEOUT(Views().contains("PushingStream"), 5000);
        QVERIFY(toolbar->IsActive());
        QVERIFY(!panel->Form().btn_start_mirror->isEnabled());

        // The toolbar's pause and resume.
        Release(toolbar->Form().frame_pause);
        // The same frame toggles, so the pause must have arrived before the second release can
        // count as a resume.
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Has("Pause"), 5000);
        Release(toolbar->Form().frame_pause);
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Has("Resume"), 5000);

        // A clarity from the popup.
        emit toolbar->MorePopup()->ClarityChange(0);
        // Checks only that a rate was sent, not its value. The entry written by Start does not
        // contain this text and cannot satisfy the wait.
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Calls().filter("SetBitRate").size() > 0, 5000);

        // Switch to the desktop.
        Release(toolbar->Form().frame_switch_window);
        QTRY_COMPARE_WITH_TIMEOUT(panel->CaptureItems().size(), size_t(3), 5000);
        QVERIFY(controller_->Window()->IsPickerTopmost());
        // The reopened picker has the source being cast preselected, here the Slides entry.
        QCOMPARE(panel->SelectedIndex(), 2);
        panel->CaptureItems()[0]->Select();
        panel->Form().btn_castscreen_window->click();
        // Entry 0 has no window handle, so the sender gets window 0 and type 0 where the start had
        // 555 and 2.
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Has("SwitchSource(0,0)"), 5000);
        QVERIFY(!controller_->Window()->IsPickerTopmost());
        QVERIFY(!toolbar->IsSwitching());

        // Close from the toolbar ends the stream; the link stays.
        Release(toolbar->Form().frame_close);
        QTRY_VERIFY_WITH_TIMEOUT(sender_->Has("Stop"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Views().contains("StartPushStream"), 5000);
        QVERIFY(panel->Form().btn_start_mirror->isEnabled());
        // Hidden by OnChangeViewStartPushStream, which the wait above has already seen.
        QVERIFY(!toolbar->isVisible());
        QVERIFY(controller_->IsSessionAlive());
    }

    // Sends twelve input events and expects eight messages: the middle button pair and the left
    // pair on the bar must produce none.
    void reverseScreenForwardsTheMouseOnThePicture()
    {
        ZRRevresePlayClient::SetAvailableGeometrySource([] { return QRect(0, 0, 1920, 1040); });
        NormalStreamControlPanel* panel = controller_->Window()->panel;
        ZRRevresePlayClient* reverse = controller_->Window()->ReverseWindow();
        panel->Form().btn_start_desktop->click();
        QTRY_VERIFY_WITH_TIMEOUT(reverse->isVisible(), 10000);
        QVERIFY(!panel->Form().btn_start_desktop->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(reverse->Renderer()->isVisible(), 10000);

        // Maximised, the 16:9 picture leaves bars left and right.
        reverse->Form()->btn_change_window_max->click();
        ZRVideoRenderer* renderer = reverse->Renderer();
        // Of the 1040 available rows the renderer gets 1000; the rectangle below depends on this
        // size.
        QCOMPARE(renderer->size(), QSize(1920, 1000));
        // At height 1000 a 16:9 picture is 1777.8 wide, cut to 1777. The remaining 143 columns
        // leave 71 on the left.
        const QRect picture(71, 0, 1777, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(renderer->StoredVideoRect(), picture, 5000);
        QWidget* video = renderer->VideoOutput()->widget();
        // Turns a widget position into a fraction of the picture. For the point (300, 250), x is
        // (300 - 71) / 1777, about 0.129, and y is 250 / 1000 = 0.25.
        auto fx = [&](int x) { return double(x - picture.left()) / picture.width(); };
        auto fy = [&](int y) { return double(y - picture.top()) / picture.height(); };
        const QPoint centre(picture.left() + picture.width() / 2, 500);
        const QPoint elsewhere(300, 250);
        // Column 30 lies left of the picture, which begins at 71.
        const QPoint bar(30, 500);

        // What the video widget does not take goes up to the renderer.
        SendMouse(video, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, centre);
        SendMouse(video, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, elsewhere);
        SendMouse(video, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, elsewhere);
        SendMouse(video, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, elsewhere);
        SendMouse(video, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, elsewhere);
        SendMouse(video, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, centre);
        SendMouse(video, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, centre);
        SendMouse(video, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, centre);
        SendMouse(video, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, bar);
        SendMouse(video, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, bar);
        // A wheel event made here would not go up (only the system's do).
        QWheelEvent wheel(QPointF(bar), QPointF(renderer->mapToGlobal(bar)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The wheel is sent over the bar on purpose: unlike the buttons, it is forwarded there
        // too, with its deltas instead of a position.
        QApplication::sendEvent(renderer, &wheel);
        // The corner must map to exactly 0, 0. Being the last event, it also closes the sequence:
        // a message from an ignored event would come before it and shift the comparison.
        SendMouse(video, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, picture.topLeft());

        const std::vector<Pointer> expected = {
            {21, fx(centre.x()), fy(centre.y())}, {26, fx(elsewhere.x()), fy(elsewhere.y())},
            {22, fx(elsewhere.x()), fy(elsewhere.y())}, {24, fx(elsewhere.x()), fy(elsewhere.y())},
            {25, fx(elsewhere.x()), fy(elsewhere.y())}, {23, fx(centre.x()), fy(centre.y())},
            {27, 0.0, -120.0}, {21, 0.0, 0.0},
        };
        // Waits for at least the expected number, so that a surplus ends the wait and is then
        // caught by the exact size check.
        QTRY_VERIFY_WITH_TIMEOUT(PointersReceived(*receiver_).size() >= expected.size(), 10000);
        const std::vector<Pointer> got = PointersReceived(*receiver_);
        QCOMPARE(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].cmdNum, expected[i].cmdNum);
            // The tolerance is finer than one pixel, which is about 0.00056 across and 0.001 down,
            // so an offset of a single pixel still fails.
            QVERIFY2(std::abs(got[i].x - expected[i].x) < 1e-4 && std::abs(got[i].y - expected[i].y) < 1e-4,
                     qPrintable(QStringLiteral("message %1: (%2, %3)").arg(i).arg(got[i].x).arg(got[i].y)));
        }

        // Closing the window stops the reverse screen and gives the panel
        // its button back.
        reverse->Form()->btn_close->click();
        QVERIFY(reverse->isHidden());
        QVERIFY(panel->Form().btn_start_desktop->isEnabled());
        // The window and button change at once, but the message has to cross the link, so it gets
        // up to five seconds.
        QVERIFY(!receiver_->WaitForReceived(4, 3, 5s).isNull());
    }

private:
    // Returns a copy and needs an existing window, so it is usable only between the controller's
    // start and its reset.
    QStringList Views() { return controller_->Window()->views; }

    // Members are destroyed in reverse order, so even without cleanup the controller would go
    // before the receiver, and the configuration folder last.
    std::unique_ptr<ScopedConfigFolder> config_;
    std::shared_ptr<SenderLog> sender_;
    std::unique_ptr<TestReceiver> receiver_;
    std::unique_ptr<PanelController> controller_;
};

// Supplies a main function with the QApplication that the widgets need.
QTEST_MAIN(PanelWiringTest)
#include "panel_wiring_test.moc"
