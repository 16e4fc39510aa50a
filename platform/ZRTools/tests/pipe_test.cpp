/*
 * Tests the local pipe from its record packing and frame cutting up to live servers and clients on
 * a Unix socket. A payload is packed with a key, wrapped in a frame with a type, sent, cut out of
 * the stream again and handed to a recorder. Sockets live in a temporary folder that the fixture
 * makes the runtime directory. Recorder counts are cumulative, and the tests wait on them because
 * connecting and delivery happen asynchronously. Raw sockets stand in for peers that misbehave,
 * read nothing or belong to another user.
 */
#include "platform/ZRTools/PipeClient.h"
#include "platform/ZRTools/PipeDataMoudle.h"
#include "platform/ZRTools/PipeFrame.h"
#include "platform/ZRTools/PipeServer.h"
#include "tests/support/PipeRecorder.h"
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
#include <thread>

namespace {

using namespace std::chrono_literals;

class PipeTest : public ::testing::Test {
protected:
    // Must run before an endpoint starts, since SocketPath expects the socket in this folder. Mode
    // 0700 keeps the folder private to its owner.
    void SetUp() override
    {
        chmod(folder_.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    std::string SocketPath() const { return folder_ + "/" + kOtaPipeName; }

    // Declared ahead of folder_, whose initializer reads the path from it.
    zr::test::TemporaryFolder temporary_{"pipe-test"};
    const std::string folder_ = temporary_.Path();
    PipeDataMoudle packer_;
};

// The recorder is registered before Start so that it cannot miss an early connection. A failed
// ASSERT leaves just this helper, not the calling test.
void StartEnd(PipeEndpoint& end, PipeRecorder& recorder)
{
    end.Register(&recorder);
    end.SetType(0);
    ASSERT_TRUE(end.Start(kOtaPipeName));
}

// Returns a connected descriptor that the caller must close, or -1. Success means that the kernel
// queued the connection, not that the server accepted it, so callers wait on the recorder or on
// the peer closing.
int RawConnect(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and its last byte is never written, so the path stays terminated
    // even if it is cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether the server's end of `fd` has closed (reads end of file).
bool ClosedByPeer(int fd)
{
    // After 10 seconds of silence recv returns -1, which counts as not closed, as does receiving a
    // byte.
    timeval limit{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    char byte;
    return recv(fd, &byte, 1, 0) == 0;
}

TEST_F(PipeTest, RecordsSurvivePackingAndMalformedOnesComeBackEmpty)
{
    const StartConfig config{"Lumora", "", "policy-7", "1.2.3.4"};
    const StartConfig config2 = packer_.UnPackageStartConfigResponse(packer_.PackageStartConfigResponse(config));
    EXPECT_EQ(config2.appName, "Lumora");
    EXPECT_EQ(config2.policyId, "policy-7");
    EXPECT_EQ(config2.versionCode, "1.2.3.4");

    // The newline, quotes and markup in the description check that escaping is undone exactly.
    PQMOtaCheckDataResponse check{true, "p", "name", "2.0.0.1", "line 1\nline \"2\" <b>x</b>", true};
    const auto check2 = packer_.UnPackagePQMOtaCheckResponse(packer_.PackagePQMOtaCheckResponse(check));
    EXPECT_TRUE(check2.hasUpdate);
    EXPECT_EQ(check2.updateDesc, check.updateDesc);
    EXPECT_TRUE(check2.existFile);

    PQMOtaDownLoadDataResponse progress{false, false, 42, 16777216.0, 7046430.0};
    const auto progress2 =
        packer_.UnPackagePQMOtaDownLoadDataResponse(packer_.PackagePQMOtaDownLoadDataResponse(progress));
    EXPECT_EQ(progress2.percent, 42);
    EXPECT_DOUBLE_EQ(progress2.total, 16777216.0);
    EXPECT_DOUBLE_EQ(progress2.now, 7046430.0);

    // Five thousand unclosed arrays test deep nesting, which must give an empty record like other
    // malformed input.
    const std::string deep = "{\"name\":" + std::string(5000, '[');
    // Besides broken JSON, this covers a valid non-object and objects whose fields have the wrong
    // type. Each text goes to all three unpackers.
    for (const char* bad : {"", "not json", "[1,2]", "{\"hasUpdate\":\"yes\",\"name\":3}", "{\"hasUpdate\":true,\"name\":[1]}",
                            deep.c_str()}) {
        SCOPED_TRACE(std::string(bad).substr(0, 40));
        EXPECT_TRUE(packer_.UnPackageStartConfigResponse(bad).appName.empty());
        const auto answer = packer_.UnPackagePQMOtaCheckResponse(bad);
        EXPECT_TRUE(answer.name.empty());
        EXPECT_FALSE(answer.existFile);
        const auto record = packer_.UnPackagePQMOtaDownLoadDataResponse(bad);
        EXPECT_FALSE(record.finished);
        EXPECT_EQ(record.percent, 0);
    }
    // An excessive percentage is clamped to 100 instead of rejecting the record.
    EXPECT_EQ(packer_.UnPackagePQMOtaDownLoadDataResponse("{\"percent\":1000}").percent, 100);

    std::string payload;
    EXPECT_EQ(packer_.UnPackageData(packer_.PackageData(DataKey::InstallRequest, ""), payload),
              DataKey::InstallRequest);
    EXPECT_EQ(packer_.UnPackageData("ab", payload), DataKey::Invalid);
}

TEST_F(PipeTest, FramesSurviveAnyCutAndABadLengthBreaksTheStream)
{
    const std::string stream = EncodePipeFrame(0, packer_.PackageData(DataKey::CheckRequest, "")) +
                               EncodePipeFrame(3, "x") +
                               EncodePipeFrame(0, packer_.PackageData(DataKey::StartConfig, "{}"));
    // Tries each split, including 0 and the full size, where one append is empty. A cut inside the
    // second frame gives one frame from the first loop and two from the second, so the total stays
    // 3.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        PipeFrameReader reader;
        reader.Append(stream.data(), cut);
        std::vector<std::pair<PipeType, std::string>> frames;
        PipeType type;
        std::string message;
        while (reader.Next(type, message) == PipeFrameReader::Result::Frame)
            frames.emplace_back(type, message);
        reader.Append(stream.data() + cut, stream.size() - cut);
        while (reader.Next(type, message) == PipeFrameReader::Result::Frame)
            frames.emplace_back(type, message);
        ASSERT_EQ(frames.size(), 3u) << "cut at " << cut;
        // The reader hands over frames of any type; choosing by type happens in the endpoint.
        EXPECT_EQ(frames[1].first, 3);
        EXPECT_EQ(reader.Buffered(), 0u);
    }
    std::string bad = EncodePipeFrame(0, "x");
    // Spoils the length field. The reader must report a broken stream rather than wait for bytes
    // that never come.
    bad[3] = 0x7f;
    PipeFrameReader reader;
    reader.Append(bad.data(), bad.size());
    PipeType type;
    std::string message;
    EXPECT_EQ(reader.Next(type, message), PipeFrameReader::Result::Broken);
}

TEST_F(PipeTest, MessagesFlowBothWaysInOrderOnlyOfTheSetType)
{
    PipeRecorder serverSide, clientSide;
    PipeServer server;
    StartEnd(server, serverSide);
    struct stat info {};
    ASSERT_EQ(stat(SocketPath().c_str(), &info), 0);
    // Just the owner may read or write the socket file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    server.InsertData(packer_.PackageData(DataKey::StartConfig, "lost"));  // no peer yet: dropped
    PipeClient client;
    StartEnd(client, clientSide);
    // Both ends must have seen the connection before anything is sent, because a message without a
    // peer is dropped.
    ASSERT_TRUE(serverSide.WaitForConnections(1));
    ASSERT_TRUE(clientSide.WaitForConnections(1));

    for (int i = 0; i < 50; ++i)
        server.InsertData(packer_.PackageData(DataKey::CheckResponse, std::to_string(i)));
    client.InsertData(packer_.PackageData(DataKey::CheckRequest, ""));
    ASSERT_TRUE(clientSide.WaitForMessages(50));
    ASSERT_TRUE(serverSide.WaitForMessages(1));
    // Position i must hold payload i. Had the early message been kept, received[0] would be "lost"
    // and the rest would shift by one.
    const auto received = clientSide.Messages();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(received[static_cast<size_t>(i)].payload, std::to_string(i));
    EXPECT_EQ(serverSide.Messages()[0].key, DataKey::CheckRequest);

    // A frame of another pipe type is dropped; the connection stays. (The
    // client is stopped first: it would come back and win over the raw peer.)
    client.Stop();
    const int raw = RawConnect(SocketPath());
    ASSERT_GE(raw, 0);
    // The count is cumulative: the client was 1, this raw peer is 2, and the two connections
    // further down are 3 and 4.
    ASSERT_TRUE(serverSide.WaitForConnections(2));
    // The foreign type goes first in the same send. Receiving the second frame as message 2 shows
    // that the first was skipped without losing the connection.
    const std::string frames = EncodePipeFrame(1, packer_.PackageData(DataKey::DownloadAuto, "")) +
                               EncodePipeFrame(0, packer_.PackageData(DataKey::DownloadRequest, ""));
    ASSERT_EQ(send(raw, frames.data(), frames.size(), 0), static_cast<ssize_t>(frames.size()));
    ASSERT_TRUE(serverSide.WaitForMessages(2));
    EXPECT_EQ(serverSide.Messages()[1].key, DataKey::DownloadRequest);

    // A bad length ends that connection.
    std::string bad = EncodePipeFrame(0, "x");
    bad[3] = 0x40;
    ASSERT_EQ(send(raw, bad.data(), bad.size(), 0), static_cast<ssize_t>(bad.size()));
    EXPECT_TRUE(ClosedByPeer(raw));
    close(raw);
    // A newer client replaces an older one.
    const int first = RawConnect(SocketPath());
    ASSERT_TRUE(serverSide.WaitForConnections(3));
    // Starting again after Stop works without a new Register or SetType, as the endpoint keeps
    // both.
    ASSERT_TRUE(client.Start(kOtaPipeName));
    ASSERT_TRUE(serverSide.WaitForConnections(4));
    EXPECT_TRUE(ClosedByPeer(first));
    close(first);
}

TEST_F(PipeTest, ClientWaitsForALateServerAndComesBackAfterARestart)
{
    // Recorders are declared before the endpoints that report to them, so they are destroyed after
    // them.
    PipeRecorder serverSide, clientSide;
    PipeClient client;
    StartEnd(client, clientSide);
    client.InsertData(packer_.PackageData(DataKey::CheckRequest, ""));  // no server: dropped
    // Gives the client time to fail against a missing server before one appears.
    std::this_thread::sleep_for(200ms);
    {
        // The end of this block destroys the server, which is the outage that the client has to
        // recover from.
        PipeServer server;
        StartEnd(server, serverSide);
        ASSERT_TRUE(serverSide.WaitForConnections(1));
        EXPECT_TRUE(server.IsConnected());
    }
    // A fresh recorder starts at zero, so its first connection can only be the client coming back.
    PipeRecorder again;
    PipeServer restarted;
    StartEnd(restarted, again);
    ASSERT_TRUE(again.WaitForConnections(1));
    client.InsertData(packer_.PackageData(DataKey::DownloadCancel, ""));
    ASSERT_TRUE(again.WaitForMessages(1));
    EXPECT_EQ(again.Messages()[0].key, DataKey::DownloadCancel);
    // The request inserted while no server existed must not turn up later.
    EXPECT_TRUE(serverSide.Messages().empty());
}

TEST_F(PipeTest, StaleSocketFileIsReplacedALiveServerKept)
{
    {
        // Binding creates the socket file and closing the descriptor does not remove it, as after
        // a server that crashed.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, SocketPath().c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        close(fd);  // the file stays with nobody behind it
    }
    PipeRecorder first, second;
    PipeServer server;
    StartEnd(server, first);
    PipeServer rival;
    rival.Register(&second);
    // A live server holds the path, so the second one must refuse to start and leave the file in
    // place for the connection below.
    EXPECT_FALSE(rival.Start(kOtaPipeName));
    const int raw = RawConnect(SocketPath());
    EXPECT_GE(raw, 0);
    EXPECT_TRUE(first.WaitForConnections(1));
    close(raw);
}

TEST_F(PipeTest, ClearDataDropsWhatIsQueued)
{
    PipeRecorder serverSide;
    PipeServer server;
    StartEnd(server, serverSide);
    const int raw = RawConnect(SocketPath());
    ASSERT_TRUE(serverSide.WaitForConnections(1));
    // The peer reads nothing: most of this stays queued, then goes.
    const std::string big(900000, 'x');
    for (int i = 0; i < 20; ++i)
        server.InsertData(packer_.PackageData(DataKey::CheckResponse, big));
    server.ClearData();
    server.InsertData(packer_.PackageData(DataKey::DeviceInfo, "last"));
    std::string received;
    char chunk[65536];
    // The server keeps the connection open, so no end of file comes. Two quiet seconds end the
    // read loop instead.
    timeval limit{2, 0};
    setsockopt(raw, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    for (;;) {
        const ssize_t n = recv(raw, chunk, sizeof(chunk), 0);
        if (n <= 0)
            break;
        received.append(chunk, static_cast<size_t>(n));
    }
    close(raw);
    // A frame that was partly sent when the queue was cleared must still be completed. Otherwise
    // the reader would take the next frame's header for payload and never reach "last".
    PipeFrameReader reader;
    reader.Append(received.data(), received.size());
    PipeType type;
    std::string message;
    int frames = 0;
    std::string lastPayload;
    while (reader.Next(type, message) == PipeFrameReader::Result::Frame) {
        ++frames;
        // Overwritten for each frame, so it ends up holding the payload of the final one.
        packer_.UnPackageData(message, lastPayload);
    }
    EXPECT_LT(frames, 20);
    EXPECT_EQ(lastPayload, "last");
}

// Another user's process: refused as client and as server.
TEST_F(PipeTest, PeersOfAnotherUserAreRefused)
{
    // Just root can switch the forked child to another user id.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    // The folder here and the socket below are opened to everyone, so a refusal has to come from
    // checking the peer's user, not from file permissions.
    chmod(folder_.c_str(), 0777);
    PipeRecorder serverSide;
    {
        PipeServer server;
        StartEnd(server, serverSide);
        chmod(SocketPath().c_str(), 0666);
        const pid_t child = fork();
        if (child == 0) {
            if (setuid(65534) != 0)
                _exit(2);
            const int fd = RawConnect(SocketPath());
            // Exit code 0 means the server hung up, 1 that it did not, and 2 that the user switch
            // failed. Using _exit keeps the child from running the test program's cleanup.
            _exit(fd >= 0 && ClosedByPeer(fd) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(serverSide.Connections(), 0);
    }

    // Tells the parent when the child is listening; without it the client could start before there
    // is anyone to refuse.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (setuid(65534) != 0)
            _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, SocketPath().c_str(), sizeof(address.sun_path) - 1);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0)
            _exit(3);
        (void)!write(ready[1], "r", 1);
        // Never returns, so the parent has to kill and reap this child. Each peer is offered a
        // valid frame, so a client that trusted it would record a message.
        for (;;) {
            const int peer = accept(fd, nullptr, nullptr);
            const std::string frame = EncodePipeFrame(0, PipeDataMoudle().PackageData(DataKey::CheckResponse, "{}"));
            (void)!write(peer, frame.data(), frame.size());
        }
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    PipeRecorder clientSide;
    {
        PipeClient client;
        StartEnd(client, clientSide);
        std::this_thread::sleep_for(1500ms);  // at least one retry
        EXPECT_EQ(clientSide.Connections(), 0);
        EXPECT_TRUE(clientSide.Messages().empty());
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
