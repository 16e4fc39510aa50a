/*
 * Sends frames over a non-blocking socket that it owns, without waiting for a slow receiver. What
 * the socket does not take of a frame is kept as the pending tail, and Flush must empty it before
 * another frame may start, or the two would mix on the wire. Frames that come meanwhile are
 * dropped whole, and after a drop only a key frame is accepted. A socket error sets broken_, after
 * which Flush and Send refuse further work.
 */
#include "platform/ZRMediaPlayService/media/VideoFrameSender.h"

#include "platform/ZRMediaPlayService/media/VideoFrameHeader.h"
#include "platform/logging/Logger.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace zr::media {

VideoFrameSender::VideoFrameSender(int fd) : fd_(fd) {
    const int flags = fcntl(fd_, F_GETFL, 0);
    if (flags >= 0)
        fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
}

VideoFrameSender::~VideoFrameSender() {
    if (fd_ >= 0)
        close(fd_);
}

// Ends the connection but leaves the descriptor open for the destructor to close.
void VideoFrameSender::Shutdown() {
    if (fd_ >= 0)
        shutdown(fd_, SHUT_RDWR);
}

long VideoFrameSender::WriteSome(const uint8_t* data, size_t size) {
    for (;;) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
        // which would by default end the process.
        const ssize_t n = send(fd_, data, size, MSG_NOSIGNAL);
        if (n >= 0)
            return long(n);
        if (errno == EINTR)
            continue;
        // A full socket buffer is no failure: 0 means try again later.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        ZRLOG(2, "VideoFrameSender::WriteSome") << "Video connection lost: " << strerror(errno);
        broken_ = true;
        return -1;
    }
}

// Makes one attempt; true means the connection still works, not that the tail is gone.
bool VideoFrameSender::Flush() {
    if (broken_)
        return false;
    if (!HasPending())
        return true;
    const long n = WriteSome(pending_.data() + pendingOffset_, pending_.size() - pendingOffset_);
    if (n < 0)
        return false;
    pendingOffset_ += size_t(n);
    bytesSent_ += uint64_t(n);
    if (!HasPending()) {
        pending_.clear();
        pendingOffset_ = 0;
    }
    return true;
}

SendResult VideoFrameSender::Send(const EncodedVideoFrame& frame) {
    if (!Flush())
        return SendResult::Broken;
    if (HasPending()) {
        ++framesDropped_;
        // Later frames may build on the dropped one, so the receiver could not decode them
        // properly before a key frame.
        waitingForKeyFrame_ = true;
        return SendResult::Dropped;
    }
    if (waitingForKeyFrame_ && !frame.keyFrame) {
        ++framesDropped_;
        return SendResult::NeedKeyFrame;
    }
    waitingForKeyFrame_ = false;

    uint8_t header[kVideoFrameHeaderSize];
    WriteVideoFrameHeader({uint32_t(frame.bytes.size()), frame.presentationTimeUs, frame.keyFrame},
                          header);
    // Header and payload go out in one call, without copying them together first.
    iovec parts[2] = {{header, sizeof header},
                      {const_cast<uint8_t*>(frame.bytes.data()), frame.bytes.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    ssize_t n;
    do {
        n = sendmsg(fd_, &message, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            ZRLOG(2, "VideoFrameSender::Send") << "Video connection lost: " << strerror(errno);
            broken_ = true;
            return SendResult::Broken;
        }
        n = 0;
    }
    const size_t written = size_t(n);
    bytesSent_ += written;
    // Counts a frame once it is accepted, even if all of it still waits in pending_.
    ++framesSent_;
    if (written < sizeof header + frame.bytes.size()) {
        pending_.clear();
        pendingOffset_ = 0;
        // After 10 bytes written, header bytes 10 to 16 and the whole payload remain; after 117,
        // the payload from byte 100 on.
        if (written < sizeof header)
            pending_.insert(pending_.end(), header + written, header + sizeof header);
        const size_t payloadDone = written > sizeof header ? written - sizeof header : 0;
        pending_.insert(pending_.end(), frame.bytes.begin() + long(payloadDone), frame.bytes.end());
    }
    return SendResult::Sent;
}

}  // namespace zr::media
