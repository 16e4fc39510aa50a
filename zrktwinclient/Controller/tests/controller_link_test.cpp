// Linking through the controller to the test receiver, in a network
// namespace of the test's own (loopback only): an undecodable code links
// to 1.0.0.0, which no route reaches.
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRTools/ParsePinCode.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/ZRUtils/ApplicationUtils.h"
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"
#include "shared/messages/SessionMessages.h"
#include "tests/receiver/TestReceiver.h"
#include "zrktwinclient/Controller/tests/ControllerTestMain.h"
#include "zrktwinclient/Controller/tests/IdleSender.h"
#include "zrktwinclient/Controller/tests/TestController.h"

#include <arpa/inet.h>

#include <QString>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Fixture for links over loopback. The controller and the receiver are made by helpers, so a test
// chooses their order and may replace the controller. A failed ASSERT in a helper ends only the
// helper, not the test.
class ControllerLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZRConfigSys::Unload();
        // Set again before each test, because one test below shortens these times.
        SessionCore::SetTiming(3000ms, 10000ms);
    }
    void TearDown() override
    {
        // The controller goes first, so that it ends its session while the receiver still runs.
        controller.reset();
        if (receiver)
            receiver->Stop();
    }

    // The first network report comes before any link, as it does when a
    // person types a code: a later "no network" would end the session.
    void MakeController(const std::string& ownIp = "127.0.0.9", bool autoReconnect = false)
    {
        controller = std::make_unique<TestController>(ownIp, autoReconnect);
        controller->Start();
        ASSERT_NE(controller->View(), nullptr);
        ASSERT_TRUE(View().WaitFor("setNewestNetInfo"));
    }
    void StartReceiver(TestReceiver::Script script = {})
    {
        receiver = std::make_unique<TestReceiver>(std::move(script));
        ASSERT_TRUE(receiver->Start());
    }
    RecordingView& View() { return *controller->View(); }

    std::unique_ptr<TestController> controller;
    std::unique_ptr<TestReceiver> receiver;
};

// A six-digit code that both decoders read, relative to `ownIp`.
std::string CodeForBothDecoders(const std::string& ownIp)
{
    ZRPinCodeGenerateService service;
    for (int n = 0; n < 1000000; ++n) {
        char code[7];
        std::snprintf(code, sizeof code, "%06d", n);
        // Set anew for each number, as the decoders write over both. ParsePinCode then starts from
        // what Parse left, as it does in GetPinCode.
        uint32_t ip = inet_addr(ownIp.c_str());
        uint32_t index = 0;
        if (!service.Parse(code, &ip, &index, ZRPinCodeGenerateService::DigitCode))
            continue;
        if (ParsePinCode(code, &ip, &index) == 1)
            return code;
    }
    return {};
}

