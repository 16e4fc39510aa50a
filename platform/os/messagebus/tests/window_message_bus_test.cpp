/*
 * Exercises the message bus end to end over real Unix sockets in a temporary runtime folder. Posts
 * go in either through PostWindowMessage or over hand-made connections that carry chosen bytes,
 * and come out by polling the endpoint's descriptor and then calling Receive. Ids are registered
 * in this process first, because an unregistered id or name is refused. The post deadline is
 * shared by the whole process, so the tests that change it set 200 ms again at their end.
 */
#include "platform/os/messagebus/WindowMessageBus.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>

namespace {

using namespace zr::os;

// GoogleTest builds a new fixture for each test, so endpoint names such as "Receiver" can repeat
// without meeting a socket left by an earlier test.
class WindowMessageBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = temporary_.Path();
        // Must come before an endpoint is opened or posted to, since the socket files are looked
        // up under this folder.
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    void TearDown() override
    {
    }

    // Waits for the endpoint to become readable, then receives.
    std::vector<WindowMessage> ReceiveSoon(WindowMessageEndpoint& endpoint, int ms = 2000)
    {
        pollfd fd{endpoint.Fd(), POLLIN, 0};
        // A timeout (0) and a poll error (-1) both give an empty result. A non-empty result may
        // still hold only the first of several posts, so a caller that expects more has to call
        // again.
        if (poll(&fd, 1, ms) <= 0)
            return {};
        return endpoint.Receive();
    }

    zr::test::TemporaryFolder temporary_{"zr-bus"};
    std::string folder_;
};

TEST_F(WindowMessageBusTest, PostsArriveWithTheirParametersInOrder)
{
    const uint32_t port = RegisterWindowMessage("{699BA5DE-EF26-4FD4-B650-95DE32BD3861}");
    const uint32_t start = RegisterWindowMessage("{803C52E4-75EE-44AF-9826-36BB2B86ABA2}");
    // Registered messages start at 0xC000, as on Windows; the refused 0xBFFF further down is the
    // last value below that range.
    EXPECT_GE(port, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("{699BA5DE-EF26-4FD4-B650-95DE32BD3861}"), port);
    EXPECT_NE(port, start);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    // A post carries the length of the name in one byte, so 255 is the longest name that could be
    // sent and 256 is refused at registration.
    EXPECT_EQ(RegisterWindowMessage(std::string(256, 'x')), 0u);

    EXPECT_FALSE(FindWindowEndpoint("Receiver"));
    EXPECT_FALSE(PostWindowMessage("Receiver", port, 1, 2));
    WindowMessageEndpoint receiver("Receiver");
    ASSERT_TRUE(receiver.Open());
    EXPECT_TRUE(FindWindowEndpoint("Receiver"));
    struct stat info {};
    ASSERT_EQ(stat((folder_ + "/Receiver.wmsg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(PostWindowMessage("Receiver", port, 52731, 0));
    // A negative value and the largest one show that the sign and all 64 bits survive the
    // encoding.
    ASSERT_TRUE(PostWindowMessage("Receiver", start, -1, INT64_MAX));
    std::vector<WindowMessage> got;
    // The two posts travel on separate connections and may become readable one after the other, so
    // up to ten rounds collect them.
    for (int i = 0; i < 10 && got.size() < 2; ++i) {
        auto more = ReceiveSoon(receiver);
        got.insert(got.end(), more.begin(), more.end());
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, port);
    EXPECT_EQ(got[0].wParam, 52731);
    EXPECT_EQ(got[1].message, start);
    EXPECT_EQ(got[1].wParam, -1);
    EXPECT_EQ(got[1].lParam, INT64_MAX);

    EXPECT_FALSE(PostWindowMessage("Receiver", 0xBFFF, 0, 0));
    EXPECT_FALSE(PostWindowMessage("../Receiver", port, 0, 0));
    receiver.Close();
    EXPECT_FALSE(FindWindowEndpoint("Receiver"));
}

TEST_F(WindowMessageBusTest, ALiveEndpointIsKeptAndADeadOneReplaced)
{
    WindowMessageEndpoint first("Window");
    ASSERT_TRUE(first.Open());
    WindowMessageEndpoint second("Window");
    EXPECT_FALSE(second.Open());

    // A socket file whose owner died without removing it.
    const std::string path = folder_ + "/Stale.wmsg";
    // bind creates the socket file and close does not remove it, which leaves a file that nobody
    // listens on.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating zero must fit sun_path, 108 bytes on Linux, so the temporary
    // folder's path has to stay short.
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
    WindowMessageEndpoint replacement("Stale");
    EXPECT_TRUE(replacement.Open());
}

TEST_F(WindowMessageBusTest, MalformedAndUnregisteredPostsAreDropped)
{
    const uint32_t known = RegisterWindowMessage("Known");
    WindowMessageEndpoint receiver("Receiver");
    ASSERT_TRUE(receiver.Open());
    // Sends the bytes as one connection; closing it marks the end of the post. A failed ASSERT in
    // here leaves only the lambda, not the test.
    auto sendRaw = [&](const std::string& bytes) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, (folder_ + "/Receiver.wmsg").c_str());
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        (void)send(fd, bytes.data(), bytes.size(), 0);
        close(fd);
    };
    // The full post is 22 bytes: 1 for the length, 5 for "Known" and 16 for the two parameters.
    // The next two sends are therefore 21 and 23 bytes long.
    const std::string good = EncodeWindowPost("Known", 7, 8);
    sendRaw(good.substr(0, good.size() - 1));
    sendRaw(good + "x");
    // The first byte announces a name of 255 bytes, which would make a post of 272 bytes, not 300.
    sendRaw(std::string(300, '\xff'));
    sendRaw(EncodeWindowPost("NeverRegisteredHere", 1, 1));
    sendRaw("");
    // Sent last, so its arrival also shows that the refused posts did not stop the endpoint.
    sendRaw(good);
    std::vector<WindowMessage> got;
    for (int i = 0; i < 10 && got.empty(); ++i)
        got = ReceiveSoon(receiver, 200);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, known);
    EXPECT_EQ(got[0].wParam, 7);
}

