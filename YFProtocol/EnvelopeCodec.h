#pragma once

#include <memory>

#include "YFProtocol/quorvel_channel.pb.h"
#include "shared/DataBuffer.h"
#include "shared/messages/MessageHeader.h"

// One message to one envelope and back, through the family command tables.
namespace yfprotocol {

using Envelope = libshareprotocol::proto::QuorvelMessage;

std::shared_ptr<DataBuffer> EncodeMessage(const SDK_Message::MessageHeader& message, bool delimited);

// Empty for an unknown command or a payload member of the wrong JSON type;
// consumes the envelope's payload.
std::shared_ptr<SDK_Message::MessageHeader> DecodeEnvelope(Envelope& envelope);

}  // namespace yfprotocol
