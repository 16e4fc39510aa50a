#pragma once

#include "platform/Formkit/ZRListWidgetItem.h"
#include "shared/messages/SessionMessages.h"
#include "zrktwinclient/ZRDeviceManager/NotifyMessage.h"
#include "zrktwinclient/ZRDeviceManager/Ui_ZRDeviceItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QVBoxLayout;
class ZRDeviceManagerDialog;
class ZRRequestFrame;

// One connected device in the device manager. It shows the device's icon
// and name with the view and disconnect buttons, or, while the device has
// pending or running functions, one request frame per function type, the
// most urgent on top. It turns the receiver's function states into frames
// and notices, and the user's answers into device requests (1, 15), which
// leave as signals for the device manager to send.
//
// Rows are owned through shared pointers made by Create. A row released
// while one of its own handlers runs (a modal confirmation lets queued
// reports in) is deleted only once back in the event loop.
class ZRDeviceItem : public ZRListWidgetItem, public std::enable_shared_from_this<ZRDeviceItem> {
    Q_OBJECT
public:
    ZRDeviceItem(ZRDeviceManagerDialog* manager, const SDK_Session::DeviceInfo& info, QWidget* parent = nullptr);
    ~ZRDeviceItem() override;

    static std::shared_ptr<ZRDeviceItem> Create(ZRDeviceManagerDialog* manager, const SDK_Session::DeviceInfo& info);

    // The class of a request state in bits 28-31 (3 asked, 2 waiting,
    // 1 running, 0 otherwise) over the clock's low 24 bits.
    static uint32_t MakeRequestPriority(int state);

    void UpdateDeviceInfo(const SDK_Session::DeviceInfo& info);
    void UpdateControlStatus();
    // The row as it stands: one function per frame, most urgent first, and
    // the screen function in state 5 while the view is loading.
    SDK_Session::DeviceInfo GetDeviceInfo() const;
    void RequestDisconnect();
    void SetHighVersionReceiver(bool high);
    void SetPinned(bool pinned);
    void ShowChromeCastTip();
    void HideChromeCastTip();

    const SDK_Session::DeviceInfo& Info() const { return deviceInfo; }
    uint32_t Priority() const { return priority; }
    const Ui_ZRDeviceItem& Form() const { return ui; }
    // The frame of a function type, or none.
    ZRRequestFrame* Frame(int type) const;
    // The frames in the order shown, top first.
    std::vector<ZRRequestFrame*> ShownFrames() const;

signals:
    void RefuseSgl(int type);
    void AccpetSgl(int type);
    void SendNotifyMsg(NotifyMsgPtr msg);
    void SendControlMsg(DeviceRequestMsgPtr msg);
    void SendDeviceListTerminate(std::string uuid);
    void RecCancel(bool visibel, int windowtype);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAcceptButtonClick(int type);
    void OnRefuseButtonClick(int type);
    void OnTerminateButtonClick(int type);
    void OnViewButtonClicked();
    void OnDisconnectButtonClicked();

private:
    using FramePtr = std::shared_ptr<ZRRequestFrame>;
    class HandlerScope;

    void InitItem();
    void ShowRequest(int type, int state);
    void RemoveRequest(int type);
    void SetRequestTouchMode(int type, bool offer, bool granted);
    void RelayoutRequests(uint32_t changed);
    void ConnectRequestFrame(ZRRequestFrame* frame);
    void StorePriority(uint32_t newPriority);
    uint32_t PinnedBit() const;
    bool StillListed() const;
    NotifyMsgPtr MakeNotifyMessage(int notifyType, int functionType);
    DeviceRequestMsgPtr MakeDeviceRequest(int functionType, int state) const;
    // Deletes now, or later while a handler of the row runs.
    static void Release(ZRDeviceItem* row);

    Ui_ZRDeviceItem ui;
    bool pinned = false;
    bool highVersionReceiver = true;
    uint32_t priority = 0;
    SDK_Session::DeviceInfo deviceInfo;
    QVBoxLayout* requestLayout = nullptr;
    std::map<int, FramePtr> requestFrames;
    ZRDeviceManagerDialog* manager;
    int handlerDepth = 0;
};
