// Sessions against the test receiver, in a network namespace of the
// test's own (loopback only).
#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "YFProtocol/YFProtocol.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "shared/DataBuffer.h"
#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/DocFileMessages.h"
#include "shared/messages/SessionMessages.h"
#include "tests/receiver/TestReceiver.h"
#include "tests/support/ConnectToLoopback.h"
#include "tests/support/MakeMessage.h"
#include "tests/support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QString>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// Gives each test its own receiver, recording client and session. A test calls StartReceiver, then
// Link, and from there either pushes from the receiver and waits at the client, or calls the
// session and waits at the receiver.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configFolder_ = temporary_.Path();
        // Set before the unload, so that settings loaded from here on come from this test's folder
        // and not from that of the test before.
        setenv("XDG_CONFIG_HOME", configFolder_.c_str(), 1);
        ZRConfigSys::Unload();
        // The timing is static and outlives a session. Without this, the 100 ms and 800 ms of the
        // silent receiver test would carry over into the tests that run after it.
        SessionCore::SetTiming(3000ms, 10000ms);
    }
    void TearDown() override
    {
        // Null when a test ended before Link had made the session.
        if (session)
            session->StopWorking();
        session.reset();
        // The session holds a plain pointer to `client`, a member of this fixture. A worker still
        // running after the fixture is gone would call into a destroyed object, so all of them
        // must have ended here.
        EXPECT_TRUE(ZRUtils::DetachedThread::WaitForStoppedWorkers(10s));
        if (receiver)
            receiver->Stop();
        // The factory is global as well. Clearing it keeps a fake sender out of later tests, one
        // of which needs there to be no media plane at all.
        MediaPlane::InstallSenderFactory(nullptr);
    }

    void StartReceiver(TestReceiver::Script script = {})
    {
        receiver = std::make_unique<TestReceiver>(std::move(script));
        ASSERT_TRUE(receiver->Start());
    }

    // A linked session: connected, services handed over, link request sent.
    void Link(bool waitForAnswer = true)
    {
        // The order matters. The services are registered before Start, so the client has its
        // pointers before any message can be read. The link flag is set before the request because
        // it travels in the request's header word.
        sockaddr address{};
        int socket = ConnectToLoopback(receiver->Port(), &address);
        ASSERT_GE(socket, 0);
        session = std::make_shared<ZRMediaPlaySession>(socket, address, &client, true);
        // The session has taken the descriptor over and set the caller's variable to -1, so the
        // test must not close it.
        EXPECT_EQ(socket, -1);
        session->RegisterAllService();
        session->SetLinkFlag(true);
        session->SendLinkRequest("ABCDEF123", 3, "1.2.3", "pc-uuid", 5, 2);
        ASSERT_TRUE(session->Start());
        // Messages that arrive before the link answer are dropped, so a test that pushes at once
        // would lose its message without this wait. Pass false when the script gives no answer.
        if (waitForAnswer) {
            ASSERT_FALSE(client.WaitFor("SessionLinkResponse").empty());
        }
    }

    zr::test::TemporaryFolder temporary_{"zr-session"};
    std::string configFolder_;
    // Members are destroyed in reverse order, so the client, declared before the session, outlives
    // it, and the temporary folder goes last.
    RecordingMediaClient client;
    std::unique_ptr<TestReceiver> receiver;
    std::shared_ptr<ZRMediaPlaySession> session;
};

