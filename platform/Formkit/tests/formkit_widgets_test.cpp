/*
 * Tests the widgets and helpers in a running Qt application, from length scaling to list ownership
 * and instance locks. Qt Test calls init() before each test function and data row, which clears
 * the pinned ratio so that one test's override does not reach the next. Where a result depends on
 * a timer, the QTRY macros run the event loop until the condition holds or the time is up.
 */
#include "platform/Formkit/AnimationLabel.h"
#include "platform/Formkit/ClickableLabel.h"
#include "platform/Formkit/ClientMutex.h"
#include "platform/Formkit/DPIAwareStyleSheet.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/TextTruncLabel.h"
#include "platform/Formkit/ZRListWidget.h"
#include "platform/Formkit/ZRLoadingLabel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class FormkitWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { DPIHelper::SetDevicePixelRatioOverride(0); }

    void styleSheetLengthsFollowTheRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("unchanged at 1") << 1.0 << "QLabel{font-size:16px;}" << "QLabel{font-size:16px;}";
        // 22.5 and 4.5 are cut to 22 and 4, where rounding would give 23 and 5.
        QTest::newRow("one and a half") << 1.5 << "QLabel{font-size:15px;margin:1px 3px;}"
                                        << "QLabel{font-size:22px;margin:1px 4px;}";
        // The decimal is multiplied before the cut: 2.5 * 2 is 5, while cutting first would give
        // 4.
        QTest::newRow("two, negative and decimal") << 2.0 << "a{top:-4px;width:2.5px;}" << "a{top:-8px;width:5px;}";
        // 1 * 1.25 is cut to 1, and 0px stays 0 because only values above 0 are lifted.
        QTest::newRow("no zero from a small length") << 1.25 << "b{border:0px;x:1px}" << "b{border:0px;x:1px}";
        // In a12px the letter stops a match at the 1, and the 1, itself a word character, stops
        // one at the 2.
        QTest::newRow("points and names untouched") << 2.0 << "c{font:10pt;image:url(:/a12px.png);}"
                                                    << "c{font:10pt;image:url(:/a12px.png);}";
    }
    void styleSheetLengthsFollowTheRatio()
    {
        QFETCH(double, ratio);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(in, ratio), out);
    }

    void resizeByRatioScalesFixedSizes()
    {
        DPIHelper::SetDevicePixelRatioOverride(1.5);
        QCOMPARE(DPIHelper::GetDevicePixelRatio(), 1.5);
        QWidget fixed;
        // A fixed size is an equal minimum and maximum, so both must grow alike: 800 * 1.5 is 1200
        // and 600 * 1.5 is 900.
        fixed.setFixedSize(800, 600);
        QWidget open;
        open.setMinimumWidth(10);
        DPIHelper::ResizeWidgetByDPI(&fixed);
        DPIHelper::ResizeWidgetByDPI(&open);
        QCOMPARE(fixed.minimumSize(), QSize(1200, 900));
        QCOMPARE(fixed.maximumSize(), QSize(1200, 900));
        QCOMPARE(open.minimumWidth(), 15);
        // A maximum that was never set means no limit and must come through unscaled.
        QCOMPARE(open.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void loadingLabelTurnsOnlyWhileShown()
    {
        ZRLoadingLabel label;
        label.resize(65, 65);
        label.SetRotateParam(3, 8);
        // The timer waits for the show event; setting the step does not start it.
        QVERIFY(!label.IsTurning());
        label.show();
        QVERIFY(label.IsTurning());
        QTRY_VERIFY(label.Angle() > 0);
        // 360 is a multiple of 3, so the angle stays divisible by 3 even after it wraps.
        QCOMPARE(label.Angle() % 3, 0);
        label.hide();
        QVERIFY(!label.IsTurning());
    }

    void animationLabelFindsNumberedFrames()
    {
        QTemporaryDir folder;
        for (int n = 1; n <= 3; ++n) {
            QImage frame(4, 4, QImage::Format_ARGB32);
            frame.fill(Qt::red);
            QVERIFY(frame.save(folder.filePath(QStringLiteral("stage%1.png").arg(n))));
        }
        AnimationLabel label;
        // The path names no existing file: Init finds stage1.png to stage3.png from it and returns
        // their number.
        QCOMPARE(label.Init(folder.filePath(QStringLiteral("stage.png")), 20), 3);
        QVERIFY(label.IsPlaying());
        QTRY_VERIFY(label.CurrentFrame() == 2);
        label.Stop();
        QVERIFY(!label.IsPlaying());
        // An Init that finds no frames returns 0 and leaves nothing playing, even after an earlier
        // one succeeded.
        QCOMPARE(label.Init(folder.filePath(QStringLiteral("other.png")), 20), 0);
        QVERIFY(!label.IsPlaying());
    }

    void truncatedLabelKeepsTheWholeTextAsTip()
    {
        TextTruncLabel label;
        label.setFixedWidth(60);
        // Qt holds back resize events of hidden widgets, so the label is shown for the later width
        // change to act at once.
        label.show();
        label.setText(QStringLiteral("<b>Meeting room on the third floor</b>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // 0x2026 is the ellipsis character.
        QVERIFY(label.text().endsWith(QChar(0x2026)));
        QCOMPARE(label.toolTip(), QStringLiteral("<b>Meeting room on the third floor</b>"));
        // Widening cuts anew from the full text, so the lost letters return and the tip goes.
        label.setFixedWidth(2000);
        QCOMPARE(label.text(), label.FullText());
        QVERIFY(label.toolTip().isEmpty());
    }

    void clickableLabelTellsClickFromSustainedPress()
    {
        ClickableLabel label;
        label.resize(50, 20);
        QSignalSpy clicked(&label, &ClickableLabel::Clicked);
        QSignalSpy sustained(&label, &ClickableLabel::SustainedClicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.size(), 1);
        QTest::mousePress(&label, Qt::LeftButton);
        // Waits up to twice the sustain time, which leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(sustained.size(), 1, ClickableLabel::kSustainMilliseconds * 2);
        QTest::mouseRelease(&label, Qt::LeftButton);
        // Letting go after a sustained press must not count as a click as well.
        QCOMPARE(clicked.size(), 1);
    }

    void listKeepsRowsInPriorityOrderAndNeverDeletesThem()
    {
        auto low = std::make_shared<ZRListWidgetItem>();
        auto high = std::make_shared<ZRListWidgetItem>();
        auto middle = std::make_shared<ZRListWidgetItem>();
        low->setPriority(1);
        high->setPriority(3u << 28);
        middle->setPriority(2);
        {
            ZRListWidget list;
            list.addItem(low);
            list.addItem(high);
            list.addItem(middle);
            // Adding a row a second time is ignored, so the count stays 3.
            list.addItem(middle);
            QCOMPARE(list.count(), 3);
            QCOMPARE(list.items(), (std::vector<std::shared_ptr<ZRListWidgetItem>>{high, middle, low}));
            // This priority needs more than 32 bits: cut to 32 it would be 0 and the row would
            // sort last, not first.
            low->setPriority(uint64_t(1) << 40);
            QCOMPARE(list.items().front(), low);
            list.removeItem(high);
            QCOMPARE(list.count(), 2);
            QVERIFY(high->parentWidget() == nullptr);
            QCOMPARE(middle->parentWidget(), &list);
        }
        // The list went away with rows in it; the rows are still whole.
        QVERIFY(middle->parentWidget() == nullptr);
        // One owner left, the local variable: the list has given up its share.
        QCOMPARE(low.use_count(), 1L);
        // Must not reach the destroyed list, since Release cut the connection.
        middle->setPriority(9);
    }

    void instanceLockHoldsOffASecondInstance()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        ClientMutex first("{test-client-lock}", 4);
        ClientMutex second("{test-client-lock}", 4);
        QVERIFY(first.TryLock());
        QCOMPARE(first.LanguageType(), 4);
        // flock is per open file, so a second object in the same process is
        // refused like a second program.
        QVERIFY(!second.TryLock());
        first.Unlock();
        // A refused lock object can try again and succeeds once the holder has let go.
        QVERIFY(second.TryLock());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output is included below.
QTEST_MAIN(FormkitWidgetsTest)
#include "formkit_widgets_test.moc"
