// The media-client callbacks, fired from a thread that is not the GUI
// thread, as the session's threads fire them: each reaches the view as its
// signal, delivered on the GUI thread.
#include "platform/ZRTools/ZRConfigSys.h"
#include "shared/messages/SessionMessages.h"
#include "zrktwinclient/Controller/tests/ControllerTestMain.h"
#include "zrktwinclient/Controller/tests/TestController.h"

#include <QFile>

#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Fixture with a started controller on a scripted wired network and a view that records. The tests
// run on the GUI thread, so signals queued by other threads are delivered only while a test runs
// the event loop.
class ControllerCallbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZRConfigSys::Unload();
        controller = std::make_unique<TestController>("192.168.5.20");
        controller->Start();
        // The network monitor's first report.
        ASSERT_TRUE(View().WaitFor("setNewestNetInfo"));
        // The first report is dropped here; otherwise it would count as an extra delivery in tests
        // that compare the exact list.
        View().Clear();
    }
    // Plays the part of a session thread. After the join the call itself is over: direct calls on
    // the view are done, while signals may still wait in the GUI thread's queue.
    void FromAnotherThread(const std::function<void(AppController&)>& call)
    {
        std::thread caller([&] { call(*controller); });
        caller.join();
    }
    RecordingView& View() { return *controller->View(); }

    std::unique_ptr<TestController> controller;
};

struct CallbackCase {
    const char* name;
    std::function<void(AppController&)> fire;
    // Prefixes of the expected texts; an empty list means that the view must get nothing.
    std::vector<const char*> views;  // what the view gets, in order
};

// GoogleTest finds this function by its name and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const CallbackCase& c, std::ostream* out) { *out << c.name; }

class CallbackTable : public ControllerCallbacks, public ::testing::WithParamInterface<CallbackCase> {};

// Fires one callback and compares all that the view gets with the case's list: same number, same
// order, each on the GUI thread.
TEST_P(CallbackTable, ReachesTheViewAsItsSignalOnTheGuiThread)
{
    FromAnotherThread(GetParam().fire);
    const std::vector<const char*>& expected = GetParam().views;
    ASSERT_TRUE(ProcessEventsUntil([&] { return View().Deliveries().size() >= expected.size(); }, 3s))
        << View().Texts().join("\n").toStdString();
    // Gives surplus signals time to be queued; processEvents then delivers them, so that the exact
    // count can fail on them. For an empty list the wait above is met from the start, and this
    // pause does the checking.
    std::this_thread::sleep_for(50ms);
    QCoreApplication::processEvents();
    const std::vector<RecordingView::Delivery> deliveries = View().Deliveries();
    ASSERT_EQ(deliveries.size(), expected.size()) << View().Texts().join("\n").toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(deliveries[i].text.startsWith(expected[i]))
            << deliveries[i].text.toStdString() << " is not " << expected[i];
        EXPECT_TRUE(deliveries[i].onGuiThread) << deliveries[i].text.toStdString();
    }
}

ControlGrantMsgPtr Grant()
{
    auto grant = std::make_shared<SDK_Session::ControlGrantMessage>();
    grant->granted = true;
    return grant;
}

