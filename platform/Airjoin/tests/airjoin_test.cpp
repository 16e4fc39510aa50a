/*
 * Runs joins against a shell script that stands in for nmcli and checks what the script recorded,
 * so no real network is touched. The fixture puts the script first on PATH and points the runtime
 * folder into a temporary one; its Join helper then turns the asynchronous completion into a plain
 * result. The tests read the script's log files afterwards to see the arguments, the key file's
 * mode and content, and whether that file is gone. The last test replaces the whole backend
 * instead and needs no script.
 */
#include "platform/Airjoin/Airjoin.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A missing file reads as an empty string, because the failed stream delivers nothing.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fake nmcli first on PATH: it appends its arguments (one line a call)
// to calls.log, and for "passwd-file" the file's mode and content to
// keyfile.log; "connection up" ends with $FAKE_NMCLI_UP_EXIT.
class AirjoinNmcliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = temporary_.Path();
        mkdir((folder_ + "/bin").c_str(), 0700);
        mkdir((folder_ + "/run").c_str(), 0700);
        const std::string script = folder_ + "/bin/nmcli";
        std::ofstream out(script);
        // The script has to copy the key file while it runs, since the backend removes that file
        // once nmcli has ended. Seeing passwd-file sets next, so the following argument of the
        // loop is taken as the path.
        out << "#!/bin/sh\n"
               "log=\"" << folder_ << "\"\n"
               "echo \"$*\" >> \"$log/calls.log\"\n"
               "up=0; next=0\n"
               "for a in \"$@\"; do\n"
               "  if [ \"$next\" = 1 ]; then stat -c %a \"$a\" >> \"$log/keyfile.log\"; cat \"$a\" >> \"$log/keyfile.log\";"
               " echo \"$a\" > \"$log/keyfile.path\"; next=0; fi\n"
               "  [ \"$a\" = passwd-file ] && next=1\n"
               "  [ \"$a\" = up ] && up=1\n"
               "done\n"
               "if [ \"$up\" = 1 ]; then exit \"${FAKE_NMCLI_UP_EXIT:-0}\"; fi\n"
               "exit 0\n";
        // The script must be flushed and closed before it is run: a file still open for writing
        // cannot be executed on Linux.
        out.close();
        chmod(script.c_str(), 0700);
        oldPath_ = getenv("PATH");
        setenv("PATH", (folder_ + "/bin:" + oldPath_).c_str(), 1);
        // The key file is created in the runtime folder, so this lets a test check its location by
        // prefix.
        setenv("XDG_RUNTIME_DIR", (folder_ + "/run").c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("FAKE_NMCLI_UP_EXIT");
    }

    // Joins and waits for the completion; its value and thread.
    bool Join(const std::wstring& ssid, const std::wstring& key, std::thread::id& thread, int& calls)
    {
        // These locals are declared outside the inner block because the completion uses them by
        // reference. Leaving the block destroys the Airjoin, whose destructor waits for a running
        // completion, so they outlive its last use.
        std::mutex lock;
        std::condition_variable doneSignal;
        bool result = false;
        calls = 0;
        {
            Airjoin join(ssid, key, [&](bool ok) {
                std::lock_guard<std::mutex> guard(lock);
                result = ok;
                thread = std::this_thread::get_id();
                ++calls;
                doneSignal.notify_all();
            });
            join.SetConnectionMode(ConnectionModeManual);
            join.AsynConnectWlan(20);
            // Declared after the Airjoin, this guard is released before the Airjoin's destructor
            // runs. Otherwise, after a timed-out wait, the destructor could wait for a completion
            // that is itself waiting for this lock.
            std::unique_lock<std::mutex> guard(lock);
            // The predicate also covers a completion that ran before the wait began; its
            // notification alone would be lost.
            EXPECT_TRUE(doneSignal.wait_for(guard, std::chrono::seconds(60), [&] { return calls > 0; }));
        }
        return result;
    }

    zr::test::TemporaryFolder temporary_{"zr-airjoin"};
    std::string folder_;
    std::string oldPath_;
};

