/*
 * Ties the tray icon, its menu and a message window to one set of slots that show, hide or quit
 * the program. The menu's actions, clicks on the icon and the message window's signals all end in
 * these slots, which act on the parent widget and leave it alone when it is null.
 */
#include "zrktwinclient/windows/ZRSystemTray.h"

#include "platform/Formkit/messagewindow/ZRMessageWindow.h"
#include "platform/ZRUtils/ZRFontUtils.h"
#include "platform/ZRUtils/ZRMachineHelper.h"
#include "platform/logging/Logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QWidget>

ZRSystemTray::ZRSystemTray(QWidget* parent) : QSystemTrayIcon(parent), parentWidget(parent)
{
    connect(this, SIGNAL(activated(QSystemTrayIcon::ActivationReason)), this,
            SLOT(trayiconActivated(QSystemTrayIcon::ActivationReason)));

    // The actions start without text; Retranslate fills them in below and can be called again
    // after a language change.
    showAction = new QAction(QString(), this);
    connect(showAction, SIGNAL(triggered()), this, SLOT(ShowWindow()));
    hideAction = new QAction(QString(), this);
    connect(hideAction, SIGNAL(triggered()), this, SLOT(HideWindow()));
    quitAction = new QAction(QString(), this);
    connect(quitAction, SIGNAL(triggered()), this, SLOT(QuitApplication()));

    // The menu needs a widget as its parent and the tray icon is none, so the menu belongs to the
    // window.
    trayMenu = new QMenu(parent);
    trayMenu->addAction(showAction);
    trayMenu->addAction(hideAction);
    trayMenu->addSeparator();
    trayMenu->addAction(quitAction);

    setToolTip(QCoreApplication::translate("QObject", "app_name"));
    setIcon(QIcon(":/ZRKTWinClient/Resources/trayicon.png"));

    Retranslate();
    setVisible(true);

    messageWindow = std::make_unique<ZRMessageWindow>();
    connect(messageWindow.get(), &ZRMessageWindow::ShowNormalSgl, this, &ZRSystemTray::ShowWindow);
    connect(messageWindow.get(), &ZRMessageWindow::ExitProgramSgl, this, &ZRSystemTray::QuitApplication);
}

ZRSystemTray::~ZRSystemTray() { messageWindow.reset(); }

void ZRSystemTray::Retranslate()
{
    showAction->setText(tr("show_application"));
    hideAction->setText(tr("hide_application"));
    const QString appName = QCoreApplication::translate("QObject", "app_name");
    quitAction->setText(QCoreApplication::translate("QObject", "menu_quit").arg(appName));
}

void ZRSystemTray::ShowWindow()
{
    // Without a window nothing is shown and ShowWindowNotify is not emitted.
    if (!parentWidget)
        return;
    // showNormal also brings back a minimised window, and a maximised one returns to its normal
    // size.
    parentWidget->showNormal();
    parentWidget->activateWindow();
    emit ShowWindowNotify(true);
}

void ZRSystemTray::HideWindow()
{
    if (parentWidget)
        parentWidget->hide();
}

void ZRSystemTray::HideApplication()
{
    if (parentWidget)
        parentWidget->hide();
}

void ZRSystemTray::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        // The menu is not registered with the icon, so it is opened here at the pointer; exec
        // returns once it has closed.
        trayMenu->exec(QCursor::pos());
        break;
    // A double click may also deliver a Trigger, so ShowWindow can run twice in a row; the second
    // run leaves the window shown and emits the signal again.
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
        ShowWindow();
        break;
    default:
        break;
    }
}

void ZRSystemTray::QuitApplication()
{
    if (!parentWidget)
        return;
    ZRMachineHelper::EnableDwmScale();
    ZRFontUtils::RecoverFontManager();
    // Only this process ends: the event loop returns and the program shuts
    // down in order (controller, window, locks, log). Other instances of
    // the same program, started with "r", keep running.
    ZRLOG(1, "ZRSystemTray::QuitApplication") << "Quit from the tray";
    // exit only tells the event loop to return, so this slot still finishes normally.
    QCoreApplication::exit(0);
}

#include "moc_ZRSystemTray.cpp"
