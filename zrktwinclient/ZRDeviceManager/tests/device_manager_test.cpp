/*
 * Drives the device manager dialog without any network: grants and status reports are handed to it
 * directly, and what it sends is read from a recording channel. The rows, the title, the page
 * shown and the signals of its notice window are then checked. Every test starts with a new owner,
 * manager and channel, while the configuration folder and the service version are shared by the
 * whole run. A step that opens a modal question needs its answer arranged beforehand, because the
 * call returns only after the question is closed.
 */
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"

#include "platform/Formkit/ZRListWidget.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"
#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Printf-style patterns, as some translations carry them.
class PatternTranslator : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and Qt does not announce an empty one
    // as a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QByteArray key(source);
        if (key == "devices_manager_title")
            return QStringLiteral("Devices (%s)");
        if (key == "switching_control_right_content")
            return QStringLiteral("Take over from %s?");
        // A null string tells Qt that there is no translation here. It then asks the other
        // translators and at last falls back to the key.
        return QString();
    }
};

// Collects the non-empty texts of the labels at any depth below top. Only labels set to plain text
// count, so finding a text here also proves that its markup is not rendered.
QStringList Texts(QWidget* top)
{
    QStringList texts;
    for (QLabel* label : top->findChildren<QLabel*>())
        if (label->textFormat() == Qt::PlainText && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

}  // namespace

class DeviceManagerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    // The manager is built on this widget, so cleanup() frees the manager first and the owner
    // after it.
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<ZRDeviceManagerDialog> manager_;
    // Shared with the manager as its session. Resetting it in a test stands for a session that has
    // gone.
    std::shared_ptr<RecordingChannel> channel_;

    QString Title() const { return manager_->Form().deviceManagerLabel->text(); }
    // Page 0 is the one for an empty list, page 1 holds the rows.
    int Page() const { return manager_->Form().stackedWidget->currentIndex(); }

private slots:
    void initTestCase()
    {
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        // The folder is redirected first and the configuration unloaded after it, so that values
        // read earlier do not stay in use.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        ZRConfigSys::Unload();
    }
    void init()
    {
        owner_ = std::make_unique<QWidget>();
        owner_->resize(800, 600);
        // The callback supplies the identity of the own device, which
        // terminatingOwnDeviceIsReported() relies on.
        manager_ = std::make_unique<ZRDeviceManagerDialog>(owner_.get(), [] { return std::string("own-pc"); });
        channel_ = std::make_shared<RecordingChannel>();
        manager_->RegisterSessionService(channel_);
    }
    void cleanup()
    {
        manager_.reset();
        owner_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void oneRowPerIdentity()
    {
        // The phone comes in four times, by two grants and two reports, and still has one row. The
        // second grant leaves out the pc, yet the count stays 2: a grant adds and updates rows but
        // does not remove the missing ones.
        const auto phone = Device("phone", 2, {{5, 1}});
        manager_->ApplyControlGrant(Grant({phone, Device("pc", 3, {})}));
        manager_->ApplyControlGrant(Grant({phone}));
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{5, 3}})), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{5, 3}})), true);
        QCOMPARE(manager_->DeviceCount(), 2);
        QCOMPARE(manager_->Form().listWidget->count(), 2);
        // The grant's row was brought up to date, not duplicated.
        QCOMPARE(manager_->DeviceItem("phone")->GetDeviceInfo().functions.front().state, 3);
        // Leaving removes it for good.
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {}), false), true);
        QCOMPARE(manager_->Form().listWidget->count(), 1);
        // Looking up an identity without a row gives null.
        QVERIFY(!manager_->DeviceItem("phone"));
    }

    void deviceThatLeftWithoutARowGetsNone()
    {
        // The false inside Report() marks the device as gone. Such a report must not create a row,
        // even though it carries a request.
        manager_->ReportDeviceStatus(Report(Device("ghost", 2, {{5, 1}}), false), true);
        QCOMPARE(manager_->DeviceCount(), 0);
        QCOMPARE(manager_->Form().listWidget->count(), 0);
        QCOMPARE(Page(), 0);
    }

    void titleCountsRowsAndEmptyListShowsTheEmptyPage()
    {
        // Lives on the stack, so it has to be removed from the application before the test
        // returns.
        PatternTranslator translator;
        QCoreApplication::installTranslator(&translator);
        manager_->ApplyControlGrant(Grant({Device("a", 2, {}), Device("b", 3, {}), Device("c", 9, {})}));
        // Three rows fill the %s of the pattern with 3. The departure of "a" below brings the
        // title down to 2.
        QCOMPARE(Title(), QStringLiteral("Devices (3)"));
        QCOMPARE(Page(), 1);
        manager_->ReportDeviceStatus(Report(Device("a", 2, {}), false), true);
        QCOMPARE(Title(), QStringLiteral("Devices (2)"));
        manager_->ClearDeviceItems();
        QCOMPARE(Page(), 0);
        QCOMPARE(manager_->DeviceCount(), 0);
        QCoreApplication::removeTranslator(&translator);
    }

    void grantListsDevicesInReverse()
    {
        auto grant = Grant({Device("first", 2, {}), Device("second", 2, {})});
        manager_->ApplyControlGrant(grant);
        // The order is turned round in the grant object itself, so the caller sees it changed too:
        // first, second becomes second, first.
        QCOMPARE(grant->devices.front().identity, std::string("second"));
        // The rows follow the turned order, and a row's object name is "Device_" plus the
        // identity.
        QCOMPARE(manager_->Form().listWidget->items().back()->objectName(), QStringLiteral("Device_first"));
    }

    void disconnectAll_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("placeholder");
        // Versions are compared as text, and only one above 3.3.0 gets the single placeholder
        // request. "3.10.0" falls below it because its third character, 1, sorts before 3.
        QTest::newRow("3.3.1") << "3.3.1" << true;
        QTest::newRow("3.3.0") << "3.3.0" << false;
        QTest::newRow("3.2.9") << "3.2.9" << false;
        QTest::newRow("3.10.0 sorts before as text") << "3.10.0" << false;
        QTest::newRow("unknown") << "" << false;
    }
    void disconnectAll()
    {
        QFETCH(QString, version);
        QFETCH(bool, placeholder);
        // The version is global and outlasts a row of the table, so each row sets its own before
        // anything is clicked.
        ZRConfigSys::SetServiceVersion(version.toStdString());
        manager_->ApplyControlGrant(Grant({Device("a", 2, {}), Device("b", 3, {})}));
        // Arranged before the click, which opens a question and does not return until it is
        // answered.
        AnswerModalLater(true);
        manager_->Form().disconnectAllButton->click();
        if (placeholder) {
            // One request stands for all devices. It names no real one, with identity "NULL" and
            // type -1, and carries state 20 instead of 19.
            QCOMPARE(channel_->requests.size(), size_t(1));
            const auto& device = channel_->requests.front()->device;
            QCOMPARE(device.identity, std::string("NULL"));
            QCOMPARE(device.type, -1);
            QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{1, 20}}));
        } else {
            // Without the placeholder each device gets its own request, {1, 19}. The one for "a"
            // is sent first.
            QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{1, 19}, {1, 19}}));
            QCOMPARE(channel_->requests.front()->device.identity, std::string("a"));
        }
    }

    void windowLimitFlagsOnlyWindowRequests()
    {
        // Four devices with function 6 in state 3 use up the window limit before the phone asks
        // for anything.
        for (int i = 0; i < 4; ++i)
            manager_->ReportDeviceStatus(Report(Device("caster" + std::to_string(i), 2, {{6, 3}})), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {})), true);
        QSignalSpy shown(manager_->NotifyWindow(), &ZRNotifyWindow::ShowNotifyMsg);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{7, 1}})), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{3, 1}})), true);
        QCOMPARE(shown.count(), 2);
        // The spy keeps signal arguments as QVariant, so the notice has to be unpacked before its
        // fields can be read.
        const NotifyMsgPtr camera = shown.at(0).at(0).value<NotifyMsgPtr>();
        const NotifyMsgPtr control = shown.at(1).at(0).value<NotifyMsgPtr>();
        QVERIFY(camera->windowLimitReached);
        // Function 3 needs no further window, so its notice is not flagged although the limit is
        // still reached.
        QVERIFY(!control->windowLimitReached);
        // The camera request is still pending when the control request comes in, hence 2. The
        // second report did not withdraw what the first had asked for.
        QCOMPARE(control->requestCount, 2);
    }

    void noticesAreDroppedWhileTheOwnerIsHidden()
    {
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {})), true);
        QSignalSpy shown(manager_->NotifyWindow(), &ZRNotifyWindow::ShowNotifyMsg);
        // The false at the end tells the manager that the owner is hidden. The owner widget's own
        // state plays no part here.
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{9, 1}})), false);
        QCOMPARE(shown.count(), 0);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{7, 1}})), true);
        // One and not two: the notice dropped above is not made up for later.
        QCOMPARE(shown.count(), 1);
    }

    void leavingDeviceTakesItsNoticeAlong()
    {
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {})), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{9, 1}})), true);
        // The report only prepares the notice. Showing it at a place is left to the caller, so the
        // test does it here.
        manager_->ShowNotifyWindowAtPosition(0, 0);
        QVERIFY(manager_->NotifyWindow()->isVisible());
        QCOMPARE(manager_->NotifyWindow()->CurrentDeviceId(), std::string("phone"));
        QSignalSpy wished(manager_.get(), &ZRDeviceManagerDialog::VisibelNotifyWindowSgl);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {}), false), true);
        QVERIFY(!manager_->NotifyWindow()->isVisible());
        QVERIFY(wished.contains(QVariantList{false, 0}));
    }

    void controllerNameIsShownLiterally()
    {
        PatternTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Holds a printf mark, a Qt argument mark and HTML. A second round of substitution or rich
        // text would change it.
        const std::string name = "%s %1 <b>bold</b>";
        manager_->ReportDeviceStatus(Report(Device("holder", 2, {{3, 3}}, 13, name)), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {})), true);
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {{4, 1}})), true);
        QStringList asked;
        // The texts are gathered while the question is open, since the dialog may be gone once
        // ConfirmControlSwitch() returns.
        AnswerModalLater(false, [&asked] { asked = Texts(RunningModalDialog()); });
        QVERIFY(!manager_->ConfirmControlSwitch());
        QVERIFY(asked.contains(QStringLiteral("Take over from %s %1 <b>bold</b>?")));
        QCoreApplication::removeTranslator(&translator);
    }

    void givingControlBack()
    {
        QSignalSpy quit(manager_.get(), &ZRDeviceManagerDialog::CtrlQuitSgl);
        // Declining the question sends nothing and leaves the page as it is.
        AnswerModalLater(false);
        manager_->Form().quitCtrlButton->click();
        QCOMPARE(quit.count(), 0);
        AnswerModalLater(true);
        manager_->Form().quitCtrlButton->click();
        QCOMPARE(channel_->quits, 1);
        QCOMPARE(quit.count(), 1);
        // With the session gone the page still closes.
        channel_.reset();
        AnswerModalLater(true);
        manager_->Form().quitCtrlButton->click();
        QCOMPARE(quit.count(), 2);
    }

    void terminatingOwnDeviceIsReported()
    {
        manager_->ReportDeviceStatus(Report(Device("own-pc", 3, {{5, 3}})), true);
        manager_->ReportDeviceStatus(Report(Device("other", 3, {{5, 3}})), true);
        QSignalSpy terminated(manager_.get(), &ZRDeviceManagerDialog::DeviceListTerminate);
        // Refusing a function already in state 3 ends it. For another device this sends the
        // request but does not raise the signal.
        manager_->DeviceItem("other")->Frame(5)->Form().refuseButton->click();
        QCOMPARE(terminated.count(), 0);
        manager_->DeviceItem("own-pc")->Frame(5)->Form().refuseButton->click();
        QCOMPARE(terminated.count(), 1);
        // Both clicks send {5, 19}; the signal is the only difference between the own device and
        // another one.
        QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{5, 19}, {5, 19}}));
    }

    void chromecastTipOnTheIdleOneOfTwo()
    {
        manager_->ReportDeviceStatus(Report(Device("cast1", 9, {{10, 3}})), true);
        manager_->ReportDeviceStatus(Report(Device("cast2", 9, {})), true);
        // isHidden() is asked because the manager is never shown here, and isVisible() would be
        // false for every frame.
        QVERIFY(manager_->DeviceItem("cast1")->Form().chromeCastFrame->isHidden());
        QVERIFY(!manager_->DeviceItem("cast2")->Form().chromeCastFrame->isHidden());
        // State 0 ends the first one's function 10. Both are idle then, and the tip on the second
        // goes away.
        manager_->ReportDeviceStatus(Report(Device("cast1", 9, {{10, 0}})), true);
        QVERIFY(manager_->DeviceItem("cast2")->Form().chromeCastFrame->isHidden());
    }

    void twoManagersKeepTheirOwnRows()
    {
        // Declared before the second manager, so it is destroyed after it.
        QWidget otherOwner;
        ZRDeviceManagerDialog other(&otherOwner, [] { return std::string(); });
        manager_->ReportDeviceStatus(Report(Device("phone", 2, {})), true);
        other.ReportDeviceStatus(Report(Device("tablet", 2, {})), true);
        QCOMPARE(manager_->DeviceCount(), 1);
        QCOMPARE(other.DeviceCount(), 1);
        QVERIFY(!other.DeviceItem("phone"));
        QVERIFY(other.NotifyWindow() != manager_->NotifyWindow());
    }

    void showingCoversTheOwner()
    {
        owner_->show();
        manager_->show();
        // The dialog takes the owner's 800 by 600 as it is shown.
        QCOMPARE(manager_->size(), owner_->size());
    }
};

QTEST_MAIN(DeviceManagerTest)
#include "device_manager_test.moc"
