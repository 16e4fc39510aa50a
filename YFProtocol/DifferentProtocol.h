#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <string>

#include "shared/DataBuffer.h"
#include "shared/messages/MessageHeader.h"

// Chooses between this codec (the default) and the older ZRKTProtocol for
// the whole process. Set the choice before messages flow; a change applies
// to the calls that start after it.
class DifferentProtocol {
public:
    static void SetNewVersion(bool isNewVersion);

    // The older codec ignores delimited.
    static std::shared_ptr<DataBuffer> Serialize(
        const std::shared_ptr<SDK_Message::MessageHeader>& message, bool delimited);

    // text is used by the older codec only.
    static std::list<std::shared_ptr<SDK_Message::MessageHeader>> Deserialize(
        std::string text, std::shared_ptr<DataBuffer>& buffer, bool delimited);

private:
    // Atomic: callers on other threads may read it while it is set.
    static std::atomic<bool> m_IsNewVersion;
};
