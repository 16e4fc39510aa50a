#include "zrktwinclient/Controller/NormalAppController.h"

#include "platform/ZRMediaPlayService/ZRMediaPlaySession.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/windows/MainWindow.h"

#if __has_include("zrktwinclient/windows/ZRKTWinClient.h")
#include "zrktwinclient/windows/ZRKTWinClient.h"
#define ZR_HAVE_NORMAL_WINDOW 1
#endif

class NormalAppController::Impl {};

NormalAppController::NormalAppController() : impl_(std::make_unique<Impl>()) {}

NormalAppController::NormalAppController(std::shared_ptr<NetworkMonitor> networkMonitor)
    : AppController(std::move(networkMonitor)), impl_(std::make_unique<Impl>())
{
}

NormalAppController::~NormalAppController() { impl_.reset(); }

int NormalAppController::GetClientType() { return 3; }

bool NormalAppController::IsAutoReconnect() { return false; }

std::unique_ptr<MainWindow> NormalAppController::CreateView()
{
#ifdef ZR_HAVE_NORMAL_WINDOW
    return std::make_unique<ZRKTWinClient>(this, nullptr);
#else
    ZRLOG(3, "NormalAppController::CreateView") << "the normal-mode window is not part of this build";
    return nullptr;
#endif
}

void NormalAppController::SessionSocketError()
{
    std::shared_ptr<ZRMediaPlaySession> session = GetSession();
    if (!session || !session->IsOwnThread())
        return;
    StopSession();
    ReleaseStreamPlayService();
    ChangeViewSessionClosed();
}
