/*
 * Checks, row by row, that the extend setting changes the target of MirrorDongle but not of type
 * 0, that MirrorExtend needs no setting, and that a given window is captured for type 2.
 */
#include "platform/ZRMediaPlayService/media/plane/CastingStream.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

TEST(CaptureTarget, TheDonglesCastFollowsTheExtendSetting)
{
    const zr::test::TemporaryFolder temporary("zr-capture");
    const std::string folder = temporary.Path();
    // Set before the rows change the extend setting, since XDG_CONFIG_HOME is where programs look
    // for the user's configuration.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    using Kind = zr::media::CaptureTarget::Kind;
    struct Row {
        HWND window;
        int mirrorType;
        bool extend;
        Kind kind;
    };
    for (const Row& row : {Row{0, MirrorDongle, false, Kind::Desktop}, Row{0, MirrorDongle, true, Kind::ExtendedScreen},
                           Row{0, MirrorExtend, false, Kind::ExtendedScreen}, Row{0, 0, true, Kind::Desktop},
                           Row{42, 2, true, Kind::Window}}) {
        // Names the failing row by one number: type 2 with the setting on shows as 21.
        SCOPED_TRACE(row.mirrorType * 10 + row.extend);
        ZRConfigSys::SetExtendScreen(row.extend);
        EXPECT_EQ(zr::media::CaptureTargetFor(row.window, row.mirrorType).kind, row.kind);
    }
}

}  // namespace