TEST_F(SessionTest, TheLinkRequestCarriesItsFieldsAndTheAnswerReachesTheClient)
{
    // The é shows whether the name survives the way from a wide string to the UTF-8 of the
    // request.
    ZRConfigSys::SetDeviceName(L"Room PC é");
    TestReceiver::Script script;
    script.controlMode = 1;
    script.maxWindows = 6;
    script.flavor = "edu";
    StartReceiver(script);
    Link();
    // The services must be handed over before any other callback, since a client may want to use
    // them in its first one.
    EXPECT_EQ(client.Calls().front(), "SetMediaPlayServices(1,1,1,1,1)");

    const Json::Value request = receiver->WaitForReceived(1, 1, 3s);
    ASSERT_FALSE(request.isNull());
    // The subtype 5 with bit 8 set gives 261. The 5 is the fifth argument of SendLinkRequest, and
    // the bit comes from SetLinkFlag(true) in Link.
    EXPECT_EQ(request["headerWord"].asInt(), 5 | 0x100) << "subtype in the low byte, link flag in bit 8";
    const Json::Value& payload = request["payload"];
    EXPECT_EQ(payload["pinCode"].asString(), "ABCDEF123");
    EXPECT_EQ(payload["deviceType"].asInt(), 3);
    EXPECT_EQ(payload["clientVersion"].asString(), "1.2.3");
    EXPECT_EQ(payload["deviceUuid"].asString(), "pc-uuid");
    EXPECT_EQ(payload["connectType"].asInt(), 2);
    EXPECT_EQ(payload["deviceName"].asString(), QString::fromStdWString(L"Room PC é").toStdString());

    EXPECT_EQ(client.WaitFor("SessionServiceVersion"), "SessionServiceVersion(3.1.0)");
    EXPECT_EQ(client.WaitFor("SessionLinkResponse"),
              "SessionLinkResponse(1,0,0,6,1,Test receiver,3.1.0,test-receiver,edu)");
    EXPECT_EQ(session->GetProtocolVersion(), 13);
    EXPECT_FALSE(session->IsHandShaking());
    EXPECT_TRUE(session->IsAlive());
    // Answers are delivered on a thread of the session, not on the one that started it.
    EXPECT_NE(client.ThreadOf("SessionLinkResponse"), std::this_thread::get_id());
}

TEST_F(SessionTest, ARefusalAndTheConnectionLimitAreTold)
{
    TestReceiver::Script script;
    script.linkResult = 2;
    StartReceiver(script);
    Link();
    // The first 26 characters end after the third argument: not linked, limit reached, reason 2.
    // The receiver's details that follow are left out of the comparison.
    EXPECT_EQ(client.WaitFor("SessionLinkResponse").substr(0, 26), "SessionLinkResponse(0,1,2,");
    EXPECT_EQ(client.Count("SessionServiceVersion"), 0);
}

// One row of the table: a message the receiver pushes and the start of the callback it must cause.
// `make` is a function so that the message is built inside the running test, and `name` becomes
// part of the test's name.
struct Notice {
    const char* name;
    std::function<std::shared_ptr<SDK_Message::MessageHeader>()> make;
    const char* callback;
};

// GoogleTest finds this by its name and prints the row's name instead of the raw bytes of the
// struct.
void PrintTo(const Notice& notice, std::ostream* out) { *out << notice.name; }

class SessionNotices : public SessionTest, public ::testing::WithParamInterface<Notice> {};

TEST_P(SessionNotices, EachNoticeBecomesItsCallback)
{
    StartReceiver();
    Link();
    std::shared_ptr<SDK_Message::MessageHeader> notice = GetParam().make();
    // A bit rate message goes out through the receiver's own PushBitRate. For the other rows the
    // cast gives null and the message is pushed as it is.
    auto rate = std::dynamic_pointer_cast<SDK_AVStream::ViewClientMessage>(notice);
    ASSERT_TRUE(rate ? receiver->PushBitRate(rate->bitrate) : receiver->Push(notice));
    // Compares only as many characters as the row gives, so a row may leave out trailing
    // arguments.
    EXPECT_EQ(client.WaitFor(GetParam().callback, 3s).substr(0, std::string(GetParam().callback).size()),
              GetParam().callback);
}

