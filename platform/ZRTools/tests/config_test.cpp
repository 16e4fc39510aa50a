/*
 * Tests the settings against a real INI file in a temporary folder, both inside this process and
 * through the second program config_probe. The store is static and outlives a single test, so the
 * fixture unloads it before and after each one and points XDG_CONFIG_HOME at the test's own
 * folder. RunProbe inherits that variable and so works on the same file. Tests call Unload
 * themselves where they need to read what is on disk and not what is in memory.
 */
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/TemporaryFolder.h"

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Runs config_probe through the shell, from ZR_BINARY_DIR or else the current folder, and returns
// its output without the trailing newlines. A probe that cannot be run gives an empty text, which
// then fails the caller's comparison.
std::string RunProbe(const std::string& arguments)
{
    const char* bin = std::getenv("ZR_BINARY_DIR");
    const std::string command = std::string(bin ? bin : ".") + "/bin/config_probe " + arguments;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// Each test gets its own empty configuration folder, as on a new machine.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = temporary_.Path();
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        // Drops any store opened on an earlier folder. The path is worked out when the store
        // opens, so the next settings call uses the folder set above.
        ZRConfigSys::Unload();
    }
    void TearDown() override
    {
        // TearDown runs before temporary_ is destroyed, so the last write happens while that
        // object still exists.
        ZRConfigSys::Unload();
    }
    zr::test::TemporaryFolder temporary_{"zr-config"};
    std::string home_;
};

TEST_F(ConfigTest, ValuesSurviveIntoAFreshProcessAndBack)
{
    ZRConfigSys::SetExtendScreen(true);
    // The accented letter checks the conversions from wide text to the file and on to the probe's
    // UTF-8 output.
    ZRConfigSys::SetDeviceName(L"Salle de réunion 3");
    EXPECT_EQ(RunProbe("get-extend"), "1");
    EXPECT_EQ(RunProbe("get-name"), "Salle de réunion 3");

    // The other process writes; ReadConfigEX here sees it.
    RunProbe("set-extend 0");
    // Without this the loaded store would still answer true, since the probe changed only the
    // file.
    ZRConfigSys::ReadConfigEX();
    EXPECT_FALSE(ZRConfigSys::IsExtendScreen());
}

TEST_F(ConfigTest, DeviceIdIsMadeOnceAndSharedAcrossProcesses)
{
    // Two processes starting together on a new machine agree on the id.
    auto first = std::async(std::launch::async, [] { return RunProbe("uuid"); });
    auto second = std::async(std::launch::async, [] { return RunProbe("uuid"); });
    const std::string a = first.get(), b = second.get();
    // Thirty-two hexadecimal digits and four hyphens; braces would make it 38.
    EXPECT_EQ(a.size(), 36u) << a;
    EXPECT_EQ(a, b);
    // The first settings call of this process in the test, so the id comes from the file the
    // probes wrote.
    EXPECT_EQ(ZRConfigSys::UUID(), a);
    EXPECT_EQ(RunProbe("uuid"), a) << "the same after a restart";
}