TEST_F(AirjoinNmcliTest, KeyOnlyInAPrivateFileThatIsGoneAfterwards)
{
    std::thread::id thread;
    int calls = 0;
    EXPECT_TRUE(Join(L"Café cast", L"s3cret key", thread, calls));
    EXPECT_EQ(calls, 1);
    EXPECT_NE(thread, std::this_thread::get_id());
    const std::string argv = ReadAll(folder_ + "/calls.log");
    // Part of the key is enough to search for, and the log holds the arguments of every nmcli call
    // of the join.
    EXPECT_EQ(argv.find("s3cret"), std::string::npos) << argv;
    // The script logs its arguments joined by spaces, so a network name containing a space looks
    // like two words here although it was one argument.
    EXPECT_NE(argv.find("connection add type wifi con-name QuorvelDorud Café cast"), std::string::npos) << argv;
    EXPECT_NE(argv.find("ssid Café cast"), std::string::npos) << argv;
    EXPECT_NE(argv.find("--wait 20 connection up id QuorvelDorud Café cast passwd-file "), std::string::npos) << argv;
    EXPECT_EQ(ReadAll(folder_ + "/keyfile.log"), "600\n802-11-wireless-security.psk:s3cret key\n");
    std::string keyFile = ReadAll(folder_ + "/keyfile.path");
    // Drops the newline that echo put after the path; with it the access check below would fail
    // for the wrong reason.
    keyFile.pop_back();
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(keyFile.rfind(folder_ + "/run/", 0), 0u) << keyFile;
    EXPECT_NE(access(keyFile.c_str(), F_OK), 0);
}

TEST_F(AirjoinNmcliTest, FailedJoinReportsFalseAndRemovesTheFile)
{
    // Only the up command takes this exit code, so the profile is still added and the failure
    // comes after the key file exists.
    setenv("FAKE_NMCLI_UP_EXIT", "4", 1);
    std::thread::id thread;
    int calls = 0;
    EXPECT_FALSE(Join(L"Cast", L"k", thread, calls));
    EXPECT_EQ(calls, 1);
    std::string keyFile = ReadAll(folder_ + "/keyfile.path");
    keyFile.pop_back();
    EXPECT_NE(access(keyFile.c_str(), F_OK), 0);
}

TEST_F(AirjoinNmcliTest, OpenNetworkHasNoKeyFile)
{
    std::thread::id thread;
    int calls = 0;
    EXPECT_TRUE(Join(L"Open", L"", thread, calls));
    const std::string argv = ReadAll(folder_ + "/calls.log");
    EXPECT_EQ(argv.find("passwd-file"), std::string::npos);
    EXPECT_EQ(argv.find("key-mgmt"), std::string::npos);
}

TEST(Airjoin, ModesAreOnlyRecordedAndALeaveGoesToTheBackend)
{
    struct Backend : AirjoinBackend {
        bool Join(const std::string&, const std::string&, int) override { return true; }
        void Leave(const std::string& ssid) override { left = ssid; }
        std::string left;
    };
    auto backend = std::make_shared<Backend>();
    // The backend is picked in the Airjoin's constructor, so it has to be set before the object is
    // made.
    Airjoin::SetBackendForTesting(backend);
    {
        Airjoin join(L"Net", L"k", [](bool) {});
        join.SetConnectionMode(ConnectionModeManual);
        join.SetBackgroundScan(false);
        join.SetMediaStreamingMode(true);
        EXPECT_EQ(join.GetConnectionMode(), ConnectionModeManual);
        EXPECT_FALSE(join.GetBackgroundScan());
        EXPECT_TRUE(join.GetMediaStreamingMode());
        // Leaving runs on the calling thread, so the recorded name can be read without a lock.
        join.DisConnectWlan();
    }
    EXPECT_EQ(backend->left, "Net");
    // The setting is shared by the whole process; left in place, it would also serve objects made
    // by later tests.
    Airjoin::SetBackendForTesting(nullptr);
}

}  // namespace
