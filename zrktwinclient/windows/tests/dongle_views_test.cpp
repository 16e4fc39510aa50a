// The dongle-mode window, its state pictures and its stream panel,
// offscreen; the status codes reach a fake dongle.
#include "platform/Formkit/AnimationLabel.h"
#include "platform/Formkit/ClickableLabel.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/dongle/DongleHid.h"
#include "zrktwinclient/dongle/tests/FakeDongle.h"
#include "zrktwinclient/stream/DongleStreamControlPanel.h"
#include "zrktwinclient/stream/ExtendScreenStart.h"
#include "zrktwinclient/windows/DongleClient.h"
#include "zrktwinclient/windows/DongleStateWidget.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

// Each test gets its own fake dongle, and TearDown() releases the Dongle singleton, so no status
// code is carried from one test to the next.
class DongleViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setting outlives a test: the extend switch test ends with it on, and the next panel
        // built would then start the virtual monitor by itself.
        ZRConfigSys::SetExtendScreen(false);
        DongleHid::SetPort(fake.MakePort());
        // Needs the port set just before. The turn lets the dongle be found before a test builds
        // its window, so that the window's first status code has somewhere to go.
        Dongle::GetInstance()->MonitorTurn();  // attached
        // Stands in for the real start of the virtual monitor: counts the call and reports
        // success.
        SetExtendScreenStartForTesting([this] {
            ++extendStarts;
            return true;
        });
    }
    void TearDown() override
    {
        // The stub captures this fixture, so it must be gone before the fixture is. The singleton
        // is released while its port is still set, and the ratio is put back for the tests after
        // the hop test.
        SetExtendScreenStartForTesting(nullptr);
        Dongle::Release();
        DongleHid::SetPort(nullptr);
        DPIHelper::SetDevicePixelRatioOverride(0);
    }
    // The code the window told the dongle last.
    int LastStatus()
    {
        // A status code reaches the fake during a monitor turn, so one is run before reading. The
        // result is -1 if no code has arrived, which no test expects.
        Dongle::GetInstance()->MonitorTurn();
        const std::vector<int> codes = fake.StatusCodes();
        return codes.empty() ? -1 : codes.back();
    }

    FakeDongle fake;
    int extendStarts = 0;
};