// No receiver runs, so both candidates fail. The first failure must stay silent: the view hears of
// one error, after the last candidate.
TEST_F(ControllerLink, TheSecondCandidateComesHalfASecondLaterThenOneLinkError)
{
    MakeController("127.0.0.9");
    const std::string code = CodeForBothDecoders("127.0.0.9");
    ASSERT_FALSE(code.empty());
    controller->StartLink(code, false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkError", 1, 5s));
    const std::vector<TestController::Attempt> attempts = controller->Attempts();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_FALSE(attempts[0].built);
    EXPECT_FALSE(attempts[1].built);
    // The half second is measured between the two socket results, not between the starts of the
    // attempts.
    EXPECT_GE(attempts[1].at - attempts[0].at, 500ms);
    EXPECT_EQ(View().Count("changeViewLinkError"), 1);
    // Three times the gap between candidates, so a third try or a second error would show.
    std::this_thread::sleep_for(1500ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->Attempts().size(), 2u) << "no third try";
    EXPECT_EQ(View().Count("changeViewLinkError"), 1);
    EXPECT_EQ(View().Count("changeViewLinkDHCPError"), 0);
}

// A cancelled link must drop the candidate still waiting and show neither an error nor a success.
TEST_F(ControllerLink, StoppingACodeLinkEndsItsCandidates)
{
    MakeController("127.0.0.9");
    const std::string code = CodeForBothDecoders("127.0.0.9");
    ASSERT_FALSE(code.empty());
    controller->StartLink(code, false);
    // The first candidate fails at once; the user cancels in the gap
    // before the second.
    for (int i = 0; i < 500 && controller->Attempts().empty(); ++i)
        std::this_thread::sleep_for(2ms);
    // Exactly one: the second is due half a second after the first, and the loop above looks every
    // 2 ms.
    ASSERT_EQ(controller->Attempts().size(), 1u);
    controller->StopSession();
    std::this_thread::sleep_for(1500ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->Attempts().size(), 1u) << "no link attempt after the stop";
    EXPECT_EQ(View().Count("changeViewLinkError"), 0);
    EXPECT_EQ(View().Count("changeViewLinkSuccess"), 0);
}

// Tears the controller down while reports are still streaming in. The receiver stays up across the
// eight rounds, so each round also needs a new link to be accepted after the last one was broken
// off.
TEST_F(ControllerLink, DestroyingTheControllerWhileTheReceiverFloodsReportsEndsCleanly)
{
    StartReceiver();
    for (int round = 0; round < 8; ++round) {
        MakeController();
        controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
        ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
        std::atomic<bool> flooding{true};
        std::thread flood([&] {
            auto report = std::make_shared<SDK_Session::DeviceReportMessage>();
            report->cmdType = 1;
            report->cmdNum = 114;
            report->connected = true;
            report->device.name = "Tablet";
            for (int i = 0; i < 200000 && flooding && receiver->Push(report); ++i) {
            }
        });
        // One report has reached the view, so the flood is under way when the controller is
        // destroyed.
        ASSERT_TRUE(View().WaitFor("reportDeviceStatus"));
        controller.reset();
        // Cleared only after the destruction, to keep reports coming during it. The join must
        // precede the end of the round, as the thread uses this round's locals.
        flooding = false;
        flood.join();
    }
}

// Six characters that are not all digits skip Parse, and ParsePinCode finds nothing, so GetPinCode
// returns an empty list. The controller then makes a single try at a fixed address with port 0,
// and the view shows the ordinary link error.
TEST_F(ControllerLink, ACodeThatDecodesToNothingLinksToOneDotZeroAndFails)
{
    MakeController("127.0.0.9");
    controller->StartLink("%%%%%%", false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkError"));
    const std::vector<TestController::Attempt> attempts = controller->Attempts();
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].address, "1.0.0.0");
    EXPECT_EQ(attempts[0].port, 0);
}

struct CodeCase {
    const char* name;
    TestReceiver::CodeForm form;
    int linkFlagBit;  // the first candidate's decoder: ParsePinCode sets the flag
};

class ControllerLinkByCode : public ControllerLink, public ::testing::WithParamInterface<CodeCase> {};

// Follows one accepted link from the typed code to the view and to the request the receiver got.
// The script's answers come back as view signals, each exactly once.
TEST_P(ControllerLinkByCode, AnAcceptedLinkReachesTheViewAndTheRequestCarriesItsFields)
{
    ZRConfigSys::SetDeviceName(L"Teacher PC");
    TestReceiver::Script script;
    // PortOfIndex(1) is 29736; an index left at its initial 0 would lead to 7385 instead.
    script.portIndex = 1;
    script.receiverName = "Room 1";
    script.flavor = "edu";
    script.controlMode = 1;
    script.maxWindows = 6;
    StartReceiver(script);
    // Made after the receiver, because the receiver names the PC address its codes are relative
    // to, and the decoders start from the monitor's address.
    MakeController(receiver->PcAddressForRelativeCodes());
    const std::string code = receiver->Code(GetParam().form);
    controller->StartLink(code, false);

    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    for (const char* expected : {"setMasterMode(true)", "setReceiverFlover(edu)", "setMaxNumberOfWindow(6)",
                                 "setReceiverName(Room 1)", "resetRatio()"})
        EXPECT_EQ(View().Count(expected), 1) << expected << "\n" << View().Texts().join("\n").toStdString();
    for (const RecordingView::Delivery& delivery : View().Deliveries())
        EXPECT_TRUE(delivery.onGuiThread) << delivery.text.toStdString();
    EXPECT_EQ(View().highVersionCalls, 1);
    EXPECT_TRUE(View().highVersion);
    EXPECT_FALSE(View().highVersionOnGuiThread) << "called directly on the session's thread";
    EXPECT_EQ(View().registeredChannels, 1);
    EXPECT_TRUE(controller->IsSessionAlive());
    EXPECT_EQ(ZRConfigSys::GetServiceVersion(), "3.1.0");
    EXPECT_EQ(controller->GetDeviceId(), ZRConfigSys::UUID());
    EXPECT_EQ(ZRConfigSys::IP(), "127.0.0.1");

    const Json::Value request = receiver->WaitForReceived(1, 1, 3s);
    ASSERT_FALSE(request.isNull());
    const Json::Value& fields = request["payload"];
    // The code is sent as typed, not in decoded form.
    EXPECT_EQ(fields["pinCode"].asString(), code);
    EXPECT_EQ(fields["deviceType"].asInt(), 3);
    EXPECT_EQ(fields["clientVersion"].asString(), ZRUtils::ApplicationUtils::GetAppVersion());
    EXPECT_EQ(fields["deviceUuid"].asString(), ZRConfigSys::UUID());
    EXPECT_EQ(fields["connectType"].asInt(), 0);
    EXPECT_EQ(fields["deviceName"].asString(), "Teacher PC");
    // For the letter form 5 | 0x100 is 0x105 (261); for the other two the word stays 5.
    EXPECT_EQ(request["headerWord"].asInt(), 5 | GetParam().linkFlagBit) << "subtype 5, then the link flag";
}

