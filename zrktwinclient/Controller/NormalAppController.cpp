/*
 * Supplies the normal-mode answers for the base controller: its client type, its main window, no
 * automatic reconnect, and a lost socket that ends the session for good.
 */
#include "zrktwinclient/Controller/NormalAppController.h"

#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "zrktwinclient/windows/MainWindow.h"
#include "zrktwinclient/windows/ZRKTWinClient.h"

class NormalAppController::Impl {};

NormalAppController::NormalAppController() : impl_(std::make_unique<Impl>()) {}

NormalAppController::NormalAppController(std::shared_ptr<NetworkMonitor> networkMonitor)
    : AppController(std::move(networkMonitor)), impl_(std::make_unique<Impl>())
{
}

NormalAppController::~NormalAppController()
{
    // The session's callbacks reach the overrides of this class.
    Shutdown();
    impl_.reset();
}

int NormalAppController::GetClientType() { return 3; }

bool NormalAppController::IsAutoReconnect() { return false; }

std::unique_ptr<MainWindow> NormalAppController::CreateView() { return std::make_unique<ZRKTWinClient>(this, nullptr); }

void NormalAppController::SessionSocketError()
{
    // Acts only on the current session's own thread; otherwise nothing changes. The stream service
    // is released after the session stops and before the closed view appears.
    std::shared_ptr<ZRMediaPlaySession> session = GetSession();
    if (!session || !session->IsOwnThread())
        return;
    StopSession();
    ReleaseStreamPlayService();
    ChangeViewSessionClosed();
}