TEST_F(DongleViews, ViewSlotsShowTheirPagesAndTellTheDongle)
{
    // What a slot must lead to: stack is the index in PageStack(), state the one in stateWidget,
    // text the one in connectTextStackedWidget. A null title leaves both failure labels unchecked.
    struct Row {
        const char* name;
        std::function<void(DongleClient&)> slot;
        int stack;
        int state;  // -1: not looked at
        int text;
        const char* title;
        const char* info;
        int status;
    };
    // The failure rows and "reconnecting" expect status 0, the two streaming rows 7, the others 6.
    // The last two uses of OnChangeViewRequestingPushStream differ only in the flag: true gives
    // text 3 and status 0, false gives text 0 and status 6.
    const std::vector<Row> rows = {
        {"link error", [](DongleClient& w) { w.OnChangeViewLinkError(); }, 0, 2, 2, "connect_failed", "screen_matchdongle", 0},
        {"no 5 GHz", [](DongleClient& w) { w.OnChangeViewNotSupport5G(); }, 0, 2, 2, "connect_failed",
         "connect_failed_5g_unsupported", 0},
        {"DHCP off", [](DongleClient& w) { w.OnChangeViewLinkDHCPError(); }, 0, 2, 2, "connect_iperror", "connect_setdhcp", 0},
        {"connection limit", [](DongleClient& w) { w.OnChangeViewLinkLimitExceed(); }, 0, 2, 2, "connect_failed",
         "connect_maxconnect_fail", 0},
        {"retry", [](DongleClient& w) { w.OnChangeViewRetryPushStream(); }, 0, 1, 1, nullptr, nullptr, 6},
        {"start", [](DongleClient& w) { w.OnChangeViewStartPushStream(); }, 0, 1, 1, nullptr, nullptr, 6},
        {"pushing", [](DongleClient& w) { w.OnPushingStream(); }, 1, -1, -1, nullptr, nullptr, 7},
        {"session closed", [](DongleClient& w) { w.OnChangeViewSessionClosed(); }, 0, 1, 1, nullptr, nullptr, 6},
        {"link success", [](DongleClient& w) { w.OnChangeViewLinkSuccess(); }, 0, 1, 1, nullptr, nullptr, 6},
        {"refused", [](DongleClient& w) { w.OnStreamPlayRespRefused(); }, 0, 1, 1, nullptr, nullptr, 6},
        {"reconnecting", [](DongleClient& w) { w.OnChangeViewRequestingPushStream(true); }, 0, 1, 3, nullptr, nullptr, 0},
        {"requesting", [](DongleClient& w) { w.OnChangeViewRequestingPushStream(false); }, 0, 1, 0, nullptr, nullptr, 6},
        {"stream started", [](DongleClient& w) { w.OnStreamPlayRespStart(); }, 1, -1, -1, nullptr, nullptr, 7},
    };
    DongleClient window(nullptr, nullptr);
    // Building the window is enough to report 0, before any slot is called.
    EXPECT_EQ(LastStatus(), 0);
    EXPECT_EQ(window.PageStack()->currentIndex(), 0);
    EXPECT_EQ(window.Form().stateWidget->currentIndex(), 0);
    EXPECT_EQ(window.Form().connectTextStackedWidget->currentIndex(), 0);
    EXPECT_EQ(window.GetStreamControlPanel(), window.Form().streamControlPanel);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // After these two calls the window is on the failed page with state 2, text 2 and status
        // 0. The "start" row, for instance, must then move the state from 2 to 1 and the status
        // from 0 to 6 itself, and "DHCP off" must replace the title that the link error set.
        window.OnChangeViewLinkSuccess();  // a page other than the row's
        window.OnChangeViewLinkError();
        row.slot(window);
        EXPECT_EQ(window.PageStack()->currentIndex(), row.stack);
        if (row.state >= 0)
            EXPECT_EQ(window.Form().stateWidget->currentIndex(), row.state);
        if (row.text >= 0)
            EXPECT_EQ(window.Form().connectTextStackedWidget->currentIndex(), row.text);
        // No translator is installed here, so the labels show the translation keys themselves.
        if (row.title) {
            EXPECT_EQ(window.Form().failedTitleLabel->text(), row.title);
            EXPECT_EQ(window.Form().failedInfoLabel->text(), row.info);
        }
        EXPECT_EQ(LastStatus(), row.status);
    }
}

TEST_F(DongleViews, LanguageChangeSetsTheSevenTextsAgain)
{
    DongleClient window(nullptr, nullptr);
    // Puts connect_iperror and connect_setdhcp on the failed page. The language change is expected
    // to replace them with the default pair, connect_failed and screen_matchdongle, not to
    // translate the ones shown.
    window.OnChangeViewLinkDHCPError();
    FakeTranslator translator;
    // Installs the translator, which puts "xx:" before each key, for the rest of this test.
    TranslatorGuard guard(&translator);
    const Ui_DongleClient& form = window.Form();
    EXPECT_EQ(form.connectInfoLabel->text(), "xx:connect_auto");
    EXPECT_EQ(form.label->text(), "xx:screen_ready");
    EXPECT_EQ(form.label_3->text(), "xx:screen_dongletips");
    EXPECT_EQ(form.failedTitleLabel->text(), "xx:connect_failed");
    EXPECT_EQ(form.failedInfoLabel->text(), "xx:screen_matchdongle");
    EXPECT_EQ(form.connectInfoLabel_2->text(), "xx:connect_reconnecting");
    EXPECT_EQ(form.btn_cancel_reconnect->text(), "xx:cancel");
    // The panel inside the window has to follow the language change too.
    EXPECT_EQ(form.streamControlPanel->Form().label_38->text(), "xx:dongle_expand_mode");
}

TEST_F(DongleViews, CloseQuitsThroughTheEventLoopAndThePanelMinimises)
{
    DongleClient window(nullptr, nullptr);
    window.show();
    QEventLoop loop;
    // The click is made from inside the running loop, because a quit requested before exec() would
    // not end it. Quitting ends the loop with 0.
    QTimer::singleShot(0, &window, [&] { window.OnCloseButtonClick(); });
    // A close that does not quit ends the loop with 1 after 20 seconds, so the test fails instead
    // of hanging.
    QTimer::singleShot(20000, &loop, [&] { loop.exit(1); });
    EXPECT_EQ(loop.exec(), 0);

    // The window object still works after the quit. The panel's signal must take it to the control
    // page, minimise it and send status 7, as a direct call of OnPushingStream() does for the page
    // and the code.
    emit window.Form().streamControlPanel->pushingStream();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.PageStack()->currentIndex(), 1);
    EXPECT_TRUE(window.isMinimized() || window.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(LastStatus(), 7);
}

