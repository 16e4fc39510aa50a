// Exact payloads for the points where a family's JSON differs from its
// members' types, and what receivers' odd payloads read as.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "YFProtocol/YFProtocol.h"
#include "YFProtocol/quorvel_channel.pb.h"
#include "YFProtocol/tests/CommandData.h"
#include "YFProtocol/tests/MessageClasses.h"
#include "tests/support/MakeMessage.h"

using namespace yfprotocol_test;

namespace {

// The payload text a message is sent with, or "<refused>".
std::string PayloadOf(const std::shared_ptr<SDK_Message::MessageHeader>& message)
{
    // Passing false leaves out the delimiting that lets several envelopes share a stream, so the
    // bytes parse directly as one envelope. A null buffer means Serialize refused the message.
    auto buffer = YFProtocol::Serialize(message, false);
    if (!buffer)
        return "<refused>";
    libshareprotocol::proto::QuorvelMessage envelope;
    // A separate text for unparsable bytes keeps a broken envelope from passing in the cases that
    // expect "<refused>".
    if (!envelope.ParseFromString(BytesOf(buffer)))
        return "<not an envelope>";
    return envelope.payload();
}

// Wraps hand-written JSON in an envelope for the given command pair and decodes it, so a test can
// feed in payloads that Serialize would not write itself. The result is null on any failure, so
// callers check it with ASSERT_NE before reading a field.
template <class Message>
std::shared_ptr<Message> Receive(int32_t type, int32_t num, const std::string& payload)
{
    auto decoded = YFProtocol::Deserialize(BufferOf(EnvelopeBytes(type, num, 0, 0, payload)), false);
    if (decoded.size() != 1)
        return nullptr;
    // The cast gives null when the decoder picked an unrelated class for this pair, so the
    // callers' null checks also test the choice of class. An object derived from Message would
    // still pass.
    return std::dynamic_pointer_cast<Message>(decoded.front());
}

// One row of the table: a message to build and the exact text expected for it. The message comes
// from a function, so it is built when its test runs and not while the tests are being registered.
struct EncodeCase {
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<std::shared_ptr<SDK_Message::MessageHeader>()> make;
    std::string payload;  // "<refused>" when the command calls for another class
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as EncodeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EncodeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The expected texts are compared byte for byte: keys in sorted order, three spaces per level and
// a final newline. Fields that a case leaves alone appear with their defaults, so adding a key to
// an encoder changes each row that uses it.
std::vector<EncodeCase> EncodeCases()
{
    using namespace SDK_Session;
    return {
        {"CoordinateFlagIsAnIntegerAndNumbersKeepAFraction",
         [] {
             // The flag turns into the integer 1, while y, assigned the whole number 2, is still
             // written as 2.0 because it is a floating-point field.
             auto m = MakeMessage<SDK_Control::CoordinateMessage>(3, 25);
             m->enable = true;
             m->x = 0.5;
             m->y = 2;
             m->timestamp = 17;
             return m;
         },
         "{\n   \"enable\" : 1,\n   \"timestamp\" : 17,\n   \"x\" : 0.5,\n   \"y\" : 2.0\n}\n"},
        {"CoordinateOutsideItsNumbersIsRefused",
         [] { return MakeMessage<SDK_Control::CoordinateMessage>(3, 30); }, "<refused>"},
        {"ScreenLockIsWrittenAsOne",
         [] {
             auto m = MakeMessage<ScreenLockMessage>(1, 110);
             m->windowsLocked = true;
             return m;
         },
         "{\n   \"windowsLocked\" : 1\n}\n"},
        {"ConnectRequestWithoutFunctionsHasNoFunctionsKey",
         [] {
             auto m = MakeMessage<ConnectRequestMessage>(1, 1);
             m->deviceName = "PC";
             // An empty list drops its key entirely, whereas empty strings such as pinCode are
             // still written as "".
             m->functions = {};
             return m;
         },
         "{\n   \"clientVersion\" : \"\",\n   \"connectType\" : 0,\n   \"deviceName\" : \"PC\",\n"
         "   \"deviceType\" : 0,\n   \"deviceUuid\" : \"\",\n   \"pinCode\" : \"\"\n}\n"},
        {"ConnectRequestFunctionsStayOnOneLine",
         [] {
             auto m = MakeMessage<ConnectRequestMessage>(1, 1);
             // A short array of plain numbers stays on one line; an array of objects, as in the
             // device report, puts each element on its own lines.
             m->functions = {3, -1, 7};
             return m;
         },
         "{\n   \"clientVersion\" : \"\",\n   \"connectType\" : 0,\n   \"deviceName\" : \"\",\n"
         "   \"deviceType\" : 0,\n   \"deviceUuid\" : \"\",\n   \"functions\" : [ 3, -1, 7 ],\n"
         "   \"pinCode\" : \"\"\n}\n"},
        {"DeviceReportKeysStandAtTheTopLevel",
         [] {
             auto m = MakeMessage<DeviceReportMessage>(1, 114);
             m->connected = true;
             // The device is a nested struct in the class, but its keys are merged with
             // "connected" into one flat object and sorted together, so "connected" comes first
             // and "type" last.
             m->device.identity = "id-1";
             m->device.name = "Tablet";
             m->device.type = 2;
             m->device.protoVersion = 60;
             m->device.deviceVersion = "3.3.0";
             // The inner braces fill type with 1 and state with 2; the output shows state first
             // because keys are sorted, not written in member order.
             m->device.functions = {{1, 2}};
             return m;
         },
         "{\n   \"connected\" : true,\n   \"deviceVersion\" : \"3.3.0\",\n   \"functions\" : [\n"
         "      {\n         \"state\" : 2,\n         \"type\" : 1\n      }\n   ],\n"
         "   \"identity\" : \"id-1\",\n   \"name\" : \"Tablet\",\n   \"protoVersion\" : 60,\n"
         "   \"type\" : 2\n}\n"},
        {"DisplayCountUnderFullScreenIsRefused",
         [] { return MakeMessage<DisplayCountMessage>(1, 105); }, "<refused>"},
        {"ResponseWritesAnEmptyReason",
         [] { return MakeMessage<SDK_Message::ResponseMessage>(8, 101); },
         "{\n   \"failReason\" : \"\",\n   \"resultType\" : 0\n}\n"},
        {"BonjourResponseSpellsFailReasonWithACapital",
         [] {
             auto m = MakeMessage<SDK_AirPlay::BonjourResponseMessage>(5, 101);
             // The key sorts before "airplayName" because capital letters precede small ones in
             // byte order.
             m->failReason = "busy";
             m->port = 7000;
             return m;
         },
         "{\n   \"FailReason\" : \"busy\",\n   \"airplayName\" : \"\",\n   \"airplayTxt\" : \"\",\n"
         "   \"airtunesName\" : \"\",\n   \"airtunesTxt\" : \"\",\n   \"port\" : 7000,\n"
         "   \"resultType\" : 0\n}\n"},
        {"MarkModeKeepsItsSign",
         [] {
             auto m = MakeMessage<SDK_Desktop::MarkModeMessage>(4, 6);
             m->mode = -1;
             m->penColor = 255;
             return m;
         },
         "{\n   \"mode\" : -1,\n   \"penColor\" : 255\n}\n"},
        {"DesktopRequestIsWrittenLikeTheDisplaySize",
         [] {
             auto m = MakeMessage<SDK_Desktop::RDRequestMessage>(4, 1);
             m->screenWidth = 1920;
             m->screenHeight = 1080;
             return m;
         },
         "{\n   \"screenHeight\" : 1080,\n   \"screenWidth\" : 1920\n}\n"},
        {"DisplaySizeUnderTheDesktopRequestIsRefused",
         [] { return MakeMessage<SDK_AVStream::DisplaySizeMessage>(4, 1); }, "<refused>"},
        {"ViewClientIsSentAsABareHeader",
         [] {
             auto m = MakeMessage<SDK_AVStream::ViewClientMessage>(6, 101);
             // Set to a nonzero value to show that it is dropped: the expected payload carries the
             // timestamp alone.
             m->bitrate = 2000;
             m->timestamp = 12;
             return m;
         },
         "{\n   \"timestamp\" : 12\n}\n"},
        {"MediaPortUnderDisplaySizeIsRefused",
         [] { return MakeMessage<SDK_AVStream::MediaPortMessage>(6, 105); }, "<refused>"},
        {"ToggleIsWrittenAsOne",
         [] {
             auto m = MakeMessage<SDK_AVStream::TouchRequestMessage>(7, 6);
             m->toggle = true;
             return m;
         },
         "{\n   \"toggle\" : 1\n}\n"},
        {"PptStatusIsABoolean",
         [] {
             auto m = MakeMessage<SDK_AVStream::PptStatusMessage>(6, 9);
             // Unlike the toggle in the case above, this flag is written as a JSON boolean, so the
             // two encoders cannot be swapped.
             m->pptMode = true;
             return m;
         },
         "{\n   \"pptMode\" : true\n}\n"},
        {"WholeProgressKeepsAFraction",
         [] {
             auto m = MakeMessage<SDK_AVFile::PlayProgressMessage>(8, 3);
             m->progress = 3;
             return m;
         },
         "{\n   \"progress\" : 3.0\n}\n"},
        {"PlayTimeUnderAResponseIsRefused",
         [] { return MakeMessage<SDK_AVFile::PlayTimeMessage>(8, 101); }, "<refused>"},
        {"RotationIsWrittenByTheZoomEncoder",
         [] {
             auto m = MakeMessage<SDK_Picture::PictrueRotateMessage>(9, 5);
             // The rotation of 90.0 travels under the key "scale", and the two centre keys are
             // written as 0.0 although this case never sets them.
             m->scale = 90.0;
             m->imageId = "img";
             return m;
         },
         "{\n   \"centerX\" : 0.0,\n   \"centerY\" : 0.0,\n   \"imageId\" : \"img\",\n   \"scale\" : 90.0\n}\n"},
        {"ZoomUnderRotationIsRefused",
         [] { return MakeMessage<SDK_Picture::PictrueScaleMessage>(9, 5); }, "<refused>"},
        {"UploadOfferCountIsNotDerivedFromTheList",
         [] {
             auto m = MakeMessage<SDK_MultiPicture::UploadRequestMessage>(14, 2);
             // The count deliberately disagrees with the two entries below. The payload must say
             // 3, which shows that the encoder copies the field and does not count the list.
             m->pictureCount = 3;
             // Each entry is filled in the order port, uri, maxZoomIn, md5, so the first one reads
             // back as port 1, uri "a", zoom 1.5 and md5 "m1".
             m->pictures = {{1, "a", 1.5, "m1"}, {2, "b", 2.0, "m2"}};
             return m;
         },
         "{\n   \"pictureCount\" : 3,\n   \"pictures\" : [\n"
         "      {\n         \"maxZoomIn\" : 1.5,\n         \"md5\" : \"m1\",\n         \"port\" : 1,\n"
         "         \"uri\" : \"a\"\n      },\n"
         "      {\n         \"maxZoomIn\" : 2.0,\n         \"md5\" : \"m2\",\n         \"port\" : 2,\n"
         "         \"uri\" : \"b\"\n      }\n   ]\n}\n"},
        {"UploadOfferWithoutPicturesHasNoPicturesKey",
         [] { return MakeMessage<SDK_MultiPicture::UploadRequestMessage>(14, 2); },
         "{\n   \"pictureCount\" : 0\n}\n"},
        {"WebRTCStartIsWrittenLikeTheDisplayMode",
         [] {
             auto m = MakeMessage<SDK_WebRTC::WebRTCStartMessage>(10, 1);
             m->displayMode = 2;
             m->authorizeMode = 1;
             return m;
         },
         "{\n   \"authorizeMode\" : 1,\n   \"displayMode\" : 2\n}\n"},
        {"DisplayModeUnderWebRTCStartIsRefused",
         [] { return MakeMessage<SDK_AVStream::DisplayModeMessage>(10, 1); }, "<refused>"},
        {"CandidateWithEmptyMidWritesTheEmptyText",
         [] {
             auto m = MakeMessage<SDK_WebRTC::SdpCandidateMessage>(10, 104);
             // sdpMid is left untouched, and its key must still appear with an empty text, unlike
             // an empty list, whose key is left out.
             m->candidate = "candidate:1 1 udp";
             return m;
         },
         "{\n   \"candidate\" : \"candidate:1 1 udp\",\n   \"sdpMLineIndex\" : 0,\n   \"sdpMid\" : \"\"\n}\n"},
        {"DocumentOfferOpenIsWrittenAsOne",
         [] {
             auto m = MakeMessage<SDK_DocFile::DLRequestMessage>(11, 1);
             m->open = true;
             return m;
         },
         "{\n   \"md5\" : \"\",\n   \"name\" : \"\",\n   \"open\" : 1,\n   \"port\" : 0,\n   \"uri\" : \"\"\n}\n"},
        {"StudentsWithoutEntriesHaveNoKey",
         [] { return MakeMessage<SDK_Quiz::StuSelectResultMessage>(13, 107); }, "{\n   \"mode\" : 0\n}\n"},
        {"DesktopCastIsABoolean",
         [] {
             auto m = MakeMessage<SDK_DesktopCast::DesktopCastMessage>(12, 101);
             // This flag stays a JSON boolean, while the document offer's open flag just above
             // becomes 1; the form depends on the message, not on the C++ type.
             m->isCasting = true;
             m->count = 2;
             return m;
         },
         "{\n   \"count\" : 2,\n   \"ip\" : \"\",\n   \"isCasting\" : true,\n   \"port\" : 0,\n   \"roomId\" : \"\"\n}\n"},
    };
}

// Holds no state of its own, since each case builds a fresh message and the tests can run in any
// order.
class FamilyEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(FamilyEncodeTest, WritesTheKnownPayload)
{
    EXPECT_EQ(PayloadOf(GetParam().make()), GetParam().payload);
}

// The last argument names each test after its row; without it GoogleTest would number them, and
// inserting a row would shift the names of those after it.
INSTANTIATE_TEST_SUITE_P(Families, FamilyEncodeTest, testing::ValuesIn(EncodeCases()),
                         [](const testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

TEST(FamilyDecode, IntegersAndFlagsConvertAsReceiversSendThem)
{
    auto touch = Receive<SDK_Control::TouchMessage>(3, 31, "{\"Action\" : 300, \"TouchX\" : -4}");
    ASSERT_NE(touch, nullptr);
    // 300 does not fit in eight bits, so only the low byte is kept: 300 - 256 = 44. The payload is
    // accepted rather than refused, and the negative TouchX comes through unchanged.
    EXPECT_EQ(touch->Action, 44);
    EXPECT_EQ(touch->TouchX, -4);

    auto coordinate = Receive<SDK_Control::CoordinateMessage>(3, 22, "{\"x\" : 3, \"enable\" : 9}");
    ASSERT_NE(coordinate, nullptr);
    // A JSON integer is accepted for a floating-point field, and any nonzero number, here 9, sets
    // a flag.
    EXPECT_EQ(coordinate->x, 3.0);
    EXPECT_TRUE(coordinate->enable);
    // The same class was built for (3, 25) in the encode table, so the object has to keep the
    // number it arrived under.
    EXPECT_EQ(coordinate->cmdNum, 22);

    auto lock = Receive<SDK_Session::ScreenLockMessage>(1, 110, "{\"windowsLocked\" : 5}");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->windowsLocked);

    auto toggle = Receive<SDK_AVStream::TouchRequestMessage>(6, 6, "{\"toggle\" : 2}");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->toggle);
    // The received 2 was reduced to a bool, so sending the object again writes 1 and not the
    // original number.
    EXPECT_EQ(PayloadOf(toggle), "{\n   \"toggle\" : 1\n}\n");

    auto open = Receive<SDK_DocFile::DLRequestMessage>(11, 1, "{\"open\" : 7}");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->open);

