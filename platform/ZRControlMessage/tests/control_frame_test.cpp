/*
 * Checks the control channel's codec against fixed bytes, then with joined, split and damaged
 * input. FrameCases pairs records with the frames they must give; the other tests build their
 * streams from its entries through Bytes. Decoded records are compared by the text Describe makes
 * of them.
 */
#include "platform/ZRControlMessage/ControlFrameReader.h"
#include "platform/ZRControlMessage/ControlProtocolSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Control_Message;
using Record = std::shared_ptr<ControlMessageHeader>;

// Bytes as pairs of lower-case digits with single spaces between them, so that a mismatch can be
// read next to the expected frame.
std::string Hex(const char* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        // Unsigned, because a negative char would give a negative index into digits. The byte 5a
        // splits into 5 and 10, which print as "5a".
        const auto byte = static_cast<unsigned char>(data[i]);
        if (i)
            out += ' ';
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

// The frame as a string, which can be joined, cut and patched. A record that cannot be encoded
// gives an empty string.
std::string Bytes(const Record& record)
{
    auto buffer = ControlProtocolSdk::FrameToBuffer(record);
    return buffer ? std::string(buffer->data, buffer->size) : std::string();
}

// Every field of every record, as text, to compare decoded records.
std::string Describe(const Record& r)
{
    // The record classes derive from the header and not from one another, so at most one of the
    // casts below adds its part. The cursor step case reads "61||cursor|0|2".
    std::string d = std::to_string(r->type) + "|" + r->text;
    if (auto m = std::dynamic_pointer_cast<ControlResponseMessage>(r))
        d += "|resp|" + std::to_string(m->code) + "|" + m->message;
    if (auto m = std::dynamic_pointer_cast<ControlCoordinateMessage>(r))
        d += "|coord|" + std::to_string(m->absolute) + "|" + std::to_string(m->x) + "|" +
             std::to_string(m->y);
    if (auto m = std::dynamic_pointer_cast<ControlKeybdTextMessage>(r))
        d += "|text|" + m->keybdText;
    if (auto m = std::dynamic_pointer_cast<ControlCursorMoveMessage>(r))
        d += "|cursor|" + std::to_string(m->reserved) + "|" + std::to_string(m->direction);
    if (auto m = std::dynamic_pointer_cast<ControlVolumeMessage>(r))
        d += "|volume|" + std::to_string(m->operation) + "|" + std::to_string(m->volume);
    if (auto m = std::dynamic_pointer_cast<ControlFunctionKeyMessage>(r))
        d += "|fkey|" + std::to_string(m->key) + "|" + std::to_string(m->state);
    return d;
}

// The record is filled through its own class and returned as the base pointer the codec takes.
// Without fill, the other fields keep their defaults.
template <typename T>
Record Make(int32_t type, std::function<void(T&)> fill = nullptr)
{
    auto r = std::make_shared<T>();
    r->type = type;
    if (fill)
        fill(*r);
    return r;
}

struct FrameCase {
    const char* name;
    Record record;
    const char* hex;
};

// The other tests pick entries by position (0, 2, 3 and 6), so a new case belongs at the end.
const std::vector<FrameCase>& FrameCases()
{
    // In the first case, 5a 52 43 4d is the magic, 01 the version, 01 the class and 08 00 00 00
    // the body length; the 8 bytes of body are type 1 and an empty text's length.
    static const std::vector<FrameCase> cases = {
        {"hello", Make<ControlMessageHeader>(1),
         "5a 52 43 4d 01 01 08 00 00 00 01 00 00 00 00 00 00 00"},
        {"header with text", Make<ControlMessageHeader>(-2, [](auto& r) { r.text = "ab"; }),
         "5a 52 43 4d 01 01 0a 00 00 00 fe ff ff ff 02 00 00 00 61 62"},
        {"response",
         Make<ControlResponseMessage>(7, [](auto& r) { r.code = 0x01020304; r.message = "ok"; }),
         "5a 52 43 4d 01 02 12 00 00 00 07 00 00 00 00 00 00 00 04 03 02 01 02 00 00 00 6f 6b"},
        {"absolute press",
         Make<ControlCoordinateMessage>(21, [](auto& r) { r.absolute = true; r.x = 100; r.y = 65535; }),
         "5a 52 43 4d 01 03 11 00 00 00 15 00 00 00 00 00 00 00 01 64 00 00 00 ff ff 00 00"},
        {"relative move",
         Make<ControlCoordinateMessage>(25, [](auto& r) { r.x = -5; r.y = 3; }),
         "5a 52 43 4d 01 03 11 00 00 00 19 00 00 00 00 00 00 00 00 fb ff ff ff 03 00 00 00"},
        {"keyboard text", Make<ControlKeybdTextMessage>(40, [](auto& r) { r.keybdText = "Z"; }),
         "5a 52 43 4d 01 04 0d 00 00 00 28 00 00 00 00 00 00 00 01 00 00 00 5a"},
        {"cursor step", Make<ControlCursorMoveMessage>(61, [](auto& r) { r.direction = 2; }),
         "5a 52 43 4d 01 05 10 00 00 00 3d 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00"},
        {"volume", Make<ControlVolumeMessage>(50, [](auto& r) { r.operation = 1; r.volume = 80; }),
         "5a 52 43 4d 01 06 10 00 00 00 32 00 00 00 00 00 00 00 01 00 00 00 50 00 00 00"},
        {"function key", Make<ControlFunctionKeyMessage>(51, [](auto& r) { r.key = 9; r.state = -1; }),
         "5a 52 43 4d 01 07 10 00 00 00 33 00 00 00 00 00 00 00 09 00 00 00 ff ff ff ff"},
    };
    return cases;
}

// Comparing with fixed bytes catches a layout change that writer and reader share, which a round
// trip alone would not notice.
TEST(ControlFrame, EveryRecordHasItsBytesAndDecodesBack)
{
    for (const FrameCase& c : FrameCases()) {
        const std::string bytes = Bytes(c.record);
        EXPECT_EQ(Hex(bytes.data(), bytes.size()), c.hex) << c.name;
        auto buffer = std::make_shared<DataBuffer>(bytes.data(), static_cast<int32_t>(bytes.size()));
        const auto decoded = ControlProtocolSdk::BufferToFrame(buffer);
        ASSERT_EQ(decoded.size(), 1u) << c.name;
        // Describe cannot tell a plain header from a class it does not list, so the dynamic type
        // is compared as well.
        EXPECT_EQ(typeid(*decoded.front()), typeid(*c.record)) << c.name;
        EXPECT_EQ(Describe(decoded.front()), Describe(c.record)) << c.name;
    }
}

TEST(ControlFrame, RecordsOfUnknownClassesAreNotEncoded)
{
    // Adds no field, yet must be refused: the codec matches the exact class, not the base.
    struct Private : ControlCoordinateMessage {};
    EXPECT_EQ(ControlProtocolSdk::FrameToBuffer(nullptr), nullptr);
    EXPECT_EQ(ControlProtocolSdk::FrameToBuffer(std::make_shared<Private>()), nullptr);
    auto huge = std::make_shared<ControlKeybdTextMessage>();
    // With type and two text lengths the body comes to 70012 bytes, over the frame limit.
    huge->keybdText.assign(70000, 'x');
    EXPECT_EQ(ControlProtocolSdk::FrameToBuffer(huge), nullptr);
    EXPECT_TRUE(ControlProtocolSdk::BufferToFrame(nullptr).empty());
    EXPECT_TRUE(ControlProtocolSdk::BufferToFrame(std::make_shared<DataBuffer>()).empty());
}

// The two frames have different types, 21 and 61, so a swapped order would show.
TEST(ControlFrame, TwoFramesInOneReadComeInOrder)
{
    const std::string first = Bytes(FrameCases()[3].record);
    const std::string second = Bytes(FrameCases()[6].record);
    ControlFrameReader reader;
    const std::string both = first + second;
    const auto records = reader.Feed(both.data(), both.size());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.front()->type, 21);
    EXPECT_EQ(records.back()->type, 61);
    EXPECT_EQ(reader.PendingSize(), 0u);
}

