/*
 * The settings page runs here with its store, translations and usage events, and the tests check
 * what each control saves, shows and reports. FreshSettings and any stored values come before the
 * Page, which reads them while it is built. A test then clicks widgets or emits signals and
 * compares ZRConfigSys, the labels and the list of usage events. init() clears that list and
 * redirects web links into `opened`, so no browser starts.
 */
#include "zrktwinclient/windows/tests/SettingsFixture.h"

#include "ui_ZRSettingDialog.h"

#include "platform/os/AppPaths.h"
#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/PageAddress.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"
#include "zrktwinclient/windows/YFTipDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// The tests take this file's existence as the sign that start on login is on.
QString AutostartFile() { return QString::fromStdString(zr::os::AutostartFolder()) + "/QuorvelDorud.desktop"; }

// Answers the next modal question (the "tips" dialog) as soon as it runs.
std::shared_ptr<bool> AnswerNextQuestion(QWidget* page, bool accept)
{
    // Shared by the timer's lambda and the caller. It stays false if no question ever appears, so
    // a test can tell that none was asked.
    auto asked = std::make_shared<bool>(false);
    // A modal question blocks the code that opened it and runs its own event loop, so the answer
    // has to come from a timer firing inside that loop. As a child of the page, the timer ends
    // with it.
    auto* timer = new QTimer(page);
    QObject::connect(timer, &QTimer::timeout, timer, [page, timer, accept, asked] {
        // Dialogs that exist but are not shown are found as well, so only a visible one is
        // answered.
        for (YFTipDialog* dialog : page->findChildren<YFTipDialog*>()) {
            if (!dialog->isVisible())
                continue;
            *asked = true;
            accept ? dialog->accept() : dialog->reject();
            // One answer is enough: the timer must not answer a later question. It is inside its
            // own signal here, so it can't be deleted directly.
            timer->deleteLater();
            return;
        }
    });
    timer->start(10);
    return asked;
}

// Gives the text colour set for a row, or an invalid QVariant if none was set.
QVariant Foreground(QComboBox* combo, int row) { return combo->itemData(row, Qt::ForegroundRole); }

}  // namespace

// The settings page with the real store, usage events and translations.
class SettingDialogTest : public QObject {
    Q_OBJECT

    QList<QUrl> opened;

    // The page takes pointers to the window, so the window is declared first. In reverse order,
    // the page is destroyed before its parent and is not deleted twice.
    struct Page {
        ConsentWindow window;
        ZRSettingDialog page{&window, window.GetMainFrame()};
        Ui::ZRSettingDialog* ui() { return page.Form(); }
    };

private slots:
    void initTestCase()
    {
        OrbiskReport::Init(false);
        // Needs ZR_BINARY_DIR in the environment, pointing to the folder that holds bin/Languages.
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
    }
    void init()
    {
        // Passing false lets reports run, so each test starts with its events being recorded
        // whatever the one before it did.
        OrbiskReport::StopReport(false);
        FreshSettings::ClearUsageEvents();
        opened.clear();
        PageAddress::SetOpener([this](const QUrl& url) { opened << url; });
    }
    // The opener captures this object, so it is replaced by an empty one after each test.
    void cleanup() { PageAddress::SetOpener({}); }

