#pragma once

#include <memory>

#include <json/value.h>

#include "YFProtocol/FieldWalk.h"
#include "shared/messages/MessageHeader.h"

// The encoder and decoder of one message class, made from the class's field
// list. Every class codec has this one shape, so a command table can name
// any of them.
namespace yfprotocol {

struct ClassCodec {
    // Writes the class's keys into payload; false when the message is not of
    // the class (nor of a class derived from it).
    bool (*encode)(const SDK_Message::MessageHeader& message, Json::Value& payload);
    // A new default-constructed object of the class.
    std::shared_ptr<SDK_Message::MessageHeader> (*create)();
    // Reads the class's keys from a parsed payload into an object made by
    // create.
    void (*read)(SDK_Message::MessageHeader& message, const Json::Value& payload);
};

template <class Message, const auto& Fields>
struct ClassCodecOf {
    static bool Encode(const SDK_Message::MessageHeader& message, Json::Value& payload)
    {
        const auto* typed = dynamic_cast<const Message*>(&message);
        if (typed == nullptr)
            return false;
        WriteFields(*typed, Fields, payload);
        return true;
    }

    static std::shared_ptr<SDK_Message::MessageHeader> Create()
    {
        return std::make_shared<Message>();
    }

    static void Read(SDK_Message::MessageHeader& message, const Json::Value& payload)
    {
        ReadFields(static_cast<Message&>(message), Fields, payload);
    }

    static constexpr ClassCodec codec{&Encode, &Create, &Read};
};

// Header-only commands: any message is accepted, only "timestamp" (the
// header's 64-bit value) is written, and a plain header is made on receipt.
// A payload that parses but lacks the key therefore reads as timestamp 0,
// while one that does not parse keeps the envelope's timestamp.
inline constexpr FieldSpec<SDK_Message::MessageHeader> kHeaderOnlyFields[] = {
    {"timestamp", &SDK_Message::MessageHeader::timestamp},
};
template <class Message, const auto& Fields>
inline constexpr const ClassCodec* CodecOf = &ClassCodecOf<Message, Fields>::codec;

inline constexpr const ClassCodec* kHeaderOnly = CodecOf<SDK_Message::MessageHeader, kHeaderOnlyFields>;

}  // namespace yfprotocol
