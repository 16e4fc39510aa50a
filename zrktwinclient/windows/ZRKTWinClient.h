#pragma once

#include "ZRServiceDiscovery/SSDPService.h"
#include "platform/ZRUtils/Thread.h"
#include "shared/SSDPRecord.h"
#include "zrktwinclient/windows/MainWindow.h"
#include "zrktwinclient/windows/ServiceRecordOrder.h"
#include "zrktwinclient/windows/ZRNotifyMsgDialog.h"
#include "zrktwinclient/windows/ZRSystemTray.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class NormalStreamControlPanel;
class PinCodeLineEdit;
class SSDP;
class YFUpdateDialog;
class ZRCheckUpdateDialog;
class ZRMainMenu;
class ZRSettingDialog;

namespace Ui {
class ZRKTWinClient;
}

// The main window of normal (network) mode. It shows one page of its form
// at a time: the code entry with the receiver list, linking, link success,
// the stream control panel after a link, and the no-network page; it moves
// between them on the controller's view signals (queued to the GUI
// thread), on the stream panel's signals and on the user's actions.
//
// Besides the GUI thread two kinds of threads call in: the window's own
// worker (reconnection probe and foreground watch, see WorkingFunc) and
// the discovery threads (UpdateSSDPServiceRecords).
class ZRKTWinClient : public MainWindow, public ZRUtils::Thread, public SSDPService {
    Q_OBJECT

public:
    enum Page {
        PageAfterLink = 0,
        PageSuccessLink = 1,
        PageLinking = 2,
        PageBeforeLink = 3,
        PageNoNetwork = 4,
        PageAnimation = 5,
    };
    // The tip bubble's texts under the code cells.
    enum Tip { TipNeutral = 8, TipLinkError = 9, TipConnectionBroken = 10, TipLinkLimit = 13 };

    static constexpr int kSimpleCells = 6;
    static constexpr int kHexCells = 9;
    static constexpr int kWorkerTurnMilliseconds = 200;
    static constexpr int kProbeEveryTurns = 25;
    static constexpr int kFailedProbePenalty = 30;
    static constexpr int kProbeGiveUp = 300;
    static constexpr int kNetworkLostCounter = 9000;
    static constexpr uint64_t kNetworkBackMilliseconds = 60000;
    static constexpr int kSuccessPageMilliseconds = 700;

    ZRKTWinClient(AppController* controller, QWidget* parent = nullptr);
    ~ZRKTWinClient() override;

    StreamControlPanel* GetStreamControlPanel() override;
    void SetInputFocus() override;

    // On a discovery thread: waits until the GUI thread has rebuilt the
    // list from `records`.
    void UpdateSSDPServiceRecords(std::vector<SSDPRecord>& records) override;

    void Stop() override;

    // Sorts `records` by name and returns the list entries in the order
    // shown, with each receiver's last-link time from the settings.
    static std::vector<ServiceRecordOrder::Entry> SortServiceRecords(std::vector<SSDPRecord>& records);

    // What tests and the screenshots read.
    Ui::ZRKTWinClient* Form() const { return ui.get(); }
    int CurrentPage() const;
    int CurrentTip() const { return currentTip; }
    bool IsHexMode() const { return hexMode; }
    bool IsReconnectPending() const { return reconnectPending; }
    int ReconnectCounter() const { return reconnectCounter; }
    uint64_t LastAliveTick() const { return lastAliveTick; }
    bool IsFromList() const { return fromList; }
    const std::vector<SSDPRecord>& Records() const { return records; }
    double ItemCount() const { return itemCount; }
    // Made on the first call.
    ZRNotifyMsgDialog* DiscoveryCodeDialog();
    ZRNotifyMsgDialog* DeviceNameDialog();
    ZRMainMenu* MainMenu();
    // The after-link page's panel, built on the first call: a program
    // that never links never pays for it.
    NormalStreamControlPanel* StreamPanel();
    bool IsStreamPanelBuilt() const { return streamPanel != nullptr; }
    ZRCheckUpdateDialog* CheckUpdateDialog() const { return checkUpdateDialog; }
    YFUpdateDialog* UpdateDialog() const { return updateDialog; }
    ZRSettingDialog* SettingDialog();
    ZRSystemTray* SystemTray() { return &tray; }
    PinCodeLineEdit* NumberEdit(int index) const { return numberEdits.at(static_cast<size_t>(index)); }
    SSDP* Discovery() const { return ssdp; }

    // Milliseconds of a steady clock that never reads 0 on a running
    // system (the stand-in for the system tick count).
    static uint64_t TickCount();

signals:
    void ReconnectionSgl();
    void UpdateServiceRecords(std::vector<SSDPRecord>& list);
    void CloseEditFousSgl();

public slots:
    void ChangeViewInputPasswd();
    void ChangeViewLinking();
    void ChangeViewCancelPushStream(int itype);
    void OnCloseEditFousSgl();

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
    void OnSetReceiverName(QString name) override;
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack info) override;
    void OnChangeViewServerAutoDisconect() override;

