#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zr::tools {

// Runs a program found on PATH with an argument list (never a shell line)
// and returns what it wrote to standard output, when it ended with status
// 0 within `timeoutMs`. A program that overruns is killed. At most
// `maxBytes` of output are kept. Safe from any thread; needs no Qt event
// loop.
std::optional<std::string> CommandOutput(const std::vector<std::string>& command, int timeoutMs,
                                         size_t maxBytes = 64 * 1024);

}  // namespace zr::tools
