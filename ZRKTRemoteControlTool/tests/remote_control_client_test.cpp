/*
 * Drives the single RemoteControlClient against loopback hosts and judges it by the frame types a
 * host receives and by the client's log lines. Start connects on a worker thread and returns
 * before the result is known, so the tests wait for a frame or a log line before they go on.
 * Senders work only while a connection is up, and Destory says goodbye and closes it.
 */
#include "ZRKTRemoteControlTool/RemoteControlClient.h"

#include "LogCapture.h"
#include "LoopbackHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts lines that contain the text, not occurrences: a line that has it twice counts once.
size_t CountLines(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

// Looks up to 250 times, 20 ms apart, so it gives up with false after about 5 seconds. More than
// the wanted number of lines is also a success.
bool WaitForLine(const LogCapture& log, const std::string& text, size_t count = 1)
{
    for (int i = 0; i < 250; ++i) {
        if (CountLines(log.Lines(), text) >= count)
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

class RemoteControlClientTest : public ::testing::Test {
protected:
    // The instance outlives a test unless it is destroyed here. A test that has already destroyed
    // it may still pass through, as a call without an instance does nothing.
    void TearDown() override { RemoteControlClient::Destory(); }
    LogCapture log_{"RemoteControlClient::"};
};

TEST_F(RemoteControlClientTest, OneInstanceUntilDestroyed)
{
    // Of the three Destory calls only the middle one finds an instance. Its goodbye has no
    // connection to go out on, which gives the single "Socket is not ready" line.
    RemoteControlClient::Destory();
    RemoteControlClient* first = RemoteControlClient::Instace();
    EXPECT_EQ(RemoteControlClient::Instace(), first);
    RemoteControlClient::Destory();
    RemoteControlClient::Destory();
    EXPECT_EQ(CountLines(log_.Lines(), "Socket is not ready"), 1u);
}

TEST_F(RemoteControlClientTest, SendersBeforeAnyConnectAreNotSent)
{
    RemoteControlClient::Instace()->MouseMove(true, 1, 2);
    RemoteControlClient::Instace()->EnableVAudio();
    EXPECT_EQ(CountLines(log_.Lines(), "RemoteControlClient::SendControlMessage: Socket is not ready"), 2u);
}

TEST_F(RemoteControlClientTest, NoHostGivesOneErrorAndNoRetry)
{
    // The host lives only in the inner block, so its port was just in use and has no listener when
    // the client tries it.
    int port = 0;
    {
        LoopbackHost gone;
        port = gone.Port();
    }
    RemoteControlClient::Instace()->Start(port);
    ASSERT_TRUE(WaitForLine(log_, "Connect to remote server failed, port: " + std::to_string(port)));
    // Leaves time for a second attempt to show up in the log before the lines are counted.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(CountLines(log_.Lines(), "Connect to remote server failed"), 1u);
    EXPECT_EQ(CountLines(log_.Lines(), "Thread start"), 1u);
}

// The hello comes first, every sender's frame follows in order, a repeated
// Start on the same port changes nothing, and destroying the client sends
// the goodbye and closes the connection.
TEST_F(RemoteControlClientTest, HelloSendersAndGoodbyeOnOneConnection)
{
    LoopbackHost host;
    RemoteControlClient* client = RemoteControlClient::Instace();
    client->Start(host.Port());
    // Waiting for the hello proves that the connection is up. Without it the senders below could
    // run too early and be dropped.
    ASSERT_EQ(host.Types(0, 1), std::vector<int>{1});
    client->Start(host.Port());

    client->DisableVAudio();
    client->SetVAudioDefault();
    client->RestoreDefaultAudio();
    client->MouseLeftBtnPress(true, 1, 2);
    client->MouseLeftBtnRelease(true, 1, 2);
    client->MouseRightBtnPress(false, 0, 0);
    client->MouseRightBtnRelease(false, 0, 0);
    client->MouseMove(false, -3, 4);
    client->MouseLeftBtnClick(true, 5, 6);
    client->MouseRightBtnClick(true, 5, 6);
    client->MouseLeftBtnDoubleClick(true, 5, 6);
    client->MouseWheel(false, 0, 120);
    client->CursorMove(5);
    client->EnableVAudio();
    // Type 1 stands at both ends because the hello and EnableVAudio send the same type. In the
    // same way the goodbye is a 2, like DisableVAudio.
    const std::vector<int> expected{1, 2, 3, 4, 21, 22, 23, 24, 25, 26, 27, 28, 29, 61, 1};
    EXPECT_EQ(host.Types(0, expected.size()), expected);

    RemoteControlClient::Destory();
    ASSERT_TRUE(host.WaitClosedByPeer(0));
    std::vector<int> withGoodbye = expected;
    withGoodbye.push_back(2);
    EXPECT_EQ(host.Types(0), withGoodbye);
    EXPECT_EQ(host.ConnectionCount(), 1u);
}

TEST_F(RemoteControlClientTest, BytesFromTheHostAreReadAndDropped)
{
    LoopbackHost host;
    RemoteControlClient* client = RemoteControlClient::Instace();
    client->Start(host.Port());
    ASSERT_EQ(host.Types(0, 1).size(), 1u);
    host.SendTo(0, std::string(5000, 'x'));
    std::this_thread::sleep_for(100ms);
    client->CursorMove(2);
    EXPECT_EQ(host.Types(0, 2), (std::vector<int>{1, 61}));
    EXPECT_EQ(CountLines(log_.Lines(), "thread stop"), 0u);
}

TEST_F(RemoteControlClientTest, HostClosingEndsTheWorkerAndALaterStartReconnects)
{
    LoopbackHost host;
    RemoteControlClient* client = RemoteControlClient::Instace();
    client->Start(host.Port());
    ASSERT_EQ(host.Types(0, 1).size(), 1u);
    host.CloseConnection(0);
    // Once the worker has stopped, a sender only logs that the socket is not ready. It does not
    // reconnect; that takes a new Start, which is accepted even on the same port.
    ASSERT_TRUE(WaitForLine(log_, "RemoteControlClient::WorkingFunc: thread stop"));
    client->EnableVAudio();
    EXPECT_EQ(CountLines(log_.Lines(), "Socket is not ready"), 1u);

    client->Start(host.Port());
    ASSERT_TRUE(host.WaitConnections(2));
    EXPECT_EQ(host.Types(1, 1), std::vector<int>{1});
}

TEST_F(RemoteControlClientTest, StartOnAnotherPortMovesTheConnection)
{
    LoopbackHost first;
    LoopbackHost second;
    RemoteControlClient* client = RemoteControlClient::Instace();
    client->Start(first.Port());
    ASSERT_EQ(first.Types(0, 1).size(), 1u);
    client->Start(second.Port());
    EXPECT_TRUE(first.WaitClosedByPeer(0));
    EXPECT_EQ(second.Types(0, 1), std::vector<int>{1});
}

}  // namespace
