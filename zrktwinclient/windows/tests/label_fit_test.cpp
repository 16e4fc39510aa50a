// In every language, on every page of the normal-mode window, on the
// casting toolbar and in the main menu: no label's text is wider (or, where
// it wraps, taller) than the label laid out for it, with the program's own
// style sheets and translation files on a real X server. Labels that elide
// their text on purpose (with the whole text as their tooltip) are left out.
// Every character of every text is drawn by an installed font the style
// sheets name (Chinese and Japanese need the CJK one). Prints one line per
// language, the count of labels measured and cut.
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "platform/Formkit/TextTruncLabel.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/NormalStreamControlPanel.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// Why the label's text does not fit, or nothing.
QString Overflow(const QLabel* label)
{
    const QString text = label->text();
    const QRect room = label->contentsRect();
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(text);
        if (!label->wordWrap()) {
            const int need = static_cast<int>(document.idealWidth()) - 2 * static_cast<int>(document.documentMargin());
            return need > room.width() ? QStringLiteral("%1 px wide in %2").arg(need).arg(room.width()) : QString();
        }
        document.setTextWidth(room.width());
        const int need = static_cast<int>(document.size().height()) - 2 * static_cast<int>(document.documentMargin());
        return need > room.height() ? QStringLiteral("%1 px high in %2").arg(need).arg(room.height()) : QString();
    }
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap()) {
        const int need = metrics.horizontalAdvance(text);
        return need > room.width() ? QStringLiteral("%1 px wide in %2").arg(need).arg(room.width()) : QString();
    }
    const QRect need = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
    if (need.height() > room.height())
        return QStringLiteral("%1 px high in %2").arg(need.height()).arg(room.height());
    if (need.width() > room.width())
        return QStringLiteral("a word %1 px wide in %2").arg(need.width()).arg(room.width());
    return QString();
}

// The characters of the label's text that none of the installed families
// its style sheet names can draw (they would show as boxes).
QString MissingGlyphs(const QLabel* label)
{
    static const QStringList installed = QFontDatabase().families();
    QStringList families = label->font().families();
    if (families.isEmpty())
        families << label->font().family();
    QString missing;
    for (const QChar c : label->text()) {
        if (c.unicode() < 0x80 || c.isSpace())
            continue;
        bool drawn = false;
        for (const QString& family : families) {
            if (installed.contains(family) && QRawFont::fromFont(QFont(family)).supportsCharacter(c)) {
                drawn = true;
                break;
            }
        }
        if (!drawn && !missing.contains(c))
            missing += c;
    }
    return missing;
}

}  // namespace

class LabelFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // Measures every shown label of `top`; adds what is cut to `cut`.
    static int Measure(QWidget* top, const QString& where, QStringList* cut)
    {
        int measured = 0;
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(top) || label->text().isEmpty() || qobject_cast<TextTruncLabel*>(label))
                continue;
            ++measured;
            const QString missing = MissingGlyphs(label);
            if (!missing.isEmpty())
                *cut << QStringLiteral("%1 %2: no installed font of the style sheet draws \"%3\"")
                            .arg(where, label->objectName(), missing);
            const QString why = Overflow(label);
            if (!why.isEmpty())
                *cut << QStringLiteral("%1 %2 \"%3\": %4").arg(where, label->objectName(), label->text(), why);
        }
        return measured;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        qApp->setStyleSheet(LoadApplicationStyleSheet());
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
        ZRConfigSys::SetDeviceName(L"Lab PC");
    }

    void noLabelIsCutInAnyLanguage()
    {
        WatchedWinClient window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Ui::ZRKTWinClient* ui = window.Form();
        ApplicationWindow* toolbar = window.StreamPanel()->Toolbar();
        ZRMainMenu* menu = window.MainMenu();
        QStringList cut;
        QStringList summary;
        for (int language = 0; language < LanguageManager::kLanguageCount; ++language) {
            LanguageManager::GetInstance()->SetLanguage(language);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            // As the settings page tells the windows.
            emit window.LanguagesChangeSgl(language);
            const QString name = LanguageManager::GetLanguageName(language);
            QStringList here;
            int measured = 0;
            // The tip bubble of code entry with its longest text.
            emit window.changeViewServerAutoDisconect();
            QTRY_COMPARE(window.CurrentTip(), int(ZRKTWinClient::TipConnectionBroken));
            for (int page = ZRKTWinClient::PageAfterLink; page <= ZRKTWinClient::PageNoNetwork; ++page) {
                ui->stackedWidget->setCurrentIndex(page);
                QCoreApplication::processEvents();
                measured += Measure(&window, QStringLiteral("%1 page %2").arg(name).arg(page), &here);
            }
            ui->stackedWidget->setCurrentIndex(ZRKTWinClient::PageAfterLink);
            QCoreApplication::processEvents();
            if (language == LanguageManager::kEnglish + 2)  // German, the longest
                window.grab().save(qEnvironmentVariable("ZR_BINARY_DIR") + "/screenshots/label-fit-german.png");
            emit toolbar->ShowSgl();
            QTRY_VERIFY(toolbar->isVisible());
            for (const bool full : {true, false}) {
                toolbar->SetFullScreenButton(full);
                measured += Measure(toolbar, name + QStringLiteral(" toolbar"), &here);
            }
            toolbar->SetFullScreenButton(true);
            emit toolbar->HideSgl();
            menu->show();
            QCoreApplication::processEvents();
            measured += Measure(menu, name + QStringLiteral(" menu"), &here);
            menu->hide();
            // The settings page and the three consent cards.
            ZRSettingDialog* settings = window.SettingDialog();
            settings->show();
            // Its cards grow with their wrapped texts: one pass lays out
            // the scroll area's contents, the next the cards in it.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            measured += Measure(settings, name + QStringLiteral(" settings"), &here);
            settings->hide();
            // The about page, its status line the one without an update
            // server.
            ZRCheckUpdateDialog* about = window.CheckUpdateDialog();
            QVERIFY(about);
            about->show();
            QCoreApplication::processEvents();
            measured += Measure(about, name + QStringLiteral(" about"), &here);
            about->hide();
            ZRUserExperiencePlan* card = window.UserExperiencePlan();
            for (int type = 0; type < 3; ++type) {
                card->SetPlanType(ZRUserExperiencePlan::PlanType(type));
                card->show();
                card->raise();
                QCoreApplication::processEvents();
                measured += Measure(card, name + QStringLiteral(" consent card %1").arg(type), &here);
            }
            card->hide();
            summary << QStringLiteral("%1: %2 labels measured, %3 cut").arg(name, -10).arg(measured).arg(here.size());
            cut << here;
        }
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
        qInfo().noquote() << "\n" + summary.join(QLatin1Char('\n'));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LabelFitTest)
#include "label_fit_test.moc"
