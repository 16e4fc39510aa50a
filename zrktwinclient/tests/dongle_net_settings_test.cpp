/*
 * Checks how the program chooses its controller from the command line, an attached dongle and a
 * local settings file. ChooseController runs against a FakeSource that answers from plain fields
 * and records reads and pauses, so the number of tries can be compared without waiting. The first
 * test varies the arguments, the second gives none and varies the source, and the third calls the
 * real ReadLocalNetConfText on a temporary folder. Each row or block has its own source and
 * NetInfo, so no result leaks into the next.
 */
#include "platform/ZRUtils/PathUtils.h"
#include "platform/ZRUtils/WideText.h"
#include "zrktwinclient/DongleNetSettings.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A dongle as the test tells it, and a pause that only counts.
class FakeSource : public DongleSettingsSource {
public:
    int DongleStatus() override
    {
        ++statusCalls;
        return attached ? 1 : 0;
    }
    // The path is noted before anything can fail, so failed tries are counted too. The text goes
    // through the program's own parser.
    bool ReadDongleNetConf(const std::string& path, DongleNetConf& conf) override
    {
        readPaths.push_back(path);
        if (dongleFile.empty())
            return false;
        return ParseNetConfText(dongleFile, conf);
    }
    // An empty version plays a dongle that does not report one; the caller's value is then left
    // alone.
    bool DongleVersion(std::string& value) override
    {
        if (version.empty())
            return false;
        value = version;
        return true;
    }
    std::string LocalNetConfText() override { return localFile; }
    // Fifteen pauses of 100 ms would cost 1.5 seconds for each row that finds no settings.
    void Sleep(int ms) override { sleeps.push_back(ms); }

    bool attached = false;
    std::string dongleFile;
    std::string version;
    std::string localFile;
    int statusCalls = 0;
    std::vector<std::string> readPaths;
    std::vector<int> sleeps;
};

