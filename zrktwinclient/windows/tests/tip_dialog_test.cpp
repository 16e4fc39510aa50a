/*
 * Checks the tip dialog from outside: its widgets are found by object name, filled through
 * SetButtonTexts(), SetTexts() or SetMessage(), and then read or clicked. Renaming a widget in the
 * dialog therefore breaks these tests at run time, not when they are built. exec() blocks, so a
 * click for it has to be scheduled beforehand, while open() returns and lets the test send keys
 * itself. Several tests never show the dialog and look only at its state.
 */
#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Searches the dialog's children at any depth, and both type and name must match. A miss ends the
// whole run through qFatal(), so the result is never null and callers use it unchecked.
template <typename T>
T* Child(const QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Clicks the named button of the dialog once its modal loop runs.
void ClickLater(YFTipDialog& dialog, const char* button)
{
    // With the dialog as context, the timer is dropped if the dialog goes first. Only the pointer
    // to the name is captured, so the caller's characters must live until the click.
    QTimer::singleShot(50, &dialog, [&dialog, button] { Child<QPushButton>(dialog, button)->click(); });
}

QString Lines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TipDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each row, failed ones too, so the ratio of 1.5 set by textGoesToLabelOrBrowser()
    // does not reach other tests.
    void cleanup() { DPIHelper::SetDevicePixelRatioOverride(0); }

    // Two texts select page1 with its cancel and confirm buttons. With one text or none it is
    // page2, whose close button takes the text from whichever place it was given; "OK" as the
    // second text lands there just as "Cancel" does as the first. The buttons of the page not in
    // use must end up empty.
    void buttonTexts_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<QString>("confirmText");
        QTest::addColumn<QString>("closeText");
        QTest::newRow("two buttons") << "Cancel" << "Confirm" << "page1" << "Cancel" << "Confirm" << "";
        QTest::newRow("only the first") << "Cancel" << "" << "page2" << "" << "" << "Cancel";
        QTest::newRow("only the second") << "" << "OK" << "page2" << "" << "" << "OK";
        QTest::newRow("none") << "" << "" << "page2" << "" << "" << "";
    }
    void buttonTexts()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, page);
        QFETCH(QString, cancelText);
        QFETCH(QString, confirmText);
        QFETCH(QString, closeText);
        QWidget parent;
        YFTipDialog dialog(&parent);
        dialog.SetButtonTexts(first, second);
        QCOMPARE(Child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(), page);
        QCOMPARE(Child<QPushButton>(dialog, "cancelButton")->text(), cancelText);
        QCOMPARE(Child<QPushButton>(dialog, "confirmButton")->text(), confirmText);
        QCOMPARE(Child<QPushButton>(dialog, "closeButton")->text(), closeText);
    }

    // Only the confirm button gives 1. The single button gives 0 even when its text came in the
    // confirming place, so a caller cannot tell it from a cancel by the result.
    void execAcceptsOnlyOnConfirm_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << "Cancel" << "Confirm" << "confirmButton" << 1;
        QTest::newRow("cancel") << "Cancel" << "Confirm" << "cancelButton" << 0;
        QTest::newRow("single button") << "" << "OK" << "closeButton" << 0;
    }
    void execAcceptsOnlyOnConfirm()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(int, result);
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        YFTipDialog dialog(&parent);
        dialog.SetButtonTexts(first, second);
        dialog.SetTexts(QStringLiteral("Really?"), QString());
        // A named local, because the bytes must still exist when the timer fires inside exec(); a
        // temporary would be gone by then.
        const QByteArray name = button.toLatin1();
        ClickLater(dialog, name.constData());
        QCOMPARE(dialog.exec(), result);
        QVERIFY(dialog.isHidden());
    }

    void everyTipAnswersReturnAndEscape_data()
    {
        QTest::addColumn<bool>("twoButtons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("two buttons, Return confirms") << true << int(Qt::Key_Return) << 1;
        QTest::newRow("two buttons, Enter confirms") << true << int(Qt::Key_Enter) << 1;
        QTest::newRow("two buttons, Escape cancels") << true << int(Qt::Key_Escape) << 0;
        QTest::newRow("one button, Return closes") << false << int(Qt::Key_Return) << 0;
        QTest::newRow("one button, Escape closes") << false << int(Qt::Key_Escape) << 0;
    }
    void everyTipAnswersReturnAndEscape()
    {
        QFETCH(bool, twoButtons);
        QFETCH(int, key);
        QFETCH(int, result);
        QWidget parent;
        parent.resize(800, 600);
        // Holds the focus before the tip opens. A tip that failed to take the focus would leave
        // the keys to this field, and finished would stay at 0.
        auto* cells = new QLineEdit(&parent);
        parent.show();
        parent.activateWindow();
        // Without an active window QApplication::focusWidget() can be null, and the key would have
        // no receiver.
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        cells->setFocus();
        // A first tip answered and gone, then the one under test: the keys
        // go wherever the focus is, as the user's typing does.
        for (int round = 0; round < 2; ++round) {
            YFTipDialog dialog(&parent);
            if (twoButtons)
                dialog.SetButtonTexts(QStringLiteral("Cancel"), QStringLiteral("Confirm"));
            else
                dialog.SetButtonTexts(QStringLiteral("OK"), QString());
            // Connected before open(), so that no result is missed.
            QSignalSpy finished(&dialog, &QDialog::finished);
            dialog.open();
            // keyClick() delivers the key before it returns, so the result can be checked at once.
            // In the second round it also proves that the focus moved to the new tip after the
            // first was destroyed.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toInt(), result);
            QVERIFY(dialog.isHidden());
        }
    }

    void fillsItsParentWhenShown()
    {
        QWidget parent;
        parent.resize(640, 480);
        parent.show();
        YFTipDialog dialog(&parent);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(640, 480));
        QCOMPARE(dialog.pos(), QPoint(0, 0));
        // A QDialog is normally a window of its own even with a parent; this one has to be
        // embedded, which is why its position is relative to the parent.
        QVERIFY(!dialog.isWindow());
    }

    // The rows sit on both sides of the limit: ten lines still go to the label, eleven to the
    // browser. Two lines are centred, five are not. The row of 400 letters has no newline, so only
    // its width can push it over; its -1 means that the exact estimate is not compared.
    void textGoesToLabelOrBrowser_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("inBrowser");
        QTest::addColumn<bool>("centred");
        QTest::newRow("two short lines") << Lines(2) << 2 << false << true;
        QTest::newRow("five lines") << Lines(5) << 5 << false << false;
        QTest::newRow("ten lines") << Lines(10) << 10 << false << false;
        QTest::newRow("eleven lines") << Lines(11) << 11 << true << false;
        QTest::newRow("one line too wide") << QString(400, QLatin1Char('W')) << -1 << true << false;
    }
    void textGoesToLabelOrBrowser()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, inBrowser);
        QFETCH(bool, centred);
        // Set before the dialog is built; the browser height of 240 below is checked under this
        // ratio.
        DPIHelper::SetDevicePixelRatioOverride(1.5);
        QWidget parent;
        YFTipDialog dialog(&parent);
        if (lines >= 0)
            QCOMPARE(dialog.EstimateLines(text), lines);
        else
            QVERIFY(dialog.EstimateLines(text) > YFTipDialog::kMostLabelLines);
        dialog.SetTexts(text, QStringLiteral("Title"));
        auto* label = Child<QLabel>(dialog, "text");
        auto* browser = Child<QTextBrowser>(dialog, "textBrowser");
        // The dialog is never shown here, so isVisible() would be false for both widgets.
        // isHidden() tells which of them was hidden on its own account.
        QCOMPARE(browser->isHidden(), !inBrowser);
        QCOMPARE(label->isHidden(), inBrowser);
        if (inBrowser) {
            QCOMPARE(browser->height(), 240);
            QCOMPARE(browser->toPlainText(), text);
        } else {
            QCOMPARE(label->text(), text);
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        }
    }

    void emptyTitleAndTextHideTheirLines()
    {
        QWidget parent;
        YFTipDialog dialog(&parent);
        dialog.SetTexts(QStringLiteral("Body"), QString());
        QVERIFY(Child<QLabel>(dialog, "title")->isHidden());
        QVERIFY(!Child<QLabel>(dialog, "text")->isHidden());
        // The same dialog is filled again: the title hidden by the first call must come back, and
        // the label must go.
        dialog.SetTexts(QString(), QStringLiteral("Only a title"));
        QVERIFY(!Child<QLabel>(dialog, "title")->isHidden());
        QVERIFY(Child<QLabel>(dialog, "text")->isHidden());
        QVERIFY(Child<QTextBrowser>(dialog, "textBrowser")->isHidden());
    }

    void plainTextsStayPlainNoticesKeepRichText()
    {
        QWidget parent;
        YFTipDialog dialog(&parent);
        // The same markup goes through both ways in. SetTexts() has to show the tags as typed,
        // while SetMessage() formats them but leaves the link without a reaction to the mouse.
        const QString markup = QStringLiteral("<b>Room</b> <a href=\"https://example.org\">link</a>");
        dialog.SetTexts(markup, QString());
        QCOMPARE(Child<QLabel>(dialog, "text")->textFormat(), Qt::PlainText);

        FirebaseConfig::RemoteMessage notice;
        notice.text = markup.toStdString();
        notice.positiveText = "Open";
        dialog.SetMessage(notice);
        auto* label = Child<QLabel>(dialog, "text");
        QCOMPARE(label->textFormat(), Qt::RichText);
        QVERIFY(!label->openExternalLinks());
        QVERIFY(!(label->textInteractionFlags() & Qt::LinksAccessibleByMouse));
    }

    void noticeButtonsReportTheirActions()
    {
        QWidget parent;
        YFTipDialog dialog(&parent);
        // QSignalSpy can record an argument of a custom type only if the type is registered, so
        // this comes before the spies.
        qRegisterMetaType<FirebaseConfig::ActionButton>();
        QSignalSpy negative(&dialog, &YFTipDialog::negativeButton);
        QSignalSpy positive(&dialog, &YFTipDialog::positiveButton);
        QSignalSpy close(&dialog, &YFTipDialog::closeButton);

        FirebaseConfig::RemoteMessage notice;
        notice.negativeText = "Later";
        notice.positiveText = "Open";
        notice.negativeAction = {1, "about"};
        notice.positiveAction = {3, "https://example.org"};
        dialog.SetMessage(notice);
        // click() works on a button that is not on screen, so the dialog need not be shown. Both
        // clicks go to the same notice, and each must carry its own action.
        Child<QPushButton>(dialog, "confirmButton")->click();
        Child<QPushButton>(dialog, "cancelButton")->click();
        QCOMPARE(positive.size(), 1);
        QCOMPARE(positive[0][0].value<FirebaseConfig::ActionButton>(), notice.positiveAction);
        QCOMPARE(negative[0][0].value<FirebaseConfig::ActionButton>(), notice.negativeAction);

        // One button: it reports the confirming action when there is one,
        // else the cancelling one.
        notice.negativeText.clear();
        // Only "Open" is left as a text, so the close button is the one in use. The cancelling
        // action is still set, yet the confirming one with id 3 must win.
        dialog.SetMessage(notice);
        Child<QPushButton>(dialog, "closeButton")->click();
        // With the confirming action empty, the same button must fall back to the cancelling one,
        // {1, "about"}.
        notice.positiveAction = {};
        dialog.SetMessage(notice);
        Child<QPushButton>(dialog, "closeButton")->click();
        QCOMPARE(close.size(), 2);
        QCOMPARE(close[0][0].value<FirebaseConfig::ActionButton>().id, 3);
        QCOMPARE(close[1][0].value<FirebaseConfig::ActionButton>(), notice.negativeAction);
    }

    void statusColoursTheButtons()
    {
        QWidget parent;
        YFTipDialog dialog(&parent);
        auto* confirm = Child<QPushButton>(dialog, "confirmButton");
        auto* close = Child<QPushButton>(dialog, "closeButton");
        QCOMPARE(confirm->property("status").toString(), QStringLiteral("normal"));
        // Both buttons change, whichever page is in front, so the status may be set before the
        // button texts.
        dialog.SetStatus(false);
        QCOMPARE(confirm->property("status").toString(), QStringLiteral("warning"));
        QCOMPARE(close->property("status").toString(), QStringLiteral("warning"));
        // Brings the close button's page to the front, so that showing the dialog shows this
        // button too.
        dialog.SetButtonTexts(QString(), QStringLiteral("OK"));
        parent.resize(800, 600);
        parent.show();
        dialog.show();
        // The property alone proves no colour. Qt applies style sheets when a widget is polished,
        // at the latest on its first show, so the palette is read only after show().
        QCOMPARE(close->palette().color(QPalette::ButtonText), QColor(QStringLiteral("#F85D50")));
    }
};

QTEST_MAIN(TipDialogTest)
#include "tip_dialog_test.moc"
