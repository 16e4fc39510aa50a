/*
 * Turns a record into the body of a frame and back, field by field. EncodeRecord finds the
 * record's exact class, sets its tag and runs that class's Visit over a BodyWriter; DecodeRecord
 * picks the class by the tag and runs the same Visit over a BodyReader, which stops at the first
 * field that does not fit. A new record class needs a tag, a Visit overload, a branch in
 * EncodeRecord and a case in DecodeRecord.
 */
#include "platform/ZRControlMessage/ControlRecordCodec.h"

#include "platform/ZRControlMessage/ControlFrameFormat.h"

#include <typeinfo>

namespace Control_Message::frame {

namespace {

// Appends to a string it does not own, so that string must outlive the writer.
class BodyWriter {
public:
    explicit BodyWriter(std::string& out) : out_(out) {}
    void Bool(bool value) { out_.push_back(value ? '\1' : '\0'); }
    void Int(int32_t value)
    {
        // Shifting an unsigned copy keeps negative values well defined: -2 becomes fe ff ff ff.
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            out_.push_back(static_cast<char>((bits >> shift) & 0xff));
    }
    void Text(const std::string& value)
    {
        // The length goes first because the text may hold any byte, zero included, and so has no
        // end mark: "ab" is written as 02 00 00 00 61 62.
        Int(static_cast<int32_t>(value.size()));
        out_ += value;
    }

private:
    std::string& out_;
};

// Walks a borrowed body from front to back. pos_ never passes size_, which keeps the subtractions
// of the two from wrapping around. A failed read ends the decoding, so the position it leaves
// behind does not matter.
class BodyReader {
public:
    BodyReader(const char* data, size_t size) : data_(data), size_(size) {}

    bool Bool(bool& value)
    {
        if (pos_ + 1 > size_)
            return false;
        const char byte = data_[pos_++];
        // Only 0 and 1 are accepted; if 2 also meant true, the record would encode back to
        // different bytes.
        if (byte != 0 && byte != 1)
            return false;
        value = byte == 1;
        return true;
    }
    bool Int(int32_t& value)
    {
        uint32_t bits = 0;
        if (!Unsigned(bits))
            return false;
        value = static_cast<int32_t>(bits);
        return true;
    }
    bool Text(std::string& value)
    {
        uint32_t length = 0;
        // The length is compared with what is left rather than added to pos_, so a huge value
        // cannot overflow. With no bytes left, a length of 9 fails and a length of 0 gives an
        // empty text.
        if (!Unsigned(length) || length > size_ - pos_)
            return false;
        value.assign(data_ + pos_, length);
        pos_ += length;
        return true;
    }
    bool AtEnd() const { return pos_ == size_; }

private:
    bool Unsigned(uint32_t& value)
    {
        if (size_ - pos_ < 4)
            return false;
        value = 0;
        // Without the cast to unsigned char, a byte such as fe could be sign-extended and set all
        // the higher bits.
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }

