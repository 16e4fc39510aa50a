// ZRExtendScreen on a real X server (Xorg with the dummy driver, whose
// CRTCs move): the monitor it makes, where it puts it, and that every way
// out leaves the layout as it found it. Each case runs the program as the
// GUI program would, watching a process of this user by its name.
#include "platform/os/SharedNameFile.h"
#include "platform/os/windowsystem/MonitorLayout.h"
#include "platform/os/windowsystem/X11WindowSystem.h"
#include "platform/os/windowsystem/tests/X11TestWindow.h"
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
using zr::os::MonitorInfo;
using zr::os::WindowRect;

constexpr auto kCap = 40s;  // generous: the program's rounds take seconds

struct Layout {
    WindowRect desktop;
    std::vector<MonitorInfo> monitors;
    bool operator==(const Layout& o) const
    {
        if (!(desktop == o.desktop) || monitors.size() != o.monitors.size())
            return false;
        for (size_t i = 0; i < monitors.size(); ++i)
            if (!(monitors[i].bounds == o.monitors[i].bounds) || monitors[i].primary != o.monitors[i].primary)
                return false;
        return true;
    }
};

std::ostream& operator<<(std::ostream& out, const Layout& l)
{
    out << "screen " << l.desktop.Width() << "x" << l.desktop.Height() << ";";
    for (const MonitorInfo& m : l.monitors)
        out << " " << (m.primary ? "*" : "") << m.bounds.Width() << "x" << m.bounds.Height() << "+"
            << m.bounds.left << "+" << m.bounds.top;
    return out;
}

Layout CurrentLayout()
{
    auto windows = zr::os::OpenX11WindowSystem();
    if (!windows)
        return {};
    return {windows->DesktopBounds(), windows->Monitors()};
}

