/*
 * Checks that folder paths follow the XDG variables and HOME, that the executable's path splits
 * into folder and name, and that nested folders are created with private permissions. The first
 * test changes the process environment and leaves it changed.
 */
#include "platform/os/AppPaths.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

TEST(AppPaths, FollowTheXdgVariables)
{
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(zr::os::ApplicationDataFolder(), "/srv/data/QuorvelDorud");
    EXPECT_EQ(zr::os::LogFolder(), "/srv/data/QuorvelDorud/Log");
    EXPECT_EQ(zr::os::ConfigFolder(), "/srv/config/QuorvelDorud");
    EXPECT_EQ(zr::os::AutostartFolder(), "/srv/config/autostart");

    // Relative values are not valid XDG folders: the home defaults apply.
    setenv("XDG_DATA_HOME", "relative", 1);
    // HOME is set too, so the expected default does not depend on the account running the test.
    setenv("HOME", "/home/presenter", 1);
    EXPECT_EQ(zr::os::ApplicationDataFolder(), "/home/presenter/.local/share/QuorvelDorud");
}

TEST(AppPaths, ExecutableIsThisTest)
{
    // The name expected is the test binary's own, so renaming the build target breaks this check.
    EXPECT_EQ(zr::os::ExecutableName(), "os_paths_test");
    EXPECT_EQ(zr::os::ExecutableFolder() + "/" + zr::os::ExecutableName(),
              zr::os::ExecutablePath());
}

TEST(AppPaths, MakeFoldersCreatesEveryLevelPrivately)
{
    zr::test::TemporaryFolder temp;
    const std::string deep = temp.Path() + "/a/b/c";
    ASSERT_TRUE(zr::os::MakeFolders(deep));
    struct stat st {};
    ASSERT_EQ(stat(deep.c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(zr::os::MakeFolders(deep)) << "an existing folder is fine";
}

}  // namespace