// Digit codes are given to both decoders; the expected 0 shows that the link came from Parse's
// candidate.
INSTANTIATE_TEST_SUITE_P(Forms, ControllerLinkByCode,
                         ::testing::Values(CodeCase{"Hex", TestReceiver::CodeForm::Hex, 0},
                                           CodeCase{"Digits", TestReceiver::CodeForm::Digits, 0},
                                           CodeCase{"Letters", TestReceiver::CodeForm::Letters, 0x100}),
                         [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    int linkResult;
    const char* view;
};

class ControllerRefusal : public ControllerLink, public ::testing::WithParamInterface<RefusalCase> {};

// The receiver answers but turns the link down. The result number picks the view, and the session
// is no longer alive once that view is shown.
TEST_P(ControllerRefusal, ARefusedLinkShowsItsView)
{
    TestReceiver::Script script;
    script.linkResult = GetParam().linkResult;
    StartReceiver(script);
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor(GetParam().view));
    EXPECT_EQ(View().Count("changeViewLinkSuccess"), 0);
    EXPECT_FALSE(controller->IsSessionAlive());
    EXPECT_TRUE(View().WaitFor("setWindowState(2,false)"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ControllerRefusal,
    ::testing::Values(RefusalCase{"Refused", 1, "changeViewLinkError"},
                      RefusalCase{"ConnectionLimit", 2, "changeViewLinkLimitExceed"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Without a receiver each try fails, and with automatic reconnection the view shows a pending
// request instead of an error. Starting the receiver later must be enough for a following try to
// succeed.
TEST_F(ControllerLink, AnAutomaticReconnectRetriesEverySecondUntilTheReceiverIsBack)
{
    TestReceiver::Script script;
    MakeController("127.0.0.9", true);
    controller->StartLink("127.0.0.1", 7385, true, false);
    ASSERT_TRUE(ProcessEventsUntil([&] { return controller->Attempts().size() >= 3; }, 6s));
    const std::vector<TestController::Attempt> attempts = controller->Attempts();
    for (size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_FALSE(attempts[i].built);
        // 950 ms leaves 50 ms of slack for the one-second interval.
        EXPECT_GE(attempts[i].at - attempts[i - 1].at, 950ms) << "try " << i;
    }
    EXPECT_GE(View().Count("changeViewRequestingPushStream(true)"), 2);
    EXPECT_EQ(View().Count("changeViewLinkError"), 0);

    StartReceiver(script);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess", 1, 5s));
    const Json::Value request = receiver->WaitForReceived(1, 1, 1s);
    // An ordinary link sends 0 here, as the test of accepted links checks.
    EXPECT_EQ(request["payload"]["connectType"].asInt(), 1) << "an automatic reconnect";
}

// The connection breaks while linked; MakeController's default leaves automatic reconnection off.
TEST_F(ControllerLink, AResetWhileLinkedClosesTheSessionWithoutReconnecting)
{
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    receiver->Reset();
    ASSERT_TRUE(View().WaitFor("changeViewSessionClosed"));
    // Longer than the one-second retry interval, so a reconnect would have been recorded.
    std::this_thread::sleep_for(1500ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->Attempts().size(), 1u) << "normal mode does not reconnect";
    EXPECT_EQ(receiver->LinksAccepted(), 1);
    EXPECT_FALSE(controller->IsSessionAlive());
}

// Sixteen 0xff bytes are no valid message; the client has to close the session and keep running.
TEST_F(ControllerLink, BadBytesFromTheReceiverEndTheSessionCleanly)
{
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    receiver->PushRaw(std::string(16, '\xff'));
    ASSERT_TRUE(View().WaitFor("changeViewSessionClosed"));
    EXPECT_FALSE(controller->IsSessionAlive());
}

TEST_F(ControllerLink, ASilentReceiverEndsTheSessionWithTheNetworkFailureView)
{
    // Much shorter than SetUp's 3000 ms and 10000 ms, so that the silence is noticed within the 5
    // s wait below; set before the link is made.
    SessionCore::SetTiming(100ms, 700ms);
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    receiver->GoSilent();
    ASSERT_TRUE(View().WaitFor("NetWorkFailSgl", 1, 5s));
    EXPECT_EQ(View().Count("changeViewSessionClosed"), 1);
    EXPECT_FALSE(controller->IsSessionAlive());
}

// A closing announced by the receiver has a view of its own and must not show the plain closed
// view too, which a reset does.
TEST_F(ControllerLink, TheReceiversClosingShowsTheAutoDisconnectView)
{
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    receiver->CloseSession();
    ASSERT_TRUE(View().WaitFor("changeViewServerAutoDisconect"));
    EXPECT_EQ(View().Count("changeViewSessionClosed"), 0);
}

// With stream result 2 the view goes back to its start page once and shows a tip. The test needs
// no picture, so an idle sender is enough.
TEST_F(ControllerLink, NoSeatOnTheReceiverShowsTheStartPageAndATip)
{
    // The factory outlives this test's objects, so the null at the end takes it out again for the
    // tests that follow.
    MediaPlane::InstallSenderFactory([](std::shared_ptr<IMediaSenderEvents>) { return std::make_unique<IdleSender>(); });
    TestReceiver::Script script;
    script.streamResult = 2;
    script.maxWindows = 4;
    StartReceiver(script);
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    controller->StartStream(0, false, MirrorDesktop);
    ASSERT_TRUE(View().WaitFor("showTip"));
    EXPECT_EQ(View().Count("changeViewStartPushStream"), 1);
    MediaPlane::InstallSenderFactory(nullptr);
}

// A sender that finds nothing to capture reports it at once, before the
// session thread has finished handling the receiver's start answer: the
// view must learn of the start before the failure, or it would show a
// running cast over the failure's tip.
struct SenderThatFindsNothing : IdleSender {
    explicit SenderThatFindsNothing(std::shared_ptr<IMediaSenderEvents> events) : events_(std::move(events)) {}
    void Start(const MediaTarget&) override
    {
        events_->OnSenderFailed(kSenderNothingToCapture);
        // Let the failure be delivered while the start answer is still
        // being handled.
        std::this_thread::sleep_for(200ms);
    }
    std::shared_ptr<IMediaSenderEvents> events_;
};

// The receiver accepts the stream, but the sender fails within its own Start. The test fixes the
// order in which the view hears of both.
TEST_F(ControllerLink, AStreamThatFailsAtOnceReachesTheViewAfterItsStart)
{
    MediaPlane::InstallSenderFactory(
        [](std::shared_ptr<IMediaSenderEvents> events) { return std::make_unique<SenderThatFindsNothing>(events); });
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    controller->StartStream(0, false, MirrorExtend);
    ASSERT_TRUE(View().WaitFor("changeViewRetryPushStream"));
    // The two waits pass in either order; the order is judged from the recorded list below.
    ASSERT_TRUE(View().WaitFor("streamPlayRespStart"));
    QStringList order;
    for (const QString& text : View().Texts())
        if (text.startsWith("streamPlayRespStart") || text.startsWith("changeViewRetryPushStream"))
            order << text.section('(', 0, 0);
    EXPECT_EQ(order.join(", ").toStdString(), "streamPlayRespStart, changeViewRetryPushStream");
    MediaPlane::InstallSenderFactory(nullptr);
}

// BreakReConnect tells whether the last linked receiver can be reached: true while it runs, false
// after Stop.
TEST_F(ControllerLink, BreakReConnectProbesTheLastReceiver)
{
    StartReceiver();
    MakeController();
    controller->StartLink(receiver->Code(TestReceiver::CodeForm::Hex), false);
    ASSERT_TRUE(View().WaitFor("changeViewLinkSuccess"));
    EXPECT_TRUE(controller->BreakReConnect());
    receiver->Stop();
    EXPECT_FALSE(controller->BreakReConnect()) << "a refused connect is no success";
    controller->SessionServiceVersion("2.2.1");
    EXPECT_FALSE(controller->BreakReConnect());
}

}  // namespace

// Defines main, so it stands outside the unnamed namespace.
ZR_CONTROLLER_TEST_MAIN
