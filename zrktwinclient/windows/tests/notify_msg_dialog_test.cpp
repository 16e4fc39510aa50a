/*
 * Simulated keys and clicks drive a ZRNotifyMsgDialog overlay to check its code page, name page
 * and text page. Each test builds a Fixture, whose parent window hosts the dialog and whose spy
 * records the answers sent through NotifyCallBackSgl. ShowCode or ShowName then fills a page and
 * waits for the window to become active, because the focus checks depend on that. Results are read
 * from the dialog's getters, from child widgets found by object name, and from the recorded
 * answers.
 */
#include "zrktwinclient/windows/ZRNotifyMsgDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// QSignalSpy keeps signal arguments as QVariant, so the enum must be a known meta type before
// Answers() can read it back with value().
Q_DECLARE_METATYPE(ZRNotifyMsgDialog::ClickType)

class NotifyMsgDialogTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared first and so destroyed last: the spy goes away before the window that holds the
        // dialog it watches.
        QWidget parent;
        ZRNotifyMsgDialog* dialog = nullptr;
        // Created at the end of the constructor, so signals sent during the setup are not counted.
        std::unique_ptr<QSignalSpy> answers;
        explicit Fixture(int type)
        {
            // The centring test relies on this size: its expected centre of 400, 280 is half of
            // 800 by 560.
            parent.resize(800, 560);
            dialog = new ZRNotifyMsgDialog(&parent);
            dialog->SetDialogType(type);
            // A child that was hidden explicitly stays hidden when its parent is shown, so the
            // dialog appears only when a Show helper asks for it.
            dialog->hide();
            parent.show();
            parent.activateWindow();
            answers = std::make_unique<QSignalSpy>(dialog, &ZRNotifyMsgDialog::NotifyCallBackSgl);
        }
        // Fills the four cells from the remembered code and then sets the focus. An empty code
        // leaves the focus on Cell(0), a full one such as "2468" on Cell(3).
        void ShowCode(const std::string& remembered = "")
        {
            dialog->SetMessage("title", "", "cancel", "confirm");
            dialog->SetCodeStatus("normal");
            dialog->ShowPage(ZRNotifyMsgDialog::DiscoveryCodePage);
            dialog->SetDiscoveryCode(remembered);
            dialog->show();
            // QApplication::focusWidget() is null without an active window, so the focus is set
            // only after this wait.
            QVERIFY(QTest::qWaitForWindowActive(&parent));
            dialog->OnSetNumberFoucs();
        }
        // Sets no focus itself; answersByDialogType relies on the dialog giving the focus to the
        // name field.
        void ShowName(const QString& name)
        {
            dialog->SetInputName(name);
            dialog->ShowPage(ZRNotifyMsgDialog::DeviceNamePage);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowActive(&parent));
        }
        PinCodeLineEdit* Cell(int i) const { return dialog->CodeCell(i); }
        QWidget* Focused() const { return QApplication::focusWidget(); }
        QLabel* Label(const char* name) const { return dialog->findChild<QLabel*>(name); }
        // The answers hang on plain labels, not buttons, so a full press and release is sent to
        // the label.
        void Release(const char* label) const { QTest::mouseClick(Label(label), Qt::LeftButton); }
        // Turns the recorded enum values into ints, so that they compare directly with the
        // QList<int> of a data row, in the order they were sent.
        QList<int> Answers() const
        {
            QList<int> list;
            for (const auto& args : *answers)
                list << args.at(0).value<ZRNotifyMsgDialog::ClickType>();
            return list;
        }
    };