// The identity differs from the name, "Phone-id" against "Phone", so a test notices if one is
// passed on in place of the other.
SDK_Session::DeviceInfo Device(const std::string& name)
{
    SDK_Session::DeviceInfo device;
    device.identity = name + "-id";
    device.name = name;
    return device;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SessionNotices,
    ::testing::Values(
        Notice{"ControlGrant",
               [] {
                   auto m = MakeMessage<SDK_Session::ControlGrantMessage>(1, 112);
                   m->granted = true;
                   // The callback text shows the number of devices and not their names, hence the
                   // 2 in "SendControlGrant(1,2)".
                   m->devices = {Device("Phone"), Device("Tablet")};
                   return m;
               },
               "SendControlGrant(1,2)"},
        Notice{"DeviceReport",
               [] {
                   auto m = MakeMessage<SDK_Session::DeviceReportMessage>(1, 114);
                   m->connected = true;
                   m->device = Device("Phone");
                   return m;
               },
               "ReportDeviceStatus(1,Phone)"},
        Notice{"DisplayCount",
               [] {
                   auto m = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
                   m->numOfWindows = 3;
                   return m;
               },
               "SessionDisplayCount(3)"},
        Notice{"FullScreen",
               [] {
                   auto m = MakeMessage<SDK_Session::FullScreenMessage>(1, 105);
                   m->fullScreen = true;
                   return m;
               },
               "ReportFullScreenStatus(1)"},
        Notice{"LockMode",
               [] {
                   auto m = MakeMessage<SDK_Session::LockModeChangeMessage>(1, 118);
                   m->lockMode = true;
                   return m;
               },
               "SetMasterMode(1)"},
        Notice{"Text",
               [] {
                   auto m = MakeMessage<SDK_Session::UndefinedMessage>(1, 111);
                   m->message = "Projector warm";
                   return m;
               },
               "ShowWarningDialog(Projector warm)"},
        Notice{"WindowCommand",
               [] {
                   auto m = MakeMessage<SDK_Session::FlexibleMessage>(1, 67);
                   // This message carries its fields as JSON text inside the payload. Five
                   // different values show up any two that are swapped on the way to the callback.
                   m->payload = R"({"command":8,"left":1,"top":2,"right":3,"bottom":4})";
                   return m;
               },
               "ReceiverCommand(8,1,2,3,4)"},
        Notice{"BitRate",
               [] {
                   auto m = MakeMessage<SDK_AVStream::ViewClientMessage>(6, 101);
                   m->bitrate = 4000;
                   return m;
               },
               "ReviceChangeBitRate(4000)"},
        Notice{"TouchOffered",
               [] {
                   auto m = MakeMessage<SDK_AVStream::TouchRequestMessage>(6, 6);
                   m->toggle = true;
                   return m;
               },
               "SetMirrorToolbarTouch(1)"},
        Notice{"Orientation", [] { return MakeMessage<SDK_AVStream::DisplayDirectionMessage>(6, 4); }, "ChangeOrientation()"},
        Notice{"ServerClosed", [] { return MakeMessage<SDK_Message::MessageHeader>(1, 102); }, "SessionServerClosed()"}),
    [](const ::testing::TestParamInfo<Notice>& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ASilentReceiverTimesOutOnce)
{
    // Must come before Link, so that the session runs with the short times from its start.
    SessionCore::SetTiming(100ms, 800ms);
    StartReceiver();
    Link();
    receiver->GoSilent();
    EXPECT_EQ(client.WaitFor("SessionRequestTimeout", 5s), "SessionRequestTimeout(7)");
    // Longer than the 800 ms limit, so a timeout that was reported repeatedly would have come a
    // second time by now.
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(client.Count("SessionRequestTimeout"), 1);
}

TEST_F(SessionTest, AResetIsASocketError)
{
    StartReceiver();
    Link();
    receiver->Reset();
    EXPECT_EQ(client.WaitFor("SessionSocketError"), "SessionSocketError()");
    EXPECT_FALSE(session->IsAlive());
}

TEST_F(SessionTest, AResetDuringTheHandshakeIsASocketError)
{
    TestReceiver::Script script;
    script.resetOnLinkRequest = true;
    StartReceiver(script);
    // The receiver resets the connection instead of answering, so there is no link response to
    // wait for.
    Link(false);
    EXPECT_EQ(client.WaitFor("SessionSocketError"), "SessionSocketError()");
    EXPECT_EQ(client.Count("SessionLinkResponse"), 0);
}

TEST_F(SessionTest, AnEnvelopeCutInTwoWaitsForItsRest)
{
    StartReceiver();
    Link();
    auto count = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
    count->numOfWindows = 7;
    std::shared_ptr<DataBuffer> bytes = YFProtocol::Serialize(count, true);
    // Built with an explicit size because the envelope is binary and may contain zero bytes.
    const std::string all(bytes->data, static_cast<size_t>(bytes->size));
    // The first 9 bytes are no whole message. The reader has to keep them, without a callback or
    // an error, until the remainder arrives, and then read both parts as one.
    ASSERT_TRUE(receiver->PushRaw(all.substr(0, 9)));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(client.Count("SessionDisplayCount"), 0);
    ASSERT_TRUE(receiver->PushRaw(all.substr(9)));
    EXPECT_EQ(client.WaitFor("SessionDisplayCount"), "SessionDisplayCount(7)");
}

TEST_F(SessionTest, LostFramingEndsTheLinkWithAnError)
{
    StartReceiver();
    Link();
    // Twelve 0xff bytes make no valid envelope. With the framing lost there is no telling where
    // the next message starts, so the session gives up the link rather than skip ahead.
    ASSERT_TRUE(receiver->PushRaw(std::string(12, '\xff')));
    EXPECT_EQ(client.WaitFor("SessionSocketError"), "SessionSocketError()");
}

TEST_F(SessionTest, MessagesBeforeTheLinkAnswerAreDropped)
{
    TestReceiver::Script script;
    script.answerLink = false;
    StartReceiver(script);
    Link(false);
    // Once the request has arrived the connection is known to work, so a missing callback below
    // means the message was dropped and not that it was never delivered.
    ASSERT_FALSE(receiver->WaitForReceived(1, 1, 3s).isNull());
    auto early = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
    early->numOfWindows = 2;
    receiver->Push(early);
    // The answer to a stream start, which nobody asked for here. It must not begin a stream while
    // the handshake is still open.
    auto answer = MakeMessage<SDK_AVStream::MediaPortMessage>(6, 102);
    receiver->Push(answer);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(client.Count("SessionDisplayCount"), 0);
    EXPECT_EQ(client.Count("StreamPlayRespStart"), 0);
    EXPECT_TRUE(session->IsHandShaking());
}

TEST_F(SessionTest, WithoutAMediaPlaneAStreamStartIsAnInitError)
{
    StartReceiver();
    Link();
    // No sender factory is installed in this test, so the start has to fail before anything is
    // asked of the receiver.
    client.streamPlay->SetTarget(0, false, MirrorDesktop);
    client.streamPlay->StartPushing(false, 0);
    EXPECT_EQ(client.WaitFor("StreamPlayInitError"), "StreamPlayInitError(0)");
    EXPECT_NE(client.ThreadOf("StreamPlayInitError"), std::this_thread::get_id());
    std::this_thread::sleep_for(200ms);
    // A timeout of 0 only looks at what has already arrived; the pause above gave a wrongly sent
    // stream request time to get there.
    EXPECT_TRUE(receiver->WaitForReceived(6, 2, 0ms).isNull());
}

// Records what the stream-play service asks of the media plane.
struct FakeSender : IMediaSender {
    // Kept apart from the sender and shared with the test, because the service owns the sender and
    // may destroy it while the test still reads what was recorded.
    struct Record {
        std::mutex mutex;
        std::vector<std::string> calls;
        MediaTarget target;
        std::shared_ptr<IMediaSenderEvents> events;
    };
    explicit FakeSender(std::shared_ptr<Record> record) : record(std::move(record)) {}
    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(record->mutex);
        record->calls.push_back(call);
    }
    void Start(const MediaTarget& target) override
    {
        {
            // The inner block releases the lock before Add takes the same mutex. Holding it across
            // that call would deadlock, as std::mutex is not recursive.
            std::lock_guard<std::mutex> lock(record->mutex);
            record->target = target;
        }
        Add("Start");
    }
    void Pause() override { Add("Pause"); }
    void Resume() override { Add("Resume"); }
    void Stop() override { Add("Stop"); }
    void SwitchSource(HWND, int type) override { Add("SwitchSource " + std::to_string(type)); }
    void SetResolution(int r) override { Add("SetResolution " + std::to_string(r)); }
    void SetBitRate(int b) override { Add("SetBitRate " + std::to_string(b)); }
    void SetCaptureMode(bool) override { Add("SetCaptureMode"); }
    void RequestKeyFrame() override { Add("RequestKeyFrame"); }
    void StartTouchBack(const std::string&, int port) override { Add("StartTouchBack " + std::to_string(port)); }
    void StopTouchBack() override { Add("StopTouchBack"); }
    std::shared_ptr<Record> record;
};

