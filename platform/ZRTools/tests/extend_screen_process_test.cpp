/*
 * Exercises the start, poll and close cycle of one child process, using small system programs as
 * the child. The calls under test are static, so the tests share whatever state they keep, and
 * each test that starts a child leaves with the pid back at 0. Process ids are probed with signal
 * 0 to tell a child that was really ended from one that was just forgotten.
 */
#include "platform/ZRTools/ExtendScreenProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

using zr::tools::ExtendScreenProcess;

TEST(ExtendScreenProcess, CloseWithoutAChildDoesNothing)
{
    ExtendScreenProcess::Close();
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), 0);
}

TEST(ExtendScreenProcess, StartsOnceAndClosesByItsId)
{
    ASSERT_TRUE(ExtendScreenProcess::Start("/bin/sleep", {"30"}));
    const int pid = ExtendScreenProcess::RunningPid();
    ASSERT_GT(pid, 0);
    // A second start while it runs keeps the same child.
    ASSERT_TRUE(ExtendScreenProcess::Start("/bin/sleep", {"30"}));
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), pid);
    ExtendScreenProcess::Close();
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), 0);
    // Signal 0 delivers nothing and just checks that the pid exists. A zombie still exists, so
    // this fails unless the child was also reaped.
    EXPECT_NE(kill(pid, 0), 0);
}

TEST(ExtendScreenProcess, ChildThatIgnoresTermIsKilled)
{
    // The empty trap makes the shell ignore SIGTERM, and the sleep it starts inherits that.
    ASSERT_TRUE(ExtendScreenProcess::Start("/bin/sh", {"-c", "trap '' TERM; sleep 30"}));
    const int pid = ExtendScreenProcess::RunningPid();
    ExtendScreenProcess::Close();
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), 0);
    EXPECT_NE(kill(pid, 0), 0);
}

TEST(ExtendScreenProcess, AChildThatEndedIsForgotten)
{
    ASSERT_TRUE(ExtendScreenProcess::Start("/bin/true", {}));
    // Polls for up to 200 × 10 ms, about 2 seconds, for the pid to drop to 0 without Close being
    // called.
    for (int i = 0; i < 200 && ExtendScreenProcess::RunningPid() != 0; ++i)
        usleep(10000);
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), 0);
    ExtendScreenProcess::Close();
}

TEST(ExtendScreenProcess, MissingProgramIsRefused)
{
    EXPECT_FALSE(ExtendScreenProcess::Start("/nonexistent/ZRExtendScreen", {}));
    EXPECT_EQ(ExtendScreenProcess::RunningPid(), 0);
}

TEST(ExtendScreenProcess, TheChildReadsNothingFromOurTerminal)
{
    const zr::test::TemporaryFolder temporary("zr-child");
    const std::string folder = temporary.Path();
    const std::string file = folder + "/stdin";
    // The argument after the -c script becomes $0, so the path is never parsed as shell code. The
    // exec keeps sleep under the child's own pid, so closing that pid leaves nothing running.
    ASSERT_TRUE(ExtendScreenProcess::Start("/bin/sh", {"-c", "readlink /proc/self/fd/0 > \"$0\"; exec sleep 30", file}));
    std::string input;
    for (int i = 0; i < 500 && input.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::getline(in, input);
    }
    ExtendScreenProcess::Close();
    EXPECT_EQ(input, "/dev/null");
}
