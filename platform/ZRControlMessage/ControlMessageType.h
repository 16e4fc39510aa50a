/*
 * Numbers the audio, mouse and cursor commands of the control channel. The values are written into
 * frames as they stand, so both ends must share them; int32_t matches the header's type field.
 */
#pragma once

#include <cstdint>

// The values of ControlMessageHeader::type on the control channel.
namespace Control_Message {

enum ControlMessageType : int32_t {
    EnableVAudioType = 1,
    DisableVAudioType = 2,
    SetVAudioDefaultType = 3,
    RestoreDefaultAudioType = 4,
    MouseLeftBtnPressType = 21,
    MouseLeftBtnReleaseType = 22,
    MouseRightBtnPressType = 23,
    MouseRightBtnReleaseType = 24,
    MouseMoveType = 25,
    MouseLeftBtnClickType = 26,
    MouseRightBtnClickType = 27,
    MouseLeftBtnDoubleClickType = 28,
    MouseWheelType = 29,
    CursorMoveType = 61,
};

}  // namespace Control_Message
