#include "platform/ZRMediaPlayService/media/ParallelBands.h"

namespace zr::media {

ParallelBands::ParallelBands(int count) : count_(count < 1 ? 1 : count) {
    for (int band = 1; band < count_; ++band)
        threads_.emplace_back(&ParallelBands::Serve, this, band);
}

ParallelBands::~ParallelBands() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void ParallelBands::Run(const std::function<void(int)>& work) {
    if (count_ == 1) {
        work(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        pending_ = count_ - 1;
        ++generation_;
    }
    start_.notify_all();
    work(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    work_ = nullptr;
}

void ParallelBands::Serve(int band) {
    unsigned long seen = 0;
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_)
                return;
            seen = generation_;
            work = work_;
        }
        (*work)(band);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0)
            done_.notify_one();
    }
}

}  // namespace zr::media