TEST(ControlFrame, FrameSplitAcrossReadsAtEveryPoint)
{
    const std::string first = Bytes(FrameCases()[3].record);
    const std::string second = Bytes(FrameCases()[2].record);
    const std::string stream = first + second;
    // The frames are 27 and 28 bytes long, so the cuts run from 1 to 54 and fall inside the magic,
    // the length and the body of each; the cut at 27 lies exactly between them.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        ControlFrameReader reader;
        auto records = reader.Feed(stream.data(), cut);
        const auto rest = reader.Feed(stream.data() + cut, stream.size() - cut);
        // Whichever read completes a frame, the two lists together must hold both records in
        // order.
        records.insert(records.end(), rest.begin(), rest.end());
        ASSERT_EQ(records.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(Describe(records.front()), Describe(FrameCases()[3].record)) << cut;
        EXPECT_EQ(Describe(records.back()), Describe(FrameCases()[2].record)) << cut;
        EXPECT_EQ(reader.PendingSize(), 0u);
    }
}

TEST(ControlFrame, ResetDropsACutFrame)
{
    const std::string frame = Bytes(FrameCases()[0].record);
    ControlFrameReader reader;
    // Seven bytes end inside the length field, with one of its four bytes read.
    EXPECT_TRUE(reader.Feed(frame.data(), 7).empty());
    EXPECT_EQ(reader.PendingSize(), 7u);
    // Without the reset, the new frame's first bytes would complete the old length field and the
    // new frame would be lost.
    reader.Reset();
    const auto records = reader.Feed(frame.data(), frame.size());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front()->type, 1);
}

