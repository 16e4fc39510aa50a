// Bytes from a receiver's video connection: frame headers and H.264.
#include "platform/ZRMediaPlayService/media/H264Decoder.h"
#include "platform/ZRMediaPlayService/media/VideoFrameReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zr::media::H264Decoder decoder(nullptr);
    zr::media::VideoFrameReader reader;
    zr::media::EncodedVideoFrame frame;
    // Fed in two parts, so that frames cut at a read boundary are exercised.
    const size_t half = size / 2;
    reader.Feed(data, half);
    while (reader.Next(&frame))
        decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
    reader.Feed(data + half, size - half);
    while (reader.Next(&frame))
        decoder.Decode(frame.bytes.data(), frame.bytes.size(), frame.presentationTimeUs);
    // Raw H.264 as well: the reverse screen hands the payload straight on.
    decoder.Decode(data, size, 0);
    return 0;
}
