#pragma once

#include "tests/support/Wait.h"
#include "zrktwinclient/windows/tests/QuietMainWindow.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A main window that shows nothing and records what the controller tells
// it: every view signal as it is delivered (queued to the GUI thread), and
// the direct calls with the thread they came on.
class RecordingView : public QuietMainWindow {
public:
    struct Delivery {
        QString text;  // "name(arg,arg)"
        bool onGuiThread;
    };

    explicit RecordingView(AppController* controller);

    std::vector<Delivery> Deliveries();
    QStringList Texts();
    int Count(const QString& prefix);
    // Runs the event loop until `prefix` was delivered `count` times.
    bool WaitFor(const QString& prefix, int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    void Clear();

    std::atomic<int> highVersionCalls{0};
    std::atomic<bool> highVersion{false};
    std::atomic<bool> highVersionOnGuiThread{true};
    std::vector<int> lastWindowRect;  // guarded by mutex_
    std::atomic<int> registeredChannels{0};

    void SetHighVersionReceiver(bool high) override;
    void SetStreamWindowRect(int itype, long left, long top, long right, long bottom) override;
    void RegisterSessionService(std::shared_ptr<ISessionChannel> channel) override;
    void ShowMainWindow() override {}

    void Record(const QString& text, bool onGuiThread);

private:
    class SignalRecorder;
    SignalRecorder* recorder_;
    std::mutex mutex_;
    std::vector<Delivery> deliveries_;
};

using zr::test::ProcessEventsUntil;
