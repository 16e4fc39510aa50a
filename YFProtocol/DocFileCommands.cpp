/*
 * Holds the command table of type 11: two message classes get their field lists here, while the
 * plain replies and the header-only commands reuse shared codecs.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/DocFileMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_DocFile;

constexpr FieldSpec<DLRequestMessage> kDLRequestFields[] = {
    {"port", &DLRequestMessage::port},
    {"open", &DLRequestMessage::open, FieldKind::BoolAsInteger},
    {"uri", &DLRequestMessage::uri},
    {"name", &DLRequestMessage::name},
    {"md5", &DLRequestMessage::md5},
};
// Reordering these lines leaves the payload as it is, because a jsoncpp object keeps its members
// sorted by key; renaming a key breaks peers that use the old one.
constexpr FieldSpec<DLFileTransferMessage> kDLFileTransferFields[] = {
    {"serverPort", &DLFileTransferMessage::serverPort},
    {"fileSize", &DLFileTransferMessage::fileSize},
    {"mimeType", &DLFileTransferMessage::mimeType},
    {"fileName", &DLFileTransferMessage::fileName},
    {"fileMd5", &DLFileTransferMessage::fileMd5},
    {"modelName", &DLFileTransferMessage::modelName},
    {"source", &DLFileTransferMessage::source},
    {"state", &DLFileTransferMessage::state},
    {"clientIp", &DLFileTransferMessage::clientIp},
    {"clientPort", &DLFileTransferMessage::clientPort},
};

constexpr const ClassCodec* kDLFileTransfer = CodecOf<DLFileTransferMessage, kDLFileTransferFields>;

// Numbers 5 and 105 share one codec, so their payloads have the same shape and the command number
// tells them apart.
constexpr CommandRow kDocFileRows[] = {
    Same(1, CodecOf<DLRequestMessage, kDLRequestFields>),
    Same(2, kHeaderOnly),
    Same(4, kHeaderOnly),
    Same(5, kDLFileTransfer),
    Same(101, kResponse),
    Same(103, kResponse),
    Same(104, kLcxServerResponse),
    Same(105, kDLFileTransfer),
};

}  // namespace

extern const CommandFamily kDocFileFamily = MakeFamily(kDocFileRows);

}  // namespace yfprotocol
