#pragma once

#include <cstdint>
#include <memory>

// A message object of the given class with its family and command number
// set, for tests that build what a peer would send.
template <typename Message>
std::shared_ptr<Message> MakeMessage(int8_t type, int8_t number)
{
    auto message = std::make_shared<Message>();
    message->cmdType = type;
    message->cmdNum = number;
    return message;
}