// Numbers and texts in the expected entries show that the arguments arrive; types without a text
// form appear as their type name. Rows with an empty list check for silence: cancelling transfer
// 101 without its service, an init error without a session, and a remote-control notice before a
// high-version receiver is known. The function at the end supplies the test names, so the case
// names must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CallbackTable,
    ::testing::Values(
        CallbackCase{"StreamPlayRespStart", [](AppController& c) { c.StreamPlayRespStart(); },
                     {"streamPlayRespStart()"}},
        CallbackCase{"StreamPlayRespEnd", [](AppController& c) { c.StreamPlayRespEnd(); }, {"streamPlayRespEnd()"}},
        CallbackCase{"StreamPlayTouchBackBuild", [](AppController& c) { c.StreamPlayTouchBackBuild(1); },
                     {"streamPlayTouchBackBuild(1)"}},
        CallbackCase{"StreamPlayDecodeErrorRace", [](AppController& c) { c.StreamPlayDecodeError(2); },
                     {"changeViewStartPushStream()", "changeViewStartPushStream()", "showWarningDialog(race_screen)"}},
        CallbackCase{"SetMirrorToolbarTouch", [](AppController& c) { c.SetMirrorToolbarTouch(true); },
                     {"SetMirrorToolbarTouch(true)"}},
        CallbackCase{"ReverseScreenRespStart", [](AppController& c) { c.ReverseScreenRespStart(800, 600); },
                     {"reverseScreenRespStart(800,600)"}},
        CallbackCase{"ReverseScreenRespStop",
                     [](AppController& c) {
                         c.ReverseScreenRespStart(800, 600);
                         c.ReverseScreenRespStop();
                     },
                     {"reverseScreenRespStart(800,600)", "setWindowState(6,false)"}},
        CallbackCase{"ReverseReceiveDataTimeOut", [](AppController& c) { c.ReverseReceiveDataTimeOut(); },
                     {"setWindowState(0,false)", "reverseReceiveDataTimeout()", "showTip(receivedatatimeout_tip)"}},
        CallbackCase{"ResponseApplicationWindowInfo",
                     [](AppController& c) { c.ResponseApplicationWindowInfo(std::vector<WindowCaptureinfo>(3)); },
                     {"ReponseApplicationWindowinfoSgl()"}},
        CallbackCase{"DocumentFileTransferRequest",
                     [](AppController& c) {
                         // The name set here is the one shown; the callback's own name argument,
                         // "ignored", must not appear.
                         c.SetTransferFileName("lesson.pdf");
                         c.DocumentFileTransferRequest("ignored", 102);
                     },
                     {"showDocumentFileTransferServerRequest(lesson.pdf,102)"}},
        CallbackCase{"DocumentCancelTransfer", [](AppController& c) { c.DocumentCancelTransfer(102); },
                     {"DocumentCancelTransfer(102)"}},
        CallbackCase{"DocumentCancelTransferPhotosWithoutService",
                     [](AppController& c) { c.DocumentCancelTransfer(101); }, {}},
        CallbackCase{"ChangeOrientation", [](AppController& c) { c.ChangeOrientation(); }, {"SetChangeOrientation()"}},
        CallbackCase{"SessionDisplayCount", [](AppController& c) { c.SessionDisplayCount(3); },
                     {"setNumberOfWindow(3)"}},
        CallbackCase{"ShowWarningDialog", [](AppController& c) { c.ShowWarningDialog(L"Lamp hot"); },
                     {"showWarningDialog(Lamp hot)"}},
        CallbackCase{"SendControlGrant", [](AppController& c) { c.SendControlGrant(Grant()); },
                     {"sendControlGrant(ControlGrantMsgPtr)"}},
        CallbackCase{"ReportDeviceStatus",
                     [](AppController& c) { c.ReportDeviceStatus(std::make_shared<SDK_Session::DeviceReportMessage>()); },
                     {"reportDeviceStatus(DeviceReportMsgPtr)"}},
        CallbackCase{"ReportFullScreenStatus", [](AppController& c) { c.ReportFullScreenStatus(true); },
                     {"reportFullScreenStatus(true)"}},
        CallbackCase{"ReviceChangeBitRate", [](AppController& c) { c.ReviceChangeBitRate(2000); },
                     {"ReviceChangeBitRate(2000)"}},
        CallbackCase{"SetMasterMode", [](AppController& c) { c.SetMasterMode(1); }, {"setMasterMode(true)"}},
        CallbackCase{"SetNewestNetInfo",
                     [](AppController& c) {
                         INetworkMonitor::NetInfoPack info;
                         info.type = INetworkMonitor::NET_WIRELESS;
                         c.SetNewestNetInfo(info);
                     },
                     {"setNewestNetInfo(INetworkMonitor::NetInfoPack)"}},
        CallbackCase{"NoNetworkReleasesTheStream",
                     [](AppController& c) {
                         // A default pack means no network: the view gets a window state change
                         // before the report itself, unlike in the wireless case above.
                         INetworkMonitor::NetInfoPack none;
                         c.SetNewestNetInfo(none);
                     },
                     {"setWindowState(2,false)", "setNewestNetInfo(INetworkMonitor::NetInfoPack)"}},
        CallbackCase{"StreamPlayInitErrorWithoutSession", [](AppController& c) { c.StreamPlayInitError(true); }, {}},
        CallbackCase{"RemoteControlNotifyNeedsAHighVersionReceiver",
                     [](AppController& c) { c.SetRemoteControlNotify(true); }, {}}),
    [](const ::testing::TestParamInfo<CallbackCase>& info) { return std::string(info.param.name); });

// ReceiverCommand calls the view without a signal, so the rectangle is there right after the join
// and no event loop is run.
TEST_F(ControllerCallbacks, ReceiverCommandsGoStraightToTheWindow)
{
    FromAnotherThread([](AppController& c) { c.ReceiverCommand(7, 10, 20, 30, 40); });
    EXPECT_EQ(View().lastWindowRect, (std::vector<int>{7, 10, 20, 30, 40}));
}

