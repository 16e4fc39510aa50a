/*
 * Puts a length and a type in front of each message and cuts a received byte stream back into
 * messages. The reader only moves start_ past a frame it has taken; Append later discards the used
 * bytes.
 */
#include "platform/ZRTools/PipeFrame.h"

namespace {

void PutU32(std::string& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

uint32_t GetU32(const char* p)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return value;
}

}  // namespace

// A 5-byte message of type 0 becomes 05 00 00 00 00 00 00 00 and its 5 bytes, 13 in all.
std::string EncodePipeFrame(PipeType type, const std::string& message)
{
    std::string frame;
    frame.reserve(kPipeFrameHeaderBytes + message.size());
    PutU32(frame, static_cast<uint32_t>(message.size()));
    PutU32(frame, static_cast<uint32_t>(static_cast<int32_t>(type)));
    frame += message;
    return frame;
}

void PipeFrameReader::Append(const char* data, size_t size)
{
    // A fully used buffer is emptied at no cost; otherwise the remainder is moved only after more
    // than 65536 used bytes, which keeps copying rare.
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > (1u << 16)) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(data, size);
}

PipeFrameReader::Result PipeFrameReader::Next(PipeType& type, std::string& message)
{
    const size_t available = buffer_.size() - start_;
    if (available < kPipeFrameHeaderBytes)
        return Result::NeedMore;
    const char* head = buffer_.data() + start_;
    const uint32_t length = GetU32(head);
    // Checked before waiting for the body, so a bad length cannot make the buffer grow.
    if (length > kMaxPipeMessageBytes) {
        buffer_.clear();
        start_ = 0;
        return Result::Broken;
    }
    if (available < kPipeFrameHeaderBytes + length)
        return Result::NeedMore;
    type = static_cast<PipeType>(static_cast<int32_t>(GetU32(head + 4)));
    message.assign(head + kPipeFrameHeaderBytes, length);
    start_ += kPipeFrameHeaderBytes + length;
    return Result::Frame;
}