TEST_F(DongleViews, CancelOnTheReconnectingPageShowsTheConnectedPageAndExtendComesBack)
{
    // Set before the window is built, because the panel reads it in its constructor and starts the
    // virtual monitor there, which makes the count 1.
    ZRConfigSys::SetExtendScreen(true);
    DongleClient window(nullptr, nullptr);
    const int atStart = extendStarts;  // the panel's own start
    EXPECT_EQ(atStart, 1);
    window.OnChangeViewRequestingPushStream(true);
    window.Form().btn_cancel_reconnect->click();
    EXPECT_EQ(window.Form().connectTextStackedWidget->currentIndex(), DongleClient::TextConnected);
    EXPECT_EQ(LastStatus(), 6);
    // The link stopped and the virtual monitor with it: the connected page
    // starts it again for the next cast.
    EXPECT_EQ(extendStarts, atStart + 1);
    // With the setting off, the same connected page must not start the monitor, so the count stays
    // at 2.
    ZRConfigSys::SetExtendScreen(false);
    window.OnChangeViewLinkSuccess();
    EXPECT_EQ(extendStarts, atStart + 1);
}

TEST_F(DongleViews, HopPositionsFollowThePixelRatio)
{
    struct Row {
        double ratio;
        QPoint rest;
        QPoint top;
    };
    // Both points scale with the ratio: at 2 the rest position 380, 280 becomes 760, 560 and the
    // top 356, 200 becomes 712, 400.
    for (const Row& row : {Row{1, {380, 280}, {356, 200}}, Row{2, {760, 560}, {712, 400}}}) {
        SCOPED_TRACE(row.ratio);
        // Must come before the widget is built, so that its animation is made with this ratio.
        DPIHelper::SetDevicePixelRatioOverride(row.ratio);
        DongleStateWidget widget;
        QPropertyAnimation* hop = widget.HopAnimation();
        // One loop takes 4 seconds: the picture rests until 0.84 (3360 ms), is at the top at 0.92
        // (3680 ms) and back at rest at the end. Starting and ending on the same point lets the
        // endless loop (-1) repeat without a jump.
        EXPECT_EQ(hop->duration(), 4000);
        EXPECT_EQ(hop->loopCount(), -1);
        EXPECT_EQ(hop->startValue().toPoint(), row.rest);
        EXPECT_EQ(hop->keyValueAt(0.84).toPoint(), row.rest);
        EXPECT_EQ(hop->keyValueAt(0.92).toPoint(), row.top);
        EXPECT_EQ(hop->endValue().toPoint(), row.rest);
        // Building the widget does not start the hop; that waits for the connected state.
        EXPECT_EQ(hop->state(), QAbstractAnimation::Stopped);
    }
}