    auto progress = Receive<SDK_AVFile::PlayProgressMessage>(8, 3, "{\"progress\" : 3}");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->progress, 3.0);

    auto mark = Receive<SDK_Desktop::MarkStateMessage>(4, 5, "{\"state\" : -1}");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->state, -1);
}

TEST(FamilyDecode, ViewClientReadsItsBitrateWhenReceived)
{
    // Under this pair the bit rate is read from the payload, although the encode table shows that
    // (6, 101) does not write it.
    auto view = Receive<SDK_AVStream::ViewClientMessage>(7, 101, "{\"bitrate\" : 2000}");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bitrate, 2000);
    EXPECT_EQ(view->cmdType, 7);

    // What this codec sends under (6, 101) reads back without a bit rate.
    auto sent = MakeMessage<SDK_AVStream::ViewClientMessage>(6, 101);
    sent->bitrate = 2000;
    // Both calls must agree on the framing flag, since the reader has to expect the delimiting
    // that the writer added.
    auto back = YFProtocol::Deserialize(YFProtocol::Serialize(sent, true), true);
    ASSERT_EQ(back.size(), 1u);
    // A plain pointer into an object owned by back, usable only while back is alive.
    auto* received = dynamic_cast<SDK_AVStream::ViewClientMessage*>(back.front().get());
    ASSERT_NE(received, nullptr);
    // The key was never written, so the field keeps its default of 0 instead of the 2000 set on
    // the sender.
    EXPECT_EQ(received->bitrate, 0);
}

