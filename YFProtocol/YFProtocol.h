#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "shared/DataBuffer.h"
#include "shared/messages/MessageHeader.h"

// Turns message objects into protobuf envelopes (QuorvelMessage, body as
// JSON in its payload) and back. Stateless and thread-safe. Problems are
// printed on standard output without a line end; failures return an empty
// pointer or list.
class YFProtocol {
public:
    using MessageList = std::list<std::shared_ptr<SDK_Message::MessageHeader>>;

    // One envelope for the message, preceded by its varint length when
    // delimited. Empty for an empty pointer, an unknown command type or
    // number, or a message not of the class its command calls for.
    static std::shared_ptr<DataBuffer> Serialize(
        const std::shared_ptr<SDK_Message::MessageHeader>& message, bool delimited);

    // The messages in the buffer, in order. Without delimited the whole
    // buffer is one envelope (zero bytes read as an all-zero header). With
    // it, length-prefixed envelopes are read until one cannot be read (end,
    // cut short, unparsable); the rest of the buffer is ignored. Envelopes
    // of unknown commands, or whose payload holds a member of the wrong
    // JSON type, are dropped one by one. A negative size is refused.
    static MessageList Deserialize(const std::shared_ptr<DataBuffer>& buffer, bool delimited);

    // For a stream reader: decodes the length-delimited envelopes that lie
    // complete at the start of data and sets consumed to their total size,
    // so the caller keeps data[consumed, size) and calls again once more
    // bytes have arrived. A cut length prefix or a cut envelope is left
    // unconsumed. A complete envelope that does not parse is consumed and
    // skipped. A length prefix that cannot be one (longer than ten bytes,
    // or a length above kMaxStreamEnvelopeBytes) means the stream has lost
    // its framing: everything is consumed, nothing more is decoded, and
    // *streamBroken (when given) is set so the caller can end the link.
    static MessageList DeserializeAvailable(const char* data, size_t size, size_t& consumed,
                                            bool* streamBroken = nullptr);

    // Largest envelope a stream reader waits for.
    static constexpr size_t kMaxStreamEnvelopeBytes = 16 * 1024 * 1024;
};
