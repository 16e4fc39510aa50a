/*
 * Drives one device row through its manager with device reports and checks the frames it shows,
 * the notices it raises and the requests that reach a recording channel. Each test starts from a
 * fresh owner, manager and channel built in init. Reports go in by Apply, answers by clicking the
 * real buttons. Where a click opens a confirmation, the answer is queued beforehand, because the
 * click does not return until the dialog is closed.
 */
#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"

#include "platform/Formkit/ZRLoadingLabel.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"
#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// "5:1,9:1" is one report with two functions.
SDK_Session::DeviceInfo Functions(const QString& text, int deviceType = 2)
{
    // Entries keep their order and duplicates, so "5:1,5:3" gives two entries for function 5.
    // Skipping empty parts makes "" a report without functions; a pair without a colon would index
    // past the end of parts.
    SDK_Session::DeviceInfo device = Device("phone", deviceType, {});
    for (const QString& pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char(':'));
        device.functions.push_back({parts[0].toInt(), parts[1].toInt()});
    }
    return device;
}

// Writes the frames in the row's own order and in the notation the reports use, so a comparison
// checks order as well as content.
QStringList ShownFrames(const ZRDeviceItem& row)
{
    QStringList frames;
    for (const ZRRequestFrame* frame : row.ShownFrames())
        frames << QStringLiteral("%1:%2").arg(frame->requestType).arg(frame->state);
    return frames;
}

}  // namespace

class DeviceItemTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> owner_;
    // Built with a pointer to owner_ and therefore destroyed before it, both in cleanup and by the
    // order of these members.
    std::unique_ptr<ZRDeviceManagerDialog> manager_;
    // Shared with the manager, so the tests can read what was sent.
    std::shared_ptr<RecordingChannel> channel_;

    // A row for a phone with no functions yet, its notices recorded.
    std::shared_ptr<ZRDeviceItem> NewRow(int deviceType = 2, int protoVersion = 13)
    {
        // A report without functions is enough to create the row, which is then looked up by its
        // identity.
        manager_->ReportDeviceStatus(Report(Device("phone", deviceType, {}, protoVersion)), true);
        return manager_->DeviceItem("phone");
    }
    // Reports the same identity as NewRow, so it updates that row instead of adding one. The
    // protocol version is the default 13 here, whatever NewRow was given.
    void Apply(const QString& functions, int deviceType = 2)
    {
        manager_->ReportDeviceStatus(Report(Functions(functions, deviceType)), true);
    }

