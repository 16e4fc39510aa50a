/*
 * Describes the multi-picture commands as constant tables: field tables pair a JSON member name
 * with the struct member it belongs to, CodecOf joins a message class to its table, and the rows
 * tie command numbers to codecs. MakeFamily wraps the rows into the one object this file gives to
 * the rest of the program.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/MultiPictureMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_MultiPicture;

// Describes one element of the "pictures" list, so it has to be declared before the upload request
// table that names it as a template argument.
constexpr FieldSpec<MultiPicture> kMultiPictureFields[] = {
    {"port", &MultiPicture::port},
    {"uri", &MultiPicture::uri},
    {"maxZoomIn", &MultiPicture::maxZoomIn},
    {"md5", &MultiPicture::md5},
};
constexpr FieldSpec<FailedMultiPicture> kFailedMultiPictureFields[] = {
    {"uri", &FailedMultiPicture::uri},
    {"failReason", &FailedMultiPicture::failReason},
};

constexpr FieldSpec<CountResponseMessage> kCountResponseFields[] = {
    {"supportCount", &CountResponseMessage::supportCount},
};
constexpr FieldSpec<UploadRequestMessage> kUploadRequestFields[] = {
    {"pictureCount", &UploadRequestMessage::pictureCount},
    {"pictures", FieldKind::RecordList,
     RecordListOf<&UploadRequestMessage::pictures, kMultiPictureFields>::ops},
};
constexpr FieldSpec<UploadResponseMessage> kUploadResponseFields[] = {
    {"resultType", &UploadResponseMessage::resultType},
    {"failReason", &UploadResponseMessage::failReason},
    {"supportCount", &UploadResponseMessage::supportCount},
};
constexpr FieldSpec<DownloadResponseMessage> kDownloadResponseFields[] = {
    {"resultType", &DownloadResponseMessage::resultType},
    {"failReason", &DownloadResponseMessage::failReason},
    {"failPictures", FieldKind::RecordList,
     RecordListOf<&DownloadResponseMessage::failPictures, kFailedMultiPictureFields>::ops},
};

// Numbers without a row here, such as 3 and 104, have no codec of their own in this table.
// Commands given kHeaderOnly need no field table.
constexpr CommandRow kMultiPictureRows[] = {
    Same(1, kHeaderOnly),
    Same(2, CodecOf<UploadRequestMessage, kUploadRequestFields>),
    Same(4, kHeaderOnly),
    Same(5, kHeaderOnly),
    Same(101, CodecOf<CountResponseMessage, kCountResponseFields>),
    Same(102, CodecOf<UploadResponseMessage, kUploadResponseFields>),
    Same(103, CodecOf<DownloadResponseMessage, kDownloadResponseFields>),
    Same(105, kLcxServerResponse),
};

}  // namespace

extern const CommandFamily kMultiPictureFamily = MakeFamily(kMultiPictureRows, true);

}  // namespace yfprotocol