TEST_F(SessionTest, AStreamGoesThroughTheMediaSenderSeam)
{
    auto record = std::make_shared<FakeSender::Record>();
    // The factory also keeps the events object it is given, so the test can later play a sender
    // that fails.
    MediaPlane::InstallSenderFactory([record](std::shared_ptr<IMediaSenderEvents> events) {
        record->events = events;
        return std::make_unique<FakeSender>(record);
    });
    TestReceiver::Script script;
    script.streamPort = 40001;
    script.touchBackPort = 40002;
    StartReceiver(script);
    Link();
    StreamPlayService& stream = *client.streamPlay;
    stream.SetTarget(0, false, MirrorExtend);
    stream.StartPushing(false, 0);
    // Too early to act on, so the request is remembered: in the recorded calls StartTouchBack
    // follows Start.
    stream.OpenTouchBack();  // the panel asks before the stream runs
    const Json::Value request = receiver->WaitForReceived(6, 2, 3s);
    ASSERT_FALSE(request.isNull());
    EXPECT_EQ(request["payload"]["displayMode"].asInt(), MirrorExtend);
    ASSERT_EQ(client.WaitFor("StreamPlayRespStart"), "StreamPlayRespStart()");
    EXPECT_FALSE(stream.IsPushing()) << "pushing begins when the client confirms";
    stream.ConfirmStart();
    EXPECT_TRUE(stream.IsPushing());
    {
        // The lock is held only for this block. The service calls further down reach
        // FakeSender::Add, which needs the same mutex.
        std::lock_guard<std::mutex> lock(record->mutex);
        EXPECT_EQ(record->target.port, 40001) << "the second port the stream answer names";
        EXPECT_EQ(record->target.address, "127.0.0.1");
        EXPECT_EQ(record->target.mirrorType, MirrorExtend);
    }
    // The controller, the toolbar and the panel each ask for touch back
    // at a cast's start (and the controller again on resume): one
    // connection a stream.
    stream.OpenTouchBack();
    stream.OpenTouchBack();
    stream.OpenTouchBack();
    EXPECT_EQ(client.WaitFor("StreamPlayTouchBackBuild"), "StreamPlayTouchBackBuild(1)");
    stream.Pause();
    EXPECT_FALSE(receiver->WaitForReceived(6, 3, 3s).isNull());
    stream.Resume();
    ASSERT_EQ(client.WaitFor("StreamPlayRespResume"), "StreamPlayRespResume()");
    stream.ConfirmStart();
    stream.OpenTouchBack();
    stream.StopPushingAndInform();
    EXPECT_FALSE(receiver->WaitForReceived(6, 1, 3s).isNull());
    {
        std::lock_guard<std::mutex> lock(record->mutex);
        // OpenTouchBack was called five times, before the start, three times during the stream and
        // once after the resume, yet StartTouchBack appears once. Comparing the whole list also
        // catches calls that are out of order or should not be there.
        const std::vector<std::string> expected = {"Start", "StartTouchBack 40002", "Pause", "Resume", "Stop"};
        EXPECT_EQ(record->calls, expected);
    }
    EXPECT_EQ(client.Count("StreamPlayTouchBackBuild"), 1);
    // A broken picture connection comes back as a decode error.
    stream.StartPushing(false, 0);
    // The first stream's callback is still on record, so a plain WaitFor would return at once.
    // Waiting for two proves that the new stream was answered.
    ASSERT_TRUE(client.WaitForCount("StreamPlayRespStart", 2));
    stream.ConfirmStart();
    // Plays the sender reporting a broken connection with code 3, which must reach the client
    // unchanged and end the pushing.
    record->events->OnSenderFailed(3);
    EXPECT_EQ(client.WaitFor("StreamPlayDecodeError"), "StreamPlayDecodeError(3)");
    EXPECT_FALSE(stream.IsPushing());
}

