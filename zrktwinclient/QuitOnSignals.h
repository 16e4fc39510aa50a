#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (what a logout sends) and SIGINT end the program as the tray's
// quit does: the event loop returns and main shuts down in order
// (controller, window, locks, log). They are no crash and write no crash
// report. The handler only writes the signal's number into a pipe; the
// GUI thread reads it. One instance, made after the QApplication.
class QuitOnSignals : public QObject {
public:
    QuitOnSignals();
    ~QuitOnSignals() override;

private:
    void OnSignal();

    QSocketNotifier* notifier_ = nullptr;
};
