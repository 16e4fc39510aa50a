/*
 * Keeps one process-wide driver state and turns device and pipe requests into changes of the X
 * layout. The public calls work under the Driver's mutex, so the helpers inside Driver take no
 * lock and must be called with it held. A monitor comes about in one of two ways: open the filter
 * device and send its request, or open the bus, plug in, open the control pipe and write 'P'. The
 * monitor belongs to the filter or pipe handle that made it and goes when that handle closes, or
 * when the bus behind the pipe does.
 */
#include "platform/os/display/VirtualDisplayDriver.h"

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace zr::os {

const char* const VirtualDisplayDriver::kSystemClass = "{4D36E97D-E325-11CE-BFC1-08002BE10318}";
const char* const VirtualDisplayDriver::kUsbClass = "{36FC9E60-C465-11CF-8056-444553540000}";
const char* const VirtualDisplayDriver::kHidClass = "{745A17A0-74D3-11D0-B6FE-00A0C90F57DA}";
const char* const VirtualDisplayDriver::kDisplayClass = "{4D36E968-E325-11CE-BFC1-08002BE10318}";
const char* const VirtualDisplayDriver::kBusInterfaceClass = "{4BC4DF72-E899-4346-A8AE-EFF44419F2C6}";

namespace {

using display::VirtualMethod;
using display::VirtualMonitorLayout;

constexpr const char* kFilterDevicePath = "\\\\.\\zr_filter_fdo_sym";
constexpr const char* kBusInterfacePath =
    "\\\\?\\root#vmonitorbus#0000#{4bc4df72-e899-4346-a8ae-eff44419f2c6}";
constexpr const char* kBusHardwareId = "root\\vmonitorbus";
constexpr const char* kControlPipe = "\\\\.\\pipe\\vmoni_user_ctrl_pipe_server";
constexpr uint32_t kFilterRequest = 0x220004;
constexpr uint32_t kPlugInRequest = 0x2A4000;
constexpr size_t kMaxEvents = 1000;

// At most one handle of each kind is open at a time, because the open calls refuse a second one.
enum class Kind { Filter, Bus, Pipe };

struct Driver {
    std::mutex mutex;
    std::unique_ptr<VirtualMonitorLayout> layout;
    std::map<VirtualDisplayDriver::Handle, Kind> handles;
    VirtualDisplayDriver::Handle next = 1;
    VirtualDisplayDriver::Handle monitorOwner = 0;  // the handle whose request made the monitor
    // Set by the plug-in request and cleared when the bus handle closes; the monitor itself comes
    // only with a later 'P' on the pipe.
    bool plugged = false;
    uint16_t pluggedVendor = 0;
    std::deque<uint8_t> pipeAnswers;
    bool pipeRefusesAccess = false;
    std::vector<VirtualDisplayDriver::Event> events;

    // Connects on first use and tries again on each call while the display cannot be opened. A
    // connected layout is kept, since it holds the change to undo.
    VirtualMonitorLayout& Layout()
    {
        if (!layout || !layout->Connected())
            layout = std::make_unique<VirtualMonitorLayout>();
        return *layout;
    }

    void Record(const char* what, const std::string& target, uint32_t code, const void* bytes,
                size_t size, bool ok)
    {
        VirtualDisplayDriver::Event event;
        event.what = what;
        event.target = target;
        event.code = code;
        const auto* data = static_cast<const uint8_t*>(bytes);
        if (data)
            event.bytes.assign(data, data + size);
        event.ok = ok;
        events.push_back(std::move(event));
        // One event is added per call, so dropping one is enough to stay at the limit: the 1001st
        // pushes out the first.
        if (events.size() > kMaxEvents)
            events.erase(events.begin());
    }

    bool Open(Kind kind) const
    {
        for (const auto& entry : handles)
            if (entry.second == kind)
                return true;
        return false;
    }

    // Switching the monitor on takes up the free output, so the availability test may fail from
    // then on; the second half keeps the bus listed while a monitor is up.
    bool BusPresent() { return Layout().OutputMethodAvailable() || (monitorOwner && plugged); }

    // Makes the monitor above the primary one, owned by `owner`.
    bool MakeMonitor(VirtualMethod method, VirtualDisplayDriver::Handle owner)
    {
        VirtualMonitorLayout& layout = Layout();
        if (layout.HasVirtual())
            return false;
        // The primary monitor's height wins wherever it stands in the list; without a primary the
        // first height above 0 counts. At 1080 the new monitor goes to (0, -1080), so its lower
        // edge touches the primary's top edge.
        int height = 0;
        for (const display::MonitorArea& m : layout.Monitors())
            if (m.primary || height == 0)
                height = m.height;
        if (height <= 0 || !layout.Add(method, 0, -height))
            return false;
        monitorOwner = owner;
        return true;
    }

    // Does nothing for a handle that made no monitor, so Close can call it whatever the handle's
    // kind.
    void DropMonitorOf(VirtualDisplayDriver::Handle owner)
    {
        if (monitorOwner != owner || !layout)
            return;
        layout->Remove();
        monitorOwner = 0;
    }

    void Close(VirtualDisplayDriver::Handle handle)
    {
        const auto found = handles.find(handle);
        if (found == handles.end())
            return;
        if (found->second == Kind::Bus)
            plugged = false;
        if (found->second == Kind::Pipe)
            pipeAnswers.clear();
        // A bus handle never owns a monitor, as only the filter request and the 'P' on the pipe
        // make one; this call serves those two kinds.
        DropMonitorOf(handle);
        // The bus child goes with the bus: so does a monitor made through it.
        if (found->second == Kind::Bus && monitorOwner && layout &&
            layout->Method() == VirtualMethod::Output)
            DropMonitorOf(monitorOwner);
        handles.erase(found);
    }
};

Driver& TheDriver()
{
    static Driver driver;
    return driver;
}

// Little-endian read of four bytes; the caller must have checked that at + 3 lies inside the
// buffer.
uint32_t Word(const uint8_t* bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

}  // namespace

VirtualDisplayDriver::Handle VirtualDisplayDriver::OpenDevice(const std::string& path)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Left unset for an unknown path, which also leaves `present` false, so the return below comes
    // before any use.
    Kind kind;
    bool present = false;
    if (path == kFilterDevicePath) {
        kind = Kind::Filter;
        present = !d.Open(kind) && (d.Layout().LogicalMethodAvailable() ||
                                     (d.layout && d.layout->Method() == VirtualMethod::Logical));
    } else if (path == kBusInterfacePath) {
        kind = Kind::Bus;
        present = !d.Open(kind) && d.BusPresent();
    }
    d.Record("open", path, 0, nullptr, 0, present);
    if (!present)
        return 0;
    const Handle handle = d.next++;
    d.handles[handle] = kind;
    return handle;
}

bool VirtualDisplayDriver::IoControl(Handle device, uint32_t code, const void* input, size_t size)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    const auto found = d.handles.find(device);
    const auto* bytes = static_cast<const uint8_t*>(input);
    bool ok = false;
    if (found != d.handles.end() && bytes) {
        if (found->second == Kind::Filter && code == kFilterRequest && size == 256)
            ok = d.MakeMonitor(VirtualMethod::Logical, device);
        // The size test comes first, so bytes 4 to 7 exist when they are read. The bytes 34 12 11
        // 0F give the word 0x0F111234: the upper half matches 0x0F11 and 0x1234 becomes the
        // vendor. A second plug-in is refused until the bus closes.
        if (found->second == Kind::Bus && code == kPlugInRequest && size == 16 &&
            (Word(bytes, 4) >> 16) == 0x0F11 && !d.plugged && d.Layout().OutputMethodAvailable()) {
            d.plugged = true;
            d.pluggedVendor = uint16_t(Word(bytes, 4) & 0xFFFF);
            ok = true;
        }
    }
    d.Record("ioctl", found == d.handles.end() ? std::string() : (found->second == Kind::Bus ? kBusInterfacePath : kFilterDevicePath),
             code, input, size, ok);
    return ok;
}

