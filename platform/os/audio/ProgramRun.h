#pragma once

#include <string>
#include <vector>

namespace zr::os {

// Runs a program with an argument list (never through a shell), standard
// input from /dev/null, and returns whether it started. `output` gets its
// standard output; `exitCode` its exit status (-1 when killed). With a
// time limit above 0 a program still running then is killed.
bool RunProgram(const std::vector<std::string>& argv, std::string* output, int* exitCode,
                int timeLimitMs = 0);

}  // namespace zr::os
