/*
 * Opens and closes one virtual monitor by either of two ways, chosen by which device
 * GetWindowsFlavour finds. The filter way sends the primary adapter's matching id to the filter
 * device; the bus way plugs a device into the monitor bus, waits for it to appear and shakes hands
 * over a pipe or a local socket. Whichever way succeeds leaves its handles and its closing routine
 * in Impl, and Close later runs that routine. Open and Close take the same lock, while the helpers
 * they call rely on it being held.
 */
#include "ExpandScreen/ZRExpandScreen/VMonitor.h"

#include "ExpandScreen/ZRExpandScreen/DeviceRequests.h"
#include "ExpandScreen/ZRExpandScreen/StopSignals.h"
#include "platform/os/Registry.h"
#include "platform/os/display/DisplayDevices.h"
#include "platform/os/display/VirtualDisplayDriver.h"
#include "shared/DeviceVendorId.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <mutex>

namespace VDevUtils {

using zr::os::VirtualDisplayDriver;

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A device's first hardware id matches when it begins with or contains
// the wanted one, both upper-cased.
bool HardwareIdMatches(const std::string& deviceId, const std::string& wanted)
{
    // An empty id has to be refused, because find would report it inside every device id and match
    // the first device.
    if (wanted.empty() || wanted.size() > 259)
        return false;
    return Upper(deviceId).find(Upper(wanted)) != std::string::npos;
}

// The filter device, once more after enabling the Display class when it
// does not open at first.
VirtualDisplayDriver::Handle OpenFilterDevice(const std::string& devtoolPath)
{
    VirtualDisplayDriver::Handle device = VirtualDisplayDriver::OpenDevice(kFilterDevice);
    if (!device) {
        EnableDisplayClassWithDevtool(devtoolPath);
        device = VirtualDisplayDriver::OpenDevice(kFilterDevice);
    }
    return device;
}

void Print(const char* text) { std::printf("%s\n", text); }

// X has no switch for desktop composition: it counts as off, so the
// filter way has none to turn off or back on.
bool IsCompositionEnabled() { return false; }
bool EnableComposition(bool) { return true; }

}  // namespace

// State shared by the static open and close helpers. A zero handle means none is held; a nonzero
// one is owned here and must be closed before it is cleared.
struct VMonitor::Impl {
    std::mutex lock;
    // Atomic so that IsOpen can read it without taking the lock.
    std::atomic<bool> opened{false};
    std::string devtoolPath;
    // Set by the way that opened the monitor and cleared by Close, so Close need not know which
    // one it was.
    void (*closeRoutine)(Impl*) = nullptr;
    VirtualDisplayDriver::Handle filterDevice = 0;
    bool compositionWasOn = false;
    // Outlives Close, so opening again can skip the plug-in; a failed bus open or the destructor
    // closes it.
    VirtualDisplayDriver::Handle busDevice = 0;
    VirtualDisplayDriver::Handle controlPipe = 0;
    // Uses -1 for none, since 0 is a valid descriptor.
    int controlSocket = -1;
};

VMonitor::VMonitor() : impl_(std::make_shared<Impl>()) {}

// Close ends the control connection first; the bus handle it leaves open is closed after that.
VMonitor::~VMonitor()
{
    Close();
    if (impl_->busDevice) {
        VirtualDisplayDriver::CloseDevice(impl_->busDevice);
        impl_->busDevice = 0;
    }
}

bool VMonitor::IsOpen() const { return impl_->opened.load(); }

void VMonitor::SetDevtoolPath(const std::string& path) { impl_->devtoolPath = path; }

// Opening an open monitor returns kOpened without touching a device. The flavour is probed on each
// call, so a retry can succeed once a driver has appeared.
int VMonitor::Open()
{
    std::lock_guard<std::mutex> lock(impl_->lock);
    if (impl_->opened.load())
        return kOpened;
    switch (GetWindowsFlavour()) {
    case 1:
        return OpenFilterMonitor(impl_.get());
    case 2: {
        // Any filter failure falls through to the bus way, and the caller then sees the bus result
        // alone.
        const int result = OpenFilterMonitor(impl_.get());
        return result == kOpened ? result : OpenBusMonitor(impl_.get());
    }
    case 3:
        return OpenBusMonitor(impl_.get());
    default:
        return kUnsupportedWindows;
    }
}

