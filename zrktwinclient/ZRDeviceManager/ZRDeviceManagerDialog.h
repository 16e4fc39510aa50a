#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"
#include "platform/ZRMediaPlayService/SessionMessagePtrs.h"
#include "zrktwinclient/ZRDeviceManager/NotifyMessage.h"
#include "zrktwinclient/ZRDeviceManager/Ui_ZRDeviceManagerDialog.h"

#include <QDialog>
#include <QMap>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class ZRDeviceItem;
class ZRNotifyWindow;

// The device manager: a frameless page over its owner's widget that lists
// the devices connected to the receiver, one row per device, as control
// grants and device reports announce them. From it the presenter answers
// the devices' requests, ends their functions, disconnects them, and gives
// the control right back; device notices go to its own notification
// window. The main window and the reverse-screen window each own one.
// GUI thread only.
class ZRDeviceManagerDialog : public QDialog {
    Q_OBJECT
public:
    // parent: the owner's widget the page covers; deviceIdProvider: this
    // PC's device identity, empty while no controller is attached.
    ZRDeviceManagerDialog(QWidget* parent, std::function<std::string()> deviceIdProvider);
    ~ZRDeviceManagerDialog() override;

    void ClearDeviceItems();
    void RegisterSessionService(std::shared_ptr<ISessionChannel> channel);
    void ReportDeviceStatus(DeviceReportMsgPtr msg, bool showNotices);
    void ApplyControlGrant(ControlGrantMsgPtr msg);
    void SetHighVersionReceiver(bool high);
    void SetMaxNumberOfWindow(int number);
    // Places the own notification window at a stacking position; -1
    // hides it.
    void ShowNotifyWindowAtPosition(int windowtype, int position);
    // Shows the Chromecast tip on every Chromecast row (after the owner's
    // size changed; the width is not needed).
    void UpdateDeviceItemsLayout(int width = 0);
    void UpdateLanguage();

    // For the rows.
    bool IsWindowLimitReached();
    bool ConfirmControlSwitch();
    bool IsListed(const ZRDeviceItem* row) const;

    // What the owners and tests read.
    ZRNotifyWindow* NotifyWindow() const { return notifyWindow.get(); }
    std::shared_ptr<ZRDeviceItem> DeviceItem(const std::string& identity) const;
    int DeviceCount() const { return deviceCount; }
    const Ui_ZRDeviceManagerDialog& Form() const { return ui; }

signals:
    void CtrlQuitSgl();
    void ShowNormalSgl();
    void DeviceListTerminate();
    void VisibelNotifyWindowSgl(bool visibel, int windowtype);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnReturn();
    void OnSendCtrlQuit();
    void OnDisconnectAllButton();
    void OnNotifyMsgSlot(NotifyMsgPtr msg);
    void OnSendControlMsg(DeviceRequestMsgPtr msg);
    void OnSendDeviceListTerminate(std::string uuid);

private:
    void Init();
    void CreateDeviceItem(const SDK_Session::DeviceInfo& info);
    void ReleaseDeviceItem(const SDK_Session::DeviceInfo& info);
    void HideNotifyWindow();
    void Recount();
    void UpdateChromeCastTips();
    void UpdateDeviceCount();
    std::string OwnDeviceId() const;

    Ui_ZRDeviceManagerDialog ui;
    // Set by the owner from a session thread.
    std::atomic<bool> highVersionReceiver{true};
    bool showNotices = true;
    int deviceCount = 0;
    int maxNumberOfWindow = 4;
    int shownWindowCount = 0;
    int pendingRequestCount = 0;
    std::string controllerName;
    std::weak_ptr<ISessionChannel> session;
    std::function<std::string()> deviceIdProvider;
    QMap<std::string, std::shared_ptr<ZRDeviceItem>> deviceItems;
    std::unique_ptr<ZRNotifyWindow> notifyWindow;
};
