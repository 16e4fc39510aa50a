#pragma once

#include "zrktwinclient/windows/ZRKTWinClient.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Runs `emitter` on a thread of its own, as the controller's and the
// discovery's threads call in; the GUI thread keeps handling events
// meanwhile, as a discovery report waits for it.
inline void FromControllerThread(const std::function<void()>& emitter)
{
    std::atomic<bool> done{false};
    std::thread thread([&] {
        emitter();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread.join();
}

// A network report of the given kind (no address without a network).
inline INetworkMonitor::NetInfoPack Network(int type, const std::string& ip = "192.0.2.1")
{
    INetworkMonitor::NetInfoPack info;
    info.type = static_cast<INetworkMonitor::NetType>(type);
    info.name = "Office";
    info.ip = type == INetworkMonitor::NET_NONE ? "" : ip;
    info.adapter = "zv0";
    return info;
}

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
