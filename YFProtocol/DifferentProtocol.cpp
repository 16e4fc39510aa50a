/*
 * Forwards serializing and deserializing to one of two codecs, chosen by a single process-wide
 * flag.
 */
#include "YFProtocol/DifferentProtocol.h"

#include "YFProtocol/YFProtocol.h"
#include "platform/libmsgcore/ZRKTProtocol.h"

std::atomic<bool> DifferentProtocol::m_IsNewVersion{true};

void DifferentProtocol::SetNewVersion(bool isNewVersion)
{
    m_IsNewVersion.store(isNewVersion);
}

std::shared_ptr<DataBuffer> DifferentProtocol::Serialize(
    const std::shared_ptr<SDK_Message::MessageHeader>& message, bool delimited)
{
    // The flag is loaded once per call, so a switch cannot split a call; yet a buffer written
    // before a switch goes to the other codec if read after it.
    if (m_IsNewVersion.load())
        return YFProtocol::Serialize(message, delimited);
    return ZRKTProtocol::FrameToBuffer(message);
}

std::list<std::shared_ptr<SDK_Message::MessageHeader>> DifferentProtocol::Deserialize(
    std::string text, std::shared_ptr<DataBuffer>& buffer, bool delimited)
{
    if (m_IsNewVersion.load())
        return YFProtocol::Deserialize(buffer, delimited);
    return ZRKTProtocol::BufferToFrame(text, buffer);
}
