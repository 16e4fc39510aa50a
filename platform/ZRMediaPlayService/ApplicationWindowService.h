#pragma once

#include "shared/WindowCaptureinfo.h"

#include <functional>
#include <memory>
#include <vector>

class SessionCore;

// The things of this PC that can be cast: the desktop, the extended
// desktop, then the application windows a window lister gives
// (MediaPlane.h). The answer arrives as ResponseApplicationWindowInfo.
class ApplicationWindowService {
public:
    explicit ApplicationWindowService(std::shared_ptr<SessionCore> core);
    ~ApplicationWindowService();

    void RequestWindowList();

private:
    std::shared_ptr<SessionCore> core_;
};
