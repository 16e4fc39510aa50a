#pragma once

#include <string>

// The GUI program's media plane (casting, the reverse screen, the window
// list) is loaded on first need rather than at start-up: from the media
// plane module beside the program, when the session first asks for a
// sender, a reverse receiver or the window list.

// Installs the loader. The media plane itself says, when it loads, whether
// there is an X display to cast.
void InstallMediaPlaneOnFirstUse();

// Opens the module `fileName` from the program's own folder and installs
// its sender, reverse receiver, window list and picture converter. False,
// with the reason logged, when there is no X display or the module is
// missing, does not load or is not this build's: streams and reverse
// screens then fail to start, as without a media plane.
bool LoadMediaPlaneModule(const std::string& fileName);
