// Pictures of the settings page (English and the two longest languages)
// and of the three consent cards, with the program's style sheets and
// translations on a real X server, for a person to look at; each is also
// checked for what tells it apart.
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRCheckUpdate.h"
#include "ui_ZRSettingDialog.h"
#include "ui_ZRUserExperiencePlan.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/StartUp.h"
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/ZRMainMenu.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The configuration, the language and the style sheet belong to the whole process and carry over
// from one test to the next, so each test sets the language it needs before it builds its window.
class SettingsScreenshotTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // Set and created in initTestCase(), before the first Shot().
    QString folder;

    QImage Shot(QWidget* window, const QString& name)
    {
        // Keeps the event loop running, so that pending layouts and paints are done before the
        // window is grabbed.
        QTest::qWait(150);
        const QImage image = window->grab().toImage();
        image.save(folder + "/" + name + ".png");
        return image;
    }
    // The point is in the widget's own coordinates, and top must be one of its ancestors for
    // mapTo(). The result is used directly as a pixel index, which needs one image pixel per
    // widget unit.
    static QColor At(const QImage& image, QWidget* top, QWidget* widget, QPoint point)
    {
        return image.pixelColor(widget->mapTo(top, point));
    }
    // Compares channel by channel and ignores alpha. The tolerance decides what can be told apart:
    // #F7F9FB differs from white by 8, 6 and 4, so at 6 the page and its cards are different,
    // while at the default 24 they would pass as equal.
    static bool Near(const QColor& a, const QColor& b, int tolerance = 24)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
               qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // The window past the consent cards, its settings page open.
    static void ShowTheSettingsPage(WatchedWinClient& window)
    {
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(true);
        window.show();
        // A failed check returns from this helper alone, so both callers ask
        // QTest::currentTestFailed() before they go on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.MainMenu()->SettingsSgl();
        QVERIFY(window.SettingDialog()->isVisible());
    }

private slots:
    void initTestCase()
    {
        // The temporary folders are in place before the ZRConfigSys call below and before any
        // window exists.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
        // Without ZR_BINARY_DIR the pictures land in the temporary home and are removed with it.
        folder = qEnvironmentVariable("ZR_BINARY_DIR", home.path()) + "/screenshots";
        QDir().mkpath(folder);
        qApp->setStyleSheet(LoadApplicationStyleSheet());
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
        ZRConfigSys::SetDeviceName(L"Lab PC");
    }

    void settingsPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("english") << int(LanguageManager::kEnglish);
        QTest::newRow("german") << 4;
        QTest::newRow("finnish") << 15;
    }
    void settingsPage()
    {
        QFETCH(int, language);
        LanguageManager::GetInstance()->SetLanguage(language);
        WatchedWinClient window;
        ShowTheSettingsPage(window);
        if (QTest::currentTestFailed())
            return;
        ZRSettingDialog* page = window.SettingDialog();
        Ui::ZRSettingDialog* ui = page->Form();
        // The row's name goes into the file name, so the rows do not overwrite each other:
        // "german" gives settings-german.png.
        const QImage image = Shot(&window, "settings-" + QString(QTest::currentDataTag()));
        // The page's own background, the white cards, the plan's switch on
        // (blue), start on login off (grey).
        QVERIFY(Near(At(image, &window, page, QPoint(4, 300)), QColor("#F7F9FB"), 6));
        QVERIFY(Near(At(image, &window, ui->languageFrame, QPoint(8, 27)), Qt::white, 6));
        QCheckBox* plan = ui->userExperiencePlayCheckBox;
        // Measured from the right edge, so the point follows the box's width. Tolerance 40 around
        // #2A73FF takes red 2 to 82 and blue from 215 up, which no neutral grey can meet.
        QVERIFY(Near(At(image, &window, plan, QPoint(plan->width() - 40, plan->height() / 2)), QColor("#2A73FF"), 40));
        // The plan's card holds its whole tip above the cards' bottom.
        QVERIFY(ui->userExperiencePlayFrame->geometry().bottom() < ui->scrollArea->height());
        // Measures each text as a single line; a translation wider than its label fails and is
        // named in the message.
        for (QLabel* label : {ui->deviceNameLabel, ui->startOnBootLabel, ui->languageChoiceLabel, ui->userExperiencePlayLabel})
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        // The language outlives the window. A failed check above skips this line, which is why the
        // other tests choose English themselves.
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
    }

    // The about page's title as large as the settings page's; without an
    // update server it claims no latest version.
    void aboutPageBesideTheSettingsPage()
    {
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
        WatchedWinClient window;
        ShowTheSettingsPage(window);
        if (QTest::currentTestFailed())
            return;
        const QFont settingsTitle = window.SettingDialog()->Form()->settingLabel->font();
        window.SettingDialog()->hide();  // its back button
        emit window.MainMenu()->AboutSgl();
        ZRCheckUpdateDialog* about = window.CheckUpdateDialog();
        QVERIFY(about && about->isVisible());
        Shot(&window, "about");
        Ui::ZRCheckUpdate* ui = about->Form();
        // A QFont holds its size in pixels or in points and gives -1 for the other, so comparing
        // both covers either case.
        QCOMPARE(ui->aboutLabel->font().pixelSize(), settingsTitle.pixelSize());
        QCOMPARE(ui->aboutLabel->font().pointSizeF(), settingsTitle.pointSizeF());
        QCOMPARE(ui->statusLabel->text(), QString("Updates are not checked: no update server is set up"));
        QVERIFY(ui->statusLabel->fontMetrics().horizontalAdvance(ui->statusLabel->text()) <= ui->statusLabel->width());
    }

    void consentCards()
    {
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
        // The earlier tests left this agreement at true.
        ZRConfigSys::SetAgreePrivacyPolicy(false);
        WatchedWinClient window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZRUserExperiencePlan* card = window.UserExperiencePlan();
        for (int type = 0; type < 3; ++type) {
            // The first card comes up with the window; only the second and third are set and shown
            // by hand, on the same object.
            if (type > 0) {
                card->SetPlanType(ZRUserExperiencePlan::PlanType(type));
                card->show();
                card->raise();
            }
            QCOMPARE(int(card->GetPlanType()), type);
            QVERIFY(card->isVisible());
            const QImage image = Shot(&window, QStringLiteral("consent-%1").arg(type));
            Ui::ZRUserExperiencePlan* ui = card->Form();
            // White card on the dark veil; the confirm text in blue.
            QVERIFY(Near(At(image, &window, ui->frame, QPoint(10, 10)), Qt::white, 6));
            // At least one channel must be below 195 here, outside the white frame.
            QVERIFY(!Near(At(image, &window, card, QPoint(10, 10)), Qt::white, 60));
            QVERIFY(!ui->titleLabel->text().isEmpty());
            QVERIFY(ui->textBrowser->toPlainText().length() > 40);
        }
    }
};

QTEST_MAIN(SettingsScreenshotTest)
#include "settings_screenshot_test.moc"
