// The program's modes by command line and Windows version (the version is
// a setting of its stand-in), on a machine without a display: no way to
// make a monitor, so the install check fails and says why.
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// exitCode stays -1 when the program couldn't be started, was ended by a signal or ran past the
// time limit, so a test that expects 0 fails in each of these cases.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the program; `stopWhen` (when given) is awaited in its output and
// then the program gets TERM.
ProgramRun RunProgram(const std::string& version, const std::vector<std::string>& args,
               const std::string& stopWhen = "")
{
    // A folder for each run keeps the output and runtime files of one case out of the next. It is
    // removed on return, after the output has been read.
    const zr::test::TemporaryFolder temporary("zr-modes");
    const std::string home = temporary.Path();
    const std::string runtime = home + "/run";
    mkdir(runtime.c_str(), 0700);
    const std::string outputFile = home + "/out.txt";
    // The environment is built from nothing and has no DISPLAY, so the program finds no X display
    // even when the tests run inside a desktop session.
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime, "ZR_WINDOWS_VERSION=" + version,
                                    "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    // These pointers lead into the strings of env, so env must not grow or change from here until
    // the program has been spawned.
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // ZR_BINARY_DIR has to be set for the tests themselves; it isn't passed on to the program.
    std::vector<std::string> all = {std::string(std::getenv("ZR_BINARY_DIR")) + "/bin/ZRExtendScreen"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Only standard output goes to the file. Text on standard error stays with the test's own and
    // isn't found by the searches.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = 0;
    ProgramRun run;
    // Reads the file from its start on each call, so it serves both for polling a running program
    // and for the final result.
    auto readOutput = [&] {
        std::ifstream in(outputFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        pid_t done = 0;
        // With no text to wait for, the signal counts as already sent, and the program has to end
        // by itself.
        bool signalled = stopWhen.empty();
        const auto end = std::chrono::steady_clock::now() + 60s;
        // waitpid gives 0 while the program still runs; its pid or an error ends the loop, as does
        // the limit of 60 seconds.
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
            if (!signalled && readOutput().find(stopWhen) != std::string::npos) {
                kill(pid, SIGTERM);
                signalled = true;
            }
            std::this_thread::sleep_for(20ms);
        }
        if (done == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        // Past the limit the program is killed and reaped, so it can't go on writing into a folder
        // that is about to be removed.
        if (done != pid) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = readOutput();
    return run;
}

TEST(ExtendScreenModes, CommandLineAndVersionChooseTheMode)
{
    // Each text in printed has to occur somewhere in the output, and no text in notPrinted may;
    // their order isn't checked.
    struct Case {
        const char* version;
        std::vector<std::string> args;
        std::vector<std::string> printed;
        std::vector<std::string> notPrinted;
    };
    const std::string check = "CheckInstallDriver";
    const std::string failedInstall = "start run cmd ret:1";
    // The line breaks around installdriver tell the mode's own line from a mere mention of the
    // word. With 6.3.9600 the argument installdriver must appear but not as such a line, and no
    // check may run; with 10.0.19045 the same argument gives both the line and the check.
    const Case cases[] = {
        {"6.3.9600", {}, {"cur system info :6.3.9600"}, {check}},
        {"6.3.9600", {"installdriver"}, {"installdriver"}, {"\r\ninstalldriver\r\n", check}},
        {"6.3.9600", {"directinstall"}, {"\r\ninstalldriver\r\n", check, "no X display", failedInstall}, {}},
        {"6.3.9600", {"anything"}, {check, "start install driver", failedInstall}, {"Driver have Install"}},
        {"10.0.19045", {}, {"cur system info :10.0.19045", "start install driver", failedInstall},
         {"Driver have Install", "press a key"}},
        {"10.0.19045", {"installdriver"}, {"\r\ninstalldriver\r\n", check, failedInstall}, {}},
        {"10.0.19045", {"runonly", "extra"}, {"cur system info"}, {check}},
    };
    for (const Case& c : cases) {
        std::string name = c.version;
        for (const auto& a : c.args)
            name += " " + a;
        SCOPED_TRACE(name);
        const ProgramRun run = RunProgram(c.version, c.args);
        // A failed install still ends with 0, so only the printed text shows which mode ran.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        for (const auto& text : c.printed)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << " in:\n" << run.output;
        for (const auto& text : c.notPrinted)
            EXPECT_EQ(run.output.find(text), std::string::npos) << text << " in:\n" << run.output;
    }
}

TEST(ExtendScreenModes, RunOnlyWaitsForTheDriversUntilTerm)
{
    // TERM is sent once this text appears. An exit code of 0 then shows that the program handles
    // the signal, since a run ended by the signal itself would leave -1.
    const ProgramRun run = RunProgram("10.0.19045", {"runonly"}, "wait a minute to check install driver");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\r\nrunonly\r\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Driver have Install"), std::string::npos) << run.output;
}

}  // namespace
