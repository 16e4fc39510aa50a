#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::media::bench {

// Reads the H.264 video of an FLV byte stream (as ffmpeg writes it to a
// pipe) one access unit a tag, so a picture can be decoded as soon as its
// tag is in, with no wait for the next one. Units come out in Annex B;
// the parameter sets of the stream header come out as a unit of their own.
class FlvVideoReader {
public:
    void Feed(const uint8_t* data, size_t size);
    // The next complete unit; false until one is in.
    bool Next(std::vector<uint8_t>* unit, bool* keyFrame);
    // The stream is not FLV, or a tag was malformed; nothing more comes out.
    bool Broken() const { return broken_; }

private:
    bool TakeTag(std::vector<uint8_t>* unit, bool* keyFrame, bool* isVideo);
    bool AppendParameterSets(const uint8_t* record, size_t size, std::vector<uint8_t>* unit);
    bool AppendUnits(const uint8_t* data, size_t size, std::vector<uint8_t>* unit) const;

    std::vector<uint8_t> buffer_;
    size_t at_ = 0;
    bool headerRead_ = false;
    bool broken_ = false;
    int lengthSize_ = 4;
};

}  // namespace zr::media::bench
