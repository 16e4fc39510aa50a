/*
 * Runs real programs, mostly one-line shell scripts, through RunProgram and checks what the result
 * says about their start, ending, output, time limit and stop request. Shell wraps a script into
 * options that a test then adjusts field by field. The signal test and the stop test each add a
 * second thread, because RunProgram blocks its caller until the program is over. The stop test
 * also expects the whole process to have no child left, so a run that leaves one behind can fail
 * it.
 */
#include "platform/os/ProgramRunner.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace {

using zr::os::ProgramRunOptions;
using zr::os::RunProgram;

// The line is one argument to sh -c, so redirections, quotes and $$ in it are handled by the
// shell.
ProgramRunOptions Shell(const std::string& line)
{
    ProgramRunOptions options;
    options.argv = {"/bin/sh", "-c", line};
    return options;
}

struct StatusCase {
    const char* line;
    int exitStatus;
    bool succeeded;
};

class ProgramRunnerStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ProgramRunnerStatus, ReportsHowTheProgramEnded)
{
    const auto run = RunProgram(Shell(GetParam().line));
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.Succeeded(), GetParam().succeeded);
}

// $$ is the shell's own process id, so in the third case the shell ends itself by a signal. It
// then has no exit code, which the result shows as -1.
INSTANTIATE_TEST_SUITE_P(Endings, ProgramRunnerStatus,
                         ::testing::Values(StatusCase{"exit 0", 0, true}, StatusCase{"exit 3", 3, false},
                                           StatusCase{"kill -TERM $$", -1, false}));

TEST(ProgramRunner, ErrorOutputIsInheritedDiscardedOrJoinedToTheOutput)
{
    auto options = Shell("echo out; echo err >&2");
    options.errorOutput = ProgramRunOptions::ErrorOutput::Discard;
    EXPECT_EQ(RunProgram(options).output, "out\n");
    options.errorOutput = ProgramRunOptions::ErrorOutput::WithOutput;
    EXPECT_EQ(RunProgram(options).output, "out\nerr\n");
    options.errorOutput = ProgramRunOptions::ErrorOutput::Inherit;
    EXPECT_EQ(RunProgram(options).output, "out\n");
    // errorOutput is still Inherit from the step before; only the capture changes, and the
    // result's output must then stay empty.
    options.captureOutput = false;
    const auto uncaptured = RunProgram(options);
    EXPECT_TRUE(uncaptured.Succeeded());
    EXPECT_EQ(uncaptured.output, "");
}

TEST(ProgramRunner, KillsAProgramOverItsTimeLimit)
{
    // The second keeps running after it closed its output.
    for (const char* line : {"exec sleep 30", "exec >&-; exec sleep 30"}) {
        // exec replaces the shell, so the process to kill is the sleep itself and no grandchild is
        // left holding the pipe. In the second line the output reaches its end at once, so the
        // limit has to cover the wait for the exit as well as the reading.
        auto options = Shell(line);
        options.timeLimitMs = 100;
        const auto run = RunProgram(options);
        EXPECT_TRUE(run.started) << line;
        EXPECT_TRUE(run.timedOut) << line;
        EXPECT_EQ(run.exitStatus, -1) << line;
        EXPECT_FALSE(run.Succeeded()) << line;
    }
}

TEST(ProgramRunner, KeepsOutputUpToItsCapAndReadsTheRest)
{
    ProgramRunOptions options;
    options.argv = {"head", "-c", "1000000", "/dev/zero"};
    // One million bytes are far more than a pipe normally holds. If reading stopped at the cap of
    // 1000, head would block on its next write and never exit with 0.
    options.outputCap = 1000;
    const auto run = RunProgram(options);
    EXPECT_TRUE(run.Succeeded()) << "the program is never blocked on a full pipe";
    EXPECT_EQ(run.output, std::string(1000, '\0'));
}

