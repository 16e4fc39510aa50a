/*
 * Drives the stream through services held only by weak reference: each operation first asks for a
 * strong one and skips the service call when it is gone. Starting a stream records its mirror
 * type, and the receiver's later answer uses that type to open or close touch back. The two stop
 * methods return the view to its ready state before they reach for the service, so the view is
 * reset even when no service is left.
 */
#include "zrktwinclient/Controller/AppControllerImpl.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/windows/MainWindow.h"

AppController::Impl::Impl(AppController* owner) : owner(owner) {}

std::shared_ptr<StreamPlayService> AppController::Impl::GetStreamPlayService()
{
    // The lock is needed because SetMediaPlayServices may replace the weak reference at the same
    // time. The returned pointer keeps the service alive after the lock is released, so callers
    // use it without holding any lock. The other getters work the same way.
    std::lock_guard<std::mutex> lock(serviceLock);
    return streamPlay.lock();
}

std::shared_ptr<ReverseScreenService> AppController::Impl::GetReverseScreenService()
{
    std::lock_guard<std::mutex> lock(serviceLock);
    return reverseScreen.lock();
}

std::shared_ptr<ReverseControlService> AppController::Impl::GetReverseControlService()
{
    std::lock_guard<std::mutex> lock(serviceLock);
    return reverseControl.lock();
}

std::shared_ptr<FileTransferService> AppController::Impl::GetFileTransferService()
{
    std::lock_guard<std::mutex> lock(serviceLock);
    return fileTransfer.lock();
}

std::shared_ptr<ApplicationWindowService> AppController::Impl::GetApplicationWindowService()
{
    std::lock_guard<std::mutex> lock(serviceLock);
    return applicationWindow.lock();
}

void AppController::Impl::StartPushingStream(HWND window, bool isDocument, int type)
{
    std::shared_ptr<StreamPlayService> stream = GetStreamPlayService();
    if (!stream)
        return;
    // Stored before pushing begins, because the start answer comes on another thread and reads
    // mirrorType there. Without a service both values stay as they were.
    currentWindow = window;
    mirrorType = type;
    stream->SetTarget(window, isDocument, type);
    stream->StartPushing(masterMode, 0);
}

void AppController::Impl::StartOccupyStream()
{
    std::shared_ptr<StreamPlayService> stream = GetStreamPlayService();
    if (!stream) {
        ZRLOG(2, "AppController::Impl::StartOccupyStream")
            << "Failed to occupy stream because no valid steam play service";
        return;
    }
    // In master mode the stream is pushed directly; otherwise the service is asked to occupy the
    // screen.
    if (masterMode)
        stream->StartPushing(true, 0);
    else
        stream->Occupy();
}

void AppController::Impl::StopPushingStream()
{
    ZRLOG(1, "AppController::Impl::StopPushingStream") << "Stop pushing stream";
    if (MainWindow* view = viewPointer.load())
        emit view->changeViewStartPushStream();
    if (std::shared_ptr<StreamPlayService> stream = GetStreamPlayService())
        stream->StopPushing();
}

void AppController::Impl::StopPushingStreamAndInformServer()
{
    ZRLOG(1, "AppController::Impl::StopPushingStreamAndInformServer") << "Stop pushing stream";
    if (MainWindow* view = viewPointer.load())
        emit view->changeViewStartPushStream();
    // Unlike StopPushingStream, this calls the service only while a stream is really being pushed,
    // so the receiver is not informed of a stop that ends nothing.
    if (IsPushingStream()) {
        if (std::shared_ptr<StreamPlayService> stream = GetStreamPlayService())
            stream->StopPushingAndInform();
    }
}

bool AppController::Impl::IsPushingStream()
{
    std::shared_ptr<StreamPlayService> stream = GetStreamPlayService();
    return stream && stream->IsPushing();
}

void AppController::Impl::OnStreamPlayRespStart()
{
    std::shared_ptr<StreamPlayService> stream = GetStreamPlayService();
    if (!stream)
        return;
    stream->ConfirmStart();
    // Touch back opens only for a desktop mirror and only when the setting is exactly "true". In
    // all other cases it is closed explicitly, so nothing stays open from an earlier stream.
    if (mirrorType == MirrorDesktop && ZRConfigSys::GetTouchBack() == "true") {
        ZRLOG(1, "AppController::Impl::OnStreamPlayRespStart") << "Open touch back";
        stream->OpenTouchBack();
    } else {
        ZRLOG(1, "AppController::Impl::OnStreamPlayRespStart") << "Close touch back";
        stream->CloseTouchBack();
    }
}

void AppController::Impl::SetFullScreenState(int state)
{
    if (std::shared_ptr<StreamPlayService> stream = GetStreamPlayService())
        stream->SetFullScreenState(state);
}

bool AppController::Impl::CanDecodeTryReconnect()
{
    // Counts first and compares afterwards: from 0, the first five calls return true, and the
    // sixth makes the count 6 and returns false, as do later ones until the counter is reset.
    const int count = ++decodeRetries;
    ZRLOG(1, "AppController::Impl::CanDecodeTryReconnect") << "Reconnect times cause by decode error:" << count;
    return count < 6;
}
