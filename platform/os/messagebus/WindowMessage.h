#pragma once

#include <cstdint>
#include <string>

namespace zr::os {

// One posted window message: a registered message (its id in this
// process) with its two parameters.
struct WindowMessage {
    uint32_t message = 0;
    int64_t wParam = 0;
    int64_t lParam = 0;
};

// The stand-in for RegisterWindowMessage: the same name gives the same id
// in every process, because posts carry the name and the receiver maps it
// back. Ids start at 0xC000, as registered ones do on Windows. Names are
// 1 to 255 bytes; an empty or longer name gives 0.
uint32_t RegisterWindowMessage(const std::string& name);
// The id of a name registered in this process; 0 when it is not.
uint32_t FindRegisteredMessage(const std::string& name);
// The name of a registered id; empty for an unknown id.
std::string RegisteredMessageName(uint32_t message);

}  // namespace zr::os
