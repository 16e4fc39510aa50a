/*
 * Builds kAVFileFamily, the table that ties AVFile command numbers to the codecs of their
 * messages. Field tables pair a text name with a message member, and CodecOf makes a codec from a
 * message type and its table. The rows then assign these codecs, or ready-made ones such as
 * kHeaderOnly, to numbers, and MakeFamily wraps the rows for use outside.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/AVFileMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_AVFile;

constexpr FieldSpec<FileInfoMessage> kFileInfoFields[] = {
    {"port", &FileInfoMessage::port},
    {"type", &FileInfoMessage::type},
    {"name", &FileInfoMessage::name},
    {"uri", &FileInfoMessage::uri},
    {"width", &FileInfoMessage::width},
    {"height", &FileInfoMessage::height},
};
constexpr FieldSpec<PlayProgressMessage> kPlayProgressFields[] = {
    {"progress", &PlayProgressMessage::progress},
};
constexpr FieldSpec<VolumeSettingMessage> kVolumeSettingFields[] = {
    {"increment", &VolumeSettingMessage::increment},
};
constexpr FieldSpec<PlayTimeMessage> kPlayTimeFields[] = {
    {"playTime", &PlayTimeMessage::playTime},
    {"isInitiative", &PlayTimeMessage::isInitiative},
    {"videoId", &PlayTimeMessage::videoId},
};
constexpr FieldSpec<PlayStateMessage> kPlayStateFields[] = {
    {"videoId", &PlayStateMessage::videoId},
};

constexpr const ClassCodec* kPlayState = CodecOf<PlayStateMessage, kPlayStateFields>;

// Same takes one number and one codec for both ways. The rows in braces carry two numbers and name
// the codec for sending, then the one for receiving.
constexpr CommandRow kAVFileRows[] = {
    Same(1, CodecOf<FileInfoMessage, kFileInfoFields>),
    Same(3, CodecOf<PlayProgressMessage, kPlayProgressFields>),
    Same(4, CodecOf<VolumeSettingMessage, kVolumeSettingFields>),
    {6, 8, kHeaderOnly, kHeaderOnly},
    {14, 15, kHeaderOnly, kHeaderOnly},
    Same(101, kResponse),
    Same(102, CodecOf<PlayTimeMessage, kPlayTimeFields>),
    {103, 104, kResponse, kResponse},
    {106, 107, kResponse, kResponse},
    {109, 112, kPlayState, kPlayState},
    Same(113, kCloseResponse),
    Same(115, kLcxServerResponse),
};

}  // namespace

// A const at namespace scope is local to its file by default; extern makes it visible to others.
extern const CommandFamily kAVFileFamily = MakeFamily(kAVFileRows);

}  // namespace yfprotocol