// What follows a bad frame in the same read is dropped; good frames before
// it are kept, and the next read starts clean.
TEST(ControlFrame, BadFramesDropTheRestOfTheirRead)
{
    const std::string good = Bytes(FrameCases()[3].record);
    const std::string hello = Bytes(FrameCases()[0].record);
    // Overwrites bytes of the 18-byte hello frame without changing its size. The offsets used
    // below are 0 for the magic, 4 version, 5 class, 6 body length, 10 type and 14 the text
    // length.
    auto patched = [&](size_t at, std::string bytes) {
        std::string f = hello;
        f.replace(at, bytes.size(), bytes);
        return f;
    };
    // Strings that hold zero bytes are given with their length, since they would otherwise end at
    // the first zero. The oversized body announces 01 00 01 00, which is 65537.
    struct BadCase {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string("\x01\x02garbage")},
        {"wrong magic", patched(0, "ZRCX")},
        {"wrong version", patched(4, "\x02")},
        {"unknown class", patched(5, "\x09")},
        {"oversized body", patched(6, std::string("\x01\x00\x01\x00", 4))},
        {"body longer than its fields", patched(6, std::string("\x09", 1)) + "x"},
        {"body shorter than its fields", patched(6, std::string("\x07", 1)).substr(0, 17)},
        {"string over the body", patched(14, std::string("\x09", 1))},
        {"bool out of range", [&] {
             std::string f = good;
             // Offset 18 is the absolute flag: 10 bytes of frame header, 4 of type and 4 of text
             // length come before it.
             f[18] = 2;
             return f;
         }()},
    };
    for (const BadCase& c : cases) {
        ControlFrameReader reader;
        // The good frame after the bad bytes shows that the rest of the read is dropped: one
        // record is expected, not two.
        const std::string read = good + c.bytes + good;
        const auto records = reader.Feed(read.data(), read.size());
        ASSERT_EQ(records.size(), 1u) << c.name;
        EXPECT_EQ(records.front()->type, 21) << c.name;
        EXPECT_EQ(reader.PendingSize(), 0u) << c.name;
        // The same reader must take a whole frame in its next read, so nothing of the bad one may
        // linger.
        EXPECT_EQ(reader.Feed(hello.data(), hello.size()).size(), 1u) << c.name;
    }
}

}  // namespace