// The log lines the settings store writes, as glog hands them to sinks.
class SettingsLogLines : public google::LogSink {
public:
    // Registered with glog exactly as long as the object lives, so lines logged before or after
    // are not counted.
    SettingsLogLines() { google::AddLogSink(this); }
    ~SettingsLogLines() override { google::RemoveLogSink(this); }
    // The text comes with a length and need not end in a zero, so both are used for the copy. The
    // lock is there because glog calls the sink from whichever thread logs.
    void send(google::LogSeverity, const char*, const char*, int, const struct ::tm*, const char* message,
              size_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.emplace_back(message, length);
    }
    int Count(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int count = 0;
        for (const std::string& line : lines_)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // Gives the first line that contains the text, or an empty one. It returns a copy, because a
    // line added later may move the stored ones.
    std::string Find(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& line : lines_) {
            if (line.find(text) != std::string::npos)
                return line;
        }
        return {};
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(ConfigTest, AFileThatDoesNotReadIsSaidOnceAndWrittenAgainWithWhatWasKept)
{
    const std::string folder = home_ + "/QuorvelDorud";
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    // A broken group header after one good value: QSettings keeps the value.
    std::ofstream(folder + "/config.ini") << "[General]\nHDMode=HD\n[Gen\nbroken\n";
    // The sink has to be in place before the first getter, because that call opens the file and
    // logs the recovery.
    SettingsLogLines log;
    EXPECT_EQ(ZRConfigSys::GetHDMode(), L"HD");
    // Two more writes, each with a sync of its own, show that later syncs do not report the old
    // fault again.
    ZRConfigSys::SetExtendScreen(true);
    ZRConfigSys::SetTouchBack(false);
    EXPECT_EQ(log.Count("settings file does not read"), 1);
    EXPECT_NE(log.Find("settings file does not read").find("HDMode"), std::string::npos)
        << log.Find("settings file does not read");
    EXPECT_EQ(log.Count("not written"), 0) << "every write went through";
    // Unloading makes the getter below open the file anew and run the format check on what the
    // recovery wrote.
    ZRConfigSys::Unload();
    EXPECT_EQ(RunProbe("get-extend"), "1");
    EXPECT_EQ(ZRConfigSys::GetHDMode(), L"HD");
    EXPECT_EQ(log.Count("settings file does not read"), 1) << "the file reads again";
}

TEST_F(ConfigTest, FileIsPrivate)
{
    ZRConfigSys::SetIp("192.0.2.10");
    struct stat st {};
    ASSERT_EQ(stat(ZRConfigSys::FilePath().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ZRConfigSys::FilePath(), home_ + "/QuorvelDorud/config.ini");
}

TEST_F(ConfigTest, FlagsComparedAsTextsAreEmptyUntilStored)
{
    // Read before anything is stored, to tell an absent flag from the stored false that follows.
    EXPECT_EQ(ZRConfigSys::GetTouchBack(), "");
    EXPECT_EQ(ZRConfigSys::GetKeepRatio(), "");
    ZRConfigSys::SetTouchBack(false);
    ZRConfigSys::SetKeepRatio(true);
    EXPECT_EQ(ZRConfigSys::GetTouchBack(), "false");
    EXPECT_EQ(ZRConfigSys::GetKeepRatio(), "true");
    ZRConfigSys::SetTouchBack(true);
    EXPECT_EQ(ZRConfigSys::GetTouchBack(), "true");

    EXPECT_EQ(ZRConfigSys::GetHDMode(), L"");
    ZRConfigSys::SetHDMode(L"UHD");
    EXPECT_EQ(ZRConfigSys::GetHDMode(), L"UHD");
    ZRConfigSys::SetLanguage(L"Deutsch");
    EXPECT_EQ(ZRConfigSys::GetLanguage(), L"Deutsch");
}

TEST_F(ConfigTest, TermsOfServiceAnswerIsTheUserExperiencePlan)
{
    EXPECT_FALSE(ZRConfigSys::IsAgreeUserExperiencePlan());
    ZRConfigSys::SetAgreeTermsofService(true);
    EXPECT_TRUE(ZRConfigSys::IsAgreeTermsofService());
    EXPECT_TRUE(ZRConfigSys::IsAgreeUserExperiencePlan());
    ZRConfigSys::SetAgreeTermsofService(false);
    EXPECT_FALSE(ZRConfigSys::IsAgreeUserExperiencePlan());
    // Privacy consent has a key of its own, so the answers about the terms have not touched it.
    EXPECT_FALSE(ZRConfigSys::IsAgreePrivacyPolicy());
    ZRConfigSys::SetAgreePrivacyPolicy(true);
    EXPECT_TRUE(ZRConfigSys::IsAgreePrivacyPolicy());
}

TEST_F(ConfigTest, LinkHistoryByReceiverId)
{
    // The slash, space, brackets and equals sign would all have a meaning in an INI key or group,
    // so this id works only if it is encoded.
    const std::string id = "recv/1 [odd=id]";
    EXPECT_EQ(ZRConfigSys::GetLastLinkTime(id), "");
    ZRConfigSys::SetLinkHistory(false, id, "1234");
    EXPECT_EQ(ZRConfigSys::GetLastLinkTime(id), "") << "a link by code is not a list link";

    ZRConfigSys::SetLinkHistory(true, id, "1234");
    const std::string time = ZRConfigSys::GetLastLinkTime(id);
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")
                    .match(QString::fromStdString(time))
                    .hasMatch())
        << time;
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(time), "MM/dd/yyyy hh:mm");
    // The text has no seconds, so it can lie up to a minute behind; 120 seconds covers that and a
    // slow run.
    EXPECT_LE(std::llabs(parsed.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(ZRConfigSys::GetDiscoveryPassword(id), "1234");
    EXPECT_EQ(ZRConfigSys::GetDiscoveryPassword("other"), "");
}

TEST_F(ConfigTest, DeviceNameDefaultsToTheHostName)
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(QString::fromStdWString(ZRConfigSys::GetDeviceNameW()).toStdString(), host);
    // The default name does not count as a change; the flag is stored separately and set only by
    // its own call.
    EXPECT_FALSE(ZRConfigSys::IsDeviceModified());
    ZRConfigSys::SetDeviceModified();
    EXPECT_TRUE(ZRConfigSys::IsDeviceModified());
}

TEST_F(ConfigTest, AutoRunWritesAndRemovesTheAutostartEntry)
{
    EXPECT_FALSE(ZRConfigSys::IsAutoRun());
    ZRConfigSys::SetAutoRun(true);
    EXPECT_TRUE(ZRConfigSys::IsAutoRun());
    // The entry lies below XDG_CONFIG_HOME as well, so the test does not touch the autostart
    // folder of the user running it.
    std::ifstream entry(home_ + "/autostart/QuorvelDorud.desktop");
    std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Exec=\""), std::string::npos) << text;
    EXPECT_NE(text.find("zrtools_config_test\""), std::string::npos) << text;
    ZRConfigSys::SetAutoRun(false);
    EXPECT_FALSE(ZRConfigSys::IsAutoRun());
}