// The runtime folder (0700) keeps other users away; behind it the receiver
// checks the peer itself, shown here with the folder opened up.
TEST_F(WindowMessageBusTest, PostsOfAnotherUserAreRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const uint32_t known = RegisterWindowMessage("Known");
    WindowMessageEndpoint receiver("Receiver");
    ASSERT_TRUE(receiver.Open());
    chmod(folder_.c_str(), 0755);
    // Connecting needs write permission on the socket file and search permission on the folder.
    // With both granted, only the receiver's own check of the peer can refuse the post.
    chmod((folder_ + "/Receiver.wmsg").c_str(), 0666);
    const std::string post = EncodeWindowPost("Known", 9, 9);
    const pid_t child = fork();
    if (child == 0) {
        // The group changes first, because setgid would fail once setuid has given up root. Exit
        // codes 3 and 4 tell a failed switch of user from a failed connection.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, (folder_ + "/Receiver.wmsg").c_str());
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            _exit(4);
        (void)send(fd, post.data(), post.size(), 0);
        close(fd);
        // Leaves without running destructors or the rest of the test run in the child, which would
        // otherwise clean up the parent's temporary folder.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Status 0 proves that the child did connect, so the empty result below is a refusal and not a
    // post that was never sent.
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ReceiveSoon(receiver, 300).empty());
    chmod(folder_.c_str(), 0700);
    ASSERT_TRUE(PostWindowMessage("Receiver", known, 1, 0));
    const std::vector<WindowMessage> got = ReceiveSoon(receiver);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 1);
}

// The endpoint serves its connections on its own thread: idle posters of
// the same user neither delay a real post nor make Receive wait.
TEST_F(WindowMessageBusTest, IdleConnectionsDoNotHoldUpARealPost)
{
    // Far longer than the 10 s wait below, so the real post cannot get through merely because the
    // idle connections expired.
    WindowMessageEndpoint::SetPostDeadline(std::chrono::seconds(60));
    const uint32_t known = RegisterWindowMessage("Known");
    WindowMessageEndpoint receiver("Receiver");
    ASSERT_TRUE(receiver.Open());
    std::vector<int> idle;
    // 100 idle connections and one real post exceed kMaxPendingPosts (64), so up to 37 of the
    // oldest have to go. The real post is the 52nd to connect and is not among them.
    for (int i = 0; i < 100; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, (folder_ + "/Receiver.wmsg").c_str());
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        if (i == 50)
            ASSERT_TRUE(PostWindowMessage("Receiver", known, 5, 6));
        idle.push_back(fd);
    }
    const std::vector<WindowMessage> got = ReceiveSoon(receiver, 10000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, 5);
    // The newest idle posters are still waiting for their deadline.
    pollfd last{idle.back(), POLLIN, 0};
    // Zero means neither data nor a hang-up: the newest connection is still open.
    EXPECT_EQ(poll(&last, 1, 0), 0);
    EXPECT_TRUE(receiver.Receive().empty()) << "nothing more, at once";
    for (int fd : idle)
        close(fd);
    WindowMessageEndpoint::SetPostDeadline(std::chrono::milliseconds(200));
}

TEST_F(WindowMessageBusTest, AnUnfinishedPostIsDroppedAtItsDeadline)
{
    WindowMessageEndpoint::SetPostDeadline(std::chrono::milliseconds(100));
    RegisterWindowMessage("Known");
    WindowMessageEndpoint receiver("Receiver");
    ASSERT_TRUE(receiver.Open());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder_ + "/Receiver.wmsg").c_str());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::string post = EncodeWindowPost("Known", 1, 2);
    // Four of the 22 bytes: the length and "Kno".
    ASSERT_EQ(send(fd, post.data(), 4, 0), 4);
    // The endpoint closes the connection once the deadline passed.
    pollfd closed{fd, POLLIN, 0};
    ASSERT_EQ(poll(&closed, 1, 10000), 1);
    char byte;
    // The endpoint sends nothing back, so poll woke for the hang-up and recv reports the end of
    // the stream.
    EXPECT_EQ(recv(fd, &byte, 1, 0), 0);
    close(fd);
    EXPECT_TRUE(receiver.Receive().empty());
    WindowMessageEndpoint::SetPostDeadline(std::chrono::milliseconds(200));
}

// A receiver that takes no connection (stuck): posting never waits for it.
TEST_F(WindowMessageBusTest, PostingToAStuckReceiverDoesNotWait)
{
    const uint32_t known = RegisterWindowMessage("Known");
    const int stuck = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder_ + "/Stuck.wmsg").c_str());
    ASSERT_EQ(bind(stuck, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Nothing ever accepts here. The kernel completes connections until the short queue is full,
    // so the first posts may count as taken and later ones are refused; hence the check for more
    // than zero instead of an exact number.
    ASSERT_EQ(listen(stuck, 1), 0);
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        if (!PostWindowMessage("Stuck", known, i, 0))
            ++refused;
    }
    EXPECT_GT(refused, 0) << "a full queue of connections takes no post";
    // The queue is still full from the loop, so the only endpoint in the folder takes no broadcast
    // either.
    EXPECT_EQ(BroadcastWindowMessage(known, 0, 0), 0);
    close(stuck);
}

}  // namespace
