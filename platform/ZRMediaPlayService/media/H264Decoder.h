#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace zr::media {

// One decoded picture: three I420 planes (Y, U, V) and their pitches,
// valid only during the callback.
using DecodedFrameCallback =
    std::function<void(int width, int height, uint8_t** planes, int* pitches, int64_t presentationTimeUs)>;

// Threads for decoding: one for each slice the encoder makes of a large
// picture (see DefaultEncoderThreads), at most eight, where a 4K picture's
// decoding stops gaining.
int DefaultDecoderThreads();

// Decodes an H.264 stream of Annex-B access units with libavcodec, for the
// reverse screen and the test receiver. Pictures go to the callback on the
// calling thread. Corrupt data is logged and skipped: the decoder waits
// for the next picture it can make sense of.
class H264Decoder {
public:
    // `threads` decode the slices of a picture at the same time; 0 for
    // DefaultDecoderThreads().
    explicit H264Decoder(DecodedFrameCallback onFrame, int threads = 0);
    ~H264Decoder();
    H264Decoder(const H264Decoder&) = delete;
    H264Decoder& operator=(const H264Decoder&) = delete;

    // False when the decoder could not be opened.
    bool IsReady() const { return context_ != nullptr; }

    // Decodes one access unit; returns the number of pictures handed to
    // the callback, or -1 when the data was refused (logged).
    int Decode(const uint8_t* data, size_t size, int64_t presentationTimeUs);

    uint64_t FramesDecoded() const { return framesDecoded_; }
    uint64_t Errors() const { return errors_; }

private:
    bool Deliver();

    DecodedFrameCallback onFrame_;
    AVCodecContext* context_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* converted_ = nullptr;  // when the stream is not 4:2:0
    SwsContext* scaler_ = nullptr;
    uint64_t framesDecoded_ = 0;
    uint64_t errors_ = 0;
};

}  // namespace zr::media