template <typename Predicate>
bool WaitFor(Predicate predicate, std::chrono::seconds cap = kCap)
{
    const auto end = std::chrono::steady_clock::now() + cap;
    while (std::chrono::steady_clock::now() < end) {
        if (predicate())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return predicate();
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& output)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// The exit code once the process ended, -1 when it did not within the cap
// or was killed.
int WaitForExit(pid_t pid, std::chrono::seconds cap = kCap)
{
    int status = 0;
    pid_t done = 0;
    WaitFor([&] { return (done = waitpid(pid, &status, WNOHANG)) == pid; }, cap);
    if (done != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program and the "GUI program" it watches, in a runtime folder of
// their own.
class ExtendScreenProgramTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        home_ = temporary_.Path();
        runtime_ = home_ + "/run";
        mkdir(runtime_.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        if (GetParam())
            setenv("ZR_NO_VIRTUAL_OUTPUT", "1", 1);
        else
            unsetenv("ZR_NO_VIRTUAL_OUTPUT");
        const char* binaries = std::getenv("ZR_BINARY_DIR");
        ASSERT_NE(binaries, nullptr);
        program_ = std::string(binaries) + "/bin/ZRExtendScreen";
        before_ = CurrentLayout();
        ASSERT_EQ(before_.monitors.size(), 1u) << "needs the one-monitor dummy display: " << before_;
        // A GUI program of a name nobody else runs.
        guiName_ = "zr-gui-" + std::to_string(getpid());
        const std::string gui = home_ + "/" + guiName_;
        ASSERT_EQ(std::system(("cp /bin/sleep '" + gui + "'").c_str()), 0);
        gui_ = Spawn({gui, "600"}, "");
        ASSERT_GT(gui_, 0);
    }

    void TearDown() override
    {
        for (pid_t pid : {program_pid_, gui_})
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        if (HasFailure())
            std::cerr << ReadFile(home_ + "/program.txt");
        // Whatever a failed case left, the next start undoes.
        const pid_t cleaner = Spawn({program_, "x", "y"}, "");
        WaitForExit(cleaner);
    }

    void WriteName(const std::string& name)
    {
        ASSERT_TRUE(zr::os::WriteSharedNameFile("DorudMemory_PQMName", name, 2056));
    }

    // How many runs have said their virtual monitor is open (the runs
    // share one output file).
    int OpenedCount()
    {
        const std::string output = ReadFile(home_ + "/program.txt");
        int count = 0;
        for (size_t at = output.find(kOpened); at != std::string::npos; at = output.find(kOpened, at + 1))
            ++count;
        return count;
    }
    static constexpr const char* kOpened = "Open virtual monitor success";

    pid_t StartProgram()
    {
        program_pid_ = Spawn({program_}, home_ + "/program.txt");
        return program_pid_;
    }

    // Two monitors, the new one of the primary's size right above it.
    void ExpectVirtualAbovePrimary()
    {
        // The monitor can show before the desktop has grown to hold it.
        ASSERT_TRUE(WaitFor([] {
            const Layout now = CurrentLayout();
            return now.monitors.size() == 2 && now.desktop == WindowRect{0, 0, 1920, 2160};
        })) << CurrentLayout();
        const Layout during = CurrentLayout();
        const WindowRect primary = zr::os::FindPrimaryScreen(during.monitors);
        const WindowRect extended = zr::os::FindExtendedScreen(during.monitors);
        EXPECT_EQ(primary.Width(), 1920) << during;
        EXPECT_EQ(primary.Height(), 1080) << during;
        EXPECT_EQ(extended, (WindowRect{primary.left, primary.top - 1080, primary.right, primary.top}))
            << during;
        EXPECT_EQ(during.desktop, (WindowRect{0, 0, 1920, 2160})) << during;
        std::cout << "layout during: " << during << "\n";
    }

    void ExpectRestored()
    {
        EXPECT_TRUE(WaitFor([&] { return CurrentLayout() == before_; }, 5s))
            << "after: " << CurrentLayout() << " before: " << before_;
        EXPECT_FALSE(access((runtime_ + "/ZRExtendScreen.layout").c_str(), F_OK) == 0)
            << "the state file is gone";
    }

    zr::test::TemporaryFolder temporary_{"zr-extend"};
    std::string home_, runtime_, program_, guiName_;
    pid_t gui_ = -1;
    pid_t program_pid_ = -1;
    Layout before_;
};

WindowRect WindowBounds(uint32_t id)
{
    auto windows = zr::os::OpenX11WindowSystem();
    zr::os::WindowInfo info;
    return windows && windows->Describe(id, &info) ? info.bounds : WindowRect{};
}

TEST_P(ExtendScreenProgramTest, MakesOneMonitorAboveThePrimaryAndPutsTheLayoutBackOnTerm)
{
    WriteName(guiName_);
    std::cout << "layout before: " << before_ << "\n";
    // A window on the primary monitor stays on it while the monitors move.
    zr::os::testing::X11TestWindow window(100, 100, 200, 150, 0x30a050, "On the primary monitor");
    ASSERT_TRUE(window.Ok());
    const pid_t pid = StartProgram();
    ASSERT_GT(pid, 0);
    ExpectVirtualAbovePrimary();
    EXPECT_TRUE(WaitFor([&] { return WindowBounds(window.Id()) == WindowRect{100, 1180, 300, 1330}; }, 5s))
        << WindowBounds(window.Id()).top;

    const pid_t second = Spawn({program_}, home_ + "/second.txt");
    EXPECT_EQ(WaitForExit(second), 1) << "a second instance ends at once";
    EXPECT_EQ(CurrentLayout().monitors.size(), 2u);

    // The GUI side ends the program with TERM and kills it 2 s later.
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(pid, 2s), 0) << "ended before it would be killed";
    program_pid_ = -1;
    ExpectRestored();
    EXPECT_EQ(WindowBounds(window.Id()), (WindowRect{100, 100, 300, 250})) << "and the window with it";
    std::cout << "layout after: " << CurrentLayout() << "\n";
}

TEST_P(ExtendScreenProgramTest, AKilledRunIsUndoneByTheNextAndTheGuiEndingEndsTheProgram)
{
    WriteName(guiName_);
    const pid_t first = StartProgram();
    ASSERT_GT(first, 0);
    ExpectVirtualAbovePrimary();
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(CurrentLayout().monitors.size(), 2u) << "X keeps a killed client's layout";

    const pid_t next = StartProgram();
    ASSERT_GT(next, 0);
    // The killed run's layout already looks right: wait until the next run
    // has opened its own monitor before judging it.
    ASSERT_TRUE(WaitFor([&] { return OpenedCount() == 2; })) << ReadFile(home_ + "/program.txt");
    ExpectVirtualAbovePrimary();
    EXPECT_EQ(CurrentLayout().desktop, (WindowRect{0, 0, 1920, 2160})) << "still one virtual monitor";

    kill(gui_, SIGKILL);
    waitpid(gui_, nullptr, 0);
    gui_ = -1;
    EXPECT_EQ(WaitForExit(next), 0) << "the program ends with the GUI program";
    program_pid_ = -1;
    ExpectRestored();
}

INSTANTIATE_TEST_SUITE_P(BothWays, ExtendScreenProgramTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LogicalMonitor" : "VirtualOutput"; });

// A name file the program cannot trust is as good as none: after two
// rounds without a name it ends and puts the layout back.
class RefusedNameFileTest : public ExtendScreenProgramTest {};

TEST_P(RefusedNameFileTest, EndsAndRestores)
{
    const std::string file = runtime_ + "/DorudMemory_PQMName";
    for (const char* how : {"missing", "mode 0644", "symlink"}) {
        SCOPED_TRACE(how);
        unlink(file.c_str());
        if (std::string(how) == "mode 0644") {
            WriteName(guiName_);
            chmod(file.c_str(), 0644);
        } else if (std::string(how) == "symlink") {
            const std::string target = home_ + "/planted";
            std::ofstream(target) << guiName_ << '\0';
            chmod(target.c_str(), 0600);
            ASSERT_EQ(symlink(target.c_str(), file.c_str()), 0);
        }
        unlink((home_ + "/program.txt").c_str());
        const pid_t pid = StartProgram();
        ASSERT_GT(pid, 0);
        ExpectVirtualAbovePrimary();
        EXPECT_EQ(WaitForExit(pid), 0);
        program_pid_ = -1;
        ExpectRestored();
        EXPECT_NE(ReadFile(home_ + "/program.txt").find("OpenMapping Error"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(OutputWay, RefusedNameFileTest, ::testing::Values(false));

}  // namespace
