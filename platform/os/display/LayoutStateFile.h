#pragma once

#include <string>
#include <vector>

namespace zr::os::display {

// One CRTC's configuration as XRandR sets it (ids are the server's).
struct CrtcConfig {
    unsigned long crtc = 0;
    unsigned long mode = 0;  // 0: off
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int rotation = 1;
    std::vector<unsigned long> outputs;

    bool operator==(const CrtcConfig& o) const
    {
        return crtc == o.crtc && mode == o.mode && x == o.x && y == o.y && rotation == o.rotation &&
               outputs == o.outputs;
    }
};

struct ScreenLayout {
    int width = 0;
    int height = 0;
    int mmWidth = 0;
    int mmHeight = 0;
    std::vector<CrtcConfig> crtcs;
};

enum class VirtualMethod { NoMonitor = 0, Output = 1, Logical = 2 };

// What adding the virtual monitor changed, kept on disk so that the change
// is undone even after the process that made it died.
struct LayoutChange {
    int pid = 0;
    std::string display;
    VirtualMethod method = VirtualMethod::NoMonitor;
    std::string name;            // the output or the RandR monitor
    unsigned long output = 0;    // output method: the output switched on
    unsigned long mode = 0;      // the mode added to it
    bool addedMode = false;      // the mode was added to the output by us
    ScreenLayout before;
};

std::string FormatLayoutChange(const LayoutChange& change);
// False for a text that is not a whole, sane change record.
bool ParseLayoutChange(const std::string& text, LayoutChange* change);

// "<runtime folder>/ZRExtendScreen.layout"; empty without a runtime folder.
std::string LayoutStateFilePath();
// Written with mode 0600, never through a link.
bool WriteLayoutStateFile(const LayoutChange& change);
// Read only from a regular file of this user with mode 0600.
bool ReadLayoutStateFile(LayoutChange* change);
void RemoveLayoutStateFile();

}  // namespace zr::os::display
