#pragma once

#include <string>

namespace zr::os {

// Opens a module built beside the running program and finds its entry
// point. The module is looked for only in the program's own folder
// (/proc/self/exe), never on a path from the environment or from outside
// input, and opened with RTLD_NOW | RTLD_LOCAL: every symbol it needs is
// bound at once, and none of its own is seen by anything else. `fileName`
// is a plain file name fixed by the caller. Returns the entry point's
// address, or null with the reason in `error` (the module is missing,
// does not load, or has no such entry point). A module that opened stays
// loaded for the rest of the process: its code may be running on threads
// it started.
void* OpenProgramModule(const std::string& fileName, const char* entryName, std::string* error);

}  // namespace zr::os