struct VersionCase {
    const char* version;
    bool high;
};

class ServiceVersion : public ControllerCallbacks, public ::testing::WithParamInterface<VersionCase> {};

// This call is direct as well, so the values can be read at once; the count shows that the view is
// told exactly once, for a low version too.
TEST_P(ServiceVersion, TellsTheWindowWhetherTheReceiverIsHigh)
{
    FromAnotherThread([&](AppController& c) { c.SessionServiceVersion(GetParam().version); });
    EXPECT_EQ(View().highVersionCalls, 1);
    EXPECT_EQ(View().highVersion, GetParam().high) << GetParam().version;
}

// The edge lies between 3.0.9 and 3.1.0, and parts compare as numbers: as text "10.0.0" would sort
// below "3.1.0", and 2.10.1 stays low although 10 exceeds 1. "3.1" and "3.1." lack a third number
// and count as low; a suffix after it, as in "4.0.0-beta", is accepted.
INSTANTIATE_TEST_SUITE_P(Edges, ServiceVersion,
                         ::testing::Values(VersionCase{"3.1.0", true}, VersionCase{"3.0.9", false},
                                           VersionCase{"2.10.1", false}, VersionCase{"10.0.0", true},
                                           VersionCase{"3.1", false}, VersionCase{"3.1.", false},
                                           VersionCase{"4.0.0-beta", true}));

TEST_F(ControllerCallbacks, AnEmptyServiceVersionLeavesTheWindowAlone)
{
    FromAnotherThread([](AppController& c) { c.SessionServiceVersion(""); });
    EXPECT_EQ(View().highVersionCalls, 0);
}

// The version makes the receiver a high one, without which the notices would not reach the view at
// all. After StartReverseScreen the first `false` is swallowed and the second is passed on.
TEST_F(ControllerCallbacks, OnlyTheSecondSwitchOffNoticeAfterAReverseStartReachesTheView)
{
    FromAnotherThread([](AppController& c) {
        c.SessionServiceVersion("3.1.0");
        c.StartReverseScreen();
        c.SetRemoteControlNotify(false);
        c.SetRemoteControlNotify(false);
    });
    ASSERT_TRUE(View().WaitFor("SetRemoteControlNotify"));
    std::this_thread::sleep_for(50ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(View().Count("SetRemoteControlNotify(false)"), 1);
}

// Only the last part of the sent path is proposed as a name, so the sender's folders are dropped;
// the file is written where AskSaveFileName answers.
TEST_F(ControllerCallbacks, AReceivedFileIsSavedUnderItsBaseNameOnTheGuiThread)
{
    const std::string path = std::string(getenv("XDG_CONFIG_HOME")) + "/saved.png";
    controller->savePath = path;
    FromAnotherThread([](AppController& c) { c.DocumentFileTransferSave("../../etc/evil/photo.png", 5, "hello"); });
    ASSERT_TRUE(ProcessEventsUntil([&] { return !controller->SaveProposals().empty(); }, 3s));
    EXPECT_EQ(controller->SaveProposals().front(), "photo.png");
    QFile saved(QString::fromStdString(path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("hello"));
}

// The sign of a refusal is that no file name was asked for, so the save path set here must never
// be used.
TEST_F(ControllerCallbacks, AReceivedFileOfNegativeSizeIsRefused)
{
    controller->savePath = "/nonexistent/never";
    FromAnotherThread([](AppController& c) { c.DocumentFileTransferSave("photo.png", -1, "x"); });
    // Nothing signals a refusal, so the test waits a fixed time and then delivers whatever was
    // queued.
    std::this_thread::sleep_for(100ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->SaveProposals().empty());
}

TEST_F(ControllerCallbacks, StreamOperationsWithoutASessionDoNothingButTheResolutionClosesTheView)
{
    controller->StartStream(0, false, MirrorExtend);
    controller->PauseStream();
    controller->ResumeStream();
    controller->EndStream();
    controller->OpenTouchBack();
    controller->ReverseMouseMove(1, 2);
    controller->SendFileTransferResponse(true, 101);
    controller->ChangeStreamResolution(1);
    ASSERT_TRUE(View().WaitFor("changeViewSessionClosed"));
    // The whole list is compared, not single prefixes, so a stray signal from one of the calls
    // above fails the test.
    EXPECT_EQ(View().Texts(), QStringList({"releaseStreamPlayService()", "changeViewSessionClosed()"}));
}

}  // namespace

// Stands outside the unnamed namespace, because the macro defines main, which must be a global
// function.
ZR_CONTROLLER_TEST_MAIN
