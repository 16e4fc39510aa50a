#pragma once

// The flags of Windows' mouse_event and mouse inputs: the channel's
// message table is written in them, and InjectMouseEvent turns them into
// InputInjector calls (move first, then the buttons in this order).
namespace mouse_flags {

constexpr unsigned kMove = 0x0001;
constexpr unsigned kLeftDown = 0x0002;
constexpr unsigned kLeftUp = 0x0004;
constexpr unsigned kRightDown = 0x0008;
constexpr unsigned kRightUp = 0x0010;
constexpr unsigned kWheel = 0x0800;
constexpr unsigned kAbsolute = 0x8000;

}  // namespace mouse_flags
