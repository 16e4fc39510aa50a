/*
 * Hides secrets in text meant for the log, either a single value or the values within a command
 * line.
 */
#include "platform/logging/SecretMasking.h"

#include <algorithm>

namespace zrlog {

std::string MaskSecret(const std::string& secret) { return secret.empty() ? "" : "******"; }

std::string MaskedCommandLine(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& secretOptions)
{
    std::string line;
    bool maskNext = false;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += maskNext ? MaskSecret(argument) : argument;
        // Set from the original argument, even a masked one: in "-P -P x" both the second "-P" and
        // "x" are masked.
        maskNext = std::find(secretOptions.begin(), secretOptions.end(), argument) !=
                   secretOptions.end();
    }
    return line;
}

}  // namespace zrlog