private slots:
    void initTestCase()
    {
        qRegisterMetaType<ZRNotifyMsgDialog::ClickType>();
        // Fixes the scale at 1.0, because the layout tests compare exact pixel sizes such as 358
        // and 122 whatever the screen.
        DPIHelper::SetDevicePixelRatioOverride(1.0);
    }

    void typingFourDigitsWalksTheCellsAndEnablesSure()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode();
        QCOMPARE(f.Focused(), f.Cell(0));
        QVERIFY(!f.dialog->IsSureEnabled());
        // The digits are 3, 4, 5 and 6, so a digit never equals its cell index and a mix-up of the
        // two would show. The focus is checked before each key, which proves that the previous
        // digit moved it on.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.Focused(), f.Cell(i));
            QTest::keyClicks(f.Focused(), QString::number(i + 3));
        }
        QCOMPARE(f.dialog->GetDiscoveryCode(), std::string("3456"));
        QVERIFY(f.dialog->IsSureEnabled());
        // The label carries the enabled state as a property of its own, which has to agree with
        // IsSureEnabled().
        QCOMPARE(f.Label("label_sure")->property("able").toBool(), true);
        QTest::keyClick(f.Focused(), Qt::Key_Return);
        QCOMPARE(f.Answers(), QList<int>{ZRNotifyMsgDialog::Sure});
        // The keypad's Enter does not confirm.
        QTest::keyClick(f.Focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.answers->count(), 1);
        // Confirming reports Sure but leaves the dialog open, so hiding it is up to the receiver
        // of the signal.
        QVERIFY(f.dialog->isVisible());
    }

    void lettersAndSignsAreRefused()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode();
        // The keys go to Cell(0) rather than to the focused widget, so all four reach the same
        // cell even if one of them moved the focus.
        QTest::keyClicks(f.Cell(0), "a-+ ");
        QVERIFY(f.Cell(0)->text().isEmpty());
        QCOMPARE(f.Focused(), f.Cell(0));
    }

    // Backspace clears the current cell if it is filled, otherwise the one before it. The comments
    // below count cells from 1 but Cell() counts from 0, so "cell 3" is Cell(2).
    void backspaceMovesBack()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode();
        QTest::keyClicks(f.Focused(), "1");
        QTest::keyClicks(f.Focused(), "2");
        QCOMPARE(f.Focused(), f.Cell(2));
        // In cell 3 Backspace clears cell 2 and moves there.
        QTest::keyClick(f.Focused(), Qt::Key_Backspace);
        QCOMPARE(f.Focused(), f.Cell(1));
        QVERIFY(f.Cell(1)->text().isEmpty());
        QCOMPARE(f.Cell(0)->text(), QString("1"));

        // In cell 4 Backspace clears cell 4 when it holds a digit.
        Fixture g(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        g.ShowCode("2468");
        QVERIFY(g.dialog->IsSureEnabled());
        QCOMPARE(g.Focused(), g.Cell(3));
        QTest::keyClick(g.Focused(), Qt::Key_Backspace);
        QVERIFY(g.Cell(3)->text().isEmpty());
        QCOMPARE(g.Cell(2)->text(), QString("6"));
        // Sure needs all four digits: going from "2468" to "246" disables it again.
        QVERIFY(!g.dialog->IsSureEnabled());
        // ... and cell 3 when cell 4 is empty.
        QTest::keyClick(g.Focused(), Qt::Key_Backspace);
        QVERIFY(g.Cell(2)->text().isEmpty());
        QCOMPARE(g.Focused(), g.Cell(2));

        // In cell 1 it only acts on cell 1.
        Fixture h(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        h.ShowCode();
        h.Cell(0)->setFocus();
        QTest::keyClick(h.Cell(0), Qt::Key_Backspace);
        QCOMPARE(h.Focused(), h.Cell(0));
    }

    // With "98" typed, cells 0 and 1 are filled, so a click on either leads to Cell(2). This keeps
    // the digits of the code without gaps.
    void clickingAFilledCellFocusesTheFirstEmptyOne()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode();
        QTest::keyClicks(f.Focused(), "9");
        QTest::keyClicks(f.Focused(), "8");
        QTest::mouseClick(f.Cell(0), Qt::LeftButton);
        QCOMPARE(f.Focused(), f.Cell(2));
    }

    // The warning marks the cells and fills the tip label; the next edit has to take back both.
    void wrongCodeWarningAndItsReset()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode("1234");
        f.dialog->SetCodeStatus("warning");
        // Gives the Backspace below a filled cell to act on.
        f.dialog->FocusLastCodeCell();
        QCOMPARE(f.Cell(0)->property("status").toString(), QString("warning"));
        QVERIFY(!f.Label("input_error_tip")->text().isEmpty());
        QTest::keyClick(f.Focused(), Qt::Key_Backspace);
        QCOMPARE(f.Cell(0)->property("status").toString(), QString("normal"));
        QVERIFY(f.Label("input_error_tip")->text().isEmpty());
    }

    void rememberedCode_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("sureEnabled");
        QTest::newRow("none") << "" << "" << false;
        // The leading zero must survive, so the code is handled as text and not as a number.
        QTest::newRow("four digits") << "0427" << "0427" << true;
        QTest::newRow("longer text uses the first four") << "135790" << "1357" << true;
    }
    void rememberedCode()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, cells);
        QFETCH(bool, sureEnabled);
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.ShowCode(remembered.toStdString());
        QCOMPARE(QString::fromStdString(f.dialog->GetDiscoveryCode()), cells);
        QCOMPARE(f.dialog->IsSureEnabled(), sureEnabled);
        // Clearing has to work from each starting state, including cells that are already empty.
        f.dialog->ClearDiscoveryCode();
        QVERIFY(f.dialog->GetDiscoveryCode().empty());
    }

    // Each row runs the same three actions: click cancel, click sure, press Return. With a name
    // all three answer, hence Cancel, Sure, Sure. An empty name blocks both ways to confirm but
    // not cancel, and type 0 answers to none of them.
    void answersByDialogType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("name given") << 2 << "Room PC" << QList<int>{ZRNotifyMsgDialog::Cancel, ZRNotifyMsgDialog::Sure, ZRNotifyMsgDialog::Sure};
        QTest::newRow("empty name: only cancel") << 2 << "" << QList<int>{ZRNotifyMsgDialog::Cancel};
        QTest::newRow("text overlay reports nothing") << 0 << "Room PC" << QList<int>{};
    }
    void answersByDialogType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QList<int>, expected);
        Fixture f(type);
        f.ShowName("x");
        auto* field = f.dialog->findChild<QLineEdit*>("lineEdit_5");
        QCOMPARE(f.Focused(), field);
        field->selectAll();
        // Empties the field by keyboard before typing. In the row with an empty name nothing is
        // typed afterwards, so the field stays empty.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, name);
        f.Release("label_cancel");
        f.Release("label_sure");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(f.Answers(), expected);
        QCOMPARE(f.dialog->GetInputName(), name);
    }

    // The limit also holds for a name set from code: 20 characters go in and 16 remain.
    void nameFieldHoldsSixteenCharactersAndShowsTheLimit()
    {
        Fixture f(ZRNotifyMsgDialog::DeviceNameDialog);
        f.ShowName(QString(20, 'n'));
        auto* field = f.dialog->findChild<QLineEdit*>("lineEdit_5");
        QCOMPARE(field->text().size(), 16);
        FakeTranslator translator;
        // Declared after the translator, so the guard is destroyed while the translator it points
        // to still exists.
        TranslatorGuard guard(&translator);
        // Shows the page again with the translator in place, so that the placeholder is looked up
        // through it.
        f.dialog->ShowPage(ZRNotifyMsgDialog::DeviceNamePage);
        QCOMPARE(field->placeholderText(), QString("xx:settings_name_character_limit"));
    }

    void overlayCoversItsParentAndCentresTheCard()
    {
        Fixture f(ZRNotifyMsgDialog::DeviceNameDialog);
        f.ShowName("PC");
        QCOMPARE(f.dialog->size(), f.parent.size());
        auto* stack = f.dialog->findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentIndex(), 2);
        QCOMPARE(stack->height(), 122);
        auto* card = f.dialog->findChild<QFrame*>("frame_main");
        QCOMPARE(card->width(), 358);
        // The title's height depends on the font, so it is measured; only the 50 and the stack's
        // 122 are fixed.
        QCOMPARE(card->height(), 50 + f.Label("label_title")->height() + 122);
        const QPoint centre = card->mapTo(f.dialog, card->rect().center());
        QVERIFY(qAbs(centre.x() - 400) <= 2);
        QVERIFY(qAbs(centre.y() - 280) <= 12);
    }

    // The tip's height is the font's line height times the number of lines, plus a fixed 58.
    void textPageHeightFollowsItsLines()
    {
        Fixture f(ZRNotifyMsgDialog::TextDialog);
        f.dialog->SetMessage("t", "short", "cancel", "ok");
        f.dialog->ShowPage(ZRNotifyMsgDialog::TextPage);
        QLabel* tip = f.Label("label_tip");
        const int line = tip->fontMetrics().height();
        QCOMPARE(tip->height(), line + 58);
        f.dialog->SetMessage("t", QString(400, 'w'), "cancel", "ok");
        f.dialog->ShowPage(ZRNotifyMsgDialog::TextPage);
        // Adding 1 before the cut to int rounds up to whole lines. If 400 letters measured 3600
        // pixels, 3600 / 298.0 + 1 would be about 13.08, giving 13 lines.
        const int lines = static_cast<int>(tip->fontMetrics().horizontalAdvance(QString(400, 'w')) / 298.0 + 1);
        // Makes sure that the long text really covers the case of several lines.
        QVERIFY(lines > 1);
        QCOMPARE(tip->height(), line * lines + 58);
    }

    // Texts given to SetMessage do not survive a language change: the labels fall back to the
    // form's own translated texts, so a caller that wants its texts kept must set them again.
    void languageChangePutsTheFormTextsBack()
    {
        Fixture f(ZRNotifyMsgDialog::DiscoveryCodeDialog);
        f.dialog->SetMessage("my title", "", "no", "yes");
        FakeTranslator translator;
        TranslatorGuard guard(&translator);
        QCOMPARE(f.Label("label_title")->text(), QString("xx:connect_reconnect"));
        QCOMPARE(f.Label("label_sure")->text(), QString("xx:reconnect_sure"));
        QCOMPARE(f.Label("label_cancel")->text(), QString("xx:cancel"));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its .moc has to be included after it or the program
// does not link.
QTEST_MAIN(NotifyMsgDialogTest)
#include "notify_msg_dialog_test.moc"
