#pragma once

#include <string>

namespace zr::tools {

// The XDG autostart entry "<autostart folder>/QuorvelDorud.desktop" that
// starts the program with the desktop session.
bool AutostartEntryExists();
bool WriteAutostartEntry(const std::string& executablePath);
void RemoveAutostartEntry();

}  // namespace zr::tools
