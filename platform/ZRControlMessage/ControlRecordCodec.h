#pragma once

#include "platform/ZRControlMessage/ControlMessages.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Internal to the codec: one record's body in the layout of
// ControlFrameFormat.h, both ways.
namespace Control_Message::frame {

// The record's class tag and body; false for a class this codec does not
// know (a type derived from a record is not one of them).
bool EncodeRecord(const ControlMessageHeader& record, uint8_t& recordClass, std::string& body);

// The record a body of that class holds; null when the class is unknown or
// the body does not hold exactly the class's fields.
std::shared_ptr<ControlMessageHeader> DecodeRecord(uint8_t recordClass, const char* body,
                                                   size_t size);

}  // namespace Control_Message::frame