// Does nothing before a successful Open or on a second call, as the flag and the routine are both
// checked.
void VMonitor::Close()
{
    std::lock_guard<std::mutex> lock(impl_->lock);
    if (!impl_->opened.load() || !impl_->closeRoutine)
        return;
    impl_->closeRoutine(impl_.get());
    impl_->closeRoutine = nullptr;
}

// Being able to open the device is the whole test, so the handle is closed again at once.
bool VMonitor::IsFilterDriverInstalled()
{
    const VirtualDisplayDriver::Handle device = OpenFilterDevice(impl_->devtoolPath);
    if (!device)
        return false;
    VirtualDisplayDriver::CloseDevice(device);
    return true;
}

bool VMonitor::IsIddDriverInstalled()
{
    std::string path = FindBusInterface();
    if (path.empty()) {
        // Enabling can help only a bus that is installed but has a problem. One that is absent, or
        // that works and still shows no interface, ends the check here.
        if (!IsBusInstalled() || IsDevicePresentWithoutProblem(kBusHardwareId, VirtualDisplayDriver::kSystemClass))
            return false;
        if (access(impl_->devtoolPath.c_str(), F_OK) != 0 || !EnableBusWithDevtool(impl_->devtoolPath))
            return false;
        path = FindBusInterface();
        if (path.empty())
            return false;
    }
    const VirtualDisplayDriver::Handle bus = VirtualDisplayDriver::OpenDevice(path);
    if (!bus)
        return true;
    const auto request = MakeBusPlugInRequest(DeviceVendorId);
    if (!VirtualDisplayDriver::IoControl(bus, kBusPlugInRequestCode, request.data(), request.size())) {
        VirtualDisplayDriver::CloseDevice(bus);
        return false;
    }
    zr::extendscreen::PauseUnlessStopped(1000);
    const bool installed = !IsDevicePresentWithoutProblem(VirtualMonitorHardwareId(), VirtualDisplayDriver::kHidClass);
    VirtualDisplayDriver::CloseDevice(bus);
    return installed;
}

// Goes from the primary adapter to its registry key, from there to its matching device id, and
// sends that id to the filter device. The device handle stays local until the request has
// succeeded.
int VMonitor::OpenFilterMonitor(Impl* impl)
{
    const VirtualDisplayDriver::Handle device = OpenFilterDevice(impl->devtoolPath);
    if (!device)
        return kFilterDeviceMissing;
    // Used by every failure after the device is opened, so no handle leaks.
    auto fail = [&] {
        VirtualDisplayDriver::CloseDevice(device);
        return kOtherFailure;
    };
    std::string deviceKey;
    for (const zr::os::DisplayDevice& adapter : zr::os::EnumDisplayDevices())
        if ((adapter.stateFlags & zr::os::kDisplayAttachedToDesktop) &&
            (adapter.stateFlags & zr::os::kDisplayPrimaryDevice)) {
            deviceKey = adapter.deviceKey;
            break;
        }
    const std::string machinePrefix = "\\Registry\\Machine\\";
    // Something must be left after the 18-character prefix: "\Registry\Machine\SYSTEM\X" is read
    // as "SYSTEM\X" below the machine root. An empty key, when no primary adapter was found, fails
    // here too.
    if (deviceKey.size() <= machinePrefix.size())
        return fail();
    std::string matchingId;
    if (!ReadRegistryString(deviceKey.substr(machinePrefix.size()), "MatchingDeviceId", &matchingId))
        return fail();
    const auto request = MakeFilterRequest(matchingId);
    // Remembered before switching off, so that closing restores composition only if it was on.
    impl->compositionWasOn = IsCompositionEnabled();
    if (!EnableComposition(false))
        return fail();
    if (!VirtualDisplayDriver::IoControl(device, kFilterRequestCode, request.data(), request.size())) {
        if (impl->compositionWasOn)
            EnableComposition(true);
        return fail();
    }
    // Ownership of the handle passes to Impl here, so `fail` must not be used below this point.
    // The flag is set last, so IsOpen reports true only after the handle and routine are in place.
    impl->filterDevice = device;
    impl->closeRoutine = &VMonitor::CloseFilterMonitor;
    impl->opened.exchange(true);
    return kOpened;
}

void VMonitor::CloseFilterMonitor(Impl* impl)
{
    VirtualDisplayDriver::CloseDevice(impl->filterDevice);
    impl->filterDevice = 0;
    impl->opened.exchange(false);
    if (impl->compositionWasOn)
        EnableComposition(true);
}

