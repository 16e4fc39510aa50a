#pragma once

#include <string>

namespace zr::os {

// The process list's stand-in (a /proc scan): the number of running
// processes of the calling user whose executable's base name equals
// `name`, both compared in lower case. Only the real user id in
// /proc/<pid>/status counts, so another user's program of the same name
// is never taken for ours.
int CountOwnProcessesByName(const std::string& name);

}  // namespace zr::os
