#pragma once

#include <memory>
#include <string>

namespace VDevUtils {

// Why Open did not open the monitor.
enum OpenResult {
    kOpened = 0,                // open (also when it already was)
    kFilterDeviceMissing = 1,   // even after enabling the Display class
    kBusNotInstalled = 2,
    kIddDeviceMissing = 3,
    kDevtoolMissing = 4,
    kUnsupportedWindows = 5,
    kBusEnableFailed = 7,
    kOtherFailure = 8,
};

// One virtual monitor, kept while the object is open, made through the
// filter device (the logical way) or the monitor bus (a virtual output),
// as GetWindowsFlavour finds the display.
class VMonitor {
public:
    VMonitor();
    ~VMonitor();
    VMonitor(const VMonitor&) = delete;
    VMonitor& operator=(const VMonitor&) = delete;

    int Open();
    void Close();
    bool IsOpen() const;
    bool IsFilterDriverInstalled();
    bool IsIddDriverInstalled();
    void SetDevtoolPath(const std::string& path);

    struct Impl;

private:
    static int OpenFilterMonitor(Impl* impl);
    static int OpenBusMonitor(Impl* impl);
    static int ConnectUserControl(Impl* impl);
    static void CloseFilterMonitor(Impl* impl);
    static void CloseBusMonitor(Impl* impl);

    std::shared_ptr<Impl> impl_;
};

// What the display offers, in the place of the Windows releases: 3 a free
// virtual output (the bus way), 1 a logical monitor (the filter way), 0
// neither (or no display). 2 (filter, then bus) never comes from X.
int GetWindowsFlavour();
// The device path of the monitor bus's interface, empty when none.
std::string FindBusInterface();
// `setupClass` empty: every class.
bool IsDevicePresentWithoutProblem(const std::string& hardwareId, const std::string& setupClass);
bool IsBusInstalled();
bool EnableBusWithDevtool(const std::string& devtoolPath);
bool EnableDisplayClassWithDevtool(const std::string& devtoolPath);
bool ReadRegistryString(const std::string& subkey, const std::string& value, std::string* text);

}  // namespace VDevUtils
