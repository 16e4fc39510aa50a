/*
 * Tests the HTTPS source against a real server process, both directly and through the module.
 * HttpsServer makes a certificate, starts a Python script and learns its port from the script's
 * output; tests must check Ready() before they use Address. The Fetch helpers run a source to its
 * end on the test's own thread and return what it delivered, so an empty list stands for every
 * kind of refusal.
 */
#include "platform/YFFirebase/ModuleHttpsRemoteConfigSource.h"
#include "platform/YFFirebase/https/HttpsRemoteConfigSource.h"
#include "platform/os/ProgramRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A real HTTPS server on 127.0.0.1 with a certificate made for this run.
class HttpsServer {
public:
    HttpsServer()
    {
        folder_ = temporary_.Path();
        std::ofstream(folder_ + "/notices.json") << R"({"status":5,"messages":[{"title":"Over HTTPS"}]})";
        zr::os::ProgramRunOptions makeCertificate;
        makeCertificate.argv = {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                folder_ + "/key.pem", "-out", folder_ + "/cert.pem", "-days", "1",
                                "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"};
        makeCertificate.timeLimitMs = 30000;
        makeCertificate.outputCap = 64 * 1024;
        makeCertificate.errorOutput = zr::os::ProgramRunOptions::ErrorOutput::Discard;
        ready_ = zr::os::RunProgram(makeCertificate).Succeeded();
        if (!ready_)
            return;
        int ends[2];
        if (pipe(ends) != 0) {
            ready_ = false;
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, through which it reports its
        // port.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string script = std::string(std::getenv("ZR_SOURCE_DIR")) + "/platform/YFFirebase/tests/https_server.py";
        std::vector<std::string> args = {"/usr/bin/python3", script, folder_ + "/cert.pem", folder_ + "/key.pem",
                                         folder_ + "/notices.json"};
        // These pointers lead into the strings of args, so args must not change or go away before
        // posix_spawn returns. The list ends with a null pointer, as exec-style calls require.
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ready_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its own write end. Otherwise a child that dies early would not end
        // the pipe, and the read below would wait out its full limit.
        close(ends[1]);
        std::string line;
        pollfd wait{ends[0], POLLIN, 0};
        char c = 0;
        // Reads byte by byte up to the newline, so the output "40123\n" gives port 40123. The 10 s
        // limit applies to each byte, not to the whole line.
        while (ready_ && poll(&wait, 1, 10000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(ends[0]);
        port_ = std::atoi(line.c_str());
        // atoi gives 0 for an empty or non-numeric line, so a server that reported no port counts
        // as not ready.
        ready_ = ready_ && port_ > 0;
    }
    ~HttpsServer()
    {
        // pid_ stays 0 when the constructor returns early, and kill with 0 would signal the test's
        // whole process group. waitpid then reaps the child, so no zombie is left.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Ready() const { return ready_; }
    std::string Address(const std::string& path) const
    {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string CaFile() const { return folder_ + "/cert.pem"; }

private:
    // Members are destroyed after the destructor's body, so the folder object outlives the server
    // that was given paths in it.
    zr::test::TemporaryFolder temporary_{"zr-https"};
    std::string folder_;
    pid_t pid_ = 0;
    int port_ = 0;
    bool ready_ = false;
};

std::vector<FirebaseConfig::RemoteConfig> Fetch(RemoteConfigSource& source)
{
    std::vector<FirebaseConfig::RemoteConfig> got;
    std::atomic<bool> stop{false};
    // Run calls back on this same thread and has returned before `got` is read, so no lock is
    // needed.
    source.Run([&](const FirebaseConfig::RemoteConfig& config) { got.push_back(config); }, stop);
    return got;
}

std::vector<FirebaseConfig::RemoteConfig> Fetch(const std::string& address, const std::string& caFile)
{
    HttpsRemoteConfigSource source(address, caFile);
    return Fetch(source);
}

TEST(HttpsRemoteConfigSource, DeliversWhatATrustedServerAnswers)
{
    HttpsServer server;
    ASSERT_TRUE(server.Ready());
    const auto got = Fetch(server.Address("/notices.json"), server.CaFile());
    ASSERT_EQ(got.size(), 1u);
    // The status 5 and the title are those the HttpsServer constructor wrote to notices.json.
    EXPECT_EQ(got[0].status, 5);
    ASSERT_EQ(got[0].messages.size(), 1u);
    EXPECT_EQ(got[0].messages[0].title, "Over HTTPS");
}

TEST(HttpsRemoteConfigSource, DeliversNothingOtherwise)
{
    HttpsServer server;
    ASSERT_TRUE(server.Ready());
    // An authority the machine does not trust: the certificate check fails.
    EXPECT_TRUE(Fetch(server.Address("/notices.json"), "").empty());
    EXPECT_TRUE(Fetch(server.Address("/missing"), server.CaFile()).empty());
    // A redirect to plain http is not followed.
    EXPECT_TRUE(Fetch(server.Address("/plain"), server.CaFile()).empty());
}

// The program's way: the HTTPS client in the module beside it, opened by
// the fetch; without it (or with a library that is not it) nothing comes.
TEST(ModuleHttpsRemoteConfigSource, FetchesThroughTheModuleAndNothingWithoutIt)
{
    HttpsServer server;
    ASSERT_TRUE(server.Ready());
    ModuleHttpsRemoteConfigSource throughModule(server.Address("/notices.json"), server.CaFile());
    const auto got = Fetch(throughModule);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].messages.at(0).title, "Over HTTPS");
    for (const char* module : {"NoSuchRemoteConfig.so", "libYFProtocol.so", "../bin/QuorvelDorudRemoteConfig.so"}) {
        ModuleHttpsRemoteConfigSource without(server.Address("/notices.json"), server.CaFile(), module);
        // The module name is added to the message so that a failure shows which of the three
        // delivered something.
        EXPECT_TRUE(Fetch(without).empty()) << module;
    }
}

}  // namespace
