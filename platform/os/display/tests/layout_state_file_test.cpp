/*
 * Checks the text form of a LayoutChange and the file that holds it. Sample gives one full record,
 * which is formatted and parsed back, then damaged in one place at a time to see it refused. The
 * last test goes through the real file in a temporary folder and checks its mode bits.
 */
#include "platform/os/display/LayoutStateFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace zr::os::display;

// CRTC 62 shows mode 1340 at 1920x1080 on output 78, while CRTC 63 is off, with mode 0 and an
// empty output list, so both shapes of a CRTC entry are covered.
LayoutChange Sample()
{
    LayoutChange c;
    c.pid = 4242;
    c.display = ":7";
    c.method = VirtualMethod::Output;
    c.name = "DUMMY1";
    c.output = 79;
    c.mode = 1340;
    c.addedMode = true;
    c.before = {1920, 1080, 507, 285, {{62, 1340, 0, 0, 1920, 1080, 1, {78}}, {63, 0, 0, 0, 0, 0, 1, {}}}};
    return c;
}

TEST(LayoutStateFile, ARecordReadsBackAsWritten)
{
    LayoutChange back;
    ASSERT_TRUE(ParseLayoutChange(FormatLayoutChange(Sample()), &back));
    const LayoutChange c = Sample();
    EXPECT_EQ(back.pid, c.pid);
    EXPECT_EQ(back.display, c.display);
    EXPECT_EQ(back.method, c.method);
    EXPECT_EQ(back.name, c.name);
    EXPECT_EQ(back.output, c.output);
    EXPECT_EQ(back.mode, c.mode);
    EXPECT_TRUE(back.addedMode);
    EXPECT_EQ(back.before.width, 1920);
    EXPECT_EQ(back.before.mmHeight, 285);
    ASSERT_EQ(back.before.crtcs.size(), 2u);
    EXPECT_TRUE(back.before.crtcs[0] == c.before.crtcs[0]);
    EXPECT_TRUE(back.before.crtcs[1] == c.before.crtcs[1]);
}

TEST(LayoutStateFile, DamagedRecordsAreRefused)
{
    const std::string good = FormatLayoutChange(Sample());
    // `from` must occur in the formatted Sample: otherwise find gives npos and replace throws
    // std::out_of_range. Changing Sample's values means changing these strings too.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),              // cut short
        good.substr(0, good.rfind("end")),            // no end
        replaced("pid 4242", "pid -1"),
        replaced("method 1", "method 7"),
        replaced("name DUMMY1", "name " + std::string(100, 'x')),
        replaced("screen 1920", "screen 0"),
        replaced("crtc 62 1340 0 0", "crtc 62 1340 -5 0"),
        replaced("1 1 78", "1 99999 78"),             // too many outputs
    };
    for (const std::string& text : cases) {
        LayoutChange c;
        EXPECT_FALSE(ParseLayoutChange(text, &c)) << text;
    }
}

TEST(LayoutStateFile, OnlyAPrivateFileOfThisUserIsRead)
{
    const zr::test::TemporaryFolder temporary("zr-state");
    const std::string folder = temporary.Path();
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    ASSERT_TRUE(WriteLayoutStateFile(Sample()));
    const std::string path = LayoutStateFilePath();
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask 07777 drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    LayoutChange c;
    EXPECT_TRUE(ReadLayoutStateFile(&c));
    // Only the mode changes here, the content stays valid, so the refusal comes from the
    // permissions.
    chmod(path.c_str(), 0644);
    EXPECT_FALSE(ReadLayoutStateFile(&c));
    RemoveLayoutStateFile();
    EXPECT_FALSE(ReadLayoutStateFile(&c));
}

}  // namespace
