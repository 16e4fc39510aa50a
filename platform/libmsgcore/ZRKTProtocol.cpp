/*
 * Counts the calls to both conversions and keeps their latest arguments in one record shared by
 * the whole process, guarded by a mutex.
 */
#include "platform/libmsgcore/ZRKTProtocol.h"

#include <mutex>

namespace {

std::mutex& RecordLock()
{
    static std::mutex lock;
    return lock;
}

// Hands out a reference to shared data, so the caller must hold RecordLock while using it.
ZRKTProtocol::Record& TheRecord()
{
    static ZRKTProtocol::Record record;
    return record;
}

}  // namespace

std::shared_ptr<DataBuffer> ZRKTProtocol::FrameToBuffer(std::shared_ptr<SDK_Message::MessageHeader> message)
{
    std::lock_guard<std::mutex> guard(RecordLock());
    ++TheRecord().frameToBufferCalls;
    TheRecord().lastMessage = std::move(message);
    return nullptr;
}

std::list<std::shared_ptr<SDK_Message::MessageHeader>> ZRKTProtocol::BufferToFrame(
    const std::string& text, std::shared_ptr<DataBuffer> buffer)
{
    std::lock_guard<std::mutex> guard(RecordLock());
    ++TheRecord().bufferToFrameCalls;
    TheRecord().lastText = text;
    TheRecord().lastBuffer = std::move(buffer);
    return {};
}

// The copy is made before the guard releases the lock, so callers get a consistent snapshot.
ZRKTProtocol::Record ZRKTProtocol::Recorded()
{
    std::lock_guard<std::mutex> guard(RecordLock());
    return TheRecord();
}

void ZRKTProtocol::ClearRecord()
{
    std::lock_guard<std::mutex> guard(RecordLock());
    // Also drops the references to the last message and buffer.
    TheRecord() = Record();
}
