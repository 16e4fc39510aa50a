#pragma once

#include <string>

// Where the programs keep their files. Computed from the environment and
// /proc alone, without a QCoreApplication: logging starts before the
// application object exists.
namespace zr::os {

// $XDG_DATA_HOME (else ~/.local/share) + "/QuorvelDorud".
std::string ApplicationDataFolder();
// ApplicationDataFolder() + "/Log".
std::string LogFolder();
// $XDG_CONFIG_HOME (else ~/.config) + "/QuorvelDorud".
std::string ConfigFolder();
// $XDG_CONFIG_HOME (else ~/.config) + "/autostart".
std::string AutostartFolder();

// The running program's file, its folder and its base name.
std::string ExecutablePath();
std::string ExecutableFolder();
std::string ExecutableName();

// mkdir -p with the given mode for folders it creates; true when the
// folder exists afterwards.
bool MakeFolders(const std::string& path, unsigned mode = 0700);

}  // namespace zr::os