// Works in two stages: plug a device into the bus unless that handle is still held, then check
// that the device is there and connect its control channel. A failure in the second stage also
// drops the bus handle, so the next Open plugs in afresh.
int VMonitor::OpenBusMonitor(Impl* impl)
{
    if (!impl->busDevice) {
        Print("Pluging virtual device ...");
        std::string path = FindBusInterface();
        if (path.empty()) {
            Print("get bus interface failed");
            if (!IsBusInstalled()) {
                Print("bus not install");
                return kBusNotInstalled;
            }
            // The bus runs without a problem yet offers no interface, so enabling it through the
            // tool would change nothing.
            if (IsDevicePresentWithoutProblem(kBusHardwareId, VirtualDisplayDriver::kSystemClass)) {
                Print("bus present");
                return kOtherFailure;
            }
            if (access(impl->devtoolPath.c_str(), F_OK) != 0)
                return kDevtoolMissing;
            if (!EnableBusWithDevtool(impl->devtoolPath))
                return kBusEnableFailed;
            // The interface is looked up again because the earlier search ran while the bus was
            // not usable.
            path = FindBusInterface();
            if (path.empty())
                return kOtherFailure;
        }
        const VirtualDisplayDriver::Handle bus = VirtualDisplayDriver::OpenDevice(path);
        if (!bus)
            return kOtherFailure;
        const auto request = MakeBusPlugInRequest(DeviceVendorId);
        if (!VirtualDisplayDriver::IoControl(bus, kBusPlugInRequestCode, request.data(), request.size())) {
            // The handle is not in Impl yet, so neither Close nor the destructor would close it.
            VirtualDisplayDriver::CloseDevice(bus);
            return kOtherFailure;
        }
        Print("Plug virtual device success.");
        impl->busDevice = bus;
        // Gives the plugged device a second to appear before the presence check. A stop signal
        // only cuts the wait short; the check still runs.
        zr::extendscreen::PauseUnlessStopped(1000);
    }
    if (IsDevicePresentWithoutProblem(VirtualMonitorHardwareId(), VirtualDisplayDriver::kUsbClass)) {
        // Zero is kOpened; other results mean the handshake failed.
        if (ConnectUserControl(impl) == 0) {
            impl->closeRoutine = &VMonitor::CloseBusMonitor;
            impl->opened.exchange(true);
            return kOpened;
        }
        // ConnectUserControl leaves the pipe in Impl when its handshake fails, so it is closed
        // here; a failed socket it closes itself.
        if (impl->controlPipe) {
            VirtualDisplayDriver::ClosePipe(impl->controlPipe);
            impl->controlPipe = 0;
        }
        VirtualDisplayDriver::CloseDevice(impl->busDevice);
        impl->busDevice = 0;
        Print("unknow error");
        return kOtherFailure;
    }
    Print("No installed Idd driver.");
    VirtualDisplayDriver::CloseDevice(impl->busDevice);
    impl->busDevice = 0;
    return kIddDeviceMissing;
}

