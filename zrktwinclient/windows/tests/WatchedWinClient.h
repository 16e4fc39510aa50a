#pragma once

#include "zrktwinclient/windows/ZRKTWinClient.h"

#include <QMutex>
#include <QStringList>

#include <atomic>

// The normal-mode window with its calls out of itself recorded instead of
// made (no controller, no discovery object), and the user's answers to its
// questions scripted.
class WatchedWinClient : public ZRKTWinClient {
public:
    WatchedWinClient() : ZRKTWinClient(nullptr, nullptr) {}

    QStringList Calls()
    {
        QMutexLocker lock(&mutex);
        return calls;
    }
    void ClearCalls()
    {
        QMutexLocker lock(&mutex);
        calls.clear();
    }

    std::atomic<bool> probeAnswer{false};
    std::atomic<int> probes{0};
    std::atomic<bool> sessionAlive{false};
    bool confirm = true;
    QStringList questions;

protected:
    void LinkByCode(const std::string& code, bool reconnect) override
    {
        Record(QString("code %1 %2").arg(QString::fromStdString(code)).arg(reconnect));
    }
    void LinkByAddress(const std::string& ip, uint16_t port, bool autoReconnect, bool fromList) override
    {
        Record(QString("address %1:%2 %3 %4").arg(QString::fromStdString(ip)).arg(port).arg(autoReconnect).arg(fromList));
    }
    void ChooseLinkOption(bool option) override { Record(QString("option %1").arg(option)); }
    void ChooseHexPincode(bool hex) override { Record(QString("hex %1").arg(hex)); }
    void EndLink() override { Record("stop"); }
    bool ProbeReconnect() override
    {
        ++probes;
        return probeAnswer;
    }
    bool SessionAlive() override { return sessionAlive; }
    void StartServiceDiscovery(const std::string& localAddress) override
    {
        Record("discovery " + QString::fromStdString(localAddress));
    }
    void PauseDiscovery() override { Record("pause"); }
    void ResumeDiscovery() override { Record("resume"); }
    bool AskUser(const QString& title, const QString&, const QString&, const QString&) override
    {
        questions << title;
        return confirm;
    }

private:
    void Record(const QString& call)
    {
        QMutexLocker lock(&mutex);
        calls << call;
    }

    QMutex mutex;
    QStringList calls;
};
