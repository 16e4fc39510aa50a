/*
 * Answers a request for the castable things of this PC with a list of at least two entries, built
 * in a task posted to the session core.
 */
#include "platform/ZRMediaPlayService/ApplicationWindowService.h"

#include "platform/ZRMediaPlayService/IZRMediaPlayClient.h"
#include "platform/ZRMediaPlayService/MediaPlane.h"
#include "platform/ZRMediaPlayService/SessionCore.h"

ApplicationWindowService::ApplicationWindowService(std::shared_ptr<SessionCore> core) : core_(std::move(core)) {}

ApplicationWindowService::~ApplicationWindowService() = default;

void ApplicationWindowService::RequestWindowList()
{
    // The task holds the core itself and not this service, so it does not depend on the service's
    // lifetime.
    std::shared_ptr<SessionCore> core = core_;
    core->Post([core] {
        // Without a lister there are still the two desktop entries.
        std::vector<WindowCaptureinfo> windows = MediaPlane::ListWindows();
        if (windows.size() < 2) {
            // A single listed entry stays first, and the second gets monitorIndex 1.
            std::vector<WindowCaptureinfo> entries(2);
            entries[1].monitorIndex = 1;
            if (!windows.empty())
                entries[0] = windows.front();
            windows = entries;
        }
        core->Notify([&](IZRMediaPlayClient& c) { c.ResponseApplicationWindowInfo(windows); });
    });
}
