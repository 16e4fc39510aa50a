/*
 * Checks that a NamedLock shuts out other holders, both between processes and between objects of
 * one process, and that only a private runtime folder is accepted. The lock tests work in a
 * temporary folder set through XDG_RUNTIME_DIR, while the folder tests clear that variable or pass
 * paths directly.
 */
#include "platform/os/NamedLock.h"
#include "platform/os/RuntimeFolder.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NamedLockTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1); }
    zr::test::TemporaryFolder folder_;
};

// Forks a process that takes the lock, reports through a pipe and then
// waits to be killed. Returns its pid once it holds the lock.
pid_t StartHolder(const std::string& name)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        zr::os::NamedLock lock(name);
        const char ok = lock.TryLock() ? '1' : '0';
        (void)write(fds[1], &ok, 1);
        // The lock object never goes out of scope, so only the death of the process can free the
        // lock.
        for (;;)
            pause();
    }
    // Without this, the read below would wait forever if the child died before reporting. As it
    // is, the read returns 0, ok stays '0' and the caller gets -1, as it also does when fork
    // fails.
    close(fds[1]);
    char ok = '0';
    (void)read(fds[0], &ok, 1);
    close(fds[0]);
    return ok == '1' ? pid : -1;
}

TEST_F(NamedLockTest, SecondHolderIsRefusedUntilTheFirstProcessDies)
{
    const std::string name = "{7C534D86-766C-4cdc-BFE5-853928746B00}";
    const pid_t holder = StartHolder(name);
    ASSERT_GT(holder, 0);

    zr::os::NamedLock lock(name);
    EXPECT_FALSE(lock.TryLock());
    EXPECT_FALSE(lock.IsLocked());

    // SIGKILL cannot be caught, so no destructor runs and the kernel alone has to release the
    // lock.
    kill(holder, SIGKILL);
    int status = 0;
    // Waits until the holder is gone; otherwise the next TryLock could come too early.
    waitpid(holder, &status, 0);

    EXPECT_TRUE(lock.TryLock());
    EXPECT_TRUE(lock.TryLock()) << "taking a held lock again is harmless";
}

TEST_F(NamedLockTest, TwoObjectsInOneProcessExcludeEachOtherAndUnlockFrees)
{
    zr::os::NamedLock first("DevState");
    // The same name in the same process must still conflict: the lock belongs to the object, not
    // to the process.
    zr::os::NamedLock second("DevState");
    ASSERT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
}

TEST_F(NamedLockTest, DifferentNamesDoNotInterfere)
{
    zr::os::NamedLock a("{4a52b7e3-ac09-46f0-9f09-3e671ed34271}");
    zr::os::NamedLock b("{7C534D86-766C-4cdc-BFE5-853928746B00}");
    EXPECT_TRUE(a.TryLock());
    EXPECT_TRUE(b.TryLock());
}

TEST_F(NamedLockTest, NameCannotLeaveTheRuntimeFolder)
{
    zr::os::NamedLock lock("../../etc/evil");
    ASSERT_TRUE(lock.TryLock());
    const std::string path = lock.FilePath();
    // rfind from position 0 tests for a prefix. The next check finds no further slash, so the file
    // lies directly in the folder.
    EXPECT_EQ(path.rfind(folder_.Path() + "/", 0), 0u) << path;
    EXPECT_EQ(path.find('/', folder_.Path().size() + 1), std::string::npos) << path;
}

TEST(RuntimeFolder, FallbackIsUsedOnlyWhenPrivate)
{
    unsetenv("XDG_RUNTIME_DIR");
    const std::string expected = "/tmp/quorvel-" + std::to_string(geteuid());
    const std::string folder = zr::os::RuntimeFolder();
    ASSERT_EQ(folder, expected);
    EXPECT_TRUE(zr::os::IsPrivateFolder(folder));

    // A folder someone loosened is refused rather than trusted.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(zr::os::RuntimeFolder(), "");
    // The fallback folder outlives the test, so its mode is restored for later users of it.
    ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
    EXPECT_EQ(zr::os::RuntimeFolder(), expected);
}

TEST(RuntimeFolder, LinksAreNotPrivateFolders)
{
    zr::test::TemporaryFolder temp;
    const std::string target = temp.Path() + "/real";
    const std::string link = temp.Path() + "/link";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_TRUE(zr::os::IsPrivateFolder(target));
    // The link itself is judged, so it fails although its target passes.
    EXPECT_FALSE(zr::os::IsPrivateFolder(link));
}

}  // namespace
