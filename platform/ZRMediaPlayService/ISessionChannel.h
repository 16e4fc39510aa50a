#pragma once

#include "platform/ZRMediaPlayService/SessionMessagePtrs.h"

#include <string>

// The part of a media session that the windows and the controller talk
// through. A shared pointer to it shares the ownership of the session;
// users keep it weakly, so once the session has ended their requests are
// dropped. Every call returns at once: sending is queued.
class ISessionChannel {
public:
    virtual ~ISessionChannel() = default;

    // Carried in the link request: whether the receiver is of the newer
    // kind. From the receiver list it is the list's link option; for a
    // typed code, whether its candidate came from ParsePinCode; for a link
    // to a known address (a reconnect) it stays true.
    virtual void SetLinkFlag(bool flag) = 0;

    // The link request, sent once before the session starts.
    virtual void SendLinkRequest(const std::string& pinCode, int clientType,
                                 const std::string& clientVersion, const std::string& deviceId,
                                 int clientSubType, int linkType) = 0;

    // The receiver's protocol version from its link answer; 0 before it.
    virtual int GetProtocolVersion() = 0;

    // Gives the control right back to the receiver.
    virtual void QuitControl() = 0;

    // A device row's request about another device (1, 15); dropped when
    // the session no longer works or the message is empty.
    virtual void SendDeviceRequest(DeviceRequestMsgPtr request) = 0;
};