private slots:
    // A fixed pixel ratio makes the expected heights, multiples of 62, independent of the screen
    // the tests run on.
    void initTestCase() { DPIHelper::SetDevicePixelRatioOverride(1.0); }
    void init()
    {
        owner_ = std::make_unique<QWidget>();
        // The callback supplies this computer's own identity; ownRowIsPinned reports a device with
        // the same one.
        manager_ = std::make_unique<ZRDeviceManagerDialog>(owner_.get(), [] { return std::string("own-pc"); });
        channel_ = std::make_shared<RecordingChannel>();
        manager_->RegisterSessionService(channel_);
    }
    void cleanup()
    {
        manager_.reset();
        owner_.reset();
        // Deferred deletions are not carried out by themselves without a running event loop, so
        // they are flushed here and nothing left over reaches the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each case lists the reports in order, the frames left afterwards, the stacked page (1 with
    // frames, 0 without) and the notice kinds raised along the way.
    void reportSequences_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("notices");
        QTest::newRow("a request") << QStringList{"5:1"} << QStringList{"5:1"} << 1 << QList<int>{3};
        // A repeated request raises its notice again but does not add a second frame.
        QTest::newRow("asked again") << QStringList{"5:1", "5:1"} << QStringList{"5:1"} << 1 << QList<int>{3, 3};
        QTest::newRow("ended") << QStringList{"5:1", "5:0"} << QStringList{} << 0 << QList<int>{3};
        // Frames are ordered by state, with 1 before 2 before 3, not by arrival. Only the request
        // in state 1 raises a notice.
        QTest::newRow("most urgent first") << QStringList{"5:3", "9:1", "7:2"} << QStringList{"9:1", "7:2", "5:3"}
                                           << 1 << QList<int>{3};
        // Both entries are for function 5: the frame ends in state 3, yet the request entry before
        // it still raises its notice.
        QTest::newRow("last entry decides") << QStringList{"5:1,5:3"} << QStringList{"5:3"} << 1 << QList<int>{3};
        // A report carries changes, not the full list, so a function it leaves out keeps its
        // frame; state 0 is what removes one.
        QTest::newRow("empty report keeps frames") << QStringList{"5:1", ""} << QStringList{"5:1"} << 1
                                                   << QList<int>{3};
        QTest::newRow("missing functions stay") << QStringList{"5:1", "9:1"} << QStringList{"9:1", "5:1"} << 1
                                                << QList<int>{3, 3};
        // Control granted while mirroring runs gets no frame of its own; it shows as the touch
        // switch on the mirroring frame.
        QTest::newRow("control joins mirroring") << QStringList{"4:3", "3:3"} << QStringList{"4:3"} << 1
                                                 << QList<int>{};
        // State 4 raises notice 0 and makes no frame; the next case shows that it does not disturb
        // an existing one either.
        QTest::newRow("window limit") << QStringList{"7:4"} << QStringList{} << 0 << QList<int>{0};
        QTest::newRow("limit keeps the frame") << QStringList{"7:1", "7:4"} << QStringList{"7:1"} << 1
                                               << QList<int>{3, 0};
        // States 6, 7 and 8 raise notices 5, 6 and 8 in turn and leave no frame.
        QTest::newRow("refused, cancelled, unsupported") << QStringList{"5:6", "5:7", "5:8"} << QStringList{} << 0
                                                         << QList<int>{5, 6, 8};
        // Values without a meaning to the row, negative ones included, must pass without a frame
        // or a notice.
        QTest::newRow("unknown states") << QStringList{"5:12", "5:18", "5:-1"} << QStringList{} << 0
                                        << QList<int>{};
    }
    void reportSequences()
    {
        QFETCH(QStringList, reports);
        QFETCH(QStringList, frames);
        QFETCH(int, page);
        QFETCH(QList<int>, notices);
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        // Attached after NewRow, so that only notices from the listed reports are counted.
        QSignalSpy raised(row.get(), &ZRDeviceItem::SendNotifyMsg);
        for (const QString& report : reports)
            Apply(report);
        QCOMPARE(ShownFrames(*row), frames);
        QCOMPARE(row->Form().stackedWidget->currentIndex(), page);
        // A row without frames keeps the height of one line; three frames give 186.
        QCOMPARE(row->height(), 62 * std::max(1, static_cast<int>(frames.size())));
        QList<int> kinds;
        for (const QList<QVariant>& call : raised)
            kinds << call.at(0).value<NotifyMsgPtr>()->notifyType;
        QCOMPARE(kinds, notices);
    }

    // The same frame 4 is checked throughout: control granted turns its switch on, and control
    // ended puts it back to the offered look without removing the frame.
    void controlOnMirroringTurnsTheTouchSwitch()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("4:3");
        Apply("3:3");
        ZRRequestFrame* mirroring = row->Frame(4);
        QVERIFY(mirroring);
        QVERIFY(!row->Frame(3));
        QVERIFY(mirroring->IsTouchMode());
        QVERIFY(mirroring->IsTouchGranted());
        Apply("3:0");
        QCOMPARE(mirroring->Form().acceptButton->property("status").toString(), QStringLiteral("touch"));
    }

    // Starting mirroring must not emit the signal; the single emission belongs to its end.
    void mirroringEndedTellsTheNotificationToGo()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        QSignalSpy cancelled(row.get(), &ZRDeviceItem::RecCancel);
        Apply("4:3");
        Apply("4:0");
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(cancelled.at(0), (QVariantList{false, 0}));
    }

    void rowPriorityFollowsItsMostUrgentFrame()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        // The top four bits of the 32-bit priority rank the most urgent frame: 0 for none, 1 for a
        // running function (state 3) and 3 for an open request (state 1).
        QCOMPARE(row->Priority() >> 28, 0u);
        Apply("5:3");
        QCOMPARE(row->Priority() >> 28, 1u);
        Apply("9:1");
        QCOMPARE(row->Priority() >> 28, 3u);
        const uint32_t asked = row->Priority();
        Apply("5:0");  // the less urgent one goes
        // The whole value is compared here, not just its top bits: removing a less urgent frame
        // may not move the row at all.
        QCOMPARE(row->Priority(), asked);
        Apply("5:3");
        Apply("9:0");  // the most urgent one goes
        QCOMPARE(row->Priority() >> 28, 1u);
        Apply("5:0");
        QCOMPARE(row->Priority() >> 28, 0u);
        QCOMPARE(row->height(), 62);
        QCOMPARE(row->Form().stackedWidget->currentIndex(), 0);
    }

    // Bit 24 marks the row whose identity equals the one init's callback returns; any other row
    // must leave it clear.
    void ownRowIsPinned()
    {
        manager_->ReportDeviceStatus(Report(Device("own-pc", 3, {})), true);
        QVERIFY(manager_->DeviceItem("own-pc")->Priority() & (1u << 24));
        QVERIFY(!(NewRow()->Priority() & (1u << 24)));
    }

    // Follows three answers to the channel: accepting sends state 17, refusing 18 and ending a
    // running function 19. The second click on frame 9 uses the same refuse button as a refusal
    // would, but after "9:3" it means end.
    void answersBecomeRequests()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("9:1,7:1");
        row->Frame(9)->Form().acceptButton->click();
        row->Frame(7)->Form().refuseButton->click();
        Apply("9:3");
        row->Frame(9)->Form().refuseButton->click();
        const std::vector<std::pair<int, int>> expected{{9, 17}, {7, 18}, {9, 19}};
        QCOMPARE(channel_->Sent(), expected);
        const auto& sent = channel_->requests.front();
        QCOMPARE(sent->cmdType, 1);
        QCOMPARE(sent->cmdNum, 15);
        QCOMPARE(sent->device.identity, std::string("phone"));
        QCOMPARE(sent->device.deviceVersion, std::string("2.0"));
    }

    void answerForAGoneRequestBecomesANotice()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        QSignalSpy raised(row.get(), &ZRDeviceItem::SendNotifyMsg);
        // Emitted directly because no frame for function 8 exists to be clicked. The row answers
        // with notice 6, the kind a cancelled request raises too, and sends nothing.
        emit row->AccpetSgl(8);
        QCOMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).value<NotifyMsgPtr>()->notifyType, 6);
        QVERIFY(channel_->requests.empty());
    }

    // The function asked for depends on the device type: 10 for type 9, 5 for type 2 and 6 for
    // type 13. A notice of -1 means the request is expected to go out; protocol version 4 is
    // refused with notice 7 instead.
    void viewingAsksForTheDeviceScreen_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("protoVersion");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("notice");
        QTest::newRow("chromecast") << 9 << 13 << 10 << -1;
        QTest::newRow("phone") << 2 << 13 << 5 << -1;
        QTest::newRow("panel") << 13 << 13 << 6 << -1;
        QTest::newRow("too old") << 2 << 4 << 5 << 7;
    }
    void viewingAsksForTheDeviceScreen()
    {
        QFETCH(int, deviceType);
        QFETCH(int, protoVersion);
        QFETCH(int, function);
        QFETCH(int, notice);
        std::shared_ptr<ZRDeviceItem> row = NewRow(deviceType, protoVersion);
        QSignalSpy raised(row.get(), &ZRDeviceItem::SendNotifyMsg);
        row->Form().viewButton->click();
        if (notice < 0) {
            QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{function, 16}}));
            // isHidden tells whether the widget itself was hidden, so the check holds even when
            // its window is not on screen, where isVisible would be false anyway.
            QVERIFY(row->Form().viewButton->isHidden());
            QVERIFY(!row->Form().loadingLabel->isHidden());
            // While loading the row counts as showing its screen.
            const auto snapshot = row->GetDeviceInfo().functions;
            QCOMPARE(static_cast<int>(snapshot.size()), 1);
            QCOMPARE(snapshot.back().state, 5);
        } else {
            QVERIFY(channel_->requests.empty());
            QCOMPARE(raised.at(0).at(0).value<NotifyMsgPtr>()->notifyType, notice);
            QCOMPARE(raised.at(0).at(0).value<NotifyMsgPtr>()->functionType, function);
        }
    }

    void fullReceiverRefusesAnotherWindow()
    {
        // Four other devices with function 5 running use up the receiver's windows, so accepting
        // one more must end in notice 0.
        for (int i = 0; i < 4; ++i) {
            const std::string id = "caster" + std::to_string(i);
            manager_->ReportDeviceStatus(Report(Device(id, 2, {{5, 3}})), true);
        }
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("7:1");
        // Attached after the request came in, so its own notice is not recorded and the first
        // entry is the refusal.
        QSignalSpy raised(row.get(), &ZRDeviceItem::SendNotifyMsg);
        row->Frame(7)->Form().acceptButton->click();
        QVERIFY(channel_->requests.empty());
        QCOMPARE(raised.at(0).at(0).value<NotifyMsgPtr>()->notifyType, 0);
    }

    void disconnectAsksFirst()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        // Must be queued before the click, which blocks inside the dialog's event loop; the other
        // way round the test would hang. A cancelled dialog sends nothing, a confirmed one sends
        // function 1 with state 19.
        AnswerModalLater(false);
        row->Form().disconnectButton->click();
        QVERIFY(channel_->requests.empty());
        AnswerModalLater(true);
        row->Form().disconnectButton->click();
        QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{1, 19}}));
    }

    // The confirmation runs its own event loop; a report that arrives
    // meanwhile removes the row, which must survive its own handler and
    // then do nothing.
    void rowRemovedDuringItsDisconnectConfirmation()
    {
        // A weak pointer lets the last check see whether the row was really freed.
        std::weak_ptr<ZRDeviceItem> watched = NewRow();
        AnswerModalLater(true, [this] {
            // The false argument reports the device as disconnected, which removes the row while
            // its dialog is still open.
            manager_->ReportDeviceStatus(Report(Device("phone", 2, {}), false), true);
        });
        watched.lock()->Form().disconnectButton->click();
        QVERIFY(!manager_->DeviceItem("phone"));
        QVERIFY(channel_->requests.empty());
        // The row leaves the manager at once, but its object may wait for a deferred deletion,
        // which has to be delivered before the check for expiry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.expired());
    }

    // Clears all rows while the click handler of one of their frames is still on the stack. The
    // test gives up its own reference first, so it does not keep the row alive itself, and the raw
    // frame pointer may not be used after the click.
    void rowRemovedDuringTheTouchConfirmation()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("4:3");
        Apply("3:0");
        ZRRequestFrame* mirroring = row->Frame(4);
        QVERIFY(mirroring->IsTouchMode());
        std::weak_ptr<ZRDeviceItem> watched = row;
        row.reset();
        AnswerModalLater(true, [this] { manager_->ClearDeviceItems(); });
        mirroring->Form().acceptButton->click();
        QVERIFY(channel_->requests.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.expired());
    }

    // The frame marks touch as granted before it emits, so a declined confirmation has to take
    // that back, which the first half checks. Confirming sends control, function 3, although the
    // frame clicked is the one for mirroring, function 4.
    void touchConfirmationAnswered()
    {
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("4:3");
        Apply("3:0");
        AnswerModalLater(false);
        row->Frame(4)->Form().acceptButton->click();
        QVERIFY(channel_->requests.empty());
        QVERIFY(!row->Frame(4)->IsTouchGranted());
        AnswerModalLater(true);
        row->Frame(4)->Form().acceptButton->click();
        QCOMPARE(channel_->Sent(), (std::vector<std::pair<int, int>>{{3, 17}}));
    }

    void frameRemovedDuringTheControlSwitchConfirmation()
    {
        // Another device holds the control right, so taking mirroring over
        // asks first (the request notice below counted it).
        manager_->ReportDeviceStatus(Report(Device("holder", 2, {{3, 3}})), true);
        std::shared_ptr<ZRDeviceItem> row = NewRow();
        Apply("4:1");
        row->UpdateDeviceInfo(Device("phone", 2, {}));
        // Ends the request while its confirmation is open, removing the very frame whose click
        // opened it. The confirmed answer then finds no request and becomes notice 6, as in
        // answerForAGoneRequestBecomesANotice.
        AnswerModalLater(true, [this] { Apply("4:0"); });
        QSignalSpy raised(row.get(), &ZRDeviceItem::SendNotifyMsg);
        row->Frame(4)->Form().acceptButton->click();
        QVERIFY(!row->Frame(4));
        QVERIFY(channel_->requests.empty());
        QCOMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).value<NotifyMsgPtr>()->notifyType, 6);
        // Carries out the frame's deferred deletion, after which the row must not list it any
        // more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row->ShownFrames().empty());
    }
};

QTEST_MAIN(DeviceItemTest)
#include "device_item_test.moc"
