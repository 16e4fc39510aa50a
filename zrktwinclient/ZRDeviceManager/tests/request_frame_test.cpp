/*
 * Checks the request frame from outside: the text chosen for a device, request and state, which
 * child widgets are hidden, the "status" property that selects their look, and the signals sent on
 * clicks. The table tests run once per row of their _data slot, while the others walk one frame
 * through a sequence of states. Frames are built without a parent and never shown, so the checks
 * read isHidden and properties instead of anything on screen.
 */
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/ZRLoadingLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An unset property converts to an empty string, so "" in the tables covers a widget that has no
// status at all.
QString Status(const QWidget* widget) { return widget->property("status").toString(); }

}  // namespace

class RequestFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test functions, so the frames they build see a ratio of 1.0 whatever
    // display the machine has.
    void initTestCase() { DPIHelper::SetDevicePixelRatioOverride(1.0); }

    // Without a translator the texts are the keys themselves.
    void textTable_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("control asked") << 2 << 3 << 1 << "request_control";
        QTest::newRow("control running") << 2 << 3 << 3 << "content_controling";
        // The device matters as well as the request: 13 with request 4 in state 1 is worded as
        // copying the screen, while device 2 with the same request and state is worded as
        // mirroring.
        QTest::newRow("panel copies the screen") << 13 << 4 << 1 << "request_copy_screen";
        QTest::newRow("panel copying") << 13 << 4 << 3 << "request_state_screen_copying";
        QTest::newRow("phone mirrors") << 2 << 4 << 1 << "request_mirroring_to_client";
        QTest::newRow("mirroring") << 3 << 4 << 3 << "content_mirroring";
        QTest::newRow("screen waiting") << 2 << 5 << 2 << "request_screen_waiting";
        QTest::newRow("type 6 waiting") << 3 << 6 << 2 << "request_mirroring_to_server";
        QTest::newRow("type 10 running") << 9 << 10 << 3 << "content_screening";
        QTest::newRow("camera") << 2 << 7 << 1 << "request_camera";
        QTest::newRow("media running") << 2 << 8 << 3 << "content_mediaing";
        QTest::newRow("photo") << 2 << 9 << 2 << "request_photo";
        QTest::newRow("file running") << 2 << 11 << 3 << "content_filing";
        QTest::newRow("type 12 from a dongle") << 11 << 12 << 2 << "request_screen_waiting";
        QTest::newRow("type 15 from miracast") << 12 << 15 << 3 << "content_screening";
        // The same request 12 has a text from device 11 above but none from device 3. The rows
        // from here on expect an empty text, not a fallback wording.
        QTest::newRow("type 12 from a PC") << 3 << 12 << 1 << "";
        QTest::newRow("unknown request") << 2 << 16 << 1 << "";
        QTest::newRow("idle state") << 2 << 3 << 0 << "";
        QTest::newRow("state 5") << 2 << 5 << 5 << "";
    }
    void textTable()
    {
        QFETCH(int, device);
        QFETCH(int, request);
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(ZRRequestFrame::GetRequestText(device, request, state), text);
        // The label may elide a long text at its width.
        ZRRequestFrame frame(nullptr, device, request, state);
        // Here the state goes in through the constructor, so this also checks that a new frame
        // fills its label without a SetRequest call.
        QCOMPARE(frame.Form().requestTipLabel->text().isEmpty(), text.isEmpty());
    }

    // Each row gives the inputs, then the expected visibility of accept, refuse and the loading
    // mark, then the status of the tip label and of the refuse button.
    void buttonsAndStylesFollowTheState_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("refuseLook");
        QTest::newRow("asked") << 2 << 5 << 1 << true << true << false << "request" << "request";
        QTest::newRow("waiting") << 2 << 5 << 2 << false << false << true << "request" << "";
        QTest::newRow("casting") << 2 << 5 << 3 << false << true << false << "positive" << "working";
        // Requests 3 and 4 give the running tip the "reverse" look, where request 5 gives
        // "positive"; the refuse button is "working" in all three cases.
        QTest::newRow("control running") << 2 << 3 << 3 << false << true << false << "reverse" << "working";
        QTest::newRow("mirroring running") << 2 << 4 << 3 << false << true << false << "reverse" << "working";
        QTest::newRow("idle") << 2 << 5 << 0 << false << true << false << "" << "";
        // This combination has no text, yet a state of 1 still shows both buttons; only the tip
        // loses its look.
        QTest::newRow("type 12 from a PC") << 3 << 12 << 1 << true << true << false << "" << "request";
    }
    void buttonsAndStylesFollowTheState()
    {
        QFETCH(int, device);
        QFETCH(int, request);
        QFETCH(int, state);
        QFETCH(bool, accept);
        QFETCH(bool, refuse);
        QFETCH(bool, loading);
        QFETCH(QString, tip);
        QFETCH(QString, refuseLook);
        // The frame starts in state 0 and is then switched, so the row tests the change made by
        // SetRequest and not the constructor's own setup.
        ZRRequestFrame frame(nullptr, device, request, 0);
        frame.SetRequest(request, state);
        // isVisible would be false for every child of a frame that is not shown; isHidden tells
        // whether the child itself was hidden.
        QCOMPARE(!frame.Form().acceptButton->isHidden(), accept);
        QCOMPARE(!frame.Form().refuseButton->isHidden(), refuse);
        QCOMPARE(!frame.Form().loadingLabel->isHidden(), loading);
        QCOMPARE(Status(frame.Form().requestTipLabel), tip);
        QCOMPARE(Status(frame.Form().refuseButton), refuseLook);
    }

    // Going back from 2 to 1 must undo what waiting did: the mark goes away and both hidden
    // buttons return.
    void waitingThenAskedHidesTheMarkAndShowsBothButtons()
    {
        ZRRequestFrame frame(nullptr, 2, 5, 2);
        frame.SetRequest(5, 1);
        QVERIFY(frame.Form().loadingLabel->isHidden());
        QVERIFY(!frame.Form().acceptButton->isHidden());
        QVERIFY(!frame.Form().refuseButton->isHidden());
        QCOMPARE(frame.state, 1);
    }

    void clicksReportTheirRequest()
    {
        // One refuse button serves two signals: in state 1 a click sends RefuseSignal, in state 3
        // it sends TerminateSignal. Both carry the request, here 9.
        ZRRequestFrame frame(nullptr, 2, 9, 1);
        QSignalSpy accepted(&frame, &ZRRequestFrame::AccpetSignal);
        QSignalSpy refused(&frame, &ZRRequestFrame::RefuseSignal);
        QSignalSpy terminated(&frame, &ZRRequestFrame::TerminateSignal);
        frame.Form().acceptButton->click();
        frame.Form().refuseButton->click();
        // takeFirst also removes the record, which leaves the spies empty for the final checks
        // that waiting adds nothing.
        QCOMPARE(accepted.takeFirst(), (QVariantList{9, true}));
        QCOMPARE(refused.takeFirst(), QVariantList{9});
        frame.SetRequest(9, 3);
        frame.Form().refuseButton->click();
        QCOMPARE(terminated.takeFirst(), QVariantList{9});
        // Waiting: a refuse click (were the button reachable) says nothing.
        frame.SetRequest(9, 2);
        frame.Form().refuseButton->click();
        QVERIFY(refused.isEmpty());
        QVERIFY(terminated.isEmpty());
    }

    void touchSwitchTogglesTheGrant()
    {
        // The frame runs request 4, but the touch switch reports under request 3: the first click
        // sends accept with 3, the second sends refuse with 3.
        ZRRequestFrame frame(nullptr, 2, 4, 3);
        frame.SetAcceptVisible(true);
        frame.SetTouchState(true, false);
        QCOMPARE(Status(frame.Form().acceptButton), QStringLiteral("touch"));
        QVERIFY(!frame.Form().acceptButton->isHidden());
        QSignalSpy accepted(&frame, &ZRRequestFrame::AccpetSignal);
        QSignalSpy refused(&frame, &ZRRequestFrame::RefuseSignal);
        frame.Form().acceptButton->click();
        QCOMPARE(accepted.takeFirst(), (QVariantList{3, true}));
        frame.Form().acceptButton->click();
        QCOMPARE(refused.takeFirst(), QVariantList{3});
        QVERIFY(!frame.IsTouchGranted());

        // The second argument presets the grant, so the button looks selected without a click, and
        // the refuse button keeps its running look.
        frame.SetTouchState(false, true);
        QCOMPARE(Status(frame.Form().acceptButton), QStringLiteral("touch_selected"));
        QCOMPARE(Status(frame.Form().refuseButton), QStringLiteral("working"));
        QVERIFY(frame.IsTouchGranted());
    }

    void touchSwitchIsNotOfferedWithoutAcceptOrToAPanel()
    {
        // Without SetAcceptVisible(true) the switch stays hidden even though touch is offered.
        // Device 13 is refused it in spite of that call, and does not enter touch mode either.
        ZRRequestFrame hidden(nullptr, 2, 4, 3);
        hidden.SetTouchState(true, false);
        QVERIFY(hidden.Form().acceptButton->isHidden());
        ZRRequestFrame panel(nullptr, 13, 4, 3);
        panel.SetAcceptVisible(true);
        panel.SetTouchState(true, false);
        QVERIFY(panel.Form().acceptButton->isHidden());
        QVERIFY(!panel.IsTouchMode());
    }

    void moreItemAndLoading()
    {
        // State 1 would show both buttons, so their absence after ShowLoading comes from that call
        // alone.
        ZRRequestFrame frame(nullptr, 2, 7, 1);
        QCOMPARE(Status(frame.Form().frame_2), QStringLiteral("normal"));
        frame.SetMoreItem(true);
        QCOMPARE(Status(frame.Form().frame_2), QStringLiteral("moreItem"));
        frame.ShowLoading();
        QVERIFY(frame.Form().acceptButton->isHidden());
        QVERIFY(frame.Form().refuseButton->isHidden());
        QVERIFY(!frame.Form().loadingLabel->isHidden());
    }
};

// Supplies main with the application object that widgets need before they can be constructed.
QTEST_MAIN(RequestFrameTest)
#include "request_frame_test.moc"
