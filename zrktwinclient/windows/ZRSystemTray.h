#pragma once

#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class ZRMessageWindow;

// The program's icon in the notification area with its menu: show the
// window, hide it, quit. A left click or double click brings the window
// back. Quitting undoes the start-up's display and font changes and ends
// this process (an orderly end of the event loop); no other process is
// touched.
class ZRSystemTray : public QSystemTrayIcon {
    Q_OBJECT

public:
    explicit ZRSystemTray(QWidget* parent);
    ~ZRSystemTray() override;

    void Retranslate();

    QMenu* TrayMenu() const { return trayMenu; }
    QAction* ShowAction() const { return showAction; }
    QAction* HideAction() const { return hideAction; }
    QAction* QuitAction() const { return quitAction; }
    ZRMessageWindow* MessageWindow() const { return messageWindow.get(); }

signals:
    void ShowWindowNotify(bool visible);

public slots:
    void ShowWindow();
    void HideWindow();
    void HideApplication();
    void QuitApplication();
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    QWidget* parentWidget = nullptr;
    QAction* showAction = nullptr;
    QAction* hideAction = nullptr;
    QAction* quitAction = nullptr;
    QMenu* trayMenu = nullptr;
    std::unique_ptr<ZRMessageWindow> messageWindow;
};
