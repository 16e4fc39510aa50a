/*
 * Moves messages between objects and byte buffers. Encoding is handed to EncodeMessage; decoding
 * finds the bounds of each envelope, parses it with protobuf and passes it to DecodeEnvelope. The
 * two decoding entry points differ in how they treat damage: one stops at the first envelope it
 * cannot read, the other skips it and reports how far the caller may advance.
 */
#include "YFProtocol/YFProtocol.h"

#include <cstdio>

#include "YFProtocol/EnvelopeCodec.h"
#include "YFProtocol/LengthPrefix.h"

using yfprotocol::Envelope;
using yfprotocol::LengthPrefixRead;

namespace {

// A null result means the envelope was dropped, so callers go on to the next one without a gap in
// the list.
void AppendDecoded(Envelope& envelope, YFProtocol::MessageList& messages)
{
    if (auto message = yfprotocol::DecodeEnvelope(envelope))
        messages.push_back(std::move(message));
}

}  // namespace

std::shared_ptr<DataBuffer> YFProtocol::Serialize(
    const std::shared_ptr<SDK_Message::MessageHeader>& message, bool delimited)
{
    if (!message)
        return nullptr;
    return yfprotocol::EncodeMessage(*message, delimited);
}

YFProtocol::MessageList YFProtocol::Deserialize(const std::shared_ptr<DataBuffer>& buffer, bool delimited)
{
    MessageList messages;
    if (!buffer)
        return messages;
    // The size is signed, and a negative one would turn into a huge count in the size_t conversion
    // below.
    if (buffer->size < 0 || (buffer->size > 0 && buffer->data == nullptr)) {
        std::printf("invalid buffer size %d", buffer->size);
        return messages;
    }

    const auto* data = reinterpret_cast<const uint8_t*>(buffer->data);
    const size_t size = static_cast<size_t>(buffer->size);
    Envelope envelope;
    if (!delimited) {
        if (envelope.ParseFromArray(data, static_cast<int>(size)))
            AppendDecoded(envelope, messages);
        return messages;
    }

    size_t offset = 0;
    while (offset < size) {
        uint32_t length = 0;
        size_t prefixBytes = 0;
        if (yfprotocol::ReadLengthPrefix(data + offset, size - offset, length, prefixBytes)
            != LengthPrefixRead::Complete)
            break;
        offset += prefixBytes;
        // Comparing with the bytes left avoids a sum that could overflow. With 10 bytes and a
        // one-byte prefix announcing 12, 12 > 9 ends the loop.
        if (length > size - offset)
            break;
        // Each envelope starts from a cleared message, so no field of the
        // previous one carries over.
        envelope.Clear();
        if (!envelope.ParseFromArray(data + offset, static_cast<int>(length)))
            break;
        offset += length;
        AppendDecoded(envelope, messages);
    }
    return messages;
}

YFProtocol::MessageList YFProtocol::DeserializeAvailable(const char* data, size_t size, size_t& consumed,
                                                        bool* streamBroken)
{
    MessageList messages;
    consumed = 0;
    if (streamBroken != nullptr)
        *streamBroken = false;
    if (data == nullptr)
        return messages;

    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    Envelope envelope;
    while (consumed < size) {
        uint32_t length = 0;
        size_t prefixBytes = 0;
        const LengthPrefixRead read =
            yfprotocol::ReadLengthPrefix(bytes + consumed, size - consumed, length, prefixBytes);
        if (read == LengthPrefixRead::Cut)
            break;
        // The limit is tested before the wait for more data; otherwise a bad prefix could keep the
        // reader waiting for up to 4 GB. Messages decoded earlier in this call are still returned.
        if (read == LengthPrefixRead::Malformed || length > kMaxStreamEnvelopeBytes) {
            std::printf("stream framing lost at byte %zu", consumed);
            consumed = size;
            if (streamBroken != nullptr)
                *streamBroken = true;
            break;
        }
        // The prefix stays unconsumed along with the body, so the next call reads it again. With 3
        // bytes and a one-byte prefix announcing 5, 5 > 2 holds and consumed does not move.
        if (length > size - consumed - prefixBytes)
            break;
        const uint8_t* body = bytes + consumed + prefixBytes;
        // Advancing before the parse is what lets an unreadable envelope be skipped; body has to
        // be computed first, from the old position.
        consumed += prefixBytes + length;
        envelope.Clear();
        if (envelope.ParseFromArray(body, static_cast<int>(length)))
            AppendDecoded(envelope, messages);
        else
            std::printf("unreadable envelope of %u bytes skipped", length);
    }
    return messages;
}
