/*
 * Runs WorkingFunc on a joinable thread and tracks it with two flags: working_ is the request to
 * go on, running_ tells whether the function is still executing.
 */
#include "platform/ZRUtils/Thread.h"

namespace ZRUtils {

Thread::~Thread() { StopBlocking(); }

bool Thread::Start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_)
        return false;
    if (worker_.joinable()) {
        if (worker_.get_id() == std::this_thread::get_id())
            return false;
        // An ended worker stays joinable until joined, and assigning over a joinable std::thread
        // terminates the program.
        worker_.join();
    }
    working_ = true;
    running_ = true;
    worker_ = std::thread([this] {
        WorkingFunc();
        running_ = false;
    });
    return true;
}

void Thread::Stop() { working_ = false; }

void Thread::StopBlocking()
{
    working_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
        worker_.join();
}

std::thread::native_handle_type Thread::GetHandle()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return worker_.joinable() ? worker_.native_handle() : std::thread::native_handle_type{};
}

}  // namespace ZRUtils
