#pragma once

#include <QThread>

// Waits, 10 s at a time, until the user has joined the user-experience
// plan and the usage-report strategy address is known; then it ends.
class OrbiskStrategy : public QThread {
    Q_OBJECT

public:
    static constexpr int kPauseMilliseconds = 10000;

    // One test: consent given and the strategy address obtained.
    static bool StrategyReady();

protected:
    void run() override;
};