// Builds an argv as main gets it, ending in a null pointer that the count leaves out. The pointers
// lead into the strings, so words must outlive the result and not change meanwhile.
std::vector<char*> Argv(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// CRLF line ends, unlike the LF-only text in a later block.
const char kConf[] = "ssid=Room\r\npsk=pw\r\nhost_ip=192.0.2.7\r\nport=8000\r\nband=5g\r\n";

TEST(DongleNetSettings, CommandLineTable)
{
    // The band and port of a row are compared only when it expects DongleWithSettings; in other
    // rows they are fillers.
    struct Row {
        const char* name;
        std::vector<std::string> words;
        ControllerChoice choice;
        std::string band;
        int port;
    };
    // Thirteen words with the program at index 0: keywords stand at even indices from 2 to 12, and
    // the port's value at 9. A band would be index 13.
    const std::vector<std::string> full = {"prog", "-cli", "-S", "Café", "-P", "secret", "-I", "192.0.2.9",
                                           "-O", "7385", "-V", "1.0", "-B"};
    auto with = [&](std::vector<std::string> words) { return words; };
    std::vector<std::string> banded = full;
    banded.push_back("anything");
    std::vector<std::string> misspelt = full;
    // Keywords are case-sensitive. One wrong keyword discards the whole set, but -cli still
    // selects dongle mode.
    misspelt[6] = "-i";
    std::vector<std::string> badPort = full;
    badPort[9] = "7385x";
    std::vector<std::string> blanks = full;
    blanks[2] = " -S ";
    blanks[12] = "\t-B ";
    std::vector<std::string> noPort = full;
    noPort[9] = "port";
    const std::vector<Row> rows = {
        {"twelve options, no band", full, ControllerChoice::DongleWithSettings, "unknown", 7385},
        {"a thirteenth argument is the band", banded, ControllerChoice::DongleWithSettings, "anything", 7385},
        {"misspelt keyword: -cli alone", misspelt, ControllerChoice::Dongle, "", 0},
        {"non-numeric port", noPort, ControllerChoice::DongleWithSettings, "unknown", 0},
        {"digits then letters read as the digits", badPort, ControllerChoice::DongleWithSettings, "unknown", 7385},
        {"blanks around keywords", blanks, ControllerChoice::DongleWithSettings, "unknown", 7385},
        {"-cli only", with({"prog", " -cli "}), ControllerChoice::Dongle, "", 0},
        {"nothing", with({"prog"}), ControllerChoice::Normal, "", 0},
        {"-cli not first", with({"prog", "x", "-cli"}), ControllerChoice::Normal, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A copy, because argv needs writable strings and the row is const.
        std::vector<std::string> words = row.words;
        std::vector<char*> argv = Argv(words);
        FakeSource source;
        NetInfo info;
        EXPECT_EQ(ChooseController(static_cast<int>(words.size()), argv.data(), info, source), row.choice);
        if (row.choice == ControllerChoice::DongleWithSettings) {
            EXPECT_EQ(info.ssid, L"Café");
            EXPECT_EQ(info.password, L"secret");
            EXPECT_EQ(info.ip, "192.0.2.9");
            EXPECT_EQ(info.version, L"1.0");
            EXPECT_EQ(info.band, row.band);
            EXPECT_EQ(info.port, row.port);
            EXPECT_FALSE(info.fromDongle);
            EXPECT_TRUE(source.sleeps.empty()) << "command-line settings skip the dongle";
        } else {
            // Without a full set of options the absent dongle is tried 15 times, with a pause
            // after each try, even when the outcome is Normal.
            EXPECT_EQ(source.sleeps, std::vector<int>(15, 100));
        }
    }
}

TEST(DongleNetSettings, DongleLocalFileAndAttachedDongle)
{
    char* argv[] = {const_cast<char*>("prog"), nullptr};
    {
        SCOPED_TRACE("settings and version from the dongle, at the first try");
        FakeSource source;
        source.attached = true;
        source.dongleFile = kConf;
        source.version = "1.02";
        NetInfo info;
        EXPECT_EQ(ChooseController(1, argv, info, source), ControllerChoice::DongleWithSettings);
        EXPECT_TRUE(info.fromDongle);
        EXPECT_EQ(info.version, L"1.02");
        EXPECT_EQ(info.band, "5g");
        EXPECT_EQ(info.port, 8000);
        // A single read and no pause show that the first try was enough.
        EXPECT_EQ(source.readPaths, std::vector<std::string>{"/data/conf/net.conf"});
        EXPECT_TRUE(source.sleeps.empty());
    }
    {
        SCOPED_TRACE("file read but no version: 15 tries, then dongle mode without settings");
        FakeSource source;
        source.attached = true;
        source.dongleFile = kConf;
        NetInfo info;
        EXPECT_EQ(ChooseController(1, argv, info, source), ControllerChoice::Dongle);
        // A try succeeds only with both file and version, so the file is read again each time
        // although it was readable before.
        EXPECT_EQ(source.readPaths.size(), 15u);
        EXPECT_EQ(source.sleeps.size(), 15u);
    }
    {
        SCOPED_TRACE("no dongle, a local file");
        FakeSource source;
        source.localFile = kConf;
        NetInfo info;
        EXPECT_EQ(ChooseController(1, argv, info, source), ControllerChoice::DongleWithSettings);
        EXPECT_FALSE(info.fromDongle);
        // Settings from the local file are accepted without a version, unlike those from the
        // dongle.
        EXPECT_TRUE(info.version.empty());
        EXPECT_EQ(info.ssid, L"Room");
    }
    {
        SCOPED_TRACE("a local file with LF only");
        FakeSource source;
        source.localFile = "ssid=a\npsk=b\nhost_ip=c\nport=1\n";
        NetInfo info;
        // This text yields no settings, and with neither -cli nor a dongle the choice falls back
        // to Normal rather than Dongle.
        EXPECT_EQ(ChooseController(1, argv, info, source), ControllerChoice::Normal);
    }
}

TEST(DongleNetSettings, LocalFileBesideTheDataFolderUpToItsLimit)
{
    const zr::test::TemporaryFolder temporary("zr-netconf");
    const std::string folder = temporary.Path();
    // Set before the data path is asked for, so that the path falls inside the temporary folder.
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    const std::string dataFolder = ZRUtils::PathUtils::GetAppDataPath();
    ASSERT_EQ(std::system(("mkdir -p '" + dataFolder + "'").c_str()), 0);
    const std::string path = dataFolder + "/net.conf";
    // A file that does not exist reads as empty text.
    EXPECT_EQ(ReadLocalNetConfText(), "");
    struct Row {
        size_t size;
        bool read;
    };
    // 10240 bytes is the largest size accepted. One byte more gives empty text, not the first
    // 10240 bytes.
    for (const Row& row : {Row{10240, true}, Row{10241, false}, Row{50000, false}}) {
        SCOPED_TRACE(row.size);
        std::string text = kConf;
        text.resize(row.size, 'x');
        // The unnamed stream is closed at the end of the statement, so the whole text is on disk
        // before it is read back.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(ReadLocalNetConfText(), row.read ? text : std::string());
    }
}

}  // namespace
