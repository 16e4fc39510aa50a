// ZRExtendScreen: keeps a virtual monitor above the primary one while the
// GUI program casts an extended desktop.
#include "ExpandScreen/ZRExpandScreen/ExtendScreenProgram.h"
#include "ExpandScreen/ZRExpandScreen/StopSignals.h"
#include "platform/os/AppPaths.h"
#include "platform/os/NamedLock.h"
#include "platform/os/WindowsVersion.h"
#include "platform/os/display/VirtualDisplayDriver.h"
#include "platform/os/display/VirtualMonitorLayout.h"

#include <cstdio>
#include <cstring>

// Prepares the process in a fixed order, picks a mode from the single optional argument, and
// cleans up after the mode returns. More than one argument runs no mode at all.
int main(int argc, char** argv)
{
    // Line buffering lets a reader on a pipe see each message as it is printed, not when a block
    // fills up.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const zr::os::WindowsVersionNumbers version = zr::os::GetWindowsVersion();
    std::printf("cur system info :%d.%d.%d\n", version.major, version.minor, version.build);

    zr::os::NamedLock instance("DevState");
    // Taken before the leftover layout is undone, so a second start cannot disturb the layout of a
    // running one. The lock object lives until main returns, past the cleanup.
    if (!instance.TryLock())
        return 1;
    zr::extendscreen::InstallStopSignals();
    // A run that was killed or crashed left its layout behind.
    zr::os::display::VirtualMonitorLayout::UndoLeftover();

    zr::extendscreen::ExtendScreenProgram program(version.major);
    const bool windows10 = version.major >= 10;
    if (argc == 1) {
        if (windows10)
            program.RunDefaultMode();
    } else if (argc == 2) {
        const char* mode = argv[1];
        std::printf("%s %s\n", zr::os::ExecutablePath().c_str(), mode);
        if (std::strcmp(mode, "runonly") == 0) {
            std::printf("\r\nrunonly\r\n");
            program.RunOnlyMode();
        } else if (std::strcmp(mode, "installdriver") == 0) {
            if (windows10) {
                std::printf("\r\ninstalldriver\r\n");
                program.InstallDriverMode();
            }
        } else if (std::strcmp(mode, "directinstall") == 0) {
            // Unlike "installdriver", this skips the version test.
            std::printf("\r\ninstalldriver\r\n");
            program.InstallDriverMode();
        } else {
            // An unknown argument runs the default mode on any version, while no argument needs
            // version 10 or later.
            program.RunDefaultMode();
        }
    }
    // The monitor closes its own handles before the driver layer releases everything.
    program.Release();
    zr::os::VirtualDisplayDriver::ReleaseAll();
    return 0;
}
