#pragma once

#include "shared/messages/SessionMessages.h"

#include <QMetaType>

#include <memory>

class ZRDeviceItem;

// A device notice: made by a device row, completed by the device manager
// (request count, window limit) and shown by the notification window.
struct NotifyMessage {
    // 0 window limit, 3 request, 4 withdrawn, 5 refused by the receiver,
    // 6 cancelled, 7 version too old, 8 not supported.
    int notifyType = 0;
    int requestCount = 0;
    int functionType = 0;
    bool windowLimitReached = false;
    // The row that raised it; weak, so a notice never keeps a removed row.
    std::weak_ptr<ZRDeviceItem> sourceItem;
    SDK_Session::DeviceInfo deviceInfo;
};

using NotifyMsgPtr = std::shared_ptr<NotifyMessage>;

Q_DECLARE_METATYPE(NotifyMsgPtr)
Q_DECLARE_METATYPE(DeviceRequestMsgPtr)
