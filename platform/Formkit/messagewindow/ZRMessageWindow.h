#pragma once

#include "platform/os/messagebus/WindowMessageBus.h"

#include <QObject>

#include <cstdint>
#include <string>

class QSocketNotifier;

// The tray's hidden message window: other programs of the same user ask
// the running GUI program to bring its window back or to end (an
// installer does before it replaces the program) by posting one of two
// registered messages to its endpoint on the window-message bus.
class ZRMessageWindow : public QObject {
    Q_OBJECT

public:
    static constexpr char kEndpoint[] = "QuorvelDorudTrayMessageWindow";
    static constexpr char kShowNormalMessageName[] = "QuorvelDorud.ShowNormal";
    static constexpr char kExitProgramMessageName[] = "QuorvelDorud.ExitProgram";

    explicit ZRMessageWindow(const std::string& endpoint = kEndpoint, QObject* parent = nullptr);
    ~ZRMessageWindow() override;

    // False when the endpoint could not be had (no runtime folder, or a
    // running instance holds it).
    bool IsListening() const { return notifier != nullptr; }

signals:
    void ShowNormalSgl();
    void ExitProgramSgl();

private:
    void ReceivePosts();

    zr::os::WindowMessageEndpoint endpoint;
    const uint32_t showNormalMessage;
    const uint32_t exitProgramMessage;
    QSocketNotifier* notifier = nullptr;
};
