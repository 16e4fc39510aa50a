/*
 * Ties the WebRTC command numbers to codecs for session descriptions, candidates, display settings
 * and plain responses. Two field tables are written here; the display ones are shared templates
 * instantiated for this family's own message classes.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/WebRTCMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_WebRTC;

constexpr FieldSpec<SdpDescriptionMessage> kSdpDescriptionFields[] = {
    {"type", &SdpDescriptionMessage::type},
    {"sdp", &SdpDescriptionMessage::sdp},
};
constexpr FieldSpec<SdpCandidateMessage> kSdpCandidateFields[] = {
    {"sdpMid", &SdpCandidateMessage::sdpMid},
    {"sdpMLineIndex", &SdpCandidateMessage::sdpMLineIndex},
    {"candidate", &SdpCandidateMessage::candidate},
};

// Each of these codecs serves a pair of numbers, 3 with 103 and 4 with 104, so both members of a
// pair keep the same JSON form when a table changes.
constexpr const ClassCodec* kSdpDescription = CodecOf<SdpDescriptionMessage, kSdpDescriptionFields>;
constexpr const ClassCodec* kSdpCandidate = CodecOf<SdpCandidateMessage, kSdpCandidateFields>;

constexpr CommandRow kWebRTCRows[] = {
    // Written by the stream family's display-mode encoder.
    Same(1, CodecOf<WebRTCStartMessage, kDisplayModeFields<WebRTCStartMessage>>),
    Same(2, kHeaderOnly),
    Same(3, kSdpDescription),
    Same(4, kSdpCandidate),
    Same(6, kHeaderOnly),
    Same(101, kResponse),
    Same(102, kCloseResponse),
    Same(103, kSdpDescription),
    Same(104, kSdpCandidate),
    // Written by the stream family's display-size encoder.
    Same(105, CodecOf<RendererSizeMessage, kScreenSizeFields<RendererSizeMessage>>),
    Same(106, kHeaderOnly),
};

}  // namespace

extern const CommandFamily kWebRTCFamily = MakeFamily(kWebRTCRows);

}  // namespace yfprotocol
