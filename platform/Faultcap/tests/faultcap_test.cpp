/*
 * Crashes forked children on purpose and reads the reports they leave behind. A child installs the
 * handler, dies of a chosen signal, and the parent checks how it ended and then opens the report
 * named after the child's process id. Since the handler and its state live in the child alone, the
 * test process stays unaffected, and so does its own count of callback calls.
 */
#include "platform/Faultcap/Faultcap.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

int callbackCalls = 0;

const wchar_t* CrashText()
{
    ++callbackCalls;
    return L"last link: Room 1 \u00e4";
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CrashReportConfig Config()
{
    // Zero-filled first, so that after copying at most 63 characters the 64th is still the
    // terminator.
    CrashReportConfig config{};
    std::wcsncpy(config.appKey, L"QuorvelDorud", 63);
    std::wcsncpy(config.version, L"1.0.0", 63);
    std::wcsncpy(config.deviceId, L"c0ffee00-1111-2222-3333-444455556666", 63);
    return config;
}

// Runs `crash` in a child that installed the handler; returns the report.
template <typename Crash>
std::string CrashChild(const std::string& folder, int expectedSignal, Crash crash)
{
    const pid_t child = fork();
    if (child == 0) {
        // Widens byte by byte, which is right only for an ASCII path.
        const std::wstring wide(folder.begin(), folder.end());
        if (InitSDK(wide.c_str(), Config(), &CrashText) != 0)
            _exit(3);
        // The text is taken at start-up; the handler only writes it.
        if (callbackCalls != 1)
            _exit(5);
        crash();
        // Reached only if the crash did not end the child. _exit keeps the child from running on
        // into the test framework, and the codes 3, 4 and 5 show up in the parent's status
        // message.
        _exit(4);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), expectedSignal);
    }
    return ReadFile(folder + "/crash-" + std::to_string(child) + ".txt");
}

class FaultcapTest : public ::testing::Test {
protected:
    zr::test::TemporaryFolder temporary_{"zr-faultcap"};
    const std::string folder_ = temporary_.Path();
};

TEST_F(FaultcapTest, AbortWritesAReportAndStillEndsTheProgram)
{
    // The Log folder does not exist yet, so this also covers InitSDK making it.
    const std::string report = CrashChild(folder_ + "/Log", SIGABRT, [] { std::abort(); });
    EXPECT_NE(report.find("appKey: QuorvelDorud"), std::string::npos) << report;
    EXPECT_NE(report.find("version: 1.0.0"), std::string::npos);
    EXPECT_NE(report.find("deviceId: c0ffee00-1111-2222-3333-444455556666"), std::string::npos);
    // The callback's U+00E4 must arrive as UTF-8: 0xC0 | (0xE4 >> 6) is 0xC3, and 0x80 | (0xE4 &
    // 0x3F) is 0xA4.
    EXPECT_NE(report.find("last link: Room 1 \xc3\xa4"), std::string::npos);
    EXPECT_NE(report.find("SIGABRT"), std::string::npos);
}

TEST_F(FaultcapTest, TerminationIsNoCrash)
{
    // A logout's SIGTERM still ends a program that has no handler of its
    // own for it, but writes no report.
    const std::string report = CrashChild(folder_, SIGTERM, [] { std::raise(SIGTERM); });
    // The report file is opened at the first piece of dump, so without a dump there is none, and a
    // missing file reads as empty.
    EXPECT_EQ(report, "");
}

TEST_F(FaultcapTest, RefusesAnEmptyFolder)
{
    EXPECT_EQ(InitSDK(L"", Config(), &CrashText), -1);
    EXPECT_EQ(InitSDK(nullptr, Config(), &CrashText), -1);
    // Holds in any test order, because the other tests call the callback only in their children.
    EXPECT_EQ(callbackCalls, 0);
}

TEST_F(FaultcapTest, OverlongFieldsAreCut)
{
    CrashReportConfig config = Config();
    std::wmemset(config.appKey, L'k', 64);  // no terminator at all
    const pid_t child = fork();
    if (child == 0) {
        const std::wstring wide(folder_.begin(), folder_.end());
        InitSDK(wide.c_str(), config, nullptr);
        std::abort();
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string report = ReadFile(folder_ + "/crash-" + std::to_string(child) + ".txt");
    // The newline right after 63 letters proves that the 64th was cut and nothing beyond the field
    // was read.
    EXPECT_NE(report.find("appKey: " + std::string(63, 'k') + "\n"), std::string::npos) << report;
}

}  // namespace
