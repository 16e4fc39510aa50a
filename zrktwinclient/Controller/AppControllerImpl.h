/*
 * Keeps the state that the GUI thread and the callback threads share behind the controller. The
 * session is reached under the main lock, and the five service references under their own lock,
 * through getters that return strong pointers. The atomic values can be read without either lock.
 */
#pragma once

#include "zrktwinclient/Controller/AppController.h"

#include "platform/ZRMediaPlayService/ApplicationWindowService.h"
#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/ReverseControlService.h"
#include "platform/ZRMediaPlayService/ReverseScreenService.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRUtils/PingController.h"
#include "platform/ZRUtils/SocketBuilder.h"
#include "platform/ZRUtils/ZRTimer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class MainWindow;

// The controller's private part: its timers, socket builder, session,
// network monitor and the weak references to the session's services.
class AppController::Impl {
public:
    explicit Impl(AppController* owner);

    std::shared_ptr<StreamPlayService> GetStreamPlayService();
    std::shared_ptr<ReverseScreenService> GetReverseScreenService();
    std::shared_ptr<ReverseControlService> GetReverseControlService();
    std::shared_ptr<FileTransferService> GetFileTransferService();
    std::shared_ptr<ApplicationWindowService> GetApplicationWindowService();

    void StartPushingStream(HWND window, bool isDocument, int mirrorType);
    void StartOccupyStream();
    void StopPushingStream();
    void StopPushingStreamAndInformServer();
    bool IsPushingStream();
    void OnStreamPlayRespStart();
    void SetFullScreenState(int state);
    bool CanDecodeTryReconnect();

    AppController* owner;
    HWND currentWindow = 0;
    std::string lastAddress;
    std::string pinText;
    uint16_t lastPort = 0;
    std::unique_ptr<ZRUtils::ZRTimer> reconnectTimer;
    std::unique_ptr<ZRUtils::ZRTimer> nextCandidateTimer;
    std::recursive_mutex mainLock;
    // Stays 0 until a link answer brings the receiver's limit; the tip shown when no seat is free
    // reads it.
    std::atomic<int> maxWindows{0};
    std::atomic<int> decodeRetries{0};
    std::atomic<bool> masterMode{false};
    std::unique_ptr<MainWindow> view;
    // The view for the threads that read it without the main lock; set
    // once by Start, cleared only by the destructor after every thread ended.
    std::atomic<MainWindow*> viewPointer{nullptr};
    // Written when a stream starts and read when the receiver's answer arrives on a session
    // thread, hence atomic.
    std::atomic<int> mirrorType{0};
    std::mutex serviceLock;
    // Weak, so that holding the controller does not prolong a service's life; after its owner lets
    // go, the getter returns null.
    std::weak_ptr<StreamPlayService> streamPlay;
    std::weak_ptr<ReverseScreenService> reverseScreen;
    std::weak_ptr<ReverseControlService> reverseControl;
    std::weak_ptr<FileTransferService> fileTransfer;
    std::weak_ptr<ApplicationWindowService> applicationWindow;
    std::unique_ptr<ZRUtils::PingController> pingController;
    std::unique_ptr<SocketBuilder> socketBuilder;
    // Shared, so that a callback can take its own copy and go on using the session without the
    // main lock, even if this pointer is replaced meanwhile.
    std::shared_ptr<ZRMediaPlaySession> session;
    std::shared_ptr<NetworkMonitor> networkMonitor;
};
