#pragma once

#include <string>
#include <vector>

// Secrets (Wi-Fi keys, update keys and signatures) never reach a log in
// the clear: log MaskSecret(value) instead of the value.
namespace zrlog {

// "******" for any non-empty secret (its length is not revealed either),
// "" for an empty one.
std::string MaskSecret(const std::string& secret);

// A command line for the log: the value after a secret-bearing option
// ("-P", the Wi-Fi key) is masked. `secretOptions` overrides the list.
std::string MaskedCommandLine(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& secretOptions = {"-P"});

}  // namespace zrlog
