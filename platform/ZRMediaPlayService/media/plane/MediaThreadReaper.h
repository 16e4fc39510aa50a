#pragma once

#include <memory>

namespace zr::media {

// Ends stopped media threads away from the caller: a stopped stream is
// handed over and destroyed (its threads joined) on the reaper's own
// thread. So stopping a stream never waits, also under the caller's locks
// or from inside one of the stream's own callbacks.
class MediaThreadReaper {
public:
    // `stopped` must already be told to stop; its last owner is the reaper.
    static void Retire(std::shared_ptr<void> stopped);
    // Waits until everything handed over so far is destroyed.
    static void WaitForAll();
};

}  // namespace zr::media
