/*
 * Holds the field tables and command rows for showing a single picture and for zooming and
 * rotating it. The rows refer to codecs built here and to shared ones such as kResponse, and
 * MakeFamily turns them into the exported family.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/PictureMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_Picture;

constexpr FieldSpec<PictrueUrlMessage> kPictrueUrlFields[] = {
    {"port", &PictrueUrlMessage::port},
    {"animation", &PictrueUrlMessage::animation},
    {"maxZoomIn", &PictrueUrlMessage::maxZoomIn},
    {"md5", &PictrueUrlMessage::md5},
    {"uri", &PictrueUrlMessage::uri},
};
constexpr FieldSpec<DLResultMessage> kDLResultFields[] = {
    {"resultType", &DLResultMessage::resultType},
    {"failReason", &DLResultMessage::failReason},
    {"imageId", &DLResultMessage::imageId},
};
// Zoom and rotation share one encoder: "scale" carries the rotation too.
template <class Message>
constexpr FieldSpec<Message> kZoomFields[] = {
    {"scale", &Message::scale},
    {"centerX", &Message::centerX},
    {"centerY", &Message::centerY},
    {"imageId", &Message::imageId},
};

// The template gives each message class its own table, because a pointer to member belongs to one
// class. Scale and rotate therefore send the same four keys through two separate codecs.
constexpr const ClassCodec* kScale = CodecOf<PictrueScaleMessage, kZoomFields<PictrueScaleMessage>>;
constexpr const ClassCodec* kRotate = CodecOf<PictrueRotateMessage, kZoomFields<PictrueRotateMessage>>;

// Numbers 4 and 104 share kScale, as 5 and 105 share kRotate, so a change to the zoom fields
// alters all four commands.
constexpr CommandRow kPictureRows[] = {
    Same(1, CodecOf<PictrueUrlMessage, kPictrueUrlFields>),
    Same(2, kHeaderOnly),
    Same(4, kScale),
    Same(5, kRotate),
    Same(6, kHeaderOnly),
    Same(101, kResponse),
    Same(102, kCloseResponse),
    Same(103, CodecOf<DLResultMessage, kDLResultFields>),
    Same(104, kScale),
    Same(105, kRotate),
    Same(106, kLcxServerResponse),
};

}  // namespace

extern const CommandFamily kPictureFamily = MakeFamily(kPictureRows, true);

}  // namespace yfprotocol
