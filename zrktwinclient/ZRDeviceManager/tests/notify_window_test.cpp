/*
 * Tests the notice window on its own, both as a device notice, type 0, and as a file offer, type
 * 101 or 102. Device notices are fed in by emitting the window's own signal, file offers by
 * setting the type and then the file name. The window announces through a signal whether it wants
 * to be seen, and the test does the placing with ShowAtPosition(). Timer ticks are called by hand,
 * so the closing and the countdown take no real time. The program's style sheet must be loaded
 * first, because sizes are checked.
 */
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"

#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"
#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"
#include "zrktwinclient/StartUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Translates a single text, the one with the maximum number of windows. All others come out as
// their keys, which is what the tests compare with.
class MaximumTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both the context and the key must match, so the same key looked up from another class
        // stays untranslated.
        if (QByteArray(context) == "QObject" && QByteArray(source) == "mirror_maxdevice")
            return QStringLiteral("At most %s windows");
        return QString();
    }
};

// Builds a notice about one fixed phone. No source row is set, so a test that wants the answer to
// reach a row has to add it.
NotifyMsgPtr Notice(int kind, int functionType = 5, int requestCount = 1, bool limit = false)
{
    auto notice = std::make_shared<NotifyMessage>();
    notice->notifyType = kind;
    notice->functionType = functionType;
    notice->requestCount = requestCount;
    notice->windowLimitReached = limit;
    notice->deviceInfo = Device("phone", 2, {}, 13, "Anna's phone");
    return notice;
}

// Runs the window's timer slot the given number of times without waiting, one call for each
// timeout.
void Tick(ZRNotifyWindow& window, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(&window, "OnTimeOut", Qt::DirectConnection);
}

// Sends a real mouse press and release at 5, 5 of the widget, since a frame has no click() of its
// own as a button has.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

}  // namespace

class NotifyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        // The notices are laid out by the program's style sheet.
        qApp->setStyleSheet(LoadApplicationStyleSheet());
    }
    // Runs objects' deferred deletion between the tests instead of leaving it to a later event
    // loop.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("icon");
        // The limit of 4 set in kinds() replaces the %s of the translated pattern. The icon "-1"
        // is used where no device is pictured.
        QTest::newRow("window limit") << 0 << "At most 4 windows" << "max_support_screen_content" << "-1";
        QTest::newRow("mastering mode") << 2 << "connect_mastering_mode_error" << "client_version_too_old" << "-1";
        // The only kind in the table that shows the device's name and the icon of its type, here
        // 2.
        QTest::newRow("request") << 3 << "Anna's phone" << "request_mirroring_to_server" << "2";
        QTest::newRow("refused") << 5 << "remote_refused_title" << "remote_refused_content" << "-1";
        QTest::newRow("cancelled") << 6 << "client_canceled_title" << "client_canceled_content" << "-1";
        QTest::newRow("too old") << 7 << "remote_refused_title" << "client_version_too_old" << "-1";
        QTest::newRow("not supported") << 8 << "system_not_support_title" << "system_not_support_content" << "-1";
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, tip);
        QFETCH(QString, icon);
        MaximumTranslator translator;
        QCoreApplication::installTranslator(&translator);
        ZRNotifyWindow window;
        // Set before the notice arrives, because the limit text is put together from it.
        window.SetMaxNumberOfWindow(4);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // The window listens to its own signal, so emitting it here has the same effect as a
        // notice from the manager.
        emit window.ShowNotifyMsg(Notice(kind));
        QCOMPARE(window.Form().deviceNameLabel->text(), name);
        QCOMPARE(window.Form().requestTipLabel->text(), tip);
        QCOMPARE(window.Form().deviceIconLabel->property("device").toString(), icon);
        const bool request = kind == 3;
        // The window itself is never shown in this test, so the frame is asked for isHidden() and
        // not for isVisible().
        QCOMPARE(!window.Form().controlFrame->isHidden(), request);
        // A request waits for the user's answer without a timer, while the other kinds close by
        // themselves after 6000 ms.
        QCOMPARE(window.Timer()->isActive(), !request);
        if (!request)
            QCOMPARE(window.Timer()->interval(), 6000);
        // The window only wishes to be shown, with true and its type 0. Placing it is up to the
        // listener.
        QCOMPARE(wished.takeFirst(), (QVariantList{true, 0}));
        QCoreApplication::removeTranslator(&translator);
    }

    void requestButtonsAndBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<bool>("badge");
        // The buttons need exactly one pending request and a free window. The badge depends on the
        // count alone and starts above one.
        QTest::newRow("one request") << 1 << false << true << false;
        QTest::newRow("three pending") << 3 << false << false << true;
        QTest::newRow("window limit") << 1 << true << false << false;
    }
    void requestButtonsAndBadge()
    {
        QFETCH(int, count);
        QFETCH(bool, limit);
        QFETCH(bool, buttons);
        QFETCH(bool, badge);
        ZRNotifyWindow window;
        // The badge of an earlier notice never stays behind.
        emit window.ShowNotifyMsg(Notice(3, 5, 5));
        emit window.ShowNotifyMsg(Notice(3, 5, count, limit));
        // The notice before this one had 5 requests, so badge and buttons must both have been set
        // afresh.
        QCOMPARE(!window.Form().controlFrame->isHidden(), buttons);
        QCOMPARE(!window.Form().requestCountLabel->isHidden(), badge);
        if (badge)
            QCOMPARE(window.Form().requestCountLabel->text(), QString::number(count));
    }

    void noticeClosesByItself()
    {
        ZRNotifyWindow window;
        emit window.ShowNotifyMsg(Notice(5));
        window.ShowAtPosition(0, 0);
        QVERIFY(window.isVisible());
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // One tick stands for the 6000 ms running out.
        Tick(window);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.Timer()->isActive());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 0}));
        // Closing also forgets the device, so that a later departure of that device finds no
        // notice of its own.
        QVERIFY(window.CurrentDeviceId().empty());
    }

    void withdrawnNoticeHides()
    {
        ZRNotifyWindow window;
        emit window.ShowNotifyMsg(Notice(3));
        window.ShowAtPosition(0, 0);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // Kind 4 takes the request back. It brings no text of its own but hides the window and
        // says so.
        emit window.ShowNotifyMsg(Notice(4));
        QVERIFY(!window.isVisible());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 0}));
    }

    void clickOnTheBodyOpensTheDeviceList()
    {
        ZRNotifyWindow window;
        emit window.ShowNotifyMsg(Notice(3));
        window.ShowAtPosition(0, 0);
        QSignalSpy opened(&window, &ZRNotifyWindow::ShowDevicesSgl);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // A click beside the buttons leads from the notice to the device list and closes the
        // notice.
        Click(window.Form().displayFrame);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 0}));

        // An offered file has no place in the device list, so the same click on a photo offer
        // neither opens the list nor closes the offer.
        ZRNotifyWindow photo;
        photo.SetWindowType(101);
        photo.SetFileTransferInfo("a.jpg");
        photo.ShowAtPosition(101, 0);
        QSignalSpy photoOpened(&photo, &ZRNotifyWindow::ShowDevicesSgl);
        Click(photo.Form().displayFrame);
        QCOMPARE(photoOpened.count(), 0);
        QVERIFY(photo.isVisible());
    }

    void answersReachTheRowWhileItLives()
    {
        // The test holds the row, and the notice is tied to it through sourceItem. The row needs
        // no parent widget here.
        const std::shared_ptr<ZRDeviceItem> row = ZRDeviceItem::Create(nullptr, Device("phone", 2, {}));
        ZRNotifyWindow window;
        QSignalSpy accepted(row.get(), &ZRDeviceItem::AccpetSgl);
        QSignalSpy refused(row.get(), &ZRDeviceItem::RefuseSgl);
        NotifyMsgPtr notice = Notice(3, 11);
        notice->sourceItem = row;
        emit window.ShowNotifyMsg(notice);
        window.Form().acceptButton->click();
        // The row passes on the function type of the notice, 11, so the listener knows which
        // request was answered.
        QCOMPARE(accepted.takeFirst(), QVariantList{11});
        // The same notice is sent again because accepting has already finished the first one.
        emit window.ShowNotifyMsg(notice);
        window.Form().refuseButton->click();
        QCOMPARE(refused.takeFirst(), QVariantList{11});

        // A notice whose row has gone still closes.
        NotifyMsgPtr orphan = Notice(3, 11);
        emit window.ShowNotifyMsg(orphan);
        window.ShowAtPosition(0, 0);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // With no row to tell, the click still has to close the window and withdraw its wish to be
        // seen.
        window.Form().acceptButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 0}));
    }

    void documentOfferCountsDownAndRefusesAtTheEnd()
    {
        ZRNotifyWindow window;
        // The type comes before the file name and decides between the countdown of a document,
        // 102, and the plain offer of a photo, 101.
        window.SetWindowType(102);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        window.SetFileTransferInfo("notes.pdf");
        // With false the signal does not cancel anything, and the texts below are those of a
        // running offer.
        emit window.CancelFileSgl(false);
        QCOMPARE(wished.takeFirst(), (QVariantList{true, 102}));
        QCOMPARE(window.Form().requestTipLabel->text(), QStringLiteral("document_transfer_notify"));
        QCOMPARE(window.Form().acceptButton->text(), QStringLiteral("common_string_receive"));
        window.ShowAtPosition(102, 0);
        QVERIFY(window.Timer()->isActive());
        // One tick a second. The countdown starts from ten minutes, that is 600 ticks.
        QCOMPARE(window.Timer()->interval(), 1000);
        Tick(window);
        // 600 less 1 leaves 599 seconds, which is 9 minutes and 59.
        QCOMPARE(window.CountdownText(), QStringLiteral("9'59''"));
        QVERIFY(window.CountdownLabel()->isVisible());
        QVERIFY(window.CountdownLabel()->text().contains(QStringLiteral("reject")));
        QVERIFY(window.CountdownLabel()->text().contains(QStringLiteral("9'59''")));
        // The label beside it carries both the word and the time, so the button's own text stays
        // empty.
        QVERIFY(window.Form().refuseButton->text().isEmpty());
        // 59 more ticks make 60 in all and leave 540 seconds. The seconds are padded, so this
        // reads 9'00'' and the next tick crosses into 8'59''.
        Tick(window, 59);
        QCOMPARE(window.CountdownText(), QStringLiteral("9'00''"));
        Tick(window, 1);
        QCOMPARE(window.CountdownText(), QStringLiteral("8'59''"));

        QSignalSpy refused(&window, &ZRNotifyWindow::RefuseDocumentFileTransferSgl);
        // 61 ticks have passed, and 538 more make 599. One second is left and nothing has been
        // refused yet.
        Tick(window, 538);
        QCOMPARE(window.CountdownText(), QStringLiteral("0'01''"));
        QCOMPARE(refused.count(), 0);
        // The 600th tick refuses the offer on the user's behalf, closes the window and stops the
        // timer.
        Tick(window);
        QCOMPARE(refused.takeFirst(), QVariantList{102});
        QVERIFY(!window.isVisible());
        QVERIFY(!window.Timer()->isActive());
    }

    void secondDocumentOfferContinuesTheCountdown()
    {
        ZRNotifyWindow window;
        window.SetWindowType(102);
        window.SetFileTransferInfo("one.pdf");
        window.ShowAtPosition(102, 0);
        // Five ticks leave 595 seconds. Neither the new name nor showing the window again resets
        // that, so one more tick gives 594, or 9'54''.
        Tick(window, 5);
        window.SetFileTransferInfo("two.pdf");
        window.ShowAtPosition(102, 0);
        Tick(window);
        QCOMPARE(window.CountdownText(), QStringLiteral("9'54''"));
    }

    void photoOfferNeverCountsDown()
    {
        ZRNotifyWindow window;
        window.SetWindowType(101);
        window.SetFileTransferInfo("a.jpg");
        window.ShowAtPosition(101, 0);
        QVERIFY(!window.Timer()->isActive());
        QSignalSpy accepted(&window, &ZRNotifyWindow::AcceptDocumentFileTransferSgl);
        window.Form().acceptButton->click();
        // Photos are answered through the same signal as documents. The number it carries, 101,
        // tells them apart.
        QCOMPARE(accepted.takeFirst(), QVariantList{101});
    }

    void cancelledOfferTurnsRedAndCloses()
    {
        ZRNotifyWindow window;
        window.SetWindowType(102);
        window.SetFileTransferInfo("notes.pdf");
        window.ShowAtPosition(102, 0);
        // Attached after the window was shown, so its first entry comes from the cancellation.
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        emit window.CancelFileSgl(true);
        QCOMPARE(window.Form().requestTipLabel->text(), QStringLiteral("document_transfer_cancel"));
        QVERIFY(window.Form().requestTipLabel->styleSheet().contains(QStringLiteral("#FB4A39")));
        // The button frame is narrowed to nothing, so a cancelled offer can no longer be answered.
        QCOMPARE(window.Form().controlFrame->width(), 0);
        // The timer changes over from the one second countdown to a single wait of 6000 ms.
        QCOMPARE(window.Timer()->interval(), 6000);
        QCOMPARE(wished.takeFirst(), (QVariantList{true, 102}));
        // After a cancellation a tick closes the window and does not count down or refuse.
        Tick(window);
        QVERIFY(!window.isVisible());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 102}));
    }

    void fileNamesAreShownAsLiteralBaseNames_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("shown");
        // What follows the last slash is kept, so markup placed in a folder part disappears with
        // it.
        QTest::newRow("folders") << "<img src=x>../../a.jpg" << "a.jpg";
        // Markup in the base name itself stays, and has to be shown as written.
        QTest::newRow("markup") << "../../<img src=x onerror=y>.jpg" << "<img src=x onerror=y>.jpg";
        // A backslash separates folders as well, whatever the platform of the test.
        QTest::newRow("backslashes") << "C:\\Users\\x\\b.png" << "b.png";
    }
    void fileNamesAreShownAsLiteralBaseNames()
    {
        QFETCH(QString, offered);
        QFETCH(QString, shown);
        ZRNotifyWindow window;
        window.SetWindowType(101);
        window.SetFileTransferInfo(offered.toStdString());
        QCOMPARE(window.Form().deviceNameLabel->text(), shown);
        // Without the plain text format QLabel would guess from the content and could render the
        // name as markup.
        QCOMPARE(window.Form().deviceNameLabel->textFormat(), Qt::PlainText);
    }

    void stackGrowsUpFromTheLowerRight()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        ZRNotifyWindow windows[3];
        for (int i = 0; i < 3; ++i) {
            emit windows[i].ShowNotifyMsg(Notice(5));
            windows[i].ShowAtPosition(0, i);
        }
        // The lowest notice starts a fifth of the screen height above the bottom. With an area of
        // 1920 by 1080 at 0, 0 that is 1079 - 216 = 863, and windows of 120 then stand at 863, 743
        // and 623.
        const int bottom = static_cast<int>(area.bottom() - 0.2 * area.height());
        for (int i = 0; i < 3; ++i) {
            const ZRNotifyWindow& window = windows[i];
            // The right edge keeps 30 pixels from the area's last column, the same for every place
            // in the stack.
            QCOMPARE(window.x() + window.width(), area.right() - 30);
            QCOMPARE(window.y(), bottom - window.height() * i);
        }
        // This height comes from the style sheet loaded in initTestCase().
        QCOMPARE(windows[0].height(), 120);
        // A place of -1 means none in the stack, so a window already showing is hidden.
        windows[1].ShowAtPosition(0, -1);
        QVERIFY(!windows[1].isVisible());
    }

    void lostSessionHidesAnOffer()
    {
        ZRNotifyWindow window;
        window.SetWindowType(101);
        window.SetFileTransferInfo("a.jpg");
        window.ShowAtPosition(101, 0);
        QSignalSpy wished(&window, &ZRNotifyWindow::VisibelNotifyWindowSgl);
        // With true the session is still there and the offer stays. Only false hides it and
        // reports this with the type 101.
        window.HideIfSessionLost(true);
        QVERIFY(window.isVisible());
        window.HideIfSessionLost(false);
        QVERIFY(!window.isVisible());
        QCOMPARE(wished.takeFirst(), (QVariantList{false, 101}));
    }
};

QTEST_MAIN(NotifyWindowTest)
#include "notify_window_test.moc"