TEST_F(SessionTest, AnAcceptedFileArrivesWhole)
{
    StartReceiver();
    Link();
    // The single differing byte makes the content depend on position, so data put together at the
    // wrong offset would not compare equal.
    std::string bytes(300000, 'x');
    bytes[12345] = 'y';
    ASSERT_TRUE(receiver->OfferFile("photo.png", bytes, 101));
    ASSERT_EQ(client.WaitFor("DocumentFileTransferRequest"), "DocumentFileTransferRequest(photo.png,101)");
    // Counted without a wait: the name must already have been given by the time the request
    // callback comes.
    EXPECT_EQ(client.Count("SetTransferFileName(photo.png)"), 1);
    client.fileTransfer->Answer(true, 101);
    const Json::Value answer = receiver->WaitForReceived(11, 101, 3s);
    // Result 0 accepts the offer, and the header word repeats the source, 101, that came with it.
    EXPECT_EQ(answer["payload"]["resultType"].asInt(), 0);
    EXPECT_EQ(answer["headerWord"].asInt(), 101);
    ASSERT_EQ(client.WaitFor("DocumentFileTransferSave"), "DocumentFileTransferSave(photo.png,300000)");
    EXPECT_EQ(client.savedBytes, bytes);
    ASSERT_TRUE(client.keptFile) << "the session's buffer is handed over, not copied";
    EXPECT_EQ(std::string(client.keptFile->begin(), client.keptFile->end()), bytes);
    // The first take moved the buffer out of the service, so asking again with the same address
    // finds nothing.
    EXPECT_EQ(client.fileTransfer->TakeReceivedFile(client.keptFile->data()), nullptr) << "taken once";
    EXPECT_FALSE(client.fileTransfer->IsBusy());
}

