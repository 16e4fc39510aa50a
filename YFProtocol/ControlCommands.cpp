/*
 * Binds the command numbers of type 3 to their codecs: the field lists name the JSON keys, CodecOf
 * turns a list into an encoder and decoder pair, and the row table is what the family lookup
 * searches by number.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/ControlMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_Control;

// The member's type picks the FieldSpec constructor and so the JSON kind, which means that
// changing a member's type can also change how its value travels.
constexpr FieldSpec<ControlRequestMessage> kControlRequestFields[] = {
    {"requestType", &ControlRequestMessage::requestType},
};
constexpr FieldSpec<SocketPortMessage> kSocketPortFields[] = {
    {"resultType", &SocketPortMessage::resultType},
    {"failReason", &SocketPortMessage::failReason},
    {"port", &SocketPortMessage::port},
};
constexpr FieldSpec<KeyBoardTextMessage> kKeyBoardTextFields[] = {
    {"content", &KeyBoardTextMessage::content},
};
// "timestamp" below is each class's own 32-bit member, not the header's.
constexpr FieldSpec<CoordinateMessage> kCoordinateFields[] = {
    {"timestamp", &CoordinateMessage::timestamp},
    {"enable", &CoordinateMessage::enable, FieldKind::BoolAsInteger},
    {"x", &CoordinateMessage::x},
    {"y", &CoordinateMessage::y},
};
// The envelope still carries the header's own timestamp, so a message of this class has two that
// need not agree.
constexpr FieldSpec<CursorMoveMessage> kCursorMoveFields[] = {
    {"timestamp", &CursorMoveMessage::timestamp},
    {"direction", &CursorMoveMessage::direction},
};
constexpr FieldSpec<VolumeControlMessage> kVolumeControlFields[] = {
    {"timestamp", &VolumeControlMessage::timestamp},
    {"increment", &VolumeControlMessage::increment},
};
constexpr FieldSpec<FunctionKeyMessage> kFunctionKeyFields[] = {
    {"timestamp", &FunctionKeyMessage::timestamp},
    {"function", &FunctionKeyMessage::function},
};
// Keys match by exact case: a payload with "action" would read as lacking "Action".
constexpr FieldSpec<TouchMessage> kTouchFields[] = {
    {"Action", &TouchMessage::Action},
    {"TouchX", &TouchMessage::TouchX},
    {"TouchY", &TouchMessage::TouchY},
};

constexpr const ClassCodec* kCoordinate = CodecOf<CoordinateMessage, kCoordinateFields>;

// Range ends are inclusive, so 29 finds the coordinate row and 30 finds none. Keep ranges apart,
// since the first matching row wins.
constexpr CommandRow kControlRows[] = {
    Same(1, CodecOf<ControlRequestMessage, kControlRequestFields>),
    Same(2, kHeaderOnly),
    Same(3, CodecOf<KeyBoardTextMessage, kKeyBoardTextFields>),
    Same(4, kHeaderOnly),
    {21, 29, kCoordinate, kCoordinate},
    Same(31, CodecOf<TouchMessage, kTouchFields>),
    Same(61, CodecOf<CursorMoveMessage, kCursorMoveFields>),
    Same(62, CodecOf<VolumeControlMessage, kVolumeControlFields>),
    Same(63, CodecOf<FunctionKeyMessage, kFunctionKeyFields>),
    Same(81, kHeaderOnly),
    Same(101, CodecOf<SocketPortMessage, kSocketPortFields>),
    Same(102, kCloseResponse),
};

}  // namespace

extern const CommandFamily kControlFamily = MakeFamily(kControlRows);

}  // namespace yfprotocol
