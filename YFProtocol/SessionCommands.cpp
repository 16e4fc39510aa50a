/*
 * Describes the session commands, from connecting and device reports to screen lock and control
 * grants, as constant tables. Records are built from the inside out: functions belong to a device,
 * and a device belongs to a report, a request or a list of granted devices. The rows pick a codec
 * by command number, and two families are exported: one with these rows, and one without rows that
 * rests on a single header-only entry.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/SessionMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_Session;

constexpr FieldSpec<DeviceInfo::Function> kFunctionFields[] = {
    {"type", &DeviceInfo::Function::type},
    {"state", &DeviceInfo::Function::state},
};

// Three messages use this table, so a key added here appears in device reports, device requests
// and each entry of a control grant. The order of entries does not show in the payload text, where
// keys are sorted.
constexpr FieldSpec<DeviceInfo> kDeviceInfoFields[] = {
    {"identity", &DeviceInfo::identity},
    {"name", &DeviceInfo::name},
    {"type", &DeviceInfo::type},
    {"protoVersion", &DeviceInfo::protoVersion},
    {"deviceVersion", &DeviceInfo::deviceVersion},
    {"functions", FieldKind::RecordList, RecordListOf<&DeviceInfo::functions, kFunctionFields>::ops},
};

// Here "functions" is an ordinary member whose kind follows from its type, unlike the record list
// of the same name in the device table.
constexpr FieldSpec<ConnectRequestMessage> kConnectRequestFields[] = {
    {"deviceName", &ConnectRequestMessage::deviceName},
    {"deviceType", &ConnectRequestMessage::deviceType},
    {"pinCode", &ConnectRequestMessage::pinCode},
    {"connectType", &ConnectRequestMessage::connectType},
    {"clientVersion", &ConnectRequestMessage::clientVersion},
    {"functions", &ConnectRequestMessage::functions},
    {"deviceUuid", &ConnectRequestMessage::deviceUuid},
};

constexpr FieldSpec<ConnectResponseMessage> kConnectResponseFields[] = {
    {"resultType", &ConnectResponseMessage::resultType},
    {"failReason", &ConnectResponseMessage::failReason},
    {"receiverType", &ConnectResponseMessage::receiverType},
    {"receiverName", &ConnectResponseMessage::receiverName},
    {"receiverVersion", &ConnectResponseMessage::receiverVersion},
    {"controlMode", &ConnectResponseMessage::controlMode},
    {"maxWindowCount", &ConnectResponseMessage::maxWindowCount},
    {"functions", &ConnectResponseMessage::functions},
    {"deviceUuid", &ConnectResponseMessage::deviceUuid},
    {"flavor", &ConnectResponseMessage::flavor},
};

constexpr FieldSpec<DisplayCountMessage> kDisplayCountFields[] = {
    {"numOfWindows", &DisplayCountMessage::numOfWindows},
};
// The kind is given explicitly, so the lock flag is carried as a JSON integer. Other flags, such
// as "connected", leave the kind to the member and are carried as true or false.
constexpr FieldSpec<ScreenLockMessage> kScreenLockFields[] = {
    {"windowsLocked", &ScreenLockMessage::windowsLocked, FieldKind::BoolAsInteger},
};
constexpr FieldSpec<UndefinedMessage> kUndefinedFields[] = {
    {"message", &UndefinedMessage::message},
};
constexpr FieldSpec<ControlGrantMessage> kControlGrantFields[] = {
    {"granted", &ControlGrantMessage::granted},
    {"devices", FieldKind::RecordList, RecordListOf<&ControlGrantMessage::devices, kDeviceInfoFields>::ops},
};
// The device's keys lie beside "connected" in the same JSON object, not under a member of their
// own: {"connected": true, "identity": ..., "functions": [...]}. A new key in the device table
// must therefore not clash with a key of this message.
constexpr FieldSpec<DeviceReportMessage> kDeviceReportFields[] = {
    {"", FieldKind::FlattenedRecord, FlattenedRecordOf<&DeviceReportMessage::device, kDeviceInfoFields>::ops},
    {"connected", &DeviceReportMessage::connected},
};
constexpr FieldSpec<DeviceRequestMessage> kDeviceRequestFields[] = {
    {"", FieldKind::FlattenedRecord, FlattenedRecordOf<&DeviceRequestMessage::device, kDeviceInfoFields>::ops},
};
constexpr FieldSpec<FullScreenMessage> kFullScreenFields[] = {
    {"fullScreen", &FullScreenMessage::fullScreen},
};
constexpr FieldSpec<MouseStateMessage> kMouseStateFields[] = {
    {"isInsert", &MouseStateMessage::isInsert},
};
constexpr FieldSpec<LockModeChangeMessage> kLockModeChangeFields[] = {
    {"lockMode", &LockModeChangeMessage::lockMode},
};
constexpr FieldSpec<FlexibleMessage> kFlexibleFields[] = {
    {"payload", &FlexibleMessage::payload},
};

constexpr const ClassCodec* kFullScreen = CodecOf<FullScreenMessage, kFullScreenFields>;
constexpr const ClassCodec* kLockModeChange = CodecOf<LockModeChangeMessage, kLockModeChangeFields>;
constexpr const ClassCodec* kFlexible = CodecOf<FlexibleMessage, kFlexibleFields>;

// Some codecs serve two numbers: kFullScreen for 5 and 105, kLockModeChange for 18 and 118,
// kFlexible for 66 and 67. Changing one of their field tables changes both commands.
constexpr CommandRow kSessionRows[] = {
    Same(1, CodecOf<ConnectRequestMessage, kConnectRequestFields>),
    Same(2, kHeaderOnly),
    Same(5, kFullScreen),
    Same(7, kHeaderOnly),
    Same(8, kHeaderOnly),
    Same(13, kHeaderOnly),
    Same(15, CodecOf<DeviceRequestMessage, kDeviceRequestFields>),
    Same(18, kLockModeChange),
    Same(66, kFlexible),
    Same(67, kFlexible),
    Same(101, CodecOf<ConnectResponseMessage, kConnectResponseFields>),
    Same(102, kHeaderOnly),
    Same(105, kFullScreen),
    Same(106, CodecOf<DisplayCountMessage, kDisplayCountFields>),
    Same(110, CodecOf<ScreenLockMessage, kScreenLockFields>),
    Same(111, CodecOf<UndefinedMessage, kUndefinedFields>),
    Same(112, CodecOf<ControlGrantMessage, kControlGrantFields>),
    Same(114, CodecOf<DeviceReportMessage, kDeviceReportFields>),
    Same(117, CodecOf<MouseStateMessage, kMouseStateFields>),
    Same(118, kLockModeChange),
};

// The family below stores the address of this row, so it has to live as long as the program, which
// a namespace-scope constant does.
constexpr CommandRow kEveryNumberHeaderOnly = Same(0, kHeaderOnly);

}  // namespace

// A const at namespace scope is local to its source file by default; extern makes these
// definitions visible to the others.
extern const CommandFamily kSessionFamily = MakeFamily(kSessionRows);
extern const CommandFamily kSessionHeaderOnlyFamily{nullptr, 0, &kEveryNumberHeaderOnly, false};

}  // namespace yfprotocol