TEST_F(ConfigTest, GetPathExe)
{
    char buffer[2056];
    // Filled with letters so that a missing terminator would show up in the comparison.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_STREQ(ZRConfigSys::GetPath("exe", buffer), "zrtools_config_test");
    // Five bytes hold four characters and the terminator.
    char tiny[5];
    EXPECT_STREQ(ZRConfigSys::GetPath("exe", tiny, sizeof tiny), "zrto");
    EXPECT_STREQ(ZRConfigSys::GetPath("nothing", buffer), "");
}

// Six threads mix two setters with getters on the one store. Adding t to i makes the threads take
// different cases at the same step: thread 1 at step 3 gives 4 % 4 = 0 and sets the address. Over
// 200 steps each thread runs each case 50 times.
TEST_F(ConfigTest, ConcurrentGettersAndSettersFromManyThreads)
{
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([t, &go] {
            // Threads spin here until all have been created, so their calls overlap instead of
            // running one thread after another.
            while (!go) {
            }
            for (int i = 0; i < 200; ++i) {
                switch ((t + i) % 4) {
                case 0: ZRConfigSys::SetIp("192.0.2." + std::to_string(i % 250)); break;
                case 1: (void)ZRConfigSys::IP(); break;
                case 2: ZRConfigSys::SetServiceVersion("3." + std::to_string(i)); break;
                default: (void)ZRConfigSys::UUID(); (void)ZRConfigSys::IsExtendScreen(); break;
                }
            }
        });
    }
    go = true;
    for (auto& th : threads)
        th.join();
    // Makes the checks below read the file and not the values left in memory.
    ZRConfigSys::Unload();
    // Which thread writes last is not fixed, so only the common beginning of the value can be
    // checked; rfind with position 0 tests just that.
    EXPECT_EQ(ZRConfigSys::IP().rfind("192.0.2.", 0), 0u);
    EXPECT_EQ(ZRConfigSys::GetServiceVersion().rfind("3.", 0), 0u);
}

}  // namespace
