#include "platform/ZRMediaPlayService/media/plane/CastingStream.h"
#include "platform/ZRTools/ZRConfigSys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

TEST(CaptureTarget, TheDonglesCastFollowsTheExtendSetting)
{
    char pattern[] = "/tmp/zr-capture-XXXXXX";
    const std::string folder = mkdtemp(pattern);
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
        SCOPED_TRACE(row.mirrorType * 10 + row.extend);
        ZRConfigSys::SetExtendScreen(row.extend);
        EXPECT_EQ(zr::media::CaptureTargetFor(row.window, row.mirrorType).kind, row.kind);
    }
    const std::string command = "rm -rf '" + folder + "'";
    (void)std::system(command.c_str());
}

}  // namespace
