#pragma once

#include "platform/ZRMediaPlayService/media/EncodedVideoFrame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::media {

enum class SendResult {
    Sent,            // written (or its tail queued for the next call)
    Dropped,         // not written: the socket is still busy with an older frame
    NeedKeyFrame,    // not written: the socket is free again, but the stream
                     // may only go on with a key frame, so ask the encoder
    Broken,          // the connection is gone
};

// Writes frames on the video connection without ever blocking. While the
// socket would block, a frame written only in part keeps its tail (the
// only bytes held back) and every newer frame is dropped; after a drop the
// stream resumes only at a key frame, so the receiver never decodes
// against a missing reference and neither latency nor memory grows.
class VideoFrameSender {
public:
    // Takes over the connected socket `fd` and makes it non-blocking.
    explicit VideoFrameSender(int fd);
    ~VideoFrameSender();
    VideoFrameSender(const VideoFrameSender&) = delete;
    VideoFrameSender& operator=(const VideoFrameSender&) = delete;

    SendResult Send(const EncodedVideoFrame& frame);
    // Writes what is held back; false when the connection is gone.
    bool Flush();
    // True while a frame's tail waits for the socket.
    bool HasPending() const { return pendingOffset_ < pending_.size(); }
    // Ends the connection now (from any thread); the next call reports Broken.
    void Shutdown();
    int Descriptor() const { return fd_; }

    uint64_t FramesSent() const { return framesSent_; }
    uint64_t FramesDropped() const { return framesDropped_; }
    uint64_t BytesSent() const { return bytesSent_; }
    size_t PendingBytes() const { return pending_.size() - pendingOffset_; }

private:
    // Writes from `data` as much as the socket takes; -1 when broken.
    long WriteSome(const uint8_t* data, size_t size);

    int fd_;
    std::vector<uint8_t> pending_;
    size_t pendingOffset_ = 0;
    bool waitingForKeyFrame_ = false;
    bool broken_ = false;
    uint64_t framesSent_ = 0;
    uint64_t framesDropped_ = 0;
    uint64_t bytesSent_ = 0;
};

}  // namespace zr::media