private slots:
    void slot_unlink();
    void slot_inputStart();
    void slot_inputFinish();
    void slot_AnimationFinished();
    void ClearNumber();
    void SetNumberLineEditFoucs();
    void OnMenuAbout();
    void OnMenuSetting();
    void OnDeviceNameChanged();
    void OnSwitchUserProtocol();
    void OnReconnection();
    void OnUpdateServiceRecords(std::vector<SSDPRecord>& vector);
    void OnClickServiceRecords();
    void OnServiceDiscoveryCallBackSgl(ZRNotifyMsgDialog::ClickType cbtype);
    void OnModidyName(ZRNotifyMsgDialog::ClickType cbtype);
    void OnSaveDeviceNameTip(ZRNotifyMsgDialog::ClickType cbtype);
    void OnUpdateNow();
    void OnShowUpdateDialog(std::string version, std::string desc, bool existFile);
    void OfferPendingUpdate();
    void OnOtherWindowTop();
    void OnStartMirror();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void WorkingFunc() override;

    // The window's calls out of itself, each one line over MainWindow or
    // the discovery object; tests replace them to watch the window.
    virtual void LinkByCode(const std::string& code, bool reconnect);
    virtual void LinkByAddress(const std::string& ip, uint16_t port, bool autoReconnect, bool fromList);
    virtual void ChooseLinkOption(bool option);
    virtual void ChooseHexPincode(bool hex);
    virtual void EndLink();
    // On the worker thread.
    virtual bool ProbeReconnect();
    virtual bool SessionAlive();
    virtual void StartServiceDiscovery(const std::string& localAddress);
    virtual void PauseDiscovery();
    virtual void ResumeDiscovery();
    // A modal question on the main frame; true when confirmed.
    virtual bool AskUser(const QString& title, const QString& text, const QString& cancelText,
                         const QString& confirmText);

private:
    void InitClientWidget();
    void InitClientConnections();
    void InitMainMenu();

    // Code entry.
    void SetPinCodeMode(bool hex);
    void UpdateSwitchTipText(bool hex);
    void StartConnect();
    QString JoinedCode() const;
    void ClearAndEnableCells();
    void SetCellsEnabled(bool enabled);
    void FocusFirstCell();

    // Pages and the tip bubble.
    void ShowLinkErrorPage(int tip);
    void ShowNoNetworkPage(bool dhcp);
    void ShowNoNetworkTexts();
    void ShowErrorTips(int tip, bool textsOnly = false);
    void ShowConnectTip();
    void ArmReconnectProbe(const char* reason);
    void ShowMirrorToolbar(bool show);
    void ShowAfterLinkPage();

    // Receiver list.
    void ClearServiceRecordItems();
    void EmptyReceiverList();
    void LinkToSelectedRecord();
    bool SelectedRecordStillListed() const;
    void AskMirrorConfirmation(bool reportUsage);

    void StoreDeviceName(const QString& name);
    static void Repolish(QWidget* widget);
    void StopDiscoveryForGood();

    // Events reach the window's filter while its members are being built
    // (MainWindow watches the window itself): the form is used only once it
    // stands.
    std::unique_ptr<Ui::ZRKTWinClient> ui;
    bool formBuilt = false;
    bool dhcpErrorShown = false;
    bool noNetworkDhcp = false;
    int currentTip = TipNeutral;
    bool hexMode = false;
    bool appliedHexMode = false;
    std::atomic<uint64_t> lastAliveTick{0};
    QString lastCode;
    std::atomic<bool> reconnectPending{false};
    std::atomic<int> reconnectCounter{0};
    ZRSystemTray tray;
    QWidget* contentWidget = nullptr;
    ZRMainMenu* mainMenu = nullptr;
    NormalStreamControlPanel* streamPanel = nullptr;
    ZRCheckUpdateDialog* checkUpdateDialog = nullptr;
    YFUpdateDialog* updateDialog = nullptr;
    // An update offered while the consent card waits for its answer, shown
    // once the card is answered.
    struct UpdateOffer {
        std::string version;
        std::string desc;
        bool existFile = false;
    };
    std::optional<UpdateOffer> pendingUpdateOffer;
    ZRSettingDialog* settingDialog = nullptr;
    ZRNotifyMsgDialog* discoveryCodeDialog = nullptr;
    std::array<PinCodeLineEdit*, kHexCells> numberEdits{};
    SSDP* ssdp = nullptr;
    SSDPRecord selectedRecord;
    double itemCount = 0.0;
    std::vector<SSDPRecord> records;
    bool fromList = false;
    std::string discoveryCode;
    ZRNotifyMsgDialog* deviceNameDialog = nullptr;
    std::atomic<bool> focusWatch{true};
    // Whether this window is the active one, for the worker's foreground
    // watch; written on the GUI thread.
    std::atomic<bool> windowInFront{false};
    // Set while the window goes away: discovery reports are not waited on.
    std::atomic<bool> closing{false};
};