TEST_F(DongleViews, ConnectedPagePicturesSwapPerLoopAndStopWhenHidden)
{
    DongleStateWidget widget;
    EXPECT_EQ(widget.ConnectingAnimation()->FrameCount(), 4);
    widget.show();
    widget.SetState(DongleStateWidget::Connected);
    QWidget* page = widget.currentWidget();
    EXPECT_TRUE(page->styleSheet().contains("dongle_connected1.png"));
    EXPECT_EQ(widget.HopAnimation()->state(), QAbstractAnimation::Running);
    // Called by hand to save waiting 4 seconds for each loop. Odd loops show picture 2, even ones
    // picture 1.
    widget.OnLoopChanged(1);
    EXPECT_TRUE(page->styleSheet().contains("dongle_connected2.png"));
    widget.OnLoopChanged(2);
    EXPECT_TRUE(page->styleSheet().contains("dongle_connected1.png"));
    widget.hide();
    // Loop 3 is odd and would bring picture 2, but a hidden widget ignores it and keeps picture 1.
    widget.OnLoopChanged(3);
    EXPECT_EQ(widget.HopAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(page->styleSheet().contains("dongle_connected1.png"));
    widget.show();
    // Leaving the connected state stops the hop even while the widget is visible; coming back to
    // it starts the hop again, at loop 0.
    widget.SetState(DongleStateWidget::Failed);
    EXPECT_EQ(widget.HopAnimation()->state(), QAbstractAnimation::Stopped);
    widget.SetState(DongleStateWidget::Connected);
    EXPECT_EQ(widget.HopAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(widget.HopAnimation()->currentLoop(), 0);
}

TEST_F(DongleViews, PanelSwitchesQualityTouchAndKeepRatio)
{
    DongleStreamControlPanel panel;
    const Ui_ZRDongleStreamContolPanel& form = panel.Form();
    QSignalSpy resolution(&panel, &StreamControlPanel::changeStreamResolution);
    QSignalSpy openTouch(&panel, &StreamControlPanel::openTouchBack);
    QSignalSpy closeTouch(&panel, &StreamControlPanel::closeTouchBack);
    QSignalSpy keepRatio(&panel, &StreamControlPanel::keepRatioScreen);
    EXPECT_TRUE(form.allowTouchCheckBox->isChecked());
    EXPECT_TRUE(form.keepRatioCheckBox->isChecked());
    EXPECT_FALSE(panel.IsKeepRatio());
    // The chosen quality is the one whose flag label has a style sheet; the other flag's is empty.
    // High is chosen at the start.
    EXPECT_FALSE(form.highQualityFlagLabel->styleSheet().isEmpty());
    EXPECT_TRUE(form.lowQualityFlagLabel->styleSheet().isEmpty());

    // Choosing the quality already in use sends no signal. The text and the flag next to it both
    // act as the button, and the signal carries true for high and false for low.
    emit form.highQualityTextLabel->Clicked();  // already chosen
    EXPECT_EQ(resolution.count(), 0);
    emit form.lowQualityFlagLabel->Clicked();
    ASSERT_EQ(resolution.count(), 1);
    EXPECT_FALSE(resolution[0][0].toBool());
    EXPECT_TRUE(form.highQualityFlagLabel->styleSheet().isEmpty());
    emit form.highQualityFlagLabel->Clicked();
    EXPECT_TRUE(resolution[1][0].toBool());

    // The box starts out checked, so this click clears it and the signal carries false.
    form.keepRatioCheckBox->click();
    ASSERT_EQ(keepRatio.count(), 1);
    EXPECT_FALSE(keepRatio[0][0].toBool());

    // Setting the state from code moves the check box without a signal; only the click below,
    // which checks it again, sends openTouchBack.
    panel.SetTouchBackState(false);
    EXPECT_FALSE(form.allowTouchCheckBox->isChecked());
    EXPECT_EQ(closeTouch.count(), 0);
    form.allowTouchCheckBox->click();
    EXPECT_EQ(openTouch.count(), 1);
    EXPECT_TRUE(panel.IsTouchBack());
}

TEST_F(DongleViews, ExtendSwitchOnOffOnStartsTheVirtualMonitorOnce)
{
    DongleStreamControlPanel panel;
    EXPECT_EQ(extendStarts, 0);
    QSignalSpy switched(&panel, &StreamControlPanel::SwitchExtendScreenSgl);
    QCheckBox* extend = panel.Form().ExtendCheckBox;
    // Each click stores the setting and sends the signal, but only the first switch-on starts the
    // monitor: the count is still 1 after on, off and on.
    extend->click();
    EXPECT_TRUE(ZRConfigSys::IsExtendScreen());
    extend->click();
    EXPECT_FALSE(ZRConfigSys::IsExtendScreen());
    extend->click();
    EXPECT_TRUE(ZRConfigSys::IsExtendScreen());
    EXPECT_EQ(extendStarts, 1);
    ASSERT_EQ(switched.count(), 3);
    EXPECT_TRUE(switched[2][0].toBool());
    // With the setting on, a new panel starts it at once.
    DongleStreamControlPanel second;
    // The single start is counted per panel, so a second panel adds its own and makes it 2.
    EXPECT_EQ(extendStarts, 2);
    EXPECT_TRUE(second.Form().ExtendCheckBox->isChecked());
}

}  // namespace

int main(int argc, char** argv)
{
    // Declared first, so that the folder outlives the application and all the tests that keep
    // their settings in it.
    const zr::test::TemporaryFolder temporary("zr-dongle-views");
    const std::string folder = temporary.Path();
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    signal(SIGPIPE, SIG_IGN);
    // Built after the environment is set and before any test runs, since widgets need an
    // application object. The tests share this one.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    return result;
}
