#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"
#include "shared/messages/SessionMessages.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A session channel that keeps what the device manager sends through it.
class RecordingChannel : public ISessionChannel {
public:
    std::vector<DeviceRequestMsgPtr> requests;
    int quits = 0;

    void SetLinkFlag(bool) override {}
    void SendLinkRequest(const std::string&, int, const std::string&, const std::string&, int, int) override {}
    int GetProtocolVersion() override { return 13; }
    void QuitControl() override { ++quits; }
    void SendDeviceRequest(DeviceRequestMsgPtr request) override { requests.push_back(std::move(request)); }

    // Function type and state of each request, in order.
    std::vector<std::pair<int, int>> Sent() const
    {
        std::vector<std::pair<int, int>> sent;
        for (const auto& request : requests)
            for (const auto& function : request->device.functions)
                sent.emplace_back(function.type, function.state);
        return sent;
    }
};

inline SDK_Session::DeviceInfo Device(const std::string& identity, int type,
                                      std::initializer_list<std::pair<int, int>> functions, int protoVersion = 13,
                                      const std::string& name = std::string())
{
    SDK_Session::DeviceInfo device;
    device.identity = identity;
    device.name = name.empty() ? identity + " name" : name;
    device.type = type;
    device.protoVersion = protoVersion;
    device.deviceVersion = "2.0";
    for (const auto& function : functions)
        device.functions.push_back({function.first, function.second});
    return device;
}

inline DeviceReportMsgPtr Report(const SDK_Session::DeviceInfo& device, bool connected = true)
{
    auto report = std::make_shared<SDK_Session::DeviceReportMessage>();
    report->cmdType = 1;
    report->cmdNum = 114;
    report->connected = connected;
    report->device = device;
    return report;
}

inline ControlGrantMsgPtr Grant(std::initializer_list<SDK_Session::DeviceInfo> devices, bool granted = true)
{
    auto grant = std::make_shared<SDK_Session::ControlGrantMessage>();
    grant->cmdType = 1;
    grant->cmdNum = 112;
    grant->granted = granted;
    for (const auto& device : devices)
        grant->devices.push_back(device);
    return grant;
}

// The dialog whose exec() runs now. A dialog drawn inside its parent is
// no window of its own, so Qt's modal-window stack does not know it.
inline QDialog* RunningModalDialog()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && !dialog->isHidden() && dialog->testAttribute(Qt::WA_ShowModal))
            return dialog;
    }
    return nullptr;
}

// Answers the next modal dialog once it runs; `beforeAnswer` runs first,
// inside the dialog's own event loop.
template <typename Before>
void AnswerModalLater(bool confirm, Before beforeAnswer)
{
    QTimer::singleShot(0, qApp, [confirm, beforeAnswer] {
        QDialog* dialog = RunningModalDialog();
        if (!dialog) {
            AnswerModalLater(confirm, beforeAnswer);
            return;
        }
        beforeAnswer();
        confirm ? dialog->accept() : dialog->reject();
    });
}

inline void AnswerModalLater(bool confirm)
{
    AnswerModalLater(confirm, [] {});
}
