/*
 * Runs RestoreDefaultAudioDevice on a table of cases, each against a new fake device system, and
 * compares both the return value and the default output left behind.
 */
#include "platform/ZRUtils/ZRAudioDevUtils.h"
#include "platform/os/audio/FakeAudioDeviceSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(RestoreDefaultAudioDevice, SetsAnotherOutputOnlyWhenTheVirtualOneIsDefault)
{
    struct Row {
        const char* name;
        std::string defaultBefore;
        bool speakersDisabled;
        std::string defaultAfter;
        int result;
    };
    const std::vector<Row> rows = {
        {"virtual device left as default", "qnvad-sink", false, "speakers", 0},
        {"another default stays", "headset", false, "headset", 0},
        {"no other enabled output", "qnvad-sink", true, "headset-off", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto system = std::make_shared<zr::os::FakeAudioDeviceSystem>();
        system->AddDevice({"root\\qnvad", false, "qnvad-sink"});
        system->AddDevice({"usb\\speakers", row.speakersDisabled, "speakers"});
        system->AddDevice({"usb\\headset", true, "headset-off"});
        system->SetDefault(row.defaultBefore, false);
        zr::os::SetAudioDeviceSystem(system);
        EXPECT_EQ(ZRAudioDevUtils::RestoreDefaultAudioDevice("qnvad-sink"), row.result);
        // After -1 the default must be untouched, so the third row expects "qnvad-sink" and its
        // defaultAfter, "headset-off", goes unread.
        const std::string expected = row.result == 0 ? row.defaultAfter : row.defaultBefore;
        EXPECT_EQ(system->DefaultEndpoint(), expected);
    }
    // Replaces the last row's fake, which would otherwise stay installed for tests that run later
    // in the process.
    zr::os::SetAudioDeviceSystem(nullptr);
}

}  // namespace
