#pragma once

#include <cstdint>
#include <string>

// The records the loopback control channel carries between the GUI
// program and the host. Every record travels as a
// std::shared_ptr<ControlMessageHeader>; the receiver finds its class with
// dynamic_cast or typeid. Fields keep their defaults unless a sender sets
// them.
namespace Control_Message {

struct ControlMessageHeader {
    virtual ~ControlMessageHeader() = default;
    int32_t type = 0;
    std::string text;  // not used by this system; carried as is
};

struct ControlResponseMessage : ControlMessageHeader {
    int32_t code = 0;
    std::string message;
};

// absolute: x and y are positions in 0..65535 over the primary screen;
// otherwise no position (buttons) or a relative offset (moves). The
// wheel's amount travels in y either way.
struct ControlCoordinateMessage : ControlMessageHeader {
    bool absolute = false;
    int32_t x = 0;
    int32_t y = 0;
};

struct ControlKeybdTextMessage : ControlMessageHeader {
    std::string keybdText;
};

// direction: 1 left, 2 up, 3 right, 4 down.
struct ControlCursorMoveMessage : ControlMessageHeader {
    int32_t reserved = 0;
    int32_t direction = 0;
};

struct ControlVolumeMessage : ControlMessageHeader {
    int32_t operation = 0;
    int32_t volume = 0;
};

struct ControlFunctionKeyMessage : ControlMessageHeader {
    int32_t key = 0;
    int32_t state = 0;
};

}  // namespace Control_Message
