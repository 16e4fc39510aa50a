#pragma once

#include <QObject>

#include <cstdint>
#include <string>

class QSocketNotifier;

// The main window's native message queue: its endpoint on the
// window-message bus, read on the GUI thread as posts arrive.
class NativeMessageQueue : public QObject {
    Q_OBJECT

public:
    // Opens `endpoint`; when another window holds it the queue stays closed
    // and says so in the log.
    explicit NativeMessageQueue(const std::string& endpoint, QObject* parent = nullptr);
    ~NativeMessageQueue() override;

    bool IsOpen() const;
    const std::string& Endpoint() const;

signals:
    void messageArrived(quint32 message, qint64 wParam, qint64 lParam);

private:
    void ReadPosts();

    struct Impl;
    Impl* impl_;
    QSocketNotifier* notifier_ = nullptr;
};