// Sends the byte 'P' and expects 'A' back, and keeps the channel open in Impl for as long as the
// monitor is open. The pipe comes first; the socket is tried only when access to the pipe is
// denied. On failure the caller must clean up the pipe.
int VMonitor::ConnectUserControl(Impl* impl)
{
    int error = 0;
    impl->controlPipe = VirtualDisplayDriver::OpenPipe(kControlPipe, &error);
    if (impl->controlPipe) {
        uint8_t answer = 0;
        if (!VirtualDisplayDriver::WritePipe(impl->controlPipe, 'P')) {
            std::printf("Write pipe failed : %d\n", VirtualDisplayDriver::kFileNotFound);
            return kOtherFailure;
        }
        if (!VirtualDisplayDriver::ReadPipe(impl->controlPipe, &answer)) {
            std::printf("Read pipe failed : %d\n", VirtualDisplayDriver::kFileNotFound);
            return kOtherFailure;
        }
        Print("Get pipe response.");
        if (answer == 'A')
            return kOpened;
        Print("Pipe control failed");
        return kOtherFailure;
    }
    // Any other error ends the attempt, since the socket stands in only for a pipe this user may
    // not open.
    if (error != VirtualDisplayDriver::kAccessDenied) {
        std::printf("Open pipe error : %d\n", error);
        return kOtherFailure;
    }
    Print("Have not permission to open pipe, and trying another method ...");
    // Close-on-exec keeps programs started later from inheriting the connection and holding it
    // open after Close.
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        std::printf("socket() called failed!, error code is %d\n", errno);
        return kOtherFailure;
    }
    auto fail = [&] {
        close(s);
        return kOtherFailure;
    };
    Print("create socket success");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kControlPort);
    inet_pton(AF_INET, kControlHost, &address.sin_addr);
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        std::printf("connect() called failed! The error code is %d\n", errno);
        return fail();
    }
    Print("connect() called successful");
    const char request = 'P';
    // MSG_NOSIGNAL turns a connection closed by the peer into an error return; otherwise SIGPIPE
    // could end the process.
    if (send(s, &request, 1, MSG_NOSIGNAL) != 1) {
        std::printf("send control error : %d\n", errno);
        return fail();
    }
    char answer = 0;
    // A peer that closes without answering gives 0, which fails just like an error of -1.
    if (recv(s, &answer, 1, 0) != 1) {
        std::printf("recv control error : %d\n", errno);
        return fail();
    }
    if (answer != 'A')
        return fail();
    // Stored only after a good answer, so every earlier exit has to close the socket through
    // `fail`.
    impl->controlSocket = s;
    return kOpened;
}

// At most one of the two channels is open, so each is tested on its own. The bus device is left
// open on purpose for the next Open or the destructor.
void VMonitor::CloseBusMonitor(Impl* impl)
{
    if (impl->controlPipe) {
        VirtualDisplayDriver::ClosePipe(impl->controlPipe);
        impl->controlPipe = 0;
    }
    if (impl->controlSocket != -1) {
        close(impl->controlSocket);
        impl->controlSocket = -1;
    }
    impl->opened.exchange(false);
}

// The bus is looked for first, so it wins when both ways exist. The filter device is opened merely
// to see whether it answers.
int GetWindowsFlavour()
{
    if (!FindBusInterface().empty())
        return 3;
    const VirtualDisplayDriver::Handle filter = VirtualDisplayDriver::OpenDevice(kFilterDevice);
    if (!filter)
        return 0;
    VirtualDisplayDriver::CloseDevice(filter);
    return 1;
}

std::string FindBusInterface()
{
    for (const auto& interface : VirtualDisplayDriver::PresentInterfaces(VirtualDisplayDriver::kBusInterfaceClass))
        if (HardwareIdMatches(interface.hardwareId, kBusHardwareId))
            return interface.devicePath;
    return {};
}

// The first matching device decides, even if a later match has no problem. False therefore means
// either absent or present with a problem; IsBusInstalled tells the two apart for the bus.
bool IsDevicePresentWithoutProblem(const std::string& hardwareId, const std::string& setupClass)
{
    for (const auto& device : VirtualDisplayDriver::PresentDevices(setupClass))
        if (HardwareIdMatches(device.hardwareId, hardwareId))
            return !device.problem;
    return false;
}

// Counts a bus with a problem as installed, which is what lets the callers try to enable it.
bool IsBusInstalled()
{
    for (const auto& device : VirtualDisplayDriver::PresentDevices(VirtualDisplayDriver::kSystemClass))
        if (HardwareIdMatches(device.hardwareId, kBusHardwareId))
            return true;
    return false;
}

bool EnableBusWithDevtool(const std::string& devtoolPath)
{
    // The path is quoted inside the command so that a folder name with spaces stays one argument.
    if (!VirtualDisplayDriver::RunDeviceTool(devtoolPath, "\"" + devtoolPath + "\" enable \"" + kBusHardwareId + "\""))
        return false;
    // The result of the update is ignored; success is judged by whether the bus now runs without a
    // problem.
    VirtualDisplayDriver::RunDeviceTool(devtoolPath, "\"" + devtoolPath + "\" update");
    return IsDevicePresentWithoutProblem(kBusHardwareId, "");
}

bool EnableDisplayClassWithDevtool(const std::string& devtoolPath)
{
    return VirtualDisplayDriver::RunDeviceTool(devtoolPath, devtoolPath + " enable =Display");
}

bool ReadRegistryString(const std::string& subkey, const std::string& value, std::string* text)
{
    return zr::os::ReadMachineRegistryString(subkey, value, text);
}

}  // namespace VDevUtils