TEST_F(SessionTest, AnOfferOfANegativeSizeIsRefused)
{
    StartReceiver();
    Link();
    auto offer = MakeMessage<SDK_DocFile::DLFileTransferMessage>(11, 105);
    offer->fileName = "x.png";
    // The size comes from the receiver and is checked before the client hears of the offer: the
    // answer is result 1, and no transfer request is recorded.
    offer->fileSize = -5;
    offer->serverPort = 4000;
    offer->source = 101;
    receiver->Push(offer);
    const Json::Value answer = receiver->WaitForReceived(11, 101, 3s);
    ASSERT_FALSE(answer.isNull());
    EXPECT_EQ(answer["payload"]["resultType"].asInt(), 1);
    EXPECT_EQ(client.Count("DocumentFileTransferRequest"), 0);
}

TEST_F(SessionTest, StopWorkingFromACallbackSaysGoodbyeAndEndsTheCallbacks)
{
    StartReceiver();
    Link();
    // StopWorking runs here on the very thread that delivers the callback, so it must not wait for
    // that thread to finish.
    client.OnCall("SessionDisplayCount", [this] { session->StopWorking(); });
    auto count = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
    receiver->Push(count);
    // This second message is there to be discarded: the stop made during the first must keep it
    // from the client, which leaves the count at 1.
    receiver->Push(count);
    EXPECT_FALSE(receiver->WaitForReceived(1, 2, 3s).isNull()) << "the goodbye goes out";
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(client.Count("SessionDisplayCount"), 1);
    // A stop the client asked for itself is not reported as a lost link.
    EXPECT_EQ(client.Count("SessionSocketError"), 0);
    EXPECT_FALSE(session->IsAlive());
}

TEST_F(SessionTest, DeviceRowsRequestsGoOutOnTheChannel)
{
    StartReceiver();
    Link();
    auto request = std::make_shared<SDK_Session::DeviceRequestMessage>();
    request->device = Device("Phone");
    request->device.functions.push_back({4, 17});
    session->SendDeviceRequest(request);
    const Json::Value sent = receiver->WaitForReceived(1, 15, 3s);
    ASSERT_FALSE(sent.isNull());
    // The device's fields lie directly in the payload, not in a nested device object.
    EXPECT_EQ(sent["payload"]["identity"].asString(), "Phone-id");
    session->QuitControl();
    EXPECT_FALSE(receiver->WaitForReceived(1, 13, 3s).isNull());
}

}  // namespace
