/*
 * Checks that the main window passes what the session and the remote configuration report on to
 * the device button, the device list, the hint, the notification windows and the notice dialog.
 * The tests emit the window's signals and mostly read the result straight away; they poll only
 * where a widget appears or paints later. General notices come from the YFFirebaseConrtoller
 * singleton, which outlives each window, so tests set them before they build a window and
 * cleanup() empties them again. The order of the tests matters too, because the hint's sizes are
 * static and the first paint settles them for the whole run.
 */
#include "DeviceWindowSupport.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "shared/messages/SessionMessages.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/ZRGrantHints.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keeps the addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls()
    {
        // Qt calls the handler by its name, so Open must remain a slot that takes a QUrl. Schemes
        // that the program is expected to refuse are registered as well: if one were opened after
        // all, it would show up in urls instead of starting a desktop program.
        for (const char* scheme : {"http", "https", "ftp", "javascript", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~OpenedUrls() override
    {
        // The handlers apply to the whole process, so they go with the object and later tests do
        // not reach a destroyed receiver.
        for (const char* scheme : {"http", "https", "ftp", "javascript", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList urls;

public slots:
    void Open(const QUrl& url) { urls << url.toString(); }
};

// The title also serves as the message id, so notices within one test need different titles to be
// told apart. The id and value describe what the "Go" button does; an empty flavour list makes the
// notice a general one.
FirebaseConfig::RemoteMessage Notice(const std::string& title, int id, const std::string& value,
                                     std::vector<std::string> flavors = {})
{
    FirebaseConfig::RemoteMessage notice;
    notice.messageId = title;
    notice.title = title;
    notice.text = "text of " + title;
    notice.positiveText = "Go";
    notice.positiveAction = {id, value};
    notice.negativeText = "Later";
    notice.negativeAction = {-1, ""};
    notice.flavors = std::move(flavors);
    return notice;
}

// Gives an empty string while the dialog is hidden, so one comparison tells both whether a notice
// shows and which one.
QString NoticeTitle(MainWindow& window)
{
    return window.NoticeDialog()->isHidden() ? QString()
                                             : window.NoticeDialog()->findChild<QLabel*>("title")->text();
}

// click() runs the connected slots before it returns, so the tests can read the next notice's
// title right after it.
void PressGo(MainWindow& window) { window.NoticeDialog()->findChild<QPushButton*>("confirmButton")->click(); }

}  // namespace

class DeviceWiringTest : public QObject {
    Q_OBJECT

private:
    AgreedSettings settings_;

    // Replaces the notices held by the shared controller; an empty list clears them for the next
    // test.
    void SetNotices(std::vector<FirebaseConfig::RemoteMessage> notices)
    {
        FirebaseConfig::RemoteConfig config;
        config.messages = std::move(notices);
        YFFirebaseConrtoller::GetInstance()->OnRemoteConfig(config);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.IsValid());
    }
    void cleanup()
    {
        SetNotices({});
        // Deletes objects waiting from deleteLater() now, so that none of them lives on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // First: the sizes are fixed at the first paint of any hint in the run.
    void hintArrowIsFixedAtItsFirstPaint()
    {
        // At a ratio of 1.5 the arrow comes out 15 high and the body starts at 24. The ratio then
        // goes back to 1.0, for the second hint here and for the tests that follow.
        DPIHelper::SetDevicePixelRatioOverride(1.5);
        ZRGrantHints hints(nullptr);
        emit hints.ShowSgl();
        hints.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hints));
        QTRY_COMPARE(ZRGrantHints::ArrowHeight(), 15);
        QCOMPARE(ZRGrantHints::TopOffset(), 24);
        QCOMPARE(hints.BodyRect().top(), 24.0);
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        ZRGrantHints later(nullptr);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        // The body rectangle is filled in once this second hint has painted; comparing earlier
        // would not show that a paint at ratio 1.0 leaves the height at 15.
        QTRY_VERIFY(!later.BodyRect().isNull());
        QCOMPARE(ZRGrantHints::ArrowHeight(), 15);
    }
    void grantShowsTheButtonTheHintAndTheRows()
    {
        TestWindow window;
        window.resize(824, 624);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.sendControlGrant(Grant({Device("a", 2, {{5, 1}}), Device("b", 3, {}), Device("c", 9, {})}));
        QVERIFY(window.IsControlGranted());
        QVERIFY(window.ui_->deviceButton->isVisible());
        QCOMPARE(window.DeviceManager()->DeviceCount(), 3);
        QTRY_VERIFY(window.GrantHints()->isVisible());
        // The arrow points at the device button's bottom centre.
        const QWidget* button = window.ui_->deviceButton;
        const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
        const QRect hints = window.GrantHints()->frameGeometry();
        // One pixel of play is needed because QRect::center() rounds down: a hint 100 wide
        // starting at 0 has its centre at 49, while half of a button 100 wide is 50.
        QVERIFY(qAbs(hints.center().x() - bottomCentre.x()) <= 1);
        // A button's height is the first row below it (rows 0 to 29 for a height of 30), so the
        // hint touches the button without covering it.
        QCOMPARE(hints.top(), bottomCentre.y());

        // The device button opens the list; the receiver takes the grant back.
        window.ui_->deviceButton->click();
        QVERIFY(window.DeviceManager()->isVisible());
        emit window.sendControlGrant(Grant({}, false));
        QCOMPARE(window.DeviceManager()->DeviceCount(), 0);
        QVERIFY(!window.DeviceManager()->isVisible());
        QVERIFY(!window.GrantHints()->isVisible());
        QVERIFY(!window.ui_->deviceButton->isVisible());
    }

    // A real click on the device button while the hint shows opens the
    // list at once and takes the hint away.
    void firstClickOnTheButtonOpensTheListUnderTheHint()
    {
        TestWindow window;
        window.resize(824, 624);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.sendControlGrant(Grant({Device("a", 2, {})}));
        QTRY_VERIFY(window.GrantHints()->isVisible());
        QWidget* button = window.ui_->deviceButton;
        const QPoint inWindow = button->mapTo(&window, button->rect().center());
        // The click goes to the native window and not to the button, so Qt finds the receiver
        // itself, as it does for a user's click. Calling click() on the button would pass even if
        // the hint swallowed the mouse. The position therefore has to be in window coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        QVERIFY(window.DeviceManager()->isVisible());
        QVERIFY(!window.GrantHints()->isVisible());
    }

    void sessionEndClearsTheList()
    {
        TestWindow window;
        window.show();
        emit window.sendControlGrant(Grant({Device("a", 2, {})}));
        emit window.reportDeviceStatus(Report(Device("b", 2, {})));
        // One row comes from the grant and one from the status report, as a report about an
        // unknown id adds a device.
        QCOMPARE(window.DeviceManager()->DeviceCount(), 2);
        emit window.changeViewSessionClosed();
        QCOMPARE(window.DeviceManager()->DeviceCount(), 0);
        QVERIFY(!window.GrantHints()->isVisible());
    }

    void hiddenWindowGetsRowsButNoHintAndNoNotices()
    {
        TestWindow window;
        emit window.sendControlGrant(Grant({Device("a", 2, {})}));
        QCOMPARE(window.DeviceManager()->DeviceCount(), 1);
        // The hint normally comes with a delay, so its absence means something only after some
        // waiting.
        QTest::qWait(300);
        QVERIFY(!window.GrantHints()->isVisible());
        // Attached after the grant, so it counts only what the status report causes.
        QSignalSpy shown(window.DeviceManager()->NotifyWindow(), &ZRNotifyWindow::ShowNotifyMsg);
        emit window.reportDeviceStatus(Report(Device("a", 2, {{9, 1}})));
        QCOMPARE(shown.count(), 0);
    }

    void notificationWindowsArePlacedByTheirKind()
    {
        PlacingWindow window;
        window.show();
        emit window.reportDeviceStatus(Report(Device("a", 2, {})));
        emit window.reportDeviceStatus(Report(Device("a", 2, {{9, 1}})));
        window.Place(0, 0);
        QVERIFY(window.DeviceManager()->NotifyWindow()->isVisible());
        // A place of -1 takes the notice off the screen.
        window.Place(0, -1);
        QVERIFY(!window.DeviceManager()->NotifyWindow()->isVisible());

        emit window.showDocumentFileTransferServerRequest(QStringLiteral("../pic.jpg"), 101);
        // Only the last part of the offered name is shown; the directory part "../" is dropped.
        QCOMPARE(window.PhotoWindow()->Form().deviceNameLabel->text(), QStringLiteral("pic.jpg"));
        // The newest queue entry is the wish that the offer has just made: to be visible, as kind
        // 101.
        const NotifyWindowinfo wish = window.NotifyQueue().Entries().back();
        QVERIFY(wish.visibel);
        QCOMPARE(wish.windowtype, 101);
        window.Place(101, 0);
        QVERIFY(window.PhotoWindow()->isVisible());
        // Without a session the offer takes itself away at the next pass.
        QSignalSpy wished(window.PhotoWindow(), &ZRNotifyWindow::VisibelNotifyWindowSgl);
        window.Place(101, 0);
        QVERIFY(!window.PhotoWindow()->isVisible());
        // The spy was attached after the offer was shown, so its first record is the withdrawal:
        // not visible, kind 101.
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 101}));
    }

    void receiverCancelsADocumentOffer()
    {
        TestWindow window;
        emit window.showDocumentFileTransferServerRequest(QStringLiteral("notes.pdf"), 102);
        QSignalSpy wished(window.DocumentWindow(), &ZRNotifyWindow::VisibelNotifyWindowSgl);
        emit window.DocumentCancelTransfer(102);
        QCOMPARE(window.DocumentWindow()->Form().requestTipLabel->text(), QStringLiteral("document_transfer_cancel"));
        // Cancelling asks for the window to be visible, so that the user gets to see the changed
        // text.
        QCOMPARE(wished.takeFirst(), (QVariantList{true, 102}));
        // A photo offer that is not shown is left alone.
        emit window.DocumentCancelTransfer(101);
        QCOMPARE(window.PhotoWindow()->Form().requestTipLabel->text(), QStringLiteral("Request"));
    }

    void generalNoticesComeOneAfterTheOther()
    {
        OpenedUrls opened;
        // "bound" names a flavour and no receiver has reported one, so it is left out and "second"
        // follows "first". The others try an action each: a web address, two schemes that must not
        // open, and a named page without an address.
        SetNotices({Notice("first", 3, "https://example.org/a"), Notice("bound", 3, "https://example.org/b", {"standard"}),
                    Notice("second", 3, "javascript:alert(1)"), Notice("third", 3, "ftp://example.org/f"),
                    Notice("fourth", 1, "userExp")});
        TestWindow window;
        window.show();
        QCOMPARE(NoticeTitle(window), QStringLiteral("first"));
        PressGo(window);
        QCOMPARE(NoticeTitle(window), QStringLiteral("second"));
        PressGo(window);
        QCOMPARE(NoticeTitle(window), QStringLiteral("third"));
        PressGo(window);
        QCOMPARE(NoticeTitle(window), QStringLiteral("fourth"));
        // No user-experience address is set: nothing opens.
        PressGo(window);
        QCOMPARE(NoticeTitle(window), QString());
        // Four notices were answered with "Go", yet only the https address reached the desktop.
        QCOMPARE(opened.urls, QStringList{QStringLiteral("https://example.org/a")});
    }

    void flavourBoundNoticesSkipTheirOwnFlavour()
    {
        // A notice is skipped when its list names the receiver's flavour. For "standard" that
        // drops the first one and leaves "for others", then "last".
        SetNotices({Notice("for standard", 1, "device", {"standard"}), Notice("for others", 1, "device", {"premium"}),
                    Notice("last", -1, "", {"premium"})});
        TestWindow window;
        window.show();
        QCOMPARE(NoticeTitle(window), QString());
        // The first report of the flavour leaves the dialog hidden; the same report repeated
        // brings up the first fitting notice. The test holds the program to both steps.
        emit window.setReceiverFlover(QStringLiteral("standard"));
        QCOMPARE(NoticeTitle(window), QString());
        emit window.setReceiverFlover(QStringLiteral("standard"));
        QCOMPARE(NoticeTitle(window), QStringLiteral("for others"));
        // "device" without a grant opens nothing, and the next notice of
        // the flavour queue follows.
        PressGo(window);
        QVERIFY(!window.DeviceManager()->isVisible());
        QCOMPARE(NoticeTitle(window), QStringLiteral("last"));
    }

    void languageChangeReachesTheHintAndTheList()
    {
        TestWindow window;
        emit window.sendControlGrant(Grant({Device("a", 2, {})}));
        emit window.LanguagesChangeSgl(2);
        // No translation is loaded by this test, so the labels show the bare text keys, which is
        // enough to see that the change reached both widgets.
        QCOMPARE(window.GrantHints()->Form().label->text(), QStringLiteral("been_granted_title"));
        QCOMPARE(window.DeviceManager()->Form().deviceManagerLabel->text(), QStringLiteral("devices_manager_title"));
    }

};

// Qt Test runs the private slots in the order they are declared, which the arrow test relies on to
// come first.
QTEST_MAIN(DeviceWiringTest)
#include "device_wiring_test.moc"
