#pragma once

#include "zrktwinclient/windows/MainWindow.h"

// A concrete main window whose own views do nothing and which has no
// stream panel: for tests and benchmarks of what the main window itself
// does. Derived windows override what they watch.
class QuietMainWindow : public MainWindow {
public:
    explicit QuietMainWindow(AppController* controller) : MainWindow(controller, nullptr) {}

    void OnChangeViewLinkError() override {}
    void OnChangeViewNotSupport5G() override {}
    void OnChangeViewLinkDHCPError() override {}
    void OnChangeViewLinkLimitExceed() override {}
    void OnChangeViewRetryPushStream() override {}
    void OnChangeViewStartPushStream() override {}
    void OnPushingStream() override {}
    void OnChangeViewSessionClosed() override {}
    void OnChangeViewLinkSuccess() override {}
    void OnStreamPlayRespRefused() override {}
    void OnSetReceiverName(QString) override {}
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack) override {}
    StreamControlPanel* GetStreamControlPanel() override { return nullptr; }
    void OnChangeViewServerAutoDisconect() override {}
    void SetInputFocus() override {}
};