TEST(FamilyDecode, BonjourResponseReadsOnlyTheCapitalisedReason)
{
    auto lower = Receive<SDK_AirPlay::BonjourResponseMessage>(5, 101, "{\"failReason\" : \"x\"}");
    ASSERT_NE(lower, nullptr);
    // Key lookup is case-sensitive, and a missing key leaves the text empty instead of making the
    // decode fail.
    EXPECT_EQ(lower->failReason, "");
    auto upper = Receive<SDK_AirPlay::BonjourResponseMessage>(5, 101, "{\"FailReason\" : \"x\"}");
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->failReason, "x");
    // The plain response uses the small-letter key, so one shared reader for both classes would
    // break one of them.
    auto plain = Receive<SDK_Message::ResponseMessage>(5, 5, "{\"failReason\" : \"y\"}");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->failReason, "y");
}

TEST(FamilyDecode, RecordListsKeepTheirOrder)
{
    auto grant = MakeMessage<SDK_Session::ControlGrantMessage>(1, 112);
    grant->granted = true;
    grant->devices.resize(2);
    grant->devices.front().name = "first";
    // Two devices with two functions each, all with different numbers, so a swap at either level
    // of nesting would show up in the checks below.
    grant->devices.front().functions = {{1, 10}, {2, 20}};
    grant->devices.back().name = "second";
    grant->devices.back().functions = {{3, 30}, {4, 40}};
    auto back = YFProtocol::Deserialize(YFProtocol::Serialize(grant, true), true);
    ASSERT_EQ(back.size(), 1u);
    auto* received = dynamic_cast<SDK_Session::ControlGrantMessage*>(back.front().get());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(received->granted);
    // The sizes are asserted before front() and back() are used, because both are undefined on an
    // empty list.
    ASSERT_EQ(received->devices.size(), 2u);
    EXPECT_EQ(received->devices.front().name, "first");
    EXPECT_EQ(received->devices.back().name, "second");
    ASSERT_EQ(received->devices.back().functions.size(), 2u);
    EXPECT_EQ(received->devices.back().functions.front().type, 3);
    EXPECT_EQ(received->devices.back().functions.back().state, 40);

    // An object in place of the array is walked in key order.
    auto students = Receive<SDK_Quiz::StuSelectResultMessage>(
        13, 107, "{\"students\" : {\"b\" : {\"id\" : \"2\"}, \"a\" : {\"id\" : \"1\", \"name\" : \"Ann\"}}}");
    ASSERT_NE(students, nullptr);
    ASSERT_EQ(students->students.size(), 2u);
    // "b" stands first in the text, but the walk visits "a" first, so the student with id 1 leads.
    // The entry under "b" has no name and reads as an empty text.
    EXPECT_EQ(students->students.front().id, "1");
    EXPECT_EQ(students->students.front().name, "Ann");
    EXPECT_EQ(students->students.back().name, "");

    auto failed = Receive<SDK_MultiPicture::DownloadResponseMessage>(
        14, 103, "{\"failPictures\" : [{\"uri\" : \"u\"}], \"resultType\" : 1}");
    ASSERT_NE(failed, nullptr);
    ASSERT_EQ(failed->failPictures.size(), 1u);
    EXPECT_EQ(failed->failPictures.front().uri, "u");
    // A key missing inside a list entry leaves that field empty; the entry itself is kept.
    EXPECT_EQ(failed->failPictures.front().failReason, "");

    // Any other value holds no element.
    auto request = Receive<SDK_Session::ConnectRequestMessage>(1, 1, "{\"functions\" : 5}");
    ASSERT_NE(request, nullptr);
    // The number is neither taken as a one-element list nor treated as an error: the message
    // decodes and its list is empty.
    EXPECT_TRUE(request->functions.empty());
}