void VirtualDisplayDriver::CloseDevice(Handle device)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.Record("close", std::to_string(device), 0, nullptr, 0, d.handles.count(device) > 0);
    d.Close(device);
}

VirtualDisplayDriver::Handle VirtualDisplayDriver::OpenPipe(const std::string& name, int* error)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    int failure = 0;
    // The pipe can be opened only between the plug-in and the closing of the bus. A missing or
    // busy pipe gives not-found even when access is refused, as that test comes second.
    if (name != kControlPipe || !d.plugged || d.Open(Kind::Pipe))
        failure = kFileNotFound;
    else if (d.pipeRefusesAccess)
        failure = kAccessDenied;
    d.Record("open", name, 0, nullptr, 0, failure == 0);
    if (error)
        *error = failure;
    if (failure)
        return 0;
    const Handle handle = d.next++;
    d.handles[handle] = Kind::Pipe;
    return handle;
}

bool VirtualDisplayDriver::WritePipe(Handle pipe, uint8_t byte)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    const auto found = d.handles.find(pipe);
    const bool ok = found != d.handles.end() && found->second == Kind::Pipe;
    d.Record("write", kControlPipe, 0, &byte, 1, ok);
    if (!ok)
        return false;
    // The user-mode service starts the monitor on 'P' and says 'A'.
    const bool started = byte == 'P' && d.MakeMonitor(VirtualMethod::Output, pipe);
    // Each byte gets an answer: 'N' for one other than 'P', and also for a 'P' when no monitor
    // could be made or one already exists. The true below only says that the byte was delivered.
    d.pipeAnswers.push_back(started ? 'A' : 'N');
    return true;
}

