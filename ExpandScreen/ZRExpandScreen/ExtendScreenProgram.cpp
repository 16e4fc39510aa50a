/*
 * Runs the life of the virtual monitor: checks that a driver answers, installs one or waits for it
 * where the mode asks for that, opens the monitor and then watches over it. The run modes end in
 * OpenLoop, which retries Open once a second and, once it succeeds, calls WatchdogTick until that
 * returns false. The tick looks for the GUI program and arranges the displays a single time.
 * Pauses go through StopSignals, so a stop signal unwinds the loops by ordinary returns; Release
 * must follow to close the monitor.
 */
#include "ExpandScreen/ZRExpandScreen/ExtendScreenProgram.h"

#include "ExpandScreen/ZRExpandScreen/DeviceRequests.h"
#include "ExpandScreen/ZRExpandScreen/StopSignals.h"
#include "platform/os/AppPaths.h"
#include "platform/os/ProcessList.h"
#include "platform/os/ProgramRunner.h"
#include "platform/os/SharedNameFile.h"
#include "platform/os/display/DisplayDevices.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>

namespace zr::extendscreen {
namespace {

constexpr const char* kInstallScript = "vm_installauto.sh";

// The cast keeps bytes from 0x80 up from reaching toupper as negative values, for which its
// behaviour is undefined.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The program's folder, ending with a slash.
std::string GetExeDirectory()
{
    const std::string path = zr::os::ExecutablePath();
    const std::string name = zr::os::ExecutableName();
    std::printf("cur full path:%s\n", path.c_str());
    std::printf("cur full path exe name:%s\n", name.c_str());
    std::printf("cur full path len:%zu,cur full path exename len:%zu\n", path.size(), name.size());
    // Cuts the name off the end of the path: "/opt/a/prog" is 11 characters, less 4 for "prog",
    // which leaves "/opt/a/" with its slash. RunInstallBatch relies on that slash when it appends
    // the script name.
    const std::string folder = path.substr(0, path.size() - name.size());
    std::printf("cur path :%s\n", folder.c_str());
    return folder;
}

}  // namespace

// Probes with a VMonitor of its own, so monitor_ is not touched. No devtool path is set on it,
// which means the bus check cannot enable a disabled bus here; that is left to Open in OpenLoop.
// The flavour picks the probe, and flavour 0 (neither way found) counts as not installed.
bool ExtendScreenProgram::CheckInstallDriver()
{
    std::printf("CheckInstallDriver\n");
    auto monitor = std::make_shared<VDevUtils::VMonitor>();
    bool installed = false;
    switch (VDevUtils::GetWindowsFlavour()) {
    case 1:
        installed = monitor->IsFilterDriverInstalled();
        break;
    case 2:
        installed = monitor->IsFilterDriverInstalled() || monitor->IsIddDriverInstalled();
        break;
    case 3:
        installed = monitor->IsIddDriverInstalled();
        break;
    default:
        break;
    }
    monitor->Close();
    return installed;
}

// Installs the driver itself when the check fails. A nonzero script result ends the mode; after a
// zero result the driver is not checked again, because OpenLoop keeps retrying Open anyway.
void ExtendScreenProgram::RunDefaultMode()
{
    if (!CheckInstallDriver()) {
        std::printf("start install driver\n");
        if (RunInstallBatch() != 0) {
            // Started by the GUI program there is nobody at a console.
            if (isatty(STDIN_FILENO)) {
                std::printf("press a key to end\n");
                WaitForKeyUnlessStopped();
            }
            return;
        }
        std::printf("after install driver\n");
    }
    OpenLoop();
}

// Never runs the install script: it checks again every two seconds until a driver turns up or a
// stop signal arrives.
void ExtendScreenProgram::RunOnlyMode()
{
    if (!CheckInstallDriver()) {
        std::printf("wait a minute to check install driver\n");
        do {
            if (!PauseUnlessStopped(2000))
                return;
        } while (!CheckInstallDriver());
        std::printf("after install driver\n");
    }
    OpenLoop();
}

// Installs at most and opens no monitor. The script's result is printed by RunInstallBatch but
// does not change what happens next.
void ExtendScreenProgram::InstallDriverMode()
{
    if (CheckInstallDriver())
        std::printf("\r\ndriver have install\r\n");
    else
        RunInstallBatch();
}

int ExtendScreenProgram::RunInstallBatch()
{
    const std::string folder = GetExeDirectory();
    std::printf("start path :%s\n", folder.c_str());
    std::printf("start uninstallauto\n");
    const std::string script = folder + kInstallScript;
    // The script writes to our output; a stop signal ends it.
    zr::os::ProgramRunOptions options;
    // The shell gets the script as an argument, so the file has to be readable but needs no
    // execute permission.
    options.argv = {"/bin/sh", script};
    options.captureOutput = false;
    options.workingFolder = folder;
    options.stopFd = StopSignalFd();
    std::printf("start run cmd   %s %s\n", options.argv[0].c_str(), options.argv[1].c_str());
    // Parent and script share one output: text still buffered here would otherwise appear after
    // the script's own lines.
    std::fflush(stdout);
    const int result = zr::os::RunProgram(options).exitStatus;
    std::printf("start run cmd ret:%d\n", result);
    return result;
}

// Has two states. While not open, it tries Open and pauses a second after any failure, whichever
// code came back; once open, it runs WatchdogTick and pauses a second more, so a full round takes
// about three seconds. It returns without closing monitor_, which is left to Release.
void ExtendScreenProgram::OpenLoop()
{
    monitor_ = std::make_shared<VDevUtils::VMonitor>();
    bool open = false;
    while (!StopRequested()) {
        if (!open) {
            std::printf("Driver have Install\n");
            // Must come before Open, whose fallbacks check for and run the tool at this path.
            monitor_->SetDevtoolPath(zr::os::ExecutableFolder() + "/devtool.exe");
            switch (monitor_->Open()) {
            case VDevUtils::kOpened:
                std::printf("Open virtual monitor success\n");
                open = true;
                break;
            case VDevUtils::kDevtoolMissing:
                std::printf("Not found devtool\n");
                break;
            case VDevUtils::kUnsupportedWindows:
                std::printf("not support windows version\n");
                break;
            case VDevUtils::kOtherFailure:
                std::printf("Unknow error\n");
                break;
            // The remaining codes, such as a missing bus or filter device, print nothing here but
            // are retried all the same.
            default:
                break;
            }
            std::fflush(stdout);
            if (!PauseUnlessStopped(1000))
                return;
            continue;
        }
        if (!WatchdogTick() || !PauseUnlessStopped(1000))
            return;
    }
}

// One round of supervision: first whether the GUI program still runs, then the state of the
// displays, then a two-second pause. The result of that pause is returned, so a stop signal ends
// the loop just as a vanished GUI program does.
bool ExtendScreenProgram::WatchdogTick()
{
    // Once a name has been read it is kept for good; later changes of the shared file are not
    // seen.
    if (mainProgramName_.empty())
        ReadMainProgramName();
    if (!mainProgramName_.empty()) {
        if (zr::os::CountOwnProcessesByName(mainProgramName_) == 0) {
            std::printf("%s is gone, the virtual monitor ends\n", mainProgramName_.c_str());
            return false;
        }
    } else {
        std::printf("name is null ,run cnt::%d\n", missingNameRounds_);
        // The first round without a name is tolerated, to give the GUI program about three seconds
        // to write it: the count goes from 0 to 1 and the round continues. The second round makes
        // it 2 and ends the program.
        if (++missingNameRounds_ >= 2) {
            std::printf("no GUI program name, the virtual monitor ends\n");
            return false;
        }
    }
    if (zr::os::MonitorCount() == 1) {
        // Testing for exactly 2 prints the hint once per unbroken run of single-monitor rounds;
        // the counter climbs past 2 and starts over when the count changes.
        if (++singleMonitorRounds_ == 2 && IsWindows10())
            std::printf("cur display count is 1,maybe driver need to restat.\n");
    } else {
        singleMonitorRounds_ = 0;
        if (IsWindows10())
            ArrangeDisplays();
    }
    std::fflush(stdout);
    return PauseUnlessStopped(2000);
}

void ExtendScreenProgram::ReadMainProgramName()
{
    std::string name, error;
    // On failure the name stays empty, so the next tick reads again and counts this round as
    // missing.
    if (!zr::os::ReadSharedNameFile(kNameFile, kNameSize, &name, &error)) {
        std::printf("OpenMapping Error (%s)\n", error.c_str());
        return;
    }
    mainProgramName_ = name;
    std::printf("%s\n", mainProgramName_.c_str());
}

// Finds the primary and the virtual monitor, stores a position for each and applies them together.
// A missing virtual monitor does not stop it: the primary is still placed at the origin.
void ExtendScreenProgram::ArrangeDisplays()
{
    if (arranged_)
        return;
    // Set before the work, so an attempt that fails or is interrupted is not repeated by later
    // ticks.
    arranged_ = true;
    const auto devices = zr::os::EnumDisplayDevices();
    std::string mainName;
    for (const auto& device : devices)
        if ((device.stateFlags & zr::os::kDisplayAttachedToDesktop) &&
            (device.stateFlags & zr::os::kDisplayPrimaryDevice)) {
            mainName = device.deviceName;
            std::printf("Find main monitor success: %s\n", mainName.c_str());
            break;
        }
    std::string virtualName;
    const std::string hardwareId = Upper(VDevUtils::VirtualMonitorHardwareId());
    // The virtual monitor may show up late, so the devices are listed afresh up to ten times with
    // 100 ms between, at most nine pauses or 0.9 seconds. A stop signal leaves before any position
    // is stored.
    for (int pass = 0; pass < 10 && virtualName.empty(); ++pass) {
        for (const auto& device : zr::os::EnumDisplayDevices())
            if ((device.stateFlags & zr::os::kDisplayAttachedToDesktop) &&
                Upper(device.deviceId).compare(0, hardwareId.size(), hardwareId) == 0) {
                virtualName = device.deviceName;
                std::printf("Find virtual monitor success: %s\n", virtualName.c_str());
                break;
            }
        if (virtualName.empty() && pass < 9 && !PauseUnlessStopped(100))
            return;
    }
    if (virtualName.empty())
        std::printf("Find virtual monitor failed.\n");
    std::printf("GetMainMonitorName:%s\n", mainName.c_str());
    std::printf("GetVirtualMonitorName:%s\n", virtualName.c_str());
    // Logs at most two entries of the list taken before the search, so a virtual monitor that
    // appeared during the search is not in it.
    for (size_t i = 0; i < devices.size() && i < 2; ++i) {
        const auto& d = devices[i];
        std::printf("DeviceName:   '%s'\n", d.deviceName.c_str());
        std::printf("DeviceString: '%s'\n", d.deviceString.c_str());
        std::printf("Flags:        %08X %s%s\n", d.stateFlags,
                    (d.stateFlags & zr::os::kDisplayAttachedToDesktop) ? "Desktop " : "",
                    (d.stateFlags & zr::os::kDisplayPrimaryDevice) ? "Primary" : "");
    }
    zr::os::DisplayMode primary;
    // The primary's height is needed to place the other monitor, so without its mode nothing is
    // stored or applied.
    if (!zr::os::EnumDisplaySettings(mainName, &primary)) {
        std::printf("EnumDisplaySettings unable to enumerate primary display\n");
        return;
    }
    zr::os::DisplayMode secondary;
    if (!virtualName.empty() && !zr::os::EnumDisplaySettings(virtualName, &secondary))
        std::printf("EnumDisplaySettings unable to enumerate secondary display using ENUM_CURRENT_SETTINGS settings\n");
    zr::os::StoreDisplayPosition(mainName, 0, 0);
    // A primary 1080 pixels high gives y = -1080; a virtual monitor of the same height then spans
    // -1080 to 0 and meets the primary's top edge.
    if (!virtualName.empty()) {
        // Right on the primary's top edge: the casting side looks for a
        // monitor that ends exactly where the primary begins.
        const int y = -primary.height;
        std::printf("dmSecondary  x:%d  y:%d\n", 0, y);
        zr::os::StoreDisplayPosition(virtualName, 0, y);
    }
    zr::os::ApplyDisplaySettings();
}

// Safe to call in modes that never made a monitor. Dropping the pointer matters as well: Close
// leaves the bus device open, and the VMonitor destructor is what closes it.
void ExtendScreenProgram::Release()
{
    if (monitor_)
        monitor_->Close();
    monitor_.reset();
}

}  // namespace zr::extendscreen
