#pragma once

#include "zrktwinclient/windows/MainWindow.h"

#include <memory>

class DongleStateWidget;
class DongleStreamControlPanel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The form of the dongle-mode window: the stage page (picture above its
// text) and the control page with the stream panel.
class Ui_DongleClient {
public:
    QWidget* page_state = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    DongleStateWidget* stateWidget = nullptr;
    QStackedWidget* connectTextStackedWidget = nullptr;
    QWidget* connectingPage = nullptr;
    QLabel* connectInfoLabel = nullptr;
    QWidget* connectedPage = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_3 = nullptr;
    QWidget* connectedFailedPage = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* failedTitleLabel = nullptr;
    QLabel* failedInfoLabel = nullptr;
    QWidget* reconnectingPage = nullptr;
    QLabel* connectInfoLabel_2 = nullptr;
    QPushButton* btn_cancel_reconnect = nullptr;
    QWidget* page_control = nullptr;
    QVBoxLayout* verticalLayout_control = nullptr;
    DongleStreamControlPanel* streamControlPanel = nullptr;

    void setupUi(QStackedWidget* DongleClient);
    void retranslateUi(QStackedWidget* DongleClient);
};

// The main window of dongle mode: one of four stages (connecting, ready,
// failed with its reason, reconnecting) or, while the PC casts, the
// stream panel. Every change of what it shows tells the dongle the
// client's state: 0 linking, failed or reconnecting; 6 linked; 7 casting.
class DongleClient : public MainWindow {
    Q_OBJECT

public:
    enum StatusCode { StatusLinking = 0, StatusLinked = 6, StatusCasting = 7 };
    enum Stack { StackState = 0, StackControl = 1 };
    enum Text { TextConnecting = 0, TextConnected = 1, TextFailed = 2, TextReconnecting = 3 };

    DongleClient(AppController* controller, QWidget* parent);
    ~DongleClient() override;

    StreamControlPanel* GetStreamControlPanel() override;

    // The pages (each sends its status code first).
    void ShowConnectingPage();
    void ShowConnectedPage();
    void ShowRequestingPage();
    void ShowReconnectingPage();
    void ShowFailedPage(const QString& info);
    void ShowNotSupport5GPage();
    void ShowControlPage();

    const Ui_DongleClient& Form() const { return ui; }
    QStackedWidget* PageStack() const { return pageStack; }

public slots:
    void OnStreamPlayRespStart() override;
    void OnCloseButtonClick() override;
    void OnChangeViewLinkError() override;
    void OnChangeViewNotSupport5G() override;
    void OnChangeViewLinkDHCPError() override;
    void OnChangeViewLinkLimitExceed() override;
    void OnChangeViewRetryPushStream() override;
    void OnChangeViewStartPushStream() override;
    void OnPushingStream() override;
    void OnChangeViewSessionClosed() override;
    void OnChangeViewLinkSuccess() override;
    void OnStreamPlayRespRefused() override;
    void OnChangeViewRequestingPushStream(bool reconnect) override;
    void OnSetReceiverName(QString name) override;
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack info) override;
    void OnChangeViewServerAutoDisconect() override;
    void SetInputFocus() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitUi();
    void InitConnect();
    void SendStatus(int code);
    void ShowPages(int stack, int state, int text);

    Ui_DongleClient ui;
    QStackedWidget* pageStack = nullptr;
};
