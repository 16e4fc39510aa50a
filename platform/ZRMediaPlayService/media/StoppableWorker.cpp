/*
 * Runs one body at a time on its own thread and stops it by a flag plus an optional pipe byte. The
 * mutex guards the thread handle, while the flags are atomic so that the body can read them
 * without it. After the body has returned, Join is still needed before the next Launch.
 */
#include "platform/ZRMediaPlayService/media/StoppableWorker.h"

#include <fcntl.h>
#include <unistd.h>

namespace zr::media {

StoppableWorker::StoppableWorker(WakePipe wakePipe) {
    // Non-blocking ends let the drain in Launch stop at an empty pipe and keep RequestStop from
    // hanging on a full one.
    if (wakePipe == WakePipe::With && pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0)
        wakeFds_[0] = wakeFds_[1] = -1;
}

StoppableWorker::~StoppableWorker() {
    RequestStop();
    Join();
    for (int fd : wakeFds_)
        if (fd >= 0)
            close(fd);
}

bool StoppableWorker::Launch(std::function<void()> body) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable())
        return false;
    char drained[64];
    while (wakeFds_[0] >= 0 && read(wakeFds_[0], drained, sizeof drained) > 0) {
    }
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this, body = std::move(body)] {
        struct RunningFlag {
            std::atomic<bool>& flag;
            ~RunningFlag() { flag = false; }
        } runningFlag{running_};
        body();
    });
    return true;
}

bool StoppableWorker::HasThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    return thread_.joinable();
}

void StoppableWorker::RequestStop() {
    // Set before the byte is written, so a loop woken by the pipe finds the flag already true.
    stop_ = true;
    if (wakeFds_[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = write(wakeFds_[1], &byte, 1);
    }
}

void StoppableWorker::Join() {
    std::thread thread;
    {
        // The handle is moved out under the lock and joined outside it, so HasThread does not
        // block for as long as the body runs.
        std::lock_guard<std::mutex> lock(mutex_);
        thread.swap(thread_);
    }
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    else if (thread.joinable())
        thread.detach();
}

}  // namespace zr::media
