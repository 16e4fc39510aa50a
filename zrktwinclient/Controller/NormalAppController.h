#pragma once

#include "zrktwinclient/Controller/AppController.h"

#include <memory>

// The controller of normal mode: the PC and the receiver share a network,
// the user links by code or from the receiver list, and a lost link is
// not retried on its own.
class NormalAppController : public AppController {
public:
    NormalAppController();
    ~NormalAppController() override;

    int GetClientType() override;
    bool IsAutoReconnect() override;
    std::unique_ptr<MainWindow> CreateView() override;

    // The session's socket was closed: the session ends and the
    // session-closed view shows.
    void SessionSocketError() override;

protected:
    explicit NormalAppController(std::shared_ptr<NetworkMonitor> networkMonitor);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};
