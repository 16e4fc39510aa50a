#include "zrktwinclient/windows/MainWindow.h"

#include "platform/ZRTools/NetworkUtils.h"
#include "zrktwinclient/Controller/AppController.h"

MainWindow::MainWindow(AppController* controller, QWidget* parent)
    : QFrame(parent), controller_(controller)
{
    InitConnect();
}

MainWindow::~MainWindow() = default;

void MainWindow::InitConnect()
{
    qRegisterMetaType<INetworkMonitor::NetInfoPack>("INetworkMonitor::NetInfoPack");
    qRegisterMetaType<ControlGrantMsgPtr>("ControlGrantMsgPtr");
    qRegisterMetaType<DeviceReportMsgPtr>("DeviceReportMsgPtr");

    connect(this, &MainWindow::changeViewLinkError, this, &MainWindow::OnChangeViewLinkError);
    connect(this, &MainWindow::changeViewNotSupport5G, this, &MainWindow::OnChangeViewNotSupport5G);
    connect(this, &MainWindow::changeViewLinkLimitExceed, this, &MainWindow::OnChangeViewLinkLimitExceed);
    connect(this, &MainWindow::changeViewLinkDHCPError, this, &MainWindow::OnChangeViewLinkDHCPError);
    connect(this, &MainWindow::changeViewRetryPushStream, this, &MainWindow::OnChangeViewRetryPushStream);
    connect(this, &MainWindow::changeViewStartPushStream, this, &MainWindow::OnChangeViewStartPushStream);
    connect(this, &MainWindow::changeViewSessionClosed, this, &MainWindow::OnChangeViewSessionClosed);
    connect(this, &MainWindow::changeViewLinkSuccess, this, &MainWindow::OnChangeViewLinkSuccess);
    connect(this, &MainWindow::changeViewRequestingPushStream, this,
            &MainWindow::OnChangeViewRequestingPushStream);
    connect(this, &MainWindow::streamPlayRespStart, this, &MainWindow::OnStreamPlayRespStart);
    connect(this, &MainWindow::streamPlayRespEnd, this, &MainWindow::OnStreamPlayRespEnd);
    connect(this, &MainWindow::streamPlayRespRefused, this, &MainWindow::OnStreamPlayRespRefused);
    connect(this, &MainWindow::setReceiverName, this, &MainWindow::OnSetReceiverName);
    connect(this, &MainWindow::setNewestNetInfo, this, &MainWindow::OnSetNewestNetInfo);
    connect(this, &MainWindow::sendControlGrant, this, &MainWindow::OnSendControlGrant);
    connect(this, &MainWindow::reportDeviceStatus, this, &MainWindow::OnReportDeviceStatus);
    connect(this, &MainWindow::reportFullScreenStatus, this, &MainWindow::OnReportFullScreenStatus);
    connect(this, &MainWindow::reverseScreenRespStart, this, &MainWindow::OnReverseScreenRespStart);
    connect(this, &MainWindow::changeViewServerAutoDisconect, this,
            &MainWindow::OnChangeViewServerAutoDisconect);
}

void MainWindow::ShowMainWindow() { show(); }

void MainWindow::RegisterSessionService(std::shared_ptr<ISessionChannel> channel)
{
    sessionService_ = channel;
}

void MainWindow::SetNetInfo(const INetworkMonitor::NetInfoPack& info)
{
    std::lock_guard<std::mutex> lock(netInfoLock_);
    netInfo_ = info;
}

bool MainWindow::IsNecardDhcpEnabled()
{
    std::lock_guard<std::mutex> lock(netInfoLock_);
    return NetworkUtils::IsNecardDhcpEnabled(netInfo_.adapter);
}

void MainWindow::SetHighVersionReceiver(bool) {}

void MainWindow::SetStreamWindowRect(int, long, long, long, long) {}

void MainWindow::RenderYuvFrame(int, int, uint8_t**, int*) {}

bool MainWindow::IsSessionAlive() { return controller_ && controller_->IsSessionAlive(); }

void MainWindow::OnStreamPlayRespStart() {}
void MainWindow::OnStreamPlayRespEnd() {}
void MainWindow::OnReverseScreenRespStart(int, int) {}
void MainWindow::OnCloseButtonClick() {}
void MainWindow::OnChangeViewRequestingPushStream(bool) {}
void MainWindow::OnSendControlGrant(ControlGrantMsgPtr) {}
void MainWindow::OnReportDeviceStatus(DeviceReportMsgPtr) {}
void MainWindow::OnReportFullScreenStatus(bool) {}

#include "moc_MainWindow.cpp"
