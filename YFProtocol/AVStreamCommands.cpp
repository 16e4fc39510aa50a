/*
 * Builds kAVStreamFamily, which gives the AVStream command numbers their codecs. Each field table
 * lists the names and members of one message type, CodecOf joins the two into a codec, and the
 * rows place the codecs. Most rows use one codec for both ways, but command 101 is sent and
 * received in different forms. MakeFamily then turns the rows into the one object visible outside.
 */
#include "YFProtocol/FamilyTables.h"
#include "YFProtocol/GenericCodecs.h"
#include "shared/messages/AVStreamMessages.h"

namespace yfprotocol {
namespace {

using namespace SDK_AVStream;

constexpr FieldSpec<DisplayDirectionMessage> kDisplayDirectionFields[] = {
    {"orientation", &DisplayDirectionMessage::orientation},
    {"screenWidth", &DisplayDirectionMessage::screenWidth},
    {"screenHeight", &DisplayDirectionMessage::screenHeight},
};
// toggle here and fill below state their field kind; the other entries rely on the default of
// FieldSpec, so keep the kind when editing these two.
constexpr FieldSpec<TouchRequestMessage> kTouchRequestFields[] = {
    {"toggle", &TouchRequestMessage::toggle, FieldKind::BoolAsInteger},
};
constexpr FieldSpec<RatioRequestMessage> kRatioRequestFields[] = {
    {"fill", &RatioRequestMessage::fill, FieldKind::BoolAsInteger},
};
constexpr FieldSpec<PptStatusMessage> kPptStatusFields[] = {
    {"pptMode", &PptStatusMessage::pptMode},
};
constexpr FieldSpec<PreviewDisplayModeMessage> kPreviewDisplayModeFields[] = {
    {"videoPort", &PreviewDisplayModeMessage::videoPort},
    {"previewWidth", &PreviewDisplayModeMessage::previewWidth},
    {"previewHeight", &PreviewDisplayModeMessage::previewHeight},
    {"rotation", &PreviewDisplayModeMessage::rotation},
    {"bitrate", &PreviewDisplayModeMessage::bitrate},
};
// Used only for receiving command 101; sending it writes none of these fields.
constexpr FieldSpec<ViewClientMessage> kViewClientFields[] = {
    {"bitrate", &ViewClientMessage::bitrate},
};
constexpr FieldSpec<MediaPortMessage> kMediaPortFields[] = {
    {"resultType", &MediaPortMessage::resultType},
    {"failReason", &MediaPortMessage::failReason},
    {"videoPort", &MediaPortMessage::videoPort},
    {"audioPort", &MediaPortMessage::audioPort},
    {"bitrate", &MediaPortMessage::bitrate},
};
constexpr FieldSpec<TouchbackPortMessage> kTouchbackPortFields[] = {
    {"resultType", &TouchbackPortMessage::resultType},
    {"failReason", &TouchbackPortMessage::failReason},
    {"udpServerPort", &TouchbackPortMessage::udpServerPort},
};
constexpr FieldSpec<PptOperateMessage> kPptOperateFields[] = {
    {"operate", &PptOperateMessage::operate},
};

// Commands 11 and 111 share this codec, so a change to its field table alters both.
constexpr const ClassCodec* kPreviewDisplayMode =
    CodecOf<PreviewDisplayModeMessage, kPreviewDisplayModeFields>;

// Commands 2 and 105 take their fields from templates filled in with the message type, not from a
// table above; a name changed in such a template reaches every message type that uses it.
constexpr CommandRow kAVStreamRows[] = {
    Same(1, kHeaderOnly),
    Same(2, CodecOf<DisplayModeMessage, kDisplayModeFields<DisplayModeMessage>>),
    Same(3, kHeaderOnly),
    Same(4, CodecOf<DisplayDirectionMessage, kDisplayDirectionFields>),
    Same(6, CodecOf<TouchRequestMessage, kTouchRequestFields>),
    Same(7, CodecOf<RatioRequestMessage, kRatioRequestFields>),
    Same(9, CodecOf<PptStatusMessage, kPptStatusFields>),
    Same(10, kHeaderOnly),
    Same(11, kPreviewDisplayMode),
    // Sent as a bare header, received as the viewer's bit rate.
    {101, 101, kHeaderOnly, CodecOf<ViewClientMessage, kViewClientFields>},
    Same(102, CodecOf<MediaPortMessage, kMediaPortFields>),
    Same(103, kCloseResponse),
    Same(105, CodecOf<DisplaySizeMessage, kScreenSizeFields<DisplaySizeMessage>>),
    Same(106, CodecOf<TouchbackPortMessage, kTouchbackPortFields>),
    Same(108, kHeaderOnly),
    Same(110, CodecOf<PptOperateMessage, kPptOperateFields>),
    Same(111, kPreviewDisplayMode),
    Same(112, kHeaderOnly),
    Same(113, kHeaderOnly),
};

}  // namespace

// Without extern, a const object here would by default stay private to this file.
extern const CommandFamily kAVStreamFamily = MakeFamily(kAVStreamRows);

}  // namespace yfprotocol
