/*
 * Holds the command table of type 4, pairing field lists of its own with shared ones from
 * GenericCodecs.h, so that encoding and decoding a desktop command both start from one row.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/DesktopMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_Desktop;

constexpr FieldSpec<RDResponseMessage> kRDResponseFields[] = {
    {"resultType", &RDResponseMessage::resultType},
    {"failReason", &RDResponseMessage::failReason},
    {"videoPort", &RDResponseMessage::videoPort},
    {"screenWidth", &RDResponseMessage::screenWidth},
    {"screenHeight", &RDResponseMessage::screenHeight},
};
constexpr FieldSpec<CastStartMessage> kCastStartFields[] = {
    {"port", &CastStartMessage::port},
    {"clientIp", &CastStartMessage::clientIp},
};
constexpr FieldSpec<MarkStateMessage> kMarkStateFields[] = {
    {"state", &MarkStateMessage::state},
};
constexpr FieldSpec<MarkModeMessage> kMarkModeFields[] = {
    {"mode", &MarkModeMessage::mode},
    {"penColor", &MarkModeMessage::penColor},
};

// Numbers without a row, such as 102, find nothing, and the message is then neither encoded nor
// decoded.
constexpr CommandRow kDesktopRows[] = {
    // The request is written by the stream family's display-size encoder.
    Same(1, CodecOf<RDRequestMessage, kScreenSizeFields<RDRequestMessage>>),
    Same(2, CodecOf<CastStartMessage, kCastStartFields>),
    Same(3, kHeaderOnly),
    Same(4, kHeaderOnly),
    Same(5, CodecOf<MarkStateMessage, kMarkStateFields>),
    Same(6, CodecOf<MarkModeMessage, kMarkModeFields>),
    Same(101, CodecOf<RDResponseMessage, kRDResponseFields>),
    Same(103, kCloseResponse),
};

}  // namespace

// Rows and codecs are constants, so the family is initialized statically and is ready even for
// initializers that run in other source files.
extern const CommandFamily kDesktopFamily = MakeFamily(kDesktopRows);

}  // namespace yfprotocol