    const char* data_;
    size_t size_;
    size_t pos_ = 0;
};

// One function per record class visits its fields in order, so that the
// writer and the reader can never disagree on the layout.
template <typename Io>
bool BaseFields(Io& io, ControlMessageHeader& r)
{
    // The && chain fixes the order of the fields and stops at the first failure, leaving later
    // fields at their defaults.
    return io.Int(r.type) && io.Text(r.text);
}

// Also fits any derived record that has no overload of its own: such a class would still compile,
// but only its type and text would travel.
template <typename Io>
bool Visit(Io& io, ControlMessageHeader& r) { return BaseFields(io, r); }
template <typename Io>
bool Visit(Io& io, ControlResponseMessage& r)
{
    return BaseFields(io, r) && io.Int(r.code) && io.Text(r.message);
}
template <typename Io>
bool Visit(Io& io, ControlCoordinateMessage& r)
{
    return BaseFields(io, r) && io.Bool(r.absolute) && io.Int(r.x) && io.Int(r.y);
}
template <typename Io>
bool Visit(Io& io, ControlKeybdTextMessage& r) { return BaseFields(io, r) && io.Text(r.keybdText); }
template <typename Io>
bool Visit(Io& io, ControlCursorMoveMessage& r)
{
    return BaseFields(io, r) && io.Int(r.reserved) && io.Int(r.direction);
}
template <typename Io>
bool Visit(Io& io, ControlVolumeMessage& r)
{
    return BaseFields(io, r) && io.Int(r.operation) && io.Int(r.volume);
}
template <typename Io>
bool Visit(Io& io, ControlFunctionKeyMessage& r)
{
    return BaseFields(io, r) && io.Int(r.key) && io.Int(r.state);
}

// The writer's calls always succeed; they share the bool signature.
struct WriterAdapter {
    // Refers to the writer in Encode, so both work on the same body string.
    BodyWriter& w;
    bool Bool(bool v) { w.Bool(v); return true; }
    bool Int(int32_t v) { w.Int(v); return true; }
    bool Text(const std::string& v) { w.Text(v); return true; }
};

template <typename Record>
bool Encode(const ControlMessageHeader& record, std::string& body)
{
    // Visit takes a record it may change, because the reader fills it in, so the writer visits a
    // copy. The cast relies on EncodeRecord having compared the exact type.
    Record copy = static_cast<const Record&>(record);
    BodyWriter writer(body);
    WriterAdapter io{writer};
    return Visit(io, copy);
}

template <typename Record>
std::shared_ptr<ControlMessageHeader> Decode(const char* body, size_t size)
{
    auto record = std::make_shared<Record>();
    BodyReader reader(body, size);
    // Bytes left over after the last field are refused just like missing ones, so a header record
    // of 8 bytes is not accepted in a body of 9.
    if (!Visit(reader, *record) || !reader.AtEnd())
        return nullptr;
    return record;
}

}  // namespace

bool EncodeRecord(const ControlMessageHeader& record, uint8_t& recordClass, std::string& body)
{
    // The virtual destructor makes typeid give the class of the object itself, not of the
    // reference. Since the match is exact, the order of the branches does not matter and a derived
    // type falls through to false rather than losing its extra fields.
    const std::type_info& type = typeid(record);
    if (type == typeid(ControlMessageHeader)) {
        recordClass = HeaderClass;
        return Encode<ControlMessageHeader>(record, body);
    }
    if (type == typeid(ControlResponseMessage)) {
        recordClass = ResponseClass;
        return Encode<ControlResponseMessage>(record, body);
    }
    if (type == typeid(ControlCoordinateMessage)) {
        recordClass = CoordinateClass;
        return Encode<ControlCoordinateMessage>(record, body);
    }
    if (type == typeid(ControlKeybdTextMessage)) {
        recordClass = KeybdTextClass;
        return Encode<ControlKeybdTextMessage>(record, body);
    }
    if (type == typeid(ControlCursorMoveMessage)) {
        recordClass = CursorMoveClass;
        return Encode<ControlCursorMoveMessage>(record, body);
    }
    if (type == typeid(ControlVolumeMessage)) {
        recordClass = VolumeClass;
        return Encode<ControlVolumeMessage>(record, body);
    }
    if (type == typeid(ControlFunctionKeyMessage)) {
        recordClass = FunctionKeyClass;
        return Encode<ControlFunctionKeyMessage>(record, body);
    }
    return false;
}

std::shared_ptr<ControlMessageHeader> DecodeRecord(uint8_t recordClass, const char* body,
                                                   size_t size)
{
    // Each tag must lead to the class that EncodeRecord gives it; the pairs are written out twice
    // and nothing but the tests compares them.
    switch (recordClass) {
    case HeaderClass:
        return Decode<ControlMessageHeader>(body, size);
    case ResponseClass:
        return Decode<ControlResponseMessage>(body, size);
    case CoordinateClass:
        return Decode<ControlCoordinateMessage>(body, size);
    case KeybdTextClass:
        return Decode<ControlKeybdTextMessage>(body, size);
    case CursorMoveClass:
        return Decode<ControlCursorMoveMessage>(body, size);
    case VolumeClass:
        return Decode<ControlVolumeMessage>(body, size);
    case FunctionKeyClass:
        return Decode<ControlFunctionKeyMessage>(body, size);
    default:
        return nullptr;
    }
}

}  // namespace Control_Message::frame
