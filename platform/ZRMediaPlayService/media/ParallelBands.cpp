/*
 * Hands each run to standing threads under one mutex and waits until the count of unfinished bands
 * is back at zero. Run marks the workers it needs as due and wakes them, Serve takes the work and
 * counts down, and the destructor sets quit_ and joins.
 */
#include "platform/ZRMediaPlayService/media/ParallelBands.h"

#include <algorithm>

namespace zr::media {

ParallelBands::ParallelBands(int count) : count_(count < 1 ? 1 : count) {
    // All workers exist before the first thread starts, because Serve reads this vector and
    // push_back may move its contents.
    for (int band = 1; band < count_; ++band)
        workers_.push_back(std::make_unique<Worker>());
    for (int band = 1; band < count_; ++band)
        threads_.emplace_back(&ParallelBands::Serve, this, band);
}

ParallelBands::~ParallelBands() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    for (auto& worker : workers_)
        worker->start.notify_one();
    for (auto& t : threads_)
        t.join();
}

void ParallelBands::Run(const std::function<void(int)>& work, int bands) {
    bands = bands < 1 ? count_ : std::min(bands, count_);
    if (bands == 1) {
        work(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A pointer is enough, since Run waits for the other bands before it returns to the
        // function's owner.
        work_ = &work;
        pending_ = bands - 1;
        for (int band = 1; band < bands; ++band)
            workers_[size_t(band - 1)]->due = true;
    }
    for (int band = 1; band < bands; ++band)
        workers_[size_t(band - 1)]->start.notify_one();
    work(0);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    work_ = nullptr;
}

void ParallelBands::Serve(int band) {
    Worker& self = *workers_[size_t(band - 1)];
    for (;;) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The flag preserves a wake-up that comes before the wait and filters out spurious
            // ones.
            self.start.wait(lock, [&] { return quit_ || self.due; });
            if (quit_)
                return;
            self.due = false;
            work = work_;
        }
        (*work)(band);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0)
            done_.notify_one();
    }
}

}  // namespace zr::media
