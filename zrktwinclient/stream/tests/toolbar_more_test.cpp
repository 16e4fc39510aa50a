/*
 * Checks the toolbar's popup with the clarity buttons and the aspect ratio box: which calls only
 * set its state and which are reported by signal, when it hides, and where it is placed. Values
 * set from code must stay silent, while clicks by the user are reported, so the spies count both.
 * Each test builds its own popup inside a configuration folder made in init, because the popup
 * writes a setting as soon as it is constructed.
 */
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Every text of the popup's context becomes much longer.
class LongTextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no answer, so texts of other contexts
        // stay as they were.
        if (qstrcmp(context, "ZRMirrorToolbarMore") != 0)
            return QString();
        return QString::fromLatin1(source).repeated(3);
    }
    // A QTranslator without a loaded file counts as empty, and installing an empty one sends no
    // LanguageChange event, so the popup would keep its short texts.
    bool isEmpty() const override { return false; }
};

}  // namespace

class ToolbarMoreTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a setting stored by one popup is not found by
    // the next. The popups are local to the tests and are gone before cleanup removes the folder.
    void init() { config_ = std::make_unique<ScopedConfigFolder>(); }
    void cleanup() { config_.reset(); }

    void firstStartStoresKeepRatioFalse()
    {
        ZRMirrorToolbarMore popup;
        // Constructing the popup is enough to store the value; it need not be shown.
        QCOMPARE(ZRConfigSys::GetKeepRatio(), std::string("false"));
        QVERIFY(!popup.Form().checkBox_aspect_ratio->isChecked());
    }

    void clarityTable_data()
    {
        QTest::addColumn<QList<int>>("bitrates");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("checkedId");  // -1: none checked
        QTest::newRow("uhd") << QList<int>{2048} << true << 0;
        QTest::newRow("hd") << QList<int>{1024} << true << 1;
        QTest::newRow("smooth") << QList<int>{512} << true << 2;
        QTest::newRow("receiver fixes it") << QList<int>{128} << false << -1;
        QTest::newRow("fixed, then hd again") << QList<int>{128, 1024} << true << 1;
        QTest::newRow("unknown value keeps the choice") << QList<int>{512, 999} << true << 2;
        // The choice outlives the lock: 2048 selects id 0, 128 disables the buttons and clears the
        // mark, and 256, which stands for no button, enables them again with id 0 checked.
        QTest::newRow("unknown value re-enables") << QList<int>{2048, 128, 256} << true << 0;
    }

    void clarityTable()
    {
        QFETCH(QList<int>, bitrates);
        QFETCH(bool, enabled);
        QFETCH(int, checkedId);
        ZRMirrorToolbarMore popup;
        QSignalSpy clarity(&popup, &ZRMirrorToolbarMore::ClarityChange);
        for (int bitrate : bitrates)
            popup.SetClarity(bitrate);

        const auto& ui = popup.Form();
        const QRadioButton* buttons[] = {ui.radioButton_UHD, ui.radioButton_HD, ui.radioButton_Smooth};
        for (int id = 0; id < 3; ++id) {
            QCOMPARE(buttons[id]->isEnabled(), enabled);
            QCOMPARE(buttons[id]->property("able").toString(), QString::fromLatin1(enabled ? "true" : "false"));
            QCOMPARE(buttons[id]->isChecked(), id == checkedId);
        }
        QCOMPARE(ui.frame_radioButton->cursor().shape(), enabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        QCOMPARE(popup.IsClarityEnabled(), enabled);
        // Setting the clarity from code is not reported, so a value that came from the receiver is
        // not sent back to it.
        QCOMPARE(clarity.count(), 0);

        // The handler is called directly because a disabled button would swallow a real click.
        // With the clarity locked, the handler itself has to hold the signal back.
        popup.OnClarityButtonClicked(2);
        QCOMPARE(clarity.count(), enabled ? 1 : 0);
    }

    void clickingAClarityReportsItsId()
    {
        ZRMirrorToolbarMore popup;
        popup.SetClarity(1024);
        popup.show();
        QSignalSpy clarity(&popup, &ZRMirrorToolbarMore::ClarityChange);
        // A radio button takes clicks only on its mark and text, so the click goes near the left
        // edge; the middle of a wide button could miss both.
        QTest::mouseClick(popup.Form().radioButton_UHD, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(clarity.count(), 1);
        QCOMPARE(clarity.at(0).at(0).toInt(), 0);
    }

    void aspectRatioClickReportsSetterDoesNot()
    {
        ZRMirrorToolbarMore popup;
        popup.show();
        QSignalSpy ratio(&popup, &ZRMirrorToolbarMore::AspectRatioChange);
        popup.SetAspectRatioChecked(true);
        popup.SetAspectRatioChecked(false);
        QCOMPARE(ratio.count(), 0);
        popup.Form().checkBox_aspect_ratio->click();
        QCOMPARE(ratio.count(), 1);
        QCOMPARE(ratio.at(0).at(0).toBool(), true);
    }

    void losingActivationOrEscapeHidesOnce_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("another window active") << false;
        QTest::newRow("Escape on a clarity button") << true;
    }
    void losingActivationOrEscapeHidesOnce()
    {
        QFETCH(bool, escape);
        ZRMirrorToolbarMore popup;
        popup.ShowAt(400, 100);
        QVERIFY(popup.isVisible());
        QSignalSpy hidden(&popup, &ZRMirrorToolbarMore::ToolbarMoreHide);
        QEvent deactivate(QEvent::WindowDeactivate);
        if (escape) {
            // The key goes to the focused button and not to the popup, so Escape must work from a
            // child as well.
            popup.Form().radioButton_HD->setFocus();
            QTest::keyClick(popup.Form().radioButton_HD, Qt::Key_Escape);
        } else {
            QCoreApplication::sendEvent(&popup, &deactivate);
        }
        QVERIFY(!popup.isVisible());
        QCOMPARE(hidden.count(), 1);
        // The deactivation that follows the hiding adds nothing.
        QCoreApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(hidden.count(), 1);
    }

    void longerTextsWidenAndStayCentred()
    {
        ZRMirrorToolbarMore popup;
        popup.ShowAt(400, 100);
        const int shortWidth = popup.width();
        // The x given to ShowAt is the middle of the popup and the y its top: a width of 200 would
        // put the left edge at 300.
        QCOMPARE(popup.x(), 400 - shortWidth / 2);
        QCOMPARE(popup.y(), 100);

        LongTextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the top-level widgets, so it is delivered here before
        // the popup is measured again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        popup.ShowAt(400, 100);
        const int longWidth = popup.width();
        const int longX = popup.x();
        // The measured values are kept and the translator is removed before the checks, since a
        // failing check leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY2(longWidth > shortWidth, qPrintable(QString("%1 <= %2").arg(longWidth).arg(shortWidth)));
        QCOMPARE(longX, 400 - longWidth / 2);
    }

private:
    std::unique_ptr<ScopedConfigFolder> config_;
};

QTEST_MAIN(ToolbarMoreTest)
#include "toolbar_more_test.moc"
