/*
 * Checks the static helpers of ZRAudioDeviceUtils against a fake audio system that records its
 * calls, then the Pactl system with sample text and a small script. Each helper test puts its fake
 * in with SetAudioDeviceSystem, calls the helpers and compares their result with what the fake
 * saw. That setting is shared by the process, so these tests set it back to nullptr at the end.
 */
#include "ZRKTRemoteControlTool/ZRAudioDeviceUtils.h"
#include "platform/os/audio/FakeAudioDeviceSystem.h"
#include "platform/os/audio/PactlAudioDeviceSystem.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

using zr::os::FakeAudioDeviceSystem;
using zr::os::SoundDevice;

struct EnableCase {
    const char* name;
    std::vector<SoundDevice> present;
    std::vector<std::string> calls;
    bool enabled;
};

// What EnableVAudio runs for each state of the device, and what it reports.
TEST(ZRAudioDeviceUtilsTest, EnableRunsOnlyTheStepsTheDeviceNeeds)
{
    // The id matches in any letter case and also inside a longer id, so
    // "HDAUDIO\Root\QNVAD&REV_01" counts as present and nothing runs. A disabled device gets both
    // steps, like an absent one.
    const EnableCase cases[] = {
        {"present and enabled", {{"root\\qnvad", false, "qnvad"}}, {}, true},
        {"absent", {}, {"Installer install", "Installer enable"}, true},
        {"disabled (problem 22)", {{"ROOT\\QNVAD", true, ""}}, {"Installer install", "Installer enable"}, true},
        {"hardware id that contains it, in other letters",
         {{"HDAUDIO\\Root\\QNVAD&REV_01", false, "virtual"}}, {}, true},
        {"a different device only", {{"root\\speakers", false, "speakers"}},
         {"Installer install", "Installer enable"}, true},
    };
    for (const EnableCase& c : cases) {
        auto audio = std::make_shared<FakeAudioDeviceSystem>(SoundDevice{"root\\qnvad", false, "qnvad"});
        for (const SoundDevice& device : c.present)
            audio->AddDevice(device);
        zr::os::SetAudioDeviceSystem(audio);
        EXPECT_EQ(ZRAudioDeviceUtils::EnableVAudio(), c.enabled) << c.name;
        EXPECT_EQ(audio->Calls(), c.calls) << c.name;
    }
    zr::os::SetAudioDeviceSystem(nullptr);
}

TEST(ZRAudioDeviceUtilsTest, EnableFailsWhenTheInstallerCannotRun)
{
    auto audio = std::make_shared<FakeAudioDeviceSystem>(SoundDevice{"root\\qnvad", false, "qnvad"});
    audio->SetInstallerRuns(false);
    zr::os::SetAudioDeviceSystem(audio);
    EXPECT_FALSE(ZRAudioDeviceUtils::EnableVAudio());
    // The second step is tried even though the first could not run. The inner parentheses keep the
    // macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(audio->Calls(), (std::vector<std::string>{"Installer install", "Installer enable"}));
    // Disable always runs the installer, and an absent device counts as off.
    EXPECT_TRUE(ZRAudioDeviceUtils::DisableVAudio());
    zr::os::SetAudioDeviceSystem(nullptr);
}

TEST(ZRAudioDeviceUtilsTest, DefaultOutputMovesAndComesBackWithItsMuteState)
{
    auto audio = std::make_shared<FakeAudioDeviceSystem>();
    zr::os::SetAudioDeviceSystem(audio);
    audio->SetDefault("speakers", true);
    // Read instead of assumed, because the saved id outlives a single call and an earlier test may
    // have set it.
    const std::string before = ZRAudioDeviceUtils::PreviousDeviceId();
    EXPECT_FALSE(ZRAudioDeviceUtils::SetVAudioDefault()) << "no virtual device yet";
    EXPECT_EQ(ZRAudioDeviceUtils::PreviousDeviceId(), before);
    EXPECT_TRUE(audio->Calls().empty());

    audio->AddDevice({"root\\qnvad", false, "qnvad"});
    EXPECT_TRUE(ZRAudioDeviceUtils::SetVAudioDefault());
    EXPECT_EQ(audio->DefaultEndpoint(), "qnvad");
    EXPECT_EQ(ZRAudioDeviceUtils::PreviousDeviceId(), "speakers");
    EXPECT_TRUE(audio->IsDefaultMuted());
    // The mute state changes while the virtual device is the default, and the restore takes this
    // newer state along: the speakers start muted and come back unmuted.
    audio->SetDefault("qnvad", false);
    EXPECT_TRUE(ZRAudioDeviceUtils::RestoreDefaultAudio());
    EXPECT_EQ(audio->DefaultEndpoint(), "speakers");
    EXPECT_FALSE(audio->IsDefaultMuted());
    zr::os::SetAudioDeviceSystem(nullptr);
}

TEST(AudioDeviceSystemTest, SinkListAndInstallerFromAFolderWithBlanks)
{
    EXPECT_EQ(zr::os::PactlAudioDeviceSystem::ParseShortSinks(
                  "0\talsa_output.pci.analog-stereo\tmodule-alsa-card.c\ts16le 2ch 44100Hz\tSUSPENDED\n"
                  "7\tqnvad\tmodule-null-sink.c\tfloat32le 2ch 48000Hz\tIDLE\n\n"),
              (std::vector<std::string>{"alsa_output.pci.analog-stereo", "qnvad"}));

    const zr::test::TemporaryFolder temporary("zr audio ");
    const std::string folder = temporary.Path();
    const std::string script = folder + "/v_audio_install.sh";
    const std::string record = folder + "/ran with";
    {
        // The inner block closes the stream before the script is run. The script writes a '|'
        // after each argument, so "enable|" means that exactly one argument arrived, despite the
        // blanks in the path.
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/ran with\"\n";
    }
    chmod(script.c_str(), 0700);
    zr::os::PactlAudioDeviceSystem system;
    EXPECT_TRUE(system.RunInstaller(script, "enable"));
    std::ifstream in(record);
    std::string arguments;
    std::getline(in, arguments);
    EXPECT_EQ(arguments, "enable|");
    EXPECT_FALSE(system.RunInstaller(folder + "/missing.sh", "enable"));

}

}  // namespace
