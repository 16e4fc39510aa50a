/*
 * Gives commands 1 and 101 of type 12 the same codec, so both carry the same five keys and are
 * received as the same class.
 */
#include "YFProtocol/FamilyTables.h"
#include "shared/messages/DesktopCastMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_DesktopCast;

constexpr FieldSpec<DesktopCastMessage> kDesktopCastFields[] = {
    {"isCasting", &DesktopCastMessage::isCasting},
    {"roomId", &DesktopCastMessage::roomId},
    {"ip", &DesktopCastMessage::ip},
    {"port", &DesktopCastMessage::port},
    {"count", &DesktopCastMessage::count},
};

constexpr const ClassCodec* kDesktopCast = CodecOf<DesktopCastMessage, kDesktopCastFields>;

constexpr CommandRow kDesktopCastRows[] = {
    Same(1, kDesktopCast),
    Same(101, kDesktopCast),
};

}  // namespace

// The silent flag stays false, so an unknown number is printed on decoding too.
extern const CommandFamily kDesktopCastFamily = MakeFamily(kDesktopCastRows);

}  // namespace yfprotocol