    // The page shows what is stored and the current language, and runs no
    // handler for it: nothing is stored or reported.
    void constructionShowsTheStoredState_data()
    {
        QTest::addColumn<bool>("autoRun");
        QTest::addColumn<bool>("plan");
        QTest::addColumn<int>("language");
        QTest::newRow("all off, English") << false << false << 2;
        QTest::newRow("all on, Italian") << true << true << 7;
    }
    void constructionShowsTheStoredState()
    {
        QFETCH(bool, autoRun);
        QFETCH(bool, plan);
        QFETCH(int, language);
        FreshSettings settings;
        ZRConfigSys::SetAutoRun(autoRun);
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(plan);
        LanguageManager::GetInstance()->SetLanguage(language);
        // Overwrites the stored name with a marker. If building the page stored the language
        // again, the marker would be gone.
        ZRConfigSys::SetLanguage(L"untouched");
        // The setup calls above may have left events or changed the reporting state, so both are
        // reset just before the page is built.
        FreshSettings::ClearUsageEvents();
        OrbiskReport::StopReport(false);

        Page p;
        QCOMPARE(p.ui()->startOnBootCheckBox->isChecked(), autoRun);
        QCOMPARE(p.ui()->userExperiencePlayCheckBox->isChecked(), plan);
        QComboBox* combo = p.ui()->languageComboBox;
        QCOMPARE(combo->count(), 16);
        QCOMPARE(combo->currentIndex(), language);
        QCOMPARE(Foreground(combo, language).value<QColor>(), QColor("#2D81FF"));
        // The remainder keeps the neighbouring row within 0 to 15. Rows other than the current one
        // have no colour of their own yet.
        QVERIFY(!Foreground(combo, (language + 1) % 16).isValid());
        QCOMPARE(combo->itemText(0), QString("中文(简体)"));
        QCOMPARE(combo->itemText(15), QString("Suomi"));
        QVERIFY(p.page.NameDialog()->isHidden());
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"untouched"));
        QCOMPARE(FreshSettings::UsageEvents(), QStringList());
        // The language manager is shared by the whole process, so English is put back for the
        // tests that follow.
        LanguageManager::GetInstance()->SetLanguage(LanguageManager::kEnglish);
    }

    // Each click changes the autostart file and records the new state. The handler must hang on
    // the user's click and not on the change of state, or the setChecked() below would write the
    // file too.
    void startOnLoginWritesAndRemovesTheAutostartEntry()
    {
        FreshSettings settings;
        Page p;
        QVERIFY(!QFile::exists(AutostartFile()));
        p.ui()->startOnBootCheckBox->click();
        QVERIFY(QFile::exists(AutostartFile()));
        p.ui()->startOnBootCheckBox->click();
        QVERIFY(!QFile::exists(AutostartFile()));
        QCOMPARE(FreshSettings::UsageEvents(), (QStringList{"SettingsBoot true", "SettingsBoot false"}));
        // Set from code, the switch stores nothing.
        p.ui()->startOnBootCheckBox->setChecked(true);
        QVERIFY(!QFile::exists(AutostartFile()));
    }

    void choosingALanguageInstallsItOnce()
    {
        FreshSettings settings;
        Page p;
        QSignalSpy changes(&p.window, &MainWindow::LanguagesChangeSgl);
        QComboBox* combo = p.ui()->languageComboBox;
        combo->setCurrentIndex(4);
        // Qt posts the language change to the windows, and no event loop runs here, so the waiting
        // events are delivered by hand before the labels are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 4);
        QCOMPARE(p.ui()->settingLabel->text(), QString("Einstellungen"));
        QCOMPARE(LanguageManager::GetInstance()->GetLanguage(), 4);
        QCOMPARE(ZRConfigSys::GetLanguage(), std::wstring(L"German"));
        QCOMPARE(Foreground(combo, 4).value<QColor>(), QColor("#2D81FF"));
        // The row that was current before gets an explicit grey, unlike rows that were never
        // chosen, which have no colour set.
        QCOMPARE(Foreground(combo, 2).value<QColor>(), QColor("#666666"));
        QCOMPARE(combo->currentIndex(), 4);

        // The language already chosen: no change, nothing runs.
        combo->setCurrentIndex(4);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(FreshSettings::UsageEvents(), QStringList{"SettingsLanguageChange"});

        // A second change has to work as well, and it leaves the shared language manager on
        // English.
        combo->setCurrentIndex(LanguageManager::kEnglish);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(p.ui()->settingLabel->text(), QString("Settings"));
    }

    // Every row of the open language list starts its text at the same
    // place, the current one as the others.
    void languageRowsLineUp()
    {
        FreshSettings settings;
        Page p;
        p.window.show();
        QComboBox* combo = p.ui()->languageComboBox;
        // Without the animation the list has its full size and content when it is grabbed.
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QImage picture = view->viewport()->grab().toImage();
        // Scans a row column by column from the left and returns the first x with a pixel more
        // than 60 grey levels darker than the background, or -1 if there is none. The background
        // is sampled one pixel in from the left edge; on white, 255, a pixel below 195 counts as
        // text.
        auto textStart = [&](int row) {
            const QRect rect = view->visualRect(combo->model()->index(row, 0));
            const QRgb background = picture.pixel(rect.left() + 1, rect.center().y());
            for (int x = rect.left(); x <= rect.right(); ++x)
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    if (qGray(picture.pixel(x, y)) < qGray(background) - 60)
                        return x;
            return -1;
        };
        const int current = combo->currentIndex();
        const int other = (current + 1) % combo->count();
        const int start = textStart(other);
        // Rules out -1, so that two rows without any text found can't pass as aligned.
        QVERIFY(start > 0);
        // Within antialiasing: the rows' padding is 8 pixels.
        QVERIFY2(qAbs(textStart(current) - start) <= 2,
                 qPrintable(QString("%1 against %2").arg(textStart(current)).arg(start)));
        combo->hidePopup();
    }

    void rename_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("save");        // the overlay's sure, else cancel
        QTest::addColumn<bool>("session");
        QTest::addColumn<int>("answer");       // to the "tips" question: -1 none asked, 0 refuse, 1 confirm
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("events");

        // The event's flag tells whether a new name was stored. Refusing the session question
        // records nothing at all, so that row expects an empty list, while cancelling in the
        // overlay records false.
        const QStringList notChanged{"SettingsChangeName false"};
        const QStringList saved{"SettingsChangeName true"};
        QTest::newRow("empty") << "" << true << false << -1 << "Lab PC" << "Lab PC" << notChanged;
        QTest::newRow("unchanged") << "Lab PC" << true << false << -1 << "Lab PC" << "Lab PC" << notChanged;
        // Spaces are not trimmed and do not count as empty, so they are stored as the name.
        QTest::newRow("spaces only") << "   " << true << false << -1 << "   " << "   " << saved;
        QTest::newRow("changed, no session") << "Room 4" << true << false << -1 << "Room 4" << "Room 4" << saved;
        QTest::newRow("changed, session, confirmed") << "Room 4" << true << true << 1 << "Room 4" << "Room 4" << saved;
        QTest::newRow("changed, session, refused")
            << "Room 4" << true << true << 0 << "Lab PC" << "Lab PC" << QStringList();
        QTest::newRow("cancel after editing") << "Room 4" << false << false << -1 << "Lab PC" << "Lab PC" << notChanged;
        QTest::newRow("markup stays text") << "<b>PC</b>" << true << false << -1 << "<b>PC</b>" << "<b>PC</b>" << saved;
    }
    void rename()
    {
        QFETCH(QString, input);
        QFETCH(bool, save);
        QFETCH(bool, session);
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QStringList, events);
        FreshSettings settings;
        ZRConfigSys::SetDeviceName(L"Lab PC");
        Page p;
        // With a live session, a changed name is stored only after the extra question is
        // confirmed.
        p.window.sessionAlive = session;
        p.window.show();
        emit p.page.ShowMenuSetting();
        p.page.show();
        QCOMPARE(p.ui()->deviceShowLabel->text(), QString("Lab PC"));

        p.ui()->modifyButton->click();
        ZRNotifyMsgDialog* overlay = p.page.NameDialog();
        QVERIFY(!overlay->isHidden());
        QCOMPARE(overlay->GetInputName(), QString("Lab PC"));
        overlay->SetInputName(input);
        // Has to be set up before the emit below, which does not return until the question has
        // been answered.
        std::shared_ptr<bool> asked = answer >= 0 ? AnswerNextQuestion(&p.page, answer == 1) : nullptr;
        // The signal is sent directly instead of clicking the overlay's label. The overlay would
        // not send Sure for an empty name, and this way the page's own handling of that case is
        // reached.
        emit overlay->NotifyCallBackSgl(save ? ZRNotifyMsgDialog::Sure : ZRNotifyMsgDialog::Cancel);
        if (asked)
            QVERIFY(*asked);

        QVERIFY(overlay->isHidden());
        QCOMPARE(QString::fromStdWString(ZRConfigSys::GetDeviceNameW()), stored);
        // Storing "Lab PC" in the setup must not set the modified flag; it is expected only in
        // rows that end with another name.
        QCOMPARE(ZRConfigSys::IsDeviceModified(), stored != "Lab PC");
        QCOMPARE(p.ui()->deviceShowLabel->text(), shown);
        // As plain text, "<b>PC</b>" is shown as typed and not in bold.
        QCOMPARE(p.ui()->deviceShowLabel->textFormat(), Qt::PlainText);
        QCOMPARE(FreshSettings::UsageEvents(), events);
        QCOMPARE(p.page.ShownDeviceName(), stored);
    }

    // Joining the plan takes effect at once, while leaving it only asks for consent through a
    // signal and waits for the answer.
    void planSwitch()
    {
        FreshSettings settings;
        ZRConfigSys::SetAgreeTermsofService(false);
        OrbiskReport::StopReport(true);
        Page p;
        QSignalSpy leave(&p.page, &ZRSettingDialog::SwitchUesrProtocolSgl);
        QCheckBox* box = p.ui()->userExperiencePlayCheckBox;
        QVERIFY(!box->isChecked());

        box->click();
        QVERIFY(ZRConfigSys::IsAgreeUserExperiencePlan());
        // Reports were stopped before the page was built, so joining must have started them.
        QVERIFY(OrbiskReport::IsReporting());
        QCOMPARE(leave.size(), 0);

        box->click();
        QCOMPARE(leave.size(), 1);
        // The click alone must not withdraw the consent: the stored agreement and the reporting
        // stay until the answer arrives.
        QVERIFY(ZRConfigSys::IsAgreeTermsofService());
        QVERIFY(OrbiskReport::IsReporting());
        // Reports were stopped when the plan was joined: only leaving is
        // recorded.
        QCOMPARE(FreshSettings::UsageEvents(), QStringList{"SettingsUserPlan false"});

        // The consent answer comes back and only sets the switch.
        emit p.page.SetUesrProtocolStatus(true);
        QVERIFY(box->isChecked());
        // Still 1: setting the box from code must not ask for consent again.
        QCOMPARE(leave.size(), 1);
    }

    // Only the https row expects a link. The javascript and ftp addresses are treated like an
    // empty one: the tip has no link and nothing is opened.
    void planTermsLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://t.example/plan" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://t.example/plan" << false;
    }
    void planTermsLink()
    {
        QFETCH(QString, address);
        QFETCH(bool, web);
        FreshSettings settings;
        // Stored before the page is built, so that the tip's text can take the address from it.
        FreshSettings::Store("PlanTermsAddress", address);
        Page p;
        QLabel* tip = p.ui()->userExperiencePlayTipLabel;
        QCOMPARE(tip->text().contains("<a href"), web);
        // Fetches the same translations as the page, so the checks hold in whichever language is
        // active.
        const auto text = [](const char* key) { return QCoreApplication::translate("ZRSettingDialog", key); };
        QVERIFY(tip->text().startsWith("<html><head/><body><p>" + text("setting_collect_statistics_tip") + " "));
        QVERIFY(tip->text().endsWith(text("setting_about_user_experience_tip") + (web ? ">></a></p></body></html>"
                                                                                     : ">></p></body></html>")));
        if (web) {
            QVERIFY(tip->text().contains("style='color:#2A73FF; text-decoration:none;'>"));
            // The link is underlined only under the mouse. Enter and Leave are sent by hand, as no
            // real pointer moves over the label.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(tip, &enter);
            QVERIFY(tip->text().contains("style='color:#2A73FF;'>"));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(tip, &leave);
            QVERIFY(tip->text().contains("text-decoration:none;"));
        }
        // The label's link text is not used: only the configured address.
        emit tip->linkActivated("https://elsewhere.example/");
        QCOMPARE(opened, web ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
        // The activation is recorded even when there is no usable address and nothing opens.
        QCOMPARE(FreshSettings::UsageEvents(), QStringList{"SettingsUserPlanProtocol"});
    }

    void showTakesTheParentsSizeAndTheBackButtonHides()
    {
        FreshSettings settings;
        ZRConfigSys::SetDeviceName(L"Lab PC");
        Page p;
        p.window.show();
        p.page.show();
        QCOMPARE(p.page.size(), p.window.GetMainFrame()->size());
        QCOMPARE(p.page.pos(), QPoint(0, 0));
        // Changes the stored name behind the page's back; showing the page again has to read it
        // anew.
        ZRConfigSys::SetDeviceName(L"Renamed elsewhere");
        p.page.hide();
        p.page.show();
        QCOMPARE(p.ui()->deviceShowLabel->text(), QString("Renamed elsewhere"));
        p.ui()->closeButton->click();
        QVERIFY(p.page.isHidden());
    }
};

QTEST_MAIN(SettingDialogTest)
#include "setting_dialog_test.moc"
