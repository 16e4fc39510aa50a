/*
 * A single PinCodeLineEdit cell is tested for the text it accepts, the signals it sends and the
 * caret it draws. The Fixture puts two cells into an active window and focuses the first; the
 * second gives the focus somewhere to go. Events are sent straight to a cell while QSignalSpy
 * counts its signals, and the caret is checked through its state, its geometry and the painted
 * pixels.
 */
#include "zrktwinclient/windows/PinCodeLineEdit.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

class PinCodeLineEditTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QWidget window;
        PinCodeLineEdit* cell = nullptr;
        PinCodeLineEdit* other = nullptr;
        Fixture()
        {
            auto* layout = new QVBoxLayout(&window);
            cell = new PinCodeLineEdit(&window);
            other = new PinCodeLineEdit(&window);
            // The caret test depends on this height: its bar from 10 to 31 is measured in a cell
            // 40 pixels high.
            cell->setFixedSize(40, 40);
            layout->addWidget(cell);
            layout->addWidget(other);
            window.show();
            window.activateWindow();
            // hasFocus() is false in an inactive window, so the focus is given only after this
            // wait.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            cell->setFocus(Qt::OtherFocusReason);
        }
    };

private slots:
    void typedCharactersBecomeOneCapital_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("finishSignals");
        QTest::newRow("lower-case letter") << "a" << "A" << 1;
        QTest::newRow("digit") << "7" << "7" << 1;
        // The "q" is stored as "Q" and fills the cell; the "9" must neither replace it nor send a
        // second finish signal.
        QTest::newRow("second character is refused") << "q9" << "Q" << 1;
    }
    void typedCharactersBecomeOneCapital()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, finishSignals);
        Fixture f;
        QSignalSpy finished(f.cell, &PinCodeLineEdit::TextFinishSgl);
        QTest::keyClicks(f.cell, typed);
        QCOMPARE(f.cell->text(), shown);
        QCOMPARE(finished.count(), finishSignals);
    }

    // The finish signal also comes for text set from code. clear() changes the text too, but the
    // count must stay at 1.
    void setTextReportsFinishButClearingDoesNot()
    {
        Fixture f;
        QSignalSpy finished(f.cell, &PinCodeLineEdit::TextFinishSgl);
        f.cell->setText("5");
        f.cell->clear();
        QCOMPARE(finished.count(), 1);
    }

    // Backspace is reported even with nothing to delete, which lets a row of cells step back from
    // an empty one.
    void backspaceInEmptyCellStillReports()
    {
        Fixture f;
        QSignalSpy deleted(f.cell, &PinCodeLineEdit::TextDeleteSgl);
        QTest::keyClick(f.cell, Qt::Key_Backspace);
        QCOMPARE(deleted.count(), 1);
        f.cell->setText("4");
        // The signal comes before the editor removes the character.
        QString textAtSignal;
        // The lambda runs inside the emit, so it records the text as it is at that moment, with
        // the "4" still there.
        connect(f.cell, &PinCodeLineEdit::TextDeleteSgl, [&] { textAtSignal = f.cell->text(); });
        QTest::keyClick(f.cell, Qt::Key_Backspace);
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(textAtSignal, QString("4"));
        QVERIFY(f.cell->text().isEmpty());
    }

    void focusDrivesTheBlinkingCaret()
    {
        Fixture f;
        QVERIFY(f.cell->hasFocus());
        QVERIFY(f.cell->IsBlinking());
        // The caret must be visible as soon as the cell has the focus, not only after the first
        // blink.
        QVERIFY(f.cell->IsCaretShown());
        QSignalSpy focusOut(f.cell, &PinCodeLineEdit::FoucsOutSignal);
        QSignalSpy focusIn(f.other, &PinCodeLineEdit::FoucsInSignal);
        f.other->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(focusIn.count(), 1);
        QVERIFY(!f.cell->IsBlinking());
        QVERIFY(!f.cell->IsCaretShown());
    }

    // Releasing either Enter key sends the focus-out signal although the focus stays, so a
    // receiver can't take that signal as proof that the cell lost it.
    void releasingEnterReportsFocusOutAndKeepsBlinking()
    {
        Fixture f;
        QSignalSpy focusOut(f.cell, &PinCodeLineEdit::FoucsOutSignal);
        QTest::keyRelease(f.cell, Qt::Key_Enter);
        QTest::keyRelease(f.cell, Qt::Key_Return);
        QCOMPARE(focusOut.count(), 2);
        QVERIFY(f.cell->hasFocus());
        QVERIFY(f.cell->IsBlinking());
    }

    void mouseEditCanBeTurnedOff()
    {
        // Sends the double-click event alone. A full simulated double click would bring presses
        // and releases with it, which could add to the ClickFocus count.
        auto doubleClick = [](QWidget* widget) {
            QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        };
        Fixture f;
        QSignalSpy clicks(f.cell, &PinCodeLineEdit::ClickFocus);
        doubleClick(f.cell);
        QCOMPARE(clicks.count(), 1);
        // With mouse editing on, a double click also stops the cell from accepting focus by click
        // or Tab.
        QCOMPARE(f.cell->focusPolicy(), Qt::NoFocus);

        Fixture g;
        g.cell->DisableMouseEdit();
        QSignalSpy clicksOff(g.cell, &PinCodeLineEdit::ClickFocus);
        const Qt::FocusPolicy before = g.cell->focusPolicy();
        doubleClick(g.cell);
        QCOMPARE(clicksOff.count(), 0);
        QCOMPARE(g.cell->focusPolicy(), before);
        // DisableMouseEdit silences only the double click: a single click still reports
        // ClickFocus.
        QTest::mouseClick(g.cell, Qt::LeftButton);
        QCOMPARE(clicksOff.count(), 1);
    }

    void caretIsAShortBarInTheMiddle()
    {
        Fixture f;
        f.cell->setCaretColor(QColor("#FF0000"));
        f.cell->setCaretWidth(2);
        const QLine line = f.cell->CaretLine();
        QCOMPARE(line.y1(), 10);
        QCOMPARE(line.y2(), 31);
        // The picture shows the caret only in the visible half of its blink, so this is checked
        // just before the grab.
        QVERIFY(f.cell->IsCaretShown());
        const QImage image = f.cell->grab().toImage();
        // Row 20 lies inside the bar and row 5 above it. The wide colour limits allow for blending
        // at the edges of the thin line.
        const QColor middle = image.pixelColor(line.x1(), 20);
        QVERIFY2(middle.red() > 200 && middle.green() < 80, qPrintable(middle.name()));
        const QColor above = image.pixelColor(line.x1(), 5);
        QVERIFY(!(above.red() > 200 && above.green() < 80));
    }

    void stylePropertiesReachTheCaret()
    {
        Fixture f;
        f.cell->setObjectName("number1");
        f.window.setStyleSheet("PinCodeLineEdit#number1 { qproperty-caretColor: #212224; qproperty-caretWidth: 3; }");
        // A style sheet's qproperty values are applied when the widget is polished, so it is
        // polished again after the name and the sheet are set.
        f.cell->style()->unpolish(f.cell);
        f.cell->style()->polish(f.cell);
        QCOMPARE(f.cell->caretColor(), QColor("#212224"));
        QCOMPARE(f.cell->caretWidth(), 3);
    }
};

QTEST_MAIN(PinCodeLineEditTest)
#include "pin_code_line_edit_test.moc"
