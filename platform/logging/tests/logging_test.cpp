/*
 * Tests file logging and secret masking against real files in a temporary folder. The logger test
 * plants old logs and crash reports, starts the logger, writes lines, flushes, reads the files
 * back and releases the logger. That order matters, because pruning is checked on files that exist
 * before InitLogger. The masking test works on strings alone.
 */
#include "platform/logging/Logger.h"
#include "platform/logging/SecretMasking.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Returns full paths in readdir's order, which is not sorted. A folder that cannot be opened gives
// an empty list.
std::vector<std::string> FilesWithPrefix(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> out;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            if (name.rfind(prefix, 0) == 0)
                out.push_back(folder + "/" + name);
        }
        closedir(dir);
    }
    return out;
}

// Joins the contents in the order given, so callers search the text and do not rely on which file
// comes first.
std::string ReadAll(const std::vector<std::string>& files)
{
    std::string all;
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        all += ss.str();
    }
    return all;
}

// glog's state is per process, so one test walks the logger's life.
TEST(Logger, FilesCarryTagSeverityAndSourceAndKeepTheNewestTen)
{
    const zr::test::TemporaryFolder temporary("zr-log");
    const std::string base = temporary.Path();
    const std::string folder = base + "/Log";
    // The planted files need the folder before InitLogger would make it.
    ASSERT_EQ(system(("mkdir -p " + folder).c_str()), 0);

    // Twelve files of an earlier run, and one of another program.
    for (int i = 0; i < 12; ++i) {
        std::ofstream(folder + "/QuorvelDorud.log.20260101-0000" + std::to_string(10 + i) + ".1")
            << "old " << i << "\n";
        // Gives file i a modification time of 10 + i seconds, matching the number in its name, so
        // age by name and age by time agree.
        const std::string touch = "touch -d '2026-01-01 00:00:" + std::to_string(10 + i) + "' " +
                                  folder + "/QuorvelDorud.log.20260101-0000" +
                                  std::to_string(10 + i) + ".1";
        ASSERT_EQ(system(touch.c_str()), 0);
    }
    std::ofstream(folder + "/ZRKTRemoteControlService.log.20260101-000000.2") << "host\n";
    // Crash reports of earlier runs go with the log files: the newest ten stay.
    for (int i = 0; i < 13; ++i) {
        // Numbers 1000 to 1012 all have four digits, so these names also sort by age.
        const std::string report = folder + "/crash-" + std::to_string(1000 + i) + ".txt";
        std::ofstream(report) << "crash " << i << "\n";
        ASSERT_EQ(system(("touch -d '2026-01-01 00:01:" + std::to_string(10 + i) + "' " + report).c_str()), 0);
    }

    ASSERT_TRUE(InitLogger("QuorvelDorud", folder, 10, 10));
    const auto reports = FilesWithPrefix(folder, "crash-");
    EXPECT_EQ(reports.size(), 10u);
    // Of reports 0 to 12 the newest ten are 3 to 12, which makes 2 the youngest one removed.
    EXPECT_EQ(ReadAll(reports).find("crash 2\n"), std::string::npos) << "the oldest reports are gone";

    const std::string secret = "correct-horse-battery";
    ZRLOG(1, "AppController::StartLink") << "Manually connect";
    ZRLOG(2, "SSDP::Receive") << "odd answer";
    ZRLOG(9, "Dongle::Join") << "key " << zrlog::MaskSecret(secret);
    // Must stay directly below the ZRLOG call above: the minus one yields that call's line, which
    // the text check further down expects.
    const int lineOfLast = __LINE__ - 1;
    // glog buffers lower severities, so without the flush the lines might not be in the file yet.
    FlushLogger();

    const auto ours = FilesWithPrefix(folder, "QuorvelDorud.log.");
    EXPECT_EQ(ours.size(), 10u) << "nine old files and the new one";
    // Another program's prefix differs, so its file neither counts towards the ten nor gets
    // removed.
    EXPECT_EQ(FilesWithPrefix(folder, "ZRKTRemoteControlService.log.").size(), 1u);
    const std::string text = ReadAll(ours);
    EXPECT_EQ(text.find("old 0"), std::string::npos) << "the oldest files are gone";
    // Twelve old files less the nine kept removes 0, 1 and 2. A search for "old 1" would prove
    // nothing, as it also matches "old 10" and "old 11".
    EXPECT_EQ(text.find("old 2"), std::string::npos);
    EXPECT_NE(text.find("old 11"), std::string::npos);

    EXPECT_NE(text.find("logging_test.cpp:"), std::string::npos);
    EXPECT_NE(text.find("[1] AppController::StartLink: Manually connect"), std::string::npos);
    EXPECT_NE(text.find("[2] SSDP::Receive: odd answer"), std::string::npos);
    // Severities above 3 are errors, never fatal: the program goes on.
    EXPECT_NE(text.find("logging_test.cpp:" + std::to_string(lineOfLast) +
                        "] [3] Dongle::Join: key ******"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(secret), std::string::npos);

    // Ends file logging while the temporary folder object still exists; it is destroyed only when
    // the test returns.
    ReleaseLogger();
}

TEST(SecretMasking, CommandLineMasksTheWifiKeyOnly)
{
    const std::vector<std::string> args = {"QuorvelDorud", "-cli", "-S", "Room-5G", "-P",
                                           "s3cret!", "-I", "192.0.2.7", "-O", "7385"};
    const std::string line = zrlog::MaskedCommandLine(args);
    EXPECT_EQ(line, "QuorvelDorud -cli -S Room-5G -P ****** -I 192.0.2.7 -O 7385");
    // An option at the very end has no value after it, so nothing is masked and the option itself
    // stays readable.
    EXPECT_EQ(zrlog::MaskedCommandLine({"QuorvelDorud", "-P"}), "QuorvelDorud -P");
    EXPECT_EQ(zrlog::MaskSecret(""), "");
}

}  // namespace
