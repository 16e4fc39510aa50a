/*
 * Runs the 5 GHz query against a shell script named iw, placed first on PATH, and compares the
 * answer with the expected yes, no or unknown. A table row gets its own FakeIw, whose life bounds
 * the changed PATH; PATH belongs to the whole process, so rows have to run one after another.
 */
#include "zrktwinclient/Controller/WirelessBandSupport.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fake `iw` first on PATH that prints `output` and ends with `status`.
class FakeIw {
public:
    FakeIw(const std::string& output, int status)
    {
        folder_ = temporary_.Path();
        // Kept in a file and printed by cat, so the shell does not interpret its tabs, # or
        // quotes.
        std::ofstream(folder_ + "/out") << output;
        const std::string path = folder_ + "/iw";
        // Called with anything but the single argument phy, the script ends with 9 and prints
        // nothing, so a changed command line shows in the table.
        std::ofstream(path) << "#!/bin/sh\n[ \"$*\" = phy ] || exit 9\ncat '" << folder_ << "/out'\nexit " << status
                            << "\n";
        chmod(path.c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath_ = old ? old : "";
        setenv("PATH", (folder_ + ":/bin:/usr/bin").c_str(), 1);
    }
    ~FakeIw()
    {
        // Runs before the members are destroyed, so PATH stops naming the folder before temporary_
        // goes.
        setenv("PATH", oldPath_.c_str(), 1);
    }

private:
    zr::test::TemporaryFolder temporary_{"zr-iw"};
    std::string folder_;
    std::string oldPath_;
};

const char kPhy[] = "Wiphy phy0\n\tmax # scan SSIDs: 4\n\tBand 1:\n\t\tCapabilities: 0x1062\n";

TEST(WirelessBands, Table)
{
    struct Row {
        const char* name;
        std::string output;
        int status;
        std::optional<bool> supported;
    };
    const std::string longList(4000, 'x');
    // No output with status 0 is a plain no, while a failing iw means unknown even though it
    // printed a band.
    const std::vector<Row> rows = {
        {"band 1 only", kPhy, 0, false},
        {"band 2 listed", std::string(kPhy) + "\tBand 2:\n\t\tFrequencies:\n", 0, true},
        {"band 2 beyond the first kilobyte", std::string(kPhy) + "\t\t" + longList + "\n\tBand 2:\n", 0, true},
        {"a mention is no section", std::string(kPhy) + "\tSupported: Band 2: no\n", 0, false},
        {"iw fails", kPhy, 1, std::nullopt},
        {"no wireless hardware", "", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeIw iw(row.output, row.status);
        EXPECT_EQ(Query5GHzSupport(), row.supported);
    }
}

TEST(WirelessBands, MissingIwIsUnknown)
{
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(Query5GHzSupport(), std::nullopt);
    setenv("PATH", saved.c_str(), 1);
}

}  // namespace
