/*
 * Builds kAirPlayFamily, the codecs for the AirPlay command numbers. The field tables link text
 * names to message members, CodecOf makes them into codecs, and the rows hand these out by number.
 * The names must match the other side's spelling exactly, even where it is irregular.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/AirPlayMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_AirPlay;

constexpr FieldSpec<BonjourRequestMessage> kBonjourRequestFields[] = {
    {"authorizeMode", &BonjourRequestMessage::authorizeMode},
};
// Receivers spell this one reason "FailReason"; every other reply uses
// "failReason".
constexpr FieldSpec<BonjourResponseMessage> kBonjourResponseFields[] = {
    {"resultType", &BonjourResponseMessage::resultType},
    {"FailReason", &BonjourResponseMessage::failReason},
    {"port", &BonjourResponseMessage::port},
    {"airplayName", &BonjourResponseMessage::airplayName},
    {"airplayTxt", &BonjourResponseMessage::airplayTxt},
    {"airtunesName", &BonjourResponseMessage::airtunesName},
    {"airtunesTxt", &BonjourResponseMessage::airtunesTxt},
};
constexpr FieldSpec<ConnectStateMessage> kConnectStateFields[] = {
    {"type", &ConnectStateMessage::type},
    {"state", &ConnectStateMessage::state},
    {"additionalInfo", &ConnectStateMessage::additionalInfo},
};

// Every row uses Same, so no command here differs between sending and receiving. Commands 2 and
// 105 carry no fields of their own.
constexpr CommandRow kAirPlayRows[] = {
    Same(1, CodecOf<BonjourRequestMessage, kBonjourRequestFields>),
    Same(2, kHeaderOnly),
    Same(5, kResponse),
    Same(101, CodecOf<BonjourResponseMessage, kBonjourResponseFields>),
    Same(104, CodecOf<ConnectStateMessage, kConnectStateFields>),
    Same(105, kHeaderOnly),
};

}  // namespace

// extern lifts the default file-local linkage of a const object.
extern const CommandFamily kAirPlayFamily = MakeFamily(kAirPlayRows);

}  // namespace yfprotocol
