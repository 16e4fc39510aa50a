// The media plane loaded on first need from the module beside the program:
// the loader runs once whoever asks first, a missing or foreign module
// leaves the session without a plane (logged, no crash), and the real
// module installs a plane that casts, receives and converts.
#include "platform/QtAV/PictureConverter.h"
#include "platform/QtAV/tests/I420TestPicture.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/media/plane/module/MediaPlaneModule.h"
#include "platform/os/ProgramModule.h"
#include "zrktwinclient/Controller/tests/IdleSender.h"
#include "zrktwinclient/MediaPlaneOnFirstUse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

void RemoveThePlane()
{
    MediaPlane::InstallLoader(nullptr);
    MediaPlane::InstallSenderFactory(nullptr);
    MediaPlane::InstallReverseReceiverFactory(nullptr);
    MediaPlane::InstallWindowLister(nullptr);
    QtAV::InstallPictureConverter(nullptr);
}

class MediaPlaneModuleTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveThePlane(); }
    void TearDown() override { RemoveThePlane(); }
};

}  // namespace

TEST_F(MediaPlaneModuleTest, TheLoaderRunsOnceForWhoeverAsksFirstAndTheOthersWait)
{
    for (int firstAsk = 0; firstAsk < 2; ++firstAsk) {
        RemoveThePlane();
        std::atomic<int> runs{0};
        MediaPlane::InstallLoader([&runs] {
            ++runs;
            MediaPlane::InstallSenderFactory(
                [](std::shared_ptr<IMediaSenderEvents>) { return std::make_unique<IdleSender>(); });
        });
        if (firstAsk == 1)
            (void)MediaPlane::ListWindows();
        std::vector<std::thread> askers;
        std::atomic<int> saw{0};
        for (int i = 0; i < 8; ++i)
            askers.emplace_back([&saw] {
                if (MediaPlane::HasSender() && MediaPlane::MakeSender(nullptr))
                    ++saw;
            });
        for (std::thread& asker : askers)
            asker.join();
        EXPECT_EQ(runs.load(), 1) << "first asked by " << (firstAsk ? "the window list" : "a sender");
        EXPECT_EQ(saw.load(), 8);
    }
}

TEST_F(MediaPlaneModuleTest, AMissingOrForeignModuleLeavesTheSessionWithoutAPlane)
{
    const char* modules[] = {
        "NoSuchMediaPlane.so",        // missing
        "libYFProtocol.so",           // a library of this build without the entry point
        "../bin/QuorvelDorudMedia.so" // not a plain file name beside the program
    };
    for (const char* module : modules) {
        EXPECT_FALSE(LoadMediaPlaneModule(module)) << module;
        EXPECT_FALSE(MediaPlane::HasSender()) << module;
        EXPECT_EQ(MediaPlane::MakeReverseReceiver(nullptr), nullptr) << module;
        EXPECT_EQ(QtAV::InstalledPictureConverter(), nullptr) << module;
    }
    // Loaded on first need, the failure is the stream's start, not a crash.
    MediaPlane::InstallLoader([] { LoadMediaPlaneModule("NoSuchMediaPlane.so"); });
    EXPECT_FALSE(MediaPlane::HasSender());
    EXPECT_TRUE(MediaPlane::ListWindows().empty());
}

TEST_F(MediaPlaneModuleTest, TheModuleRefusesPartsOfAnotherBuild)
{
    std::string error;
    auto fill = reinterpret_cast<zr::media::MediaPlaneModuleEntry>(
        zr::os::OpenProgramModule(zr::media::kMediaPlaneModuleFile, zr::media::kMediaPlaneModuleEntry, &error));
    ASSERT_NE(fill, nullptr) << error;
    zr::media::MediaPlaneModuleParts older;
    older.version = zr::media::kMediaPlaneModuleVersion - 1;
    EXPECT_FALSE(fill(&older));
    zr::media::MediaPlaneModuleParts otherLayout;
    otherLayout.size = sizeof(otherLayout) + 8;
    EXPECT_FALSE(fill(&otherLayout));
    EXPECT_FALSE(older.sender || otherLayout.sender);
}

TEST_F(MediaPlaneModuleTest, TheModuleBesideTheProgramInstallsAPlaneThatWorks)
{
    MediaPlane::InstallLoader([] { LoadMediaPlaneModule(zr::media::kMediaPlaneModuleFile); });
    ASSERT_TRUE(MediaPlane::HasSender());
    EXPECT_NE(MediaPlane::MakeSender(nullptr), nullptr);
    EXPECT_NE(MediaPlane::MakeReverseReceiver(nullptr), nullptr);
    // The desktop comes first in what can be cast.
    const std::vector<WindowCaptureinfo> windows = MediaPlane::ListWindows();
    ASSERT_FALSE(windows.empty());
    EXPECT_GT(windows.front().right - windows.front().left, 0);
    // The reverse screen's pictures are converted by the module's converter.
    QtAV::PictureConverter convert = QtAV::InstalledPictureConverter();
    ASSERT_NE(convert, nullptr);
    I420TestPicture red = I420TestPicture::Red(64, 36);
    std::vector<uint8_t> out(32 * 18 * 4);
    ASSERT_TRUE(convert(red.planes, red.pitches, 64, 36, out.data(), 32 * 4, 32, 18));
    // BGRA: red high, green and blue low, opaque.
    EXPECT_GT(out[2], 230);
    EXPECT_LT(out[1], 25);
    EXPECT_LT(out[0], 25);
    EXPECT_EQ(out[3], 255);
}
