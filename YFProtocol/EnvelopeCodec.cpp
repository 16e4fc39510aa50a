/*
 * Turns one message into one protobuf envelope whose payload is JSON text, and back. Both
 * directions first look up a command row by type and number; the row's codec then moves the
 * members, while the header values travel in the envelope itself. Encoding yields a null pointer
 * when no row matches, the object is of another class or the result is too large. Decoding creates
 * the object, fills its header and only then reads the payload.
 */
#include "YFProtocol/EnvelopeCodec.h"

#include <cstdio>
#include <limits>
#include <string>

#include <json/value.h>

#include "YFProtocol/CommandFamily.h"
#include "YFProtocol/LengthPrefix.h"
#include "YFProtocol/PayloadText.h"

namespace yfprotocol {

namespace {

constexpr int32_t kHeaderMarkWritten = 60;

const CommandRow* FindCommand(int32_t cmdType, int32_t cmdNum, bool decoding)
{
    const CommandFamily* family = FamilyForType(cmdType);
    if (family == nullptr) {
        std::printf("unkonwn cmd type %d", cmdType);
        return nullptr;
    }
    const CommandRow* row = family->Find(cmdNum);
    // Only decoding can be quiet; an unknown number on encoding is printed whatever the family's
    // flag says.
    if (row == nullptr && !(decoding && family->silentUnknownOnDecode))
        std::printf("unkonwn cmd num: %d", cmdNum);
    return row;
}

std::shared_ptr<DataBuffer> WrapInEnvelope(const SDK_Message::MessageHeader& message,
                                           std::string payloadText, bool delimited)
{
    Envelope envelope;
    envelope.set_headermark(kHeaderMarkWritten);
    envelope.set_cmdtype(message.cmdType);
    envelope.set_cmdnum(message.cmdNum);
    envelope.set_headerword(message.headerWord);
    envelope.set_timestamp(message.timestamp);
    envelope.set_payload(std::move(payloadText));

    // This call also caches the sizes that SerializeWithCachedSizesToArray relies on, so the
    // envelope must not change between the two.
    const size_t bodyBytes = envelope.ByteSizeLong();
    const size_t prefixBytes = delimited ? LengthPrefixSize(static_cast<uint32_t>(bodyBytes)) : 0;
    // Leaves room for the longest prefix, so that the sum below fits an int32_t: at most
    // 2147483642 + 5 = 2147483647.
    if (bodyBytes > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - kMaxLengthPrefixBytes) {
        std::printf("message too large: %zu bytes", bodyBytes);
        return nullptr;
    }

    auto buffer = std::make_shared<DataBuffer>(static_cast<int32_t>(prefixBytes + bodyBytes));
    auto* out = reinterpret_cast<uint8_t*>(buffer->data);
    if (delimited)
        out += WriteLengthPrefix(static_cast<uint32_t>(bodyBytes), out);
    envelope.SerializeWithCachedSizesToArray(out);
    return buffer;
}

}  // namespace

std::shared_ptr<DataBuffer> EncodeMessage(const SDK_Message::MessageHeader& message, bool delimited)
{
    const CommandRow* row = FindCommand(message.cmdType, message.cmdNum, false);
    if (row == nullptr)
        return nullptr;
    Json::Value payload(Json::objectValue);
    if (!row->encoder->encode(message, payload))
        return nullptr;
    return WrapInEnvelope(message, WritePayloadText(payload), delimited);
}

std::shared_ptr<SDK_Message::MessageHeader> DecodeEnvelope(Envelope& envelope)
{
    const CommandRow* row = FindCommand(envelope.cmdtype(), envelope.cmdnum(), true);
    if (row == nullptr)
        return nullptr;

    // create and read come from the same codec, which is what makes the static_cast inside read
    // valid.
    std::shared_ptr<SDK_Message::MessageHeader> message = row->decoder->create();
    message->headerMark = static_cast<uint8_t>(envelope.headermark());
    message->cmdType = static_cast<int8_t>(envelope.cmdtype());
    message->cmdNum = static_cast<int8_t>(envelope.cmdnum());
    message->headerWord = envelope.headerword();
    // Set before the payload is read, since the header-only codec then replaces it with the
    // payload's "timestamp".
    message->timestamp = envelope.timestamp();
    message->rawPayload = std::move(*envelope.mutable_payload());

    // A payload that is not JSON still delivers the message with its header.
    Json::Value root;
    if (!ParsePayloadText(message->rawPayload, root))
        return message;
    try {
        row->decoder->read(*message, root);
    } catch (const Json::Exception&) {
        // A member of the wrong type (text for a number, an array for text,
        // a number out of range, a list element that is no object): this
        // envelope is lost, the others of the buffer are not.
        std::printf("bad payload member in cmd type %d num %d", envelope.cmdtype(), envelope.cmdnum());
        return nullptr;
    }
    return message;
}

}  // namespace yfprotocol