TEST(FamilyDecode, LargeFileSizesAndMultiLineTextSurvive)
{
    auto transfer = MakeMessage<SDK_DocFile::DLFileTransferMessage>(11, 105);
    // This is 4886718345, beyond 32 bits; a field or conversion cut to 32 bits would give
    // 591751049 instead.
    transfer->fileSize = 0x123456789LL;
    auto description = MakeMessage<SDK_WebRTC::SdpDescriptionMessage>(10, 3);
    // The carriage returns and line feeds have to be escaped inside the JSON text and come back
    // unchanged.
    description->sdp = "v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\n";
    auto buffer = YFProtocol::Serialize(transfer, true);
    auto second = YFProtocol::Serialize(description, true);
    // Two delimited envelopes joined end to end form a valid stream, and the decoder returns their
    // messages in the same order.
    const std::string both = BytesOf(buffer) + BytesOf(second);
    auto back = YFProtocol::Deserialize(BufferOf(both), true);
    ASSERT_EQ(back.size(), 2u);
    // Casting to a reference throws std::bad_cast on a wrong class, so no null check is needed
    // here.
    EXPECT_EQ(dynamic_cast<SDK_DocFile::DLFileTransferMessage&>(*back.front()).fileSize, 0x123456789LL);
    EXPECT_EQ(dynamic_cast<SDK_WebRTC::SdpDescriptionMessage&>(*back.back()).sdp, description->sdp);
}