bool VirtualDisplayDriver::ReadPipe(Handle pipe, uint8_t* byte)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    const auto found = d.handles.find(pipe);
    // Does not wait: with no answer queued the read fails and `*byte` stays as it was.
    const bool ok = found != d.handles.end() && found->second == Kind::Pipe && !d.pipeAnswers.empty();
    if (ok) {
        *byte = d.pipeAnswers.front();
        d.pipeAnswers.pop_front();
    }
    d.Record("read", kControlPipe, 0, ok ? byte : nullptr, ok ? 1 : 0, ok);
    return ok;
}

// Pipes and devices share one handle map, so one close path serves both and also drops the monitor
// the pipe made.
void VirtualDisplayDriver::ClosePipe(Handle pipe)
{
    CloseDevice(pipe);
}

std::vector<VirtualDisplayDriver::DeviceNode> VirtualDisplayDriver::PresentDevices(const std::string& setupClass)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    std::vector<DeviceNode> devices;
    const bool all = setupClass.empty();
    if ((all || setupClass == kSystemClass) && d.BusPresent())
        devices.push_back({kBusHardwareId, false});
    // The plugged child is listed from the plug-in on, before its monitor is started.
    if ((all || setupClass == kUsbClass) && d.plugged) {
        char id[64];
        std::snprintf(id, sizeof(id), "hid\\vid_%04x&pid_0f11", d.pluggedVendor);
        devices.push_back({id, false});
    }
    return devices;
}

std::vector<VirtualDisplayDriver::DeviceInterface> VirtualDisplayDriver::PresentInterfaces(
    const std::string& interfaceClass)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    std::vector<DeviceInterface> interfaces;
    if (interfaceClass == kBusInterfaceClass && d.BusPresent())
        interfaces.push_back({kBusHardwareId, kBusInterfacePath});
    return interfaces;
}

bool VirtualDisplayDriver::RunDeviceTool(const std::string& toolPath, const std::string& commandLine)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    const bool started = !toolPath.empty() && access(toolPath.c_str(), F_OK) == 0;
    d.Record("devtool", commandLine, 0, nullptr, 0, started);
    return started;
}

std::string VirtualDisplayDriver::VirtualMonitorName()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Looks at the layout that exists instead of calling Layout(), so asking for a name opens no
    // display connection.
    return d.layout && d.layout->HasVirtual() ? d.layout->VirtualName() : std::string();
}

std::string VirtualDisplayDriver::VirtualMonitorDeviceId()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.layout || !d.layout->HasVirtual())
        return {};
    if (d.layout->Method() == VirtualMethod::Logical)
        return "ROOT\\DISPLAY_FILTER\\" + d.layout->VirtualName();
    // Upper case here but lower case in PresentDevices: vendor 0x2B reads VID_002B in one and
    // vid_002b in the other, so the two compare equal only without regard to case.
    char id[96];
    std::snprintf(id, sizeof(id), "HID\\VID_%04X&PID_0F11\\%s", d.pluggedVendor,
                  d.layout->VirtualName().c_str());
    return id;
}

bool VirtualDisplayDriver::PlaceVirtualMonitor(int dx, int dy)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.layout && d.layout->HasVirtual() && d.layout->Move(dx, dy);
}

std::vector<display::MonitorArea> VirtualDisplayDriver::Monitors()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.Layout().Monitors();
}

void VirtualDisplayDriver::ReleaseAll()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Newest handle first, so a pipe closes before the bus it was reached through. Close erases
    // the entry, which ends the loop.
    while (!d.handles.empty())
        d.Close(d.handles.rbegin()->first);
    // Closing the owner has already removed its monitor, and Remove returns at once when there is
    // none.
    if (d.layout)
        d.layout->Remove();
    d.monitorOwner = 0;
}

std::vector<VirtualDisplayDriver::Event> VirtualDisplayDriver::Recorded()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.events;
}

void VirtualDisplayDriver::ClearRecorded()
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.events.clear();
}

void VirtualDisplayDriver::SetPipeRefusesAccess(bool refuses)
{
    Driver& d = TheDriver();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Takes effect on the next OpenPipe; a pipe that is already open keeps working.
    d.pipeRefusesAccess = refuses;
}

}  // namespace zr::os
