/*
 * Writes and reads back a fixed-size name file in the runtime folder, and checks that a file with
 * another mode or a symbolic link is refused. The fixture points XDG_RUNTIME_DIR at its own
 * temporary folder and keeps the file's full path, so the tests can inspect or replace the file
 * directly.
 */
#include "platform/os/SharedNameFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SharedNameFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chmod(folder_.Path().c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
        path_ = folder_.Path() + "/Name";
    }
    zr::test::TemporaryFolder folder_;
    std::string path_;
};

TEST_F(SharedNameFileTest, WrittenPrivateZeroFilledAndReadBack)
{
    ASSERT_TRUE(zr::os::WriteSharedNameFile("Name", "QuorvelDorud", 2056));
    struct stat info {};
    ASSERT_EQ(stat(path_.c_str(), &info), 0);
    // The wider mask also covers the setuid, setgid and sticky bits, none of which may be set.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // The name has 12 characters, yet the file has the full 2056 bytes; the reader must return the
    // name without the filling.
    EXPECT_EQ(info.st_size, 2056);
    std::string text, error;
    ASSERT_TRUE(zr::os::ReadSharedNameFile("Name", 2056, &text, &error)) << error;
    EXPECT_EQ(text, "QuorvelDorud");

    // A longer name is cut to leave room for the NUL; an old file with
    // another mode is made private again.
    chmod(path_.c_str(), 0644);
    ASSERT_TRUE(zr::os::WriteSharedNameFile("Name", std::string(3000, 'x'), 2056));
    ASSERT_TRUE(zr::os::ReadSharedNameFile("Name", 2056, &text, &error)) << error;
    EXPECT_EQ(text, std::string(2055, 'x'));
}

TEST_F(SharedNameFileTest, FilesOthersCouldPlantAreRefused)
{
    std::string text, error;
    EXPECT_FALSE(zr::os::ReadSharedNameFile("Name", 2056, &text, &error)) << "missing";

    ASSERT_TRUE(zr::os::WriteSharedNameFile("Name", "QuorvelDorud", 2056));
    // The content stays valid, so only the mode can cause the refusal.
    chmod(path_.c_str(), 0644);
    EXPECT_FALSE(zr::os::ReadSharedNameFile("Name", 2056, &text, &error)) << "mode 0644";

    unlink(path_.c_str());
    const std::string target = folder_.Path() + "/planted";
    std::ofstream(target) << "evil";
    // The target gets the private mode, so its permissions cannot be the reason for the refusal.
    chmod(target.c_str(), 0600);
    ASSERT_EQ(symlink(target.c_str(), path_.c_str()), 0);
    EXPECT_FALSE(zr::os::ReadSharedNameFile("Name", 2056, &text, &error)) << "a link";
    EXPECT_FALSE(zr::os::WriteSharedNameFile("Name", "QuorvelDorud", 2056)) << "not written through a link";
    // Reading the target back shows that the refused write did not truncate it either.
    std::ifstream planted(target);
    std::string kept;
    planted >> kept;
    EXPECT_EQ(kept, "evil");

    EXPECT_FALSE(zr::os::WriteSharedNameFile("../Name", "x", 16)) << "names stay in the folder";
}

}  // namespace