TEST(ProgramRunner, AMissingProgramOrFolderIsNotStarted)
{
    // An absolute path and a bare name, so both a direct start and a search along PATH are seen to
    // fail.
    for (const char* program : {"/nonexistent/zr-program", "zr-no-such-program-on-path"}) {
        ProgramRunOptions options;
        options.argv = {program};
        const auto run = RunProgram(options);
        EXPECT_FALSE(run.started) << program;
        EXPECT_FALSE(run.Succeeded()) << program;
    }
    auto options = Shell("true");
    // The shell itself exists, so only the folder can be the reason for the failed start.
    options.workingFolder = "/nonexistent/zr-folder";
    EXPECT_FALSE(RunProgram(options).started);
    EXPECT_FALSE(RunProgram(ProgramRunOptions{}).started);
}

TEST(ProgramRunner, RunsInTheWorkingFolder)
{
    auto options = Shell("pwd");
    options.workingFolder = "/usr/bin";
    EXPECT_EQ(RunProgram(options).output, "/usr/bin\n");
}

// An empty handler still interrupts a blocking call, whereas SIG_IGN would drop the signal and
// interrupt nothing.
void Ignore(int) {}

TEST(ProgramRunner, SignalsToTheReadingThreadLoseNoOutput)
{
    struct sigaction interrupting {};
    interrupting.sa_handler = Ignore;  // no SA_RESTART: poll and read fail with EINTR
    struct sigaction previous {};
    sigaction(SIGUSR1, &interrupting, &previous);

    std::atomic<bool> done{false};
    // The script takes about a quarter of a second and a signal goes out about every 2 ms, so
    // waits and reads are interrupted many times over.
    ProgramRunOptions options = Shell("for i in 1 2 3 4 5; do sleep 0.05; echo $i; done");
    options.timeLimitMs = 60000;
    zr::os::ProgramRunResult run;
    std::thread runner([&] {
        run = RunProgram(options);
        done = true;
    });
    const pthread_t target = runner.native_handle();
    while (!done) {
        // The thread stays joinable until the join below, so its handle remains valid even if its
        // function has just returned.
        pthread_kill(target, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    runner.join();
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_TRUE(run.Succeeded());
    EXPECT_EQ(run.output, "1\n2\n3\n4\n5\n");
}

struct StopCase {
    const char* line;  // touches $1 once it runs
    bool captureOutput;
};

class ProgramRunnerStop : public ::testing::TestWithParam<StopCase> {};

// A stop raised from another thread while the program runs ends it, by
// SIGKILL after the grace when it ignores SIGTERM, and reaps it.
TEST_P(ProgramRunnerStop, EndsTheRunningProgramAndReapsIt)
{
    const zr::test::TemporaryFolder folder("zr-runner-stop");
    const std::string marker = folder.Path() + "/running";
    ProgramRunOptions options;
    // After the script, sh takes "sh" as $0 and the marker path as $1.
    options.argv = {"/bin/sh", "-c", GetParam().line, "sh", marker};
    options.captureOutput = GetParam().captureOutput;
    options.stopGraceMs = 200;
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    // The runner gets the read end; the byte written by the stopper thread makes it readable,
    // which is the stop request.
    options.stopFd = stop[0];

    std::thread stopper([&] {
        struct stat info;
        // The marker appears only once the shell runs and, in the trap cases, after SIGTERM is
        // already ignored, so the stop cannot come too early to test the grace.
        zr::test::WaitUntil([&] { return stat(marker.c_str(), &info) == 0; }, std::chrono::seconds(20));
        (void)!write(stop[1], "s", 1);
    });
    const auto run = RunProgram(options);
    stopper.join();
    // Both ends are closed only after the run has returned and the stopper has been joined, so
    // neither side uses a closed descriptor.
    close(stop[0]);
    close(stop[1]);

    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, -1) << "a program that outlived its stop would end with 0";
    EXPECT_FALSE(run.Succeeded());
    errno = 0;
    // A result of 0 would mean a child still running, and a positive one a zombie reaped only
    // here.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child left, running or a zombie";
    EXPECT_EQ(errno, ECHILD);
}

// An ignored signal stays ignored across exec, so with the trap the sleep ignores SIGTERM too and
// only SIGKILL ends it.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramRunnerStop,
    ::testing::Values(StopCase{"touch \"$1\"; exec sleep 30", true}, StopCase{"touch \"$1\"; exec sleep 30", false},
                      StopCase{"trap '' TERM; touch \"$1\"; exec sleep 30", true},
                      StopCase{"trap '' TERM; touch \"$1\"; exec sleep 30", false}));

}  // namespace
