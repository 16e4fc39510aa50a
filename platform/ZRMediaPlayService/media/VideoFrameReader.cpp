/*
 * Collects received bytes and cuts whole frames from them. Feed appends, and Next parses at
 * start_, the first unread byte, so it should be called until it returns false. An incomplete
 * frame stays in place and is parsed again after more bytes arrive, while a bad header moves
 * start_ on to the next possible magic.
 */
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"

#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"
#include "platform/logging/Logger.h"

#include <algorithm>

namespace zr::media {
namespace {

const char* Describe(HeaderCheck check) {
    switch (check) {
    case HeaderCheck::BadMagic: return "wrong magic";
    case HeaderCheck::BadLength: return "absurd length";
    case HeaderCheck::BadFlags: return "unknown flags";
    default: return "bad header";
    }
}

}  // namespace

void VideoFrameReader::Feed(const uint8_t* data, size_t size) {
    // Read bytes are removed only once they fill half the buffer, so each erase moves no more
    // bytes than it frees.
    if (start_ > 0 && start_ * 2 >= buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + long(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

bool VideoFrameReader::Next(EncodedVideoFrame* frame) {
    for (;;) {
        const size_t available = buffer_.size() - start_;
        if (available == 0)
            return false;
        VideoFrameHeader header;
        const HeaderCheck check = ReadVideoFrameHeader(&buffer_[start_], available, &header);
        if (check == HeaderCheck::NeedMore)
            return false;
        if (check != HeaderCheck::Ok) {
            // Logs once for each run of garbage, though every bad header is counted.
            if (!inGarbage_)
                ZRLOG(2, "VideoFrameReader::Next") << "Skipping a frame with " << Describe(check);
            inGarbage_ = true;
            ++badHeaders_;
            DropUpToNextMagic();
            continue;
        }
        if (available < kVideoFrameHeaderSize + header.payloadLength)
            return false;
        const uint8_t* payload = &buffer_[start_ + kVideoFrameHeaderSize];
        frame->bytes.assign(payload, payload + header.payloadLength);
        frame->presentationTimeUs = header.presentationTimeUs;
        frame->keyFrame = header.keyFrame;
        start_ += kVideoFrameHeaderSize + header.payloadLength;
        inGarbage_ = false;
        if (start_ == buffer_.size()) {
            buffer_.clear();
            start_ = 0;
        }
        return true;
    }
}

void VideoFrameReader::DropUpToNextMagic() {
    static const uint8_t magic[4] = {uint8_t(kVideoFrameMagic >> 24), uint8_t(kVideoFrameMagic >> 16),
                                     uint8_t(kVideoFrameMagic >> 8), uint8_t(kVideoFrameMagic)};
    // Starting one byte on ensures progress even when the magic was right but the length or flags
    // were bad.
    size_t p = start_ + 1;
    for (; p < buffer_.size(); ++p) {
        // Near the end fewer than four bytes are compared: a buffer ending in 0x51 0x44 keeps
        // those two, as the rest of the magic may come with the next Feed.
        const size_t n = std::min<size_t>(4, buffer_.size() - p);
        if (std::equal(magic, magic + n, &buffer_[p]))
            break;
    }
    skipped_ += p - start_;
    start_ = p;
}

}  // namespace zr::media