TEST(FamilyDecode, SharedEncodersGiveTheSamePayloads)
{
    auto cast = MakeMessage<SDK_DesktopCast::DesktopCastMessage>(12, 1);
    cast->roomId = "r";
    // Copying the message and changing only its number means any difference in payload could come
    // only from the command.
    auto castReply = std::make_shared<SDK_DesktopCast::DesktopCastMessage>(*cast);
    castReply->cmdNum = 101;
    EXPECT_EQ(PayloadOf(cast), PayloadOf(castReply));

    auto start = MakeMessage<SDK_WebRTC::WebRTCStartMessage>(10, 1);
    start->displayMode = 4;
    // Two unrelated classes with the same display mode must give identical text, including the
    // default of the other key.
    auto mode = MakeMessage<SDK_AVStream::DisplayModeMessage>(6, 2);
    mode->displayMode = 4;
    EXPECT_EQ(PayloadOf(start), PayloadOf(mode));

    auto first = MakeMessage<SDK_AVFile::PlayStateMessage>(8, 109);
    first->videoId = "v";
    auto last = std::make_shared<SDK_AVFile::PlayStateMessage>(*first);
    // Checks two numbers of the play state command, 109 and 112, with the same field values.
    last->cmdNum = 112;
    EXPECT_EQ(PayloadOf(first), PayloadOf(last));
}

}  // namespace
