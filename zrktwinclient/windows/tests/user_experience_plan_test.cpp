/*
 * Drives the consent card through its own widgets and compares what the text browser, labels and
 * signals end up with. Each test builds a card over fresh settings, picks a plan type with
 * SetPlanType and then reads the form. Addresses opened through PageAddress land in a list instead
 * of leaving the process, as init installs an opener that records them. Order matters inside a
 * test: addresses and translator are in place before the plan type is set, since the texts are
 * filled at that point. The last test swaps the stub texts for the program's own translation
 * files.
 */
#include "zrktwinclient/windows/tests/FakeTranslator.h"
#include "zrktwinclient/windows/tests/SettingsFixture.h"

#include "ui_ZRUserExperiencePlan.h"

#include "zrktwinclient/windows/LanguageManager.h"
#include "zrktwinclient/windows/PageAddress.h"
#include "zrktwinclient/windows/ZRUserExperiencePlan.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

using Plan = ZRUserExperiencePlan;

// Answers the consent card's keys with texts that show where each marker
// was filled; the title as the given pattern.
class MarkerTranslator : public QTranslator {
public:
    // Tests that do not look at the title keep the default pattern, so a default title reads
    // "T[&]" once its marker is filled.
    explicit MarkerTranslator(QString title = "T[%1]") : title_(std::move(title)) {}
    bool isEmpty() const override { return false; }
    // Body texts, whose keys end in "reminder", come back as eight markers split by bars. After
    // filling, the piece for %3 therefore stands between the second and the third bar, and a
    // marker that got no piece is still readable. Other keys come back with "x:" in front.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString key = QString::fromUtf8(sourceText);
        if (key == "userexperienceplan_remind_title")
            return title_;
        if (key.endsWith("reminder"))
            return "%1|%2|%3|%4|%5|%6|%7|%8";
        return "x:" + key;
    }

private:
    QString title_;
};

// Gives the browser's own rendering of its document, not the string the card passed in, so
// expectations must allow for markup that Qt writes itself.
QString Body(Plan& card) { return card.Form()->textBrowser->toHtml(); }

}  // namespace

class UserExperiencePlanTest : public QObject {
    Q_OBJECT

    QList<QUrl> opened;

private slots:
    void init()
    {
        opened.clear();
        // The lambda holds a pointer to this test object; cleanup takes it out again after each
        // test, so it does not outlive the list it writes to.
        PageAddress::SetOpener([this](const QUrl& url) { opened << url; });
    }
    void cleanup() { PageAddress::SetOpener({}); }

    // Each body gets its pieces in marker order; markers beyond the pieces
    // stay as they are.
    void bodiesHoldTheirPiecesInOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("pattern");
        // Five pieces go in here, so %6 to %8 are left over. The closing tag comes before the two
        // opening anchors because the order is that of the markers, not of valid markup.
        QTest::newRow("notice") << 0 << "<p>|</p>|</a>|<a href = 'https://t.example/terms'> |"
                                        "<a href = 'https://t.example/privacy'>|%6|%7|%8";
        // Seven pieces leave just %8. There is one anchor here, for the privacy address; the terms
        // address is stored as well but must not turn up.
        QTest::newRow("invitation") << 1 << "<p>|</p>|<p style='text-indent:25px;'>|</a>|"
                                            "<a href = 'https://t.example/privacy'>|"
                                            "<strong style='color:#222222;'>|</strong>|%8";
        // Four pieces and no anchor, although both addresses are stored.
        QTest::newRow("leaving") << 2 << "<p>|</p>|<strong style='color:#222222;'>|</strong>|%5|%6|%7|%8";
    }
    void bodiesHoldTheirPiecesInOrder()
    {
        QFETCH(int, type);
        QFETCH(QString, pattern);
        FreshSettings settings;
        FreshSettings::Store("TermsOfServiceAddress", "https://t.example/terms");
        FreshSettings::Store("PrivacyPolicyAddress", "https://t.example/privacy");
        MarkerTranslator translator;
        // The guard is declared after the translator and so is destroyed first, while the
        // translator it refers to still exists.
        TranslatorGuard guard(&translator);
        Plan card(nullptr);

        // The pieces as the browser gets them: the same text set on a second
        // browser gives the same document.
        QTextBrowser expected;
        expected.setHtml(pattern);
        card.SetPlanType(Plan::PlanType(type));
        QCOMPARE(card.Form()->textBrowser->toHtml(), expected.toHtml());
        QCOMPARE(card.GetPlanType(), Plan::PlanType(type));
    }

    // A title pattern with "%s" and "%n" (printf markers) shows as it stands;
    // "%1" gets the "&".
    void titlePatternIsNeverPrintf_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("title");
        QTest::newRow("arg marker") << "Terms %1 Privacy" << "Terms & Privacy";
        // With no %1 in the pattern the "&" has nowhere to go and the text stays whole. Taken as a
        // printf format, %s would read arguments that were never passed and %n would write through
        // one.
        QTest::newRow("printf markers") << "%s%s%n" << "%s%s%n";
        QTest::newRow("printf markers and arg") << "%s %1 %n" << "%s & %n";
    }
    void titlePatternIsNeverPrintf()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, title);
        FreshSettings settings;
        MarkerTranslator translator(pattern);
        TranslatorGuard guard(&translator);
        Plan card(nullptr);
        card.SetPlanType(Plan::FirstStartNotice);
        QCOMPARE(card.Form()->titleLabel->text(), title);
    }

    // Only http and https addresses become anchors or open.
    void onlyWebAddressesLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://t.example/terms" << true;
        QTest::newRow("http") << "http://t.example/terms" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ftp") << "ftp://t.example/terms" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is https, so this address must still link and open; what is checked is that
        // its quote stays part of the address.
        QTest::newRow("quote breaks out") << "https://t.example/a'onclick='x" << true;
    }
    // Stores just the terms address. Rows that expect no link therefore also require that the
    // notice's privacy piece yields no href while its address is not stored.
    void onlyWebAddressesLink()
    {
        QFETCH(QString, address);
        QFETCH(bool, web);
        FreshSettings settings;
        FreshSettings::Store("TermsOfServiceAddress", address);
        MarkerTranslator translator;
        TranslatorGuard guard(&translator);
        Plan card(nullptr);
        card.SetPlanType(Plan::FirstStartNotice);
        const QString html = Body(card);
        QCOMPARE(html.contains("href"), web);
        // A quote in the address cannot end the attribute.
        QVERIFY(!html.contains(QRegularExpression("[\\s'\"]onclick")));

        // Emitting the browser's signal directly tests the opening step on its own, even for
        // addresses that never became an anchor. The list is counted before PageAddress::Open is
        // called below, as that call may go through the same opener and add an entry.
        emit card.Form()->textBrowser->anchorClicked(QUrl(address));
        QCOMPARE(opened.size(), web ? 1 : 0);
        QCOMPARE(PageAddress::Open(address, "test"), web);
    }

    void buttonsReportThePlanType()
    {
        FreshSettings settings;
        Plan card(nullptr);
        // The spies are connected before the first click, since they record just what is emitted
        // after their creation.
        QSignalSpy confirmed(&card, &Plan::ConfirmSgl);
        QSignalSpy cancelled(&card, &Plan::CancelSgl);
        // A card that has not been set yet already reports a type, LeavePlan.
        QCOMPARE(card.GetPlanType(), Plan::LeavePlan);
        card.SetPlanType(Plan::JoinPlan);
        card.Form()->confirmButton->click();
        // 7 lies outside the three known types. It is still stored and handed out by the signal,
        // while the texts remain those of JoinPlan.
        card.SetPlanType(Plan::PlanType(7));
        card.Form()->cancelButton->click();
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.at(0).at(0).value<Plan::PlanType>(), Plan::JoinPlan);
        QCOMPARE(cancelled.at(0).at(0).value<Plan::PlanType>(), Plan::PlanType(7));
        // An unknown type keeps the texts of the last known one.
        QCOMPARE(card.Form()->confirmButton->text(), QString("agree"));
    }

    // A language change empties the card until it is set again.
    void languageChangeEmptiesTheTexts()
    {
        FreshSettings settings;
        Plan card(nullptr);
        card.SetPlanType(Plan::JoinPlan);
        QVERIFY(!card.Form()->titleLabel->text().isEmpty());
        FakeTranslator translator;
        // Installing a translator makes Qt send a language change to the widgets, so this line is
        // the event under test. The window title is refilled at once, unlike the texts that depend
        // on the plan type.
        TranslatorGuard guard(&translator);
        QVERIFY(card.Form()->titleLabel->text().isEmpty());
        QVERIFY(card.Form()->confirmButton->text().isEmpty());
        QVERIFY(card.Form()->textBrowser->toPlainText().isEmpty());
        QCOMPARE(card.windowTitle(), QString("xx:ZRUserExperiencePlan"));
    }

    // Every language's texts keep all their markers: each piece arrives.
    void everyLanguageFillsEveryPiece()
    {
        FreshSettings settings;
        FreshSettings::Store("TermsOfServiceAddress", "https://t.example/terms");
        FreshSettings::Store("PrivacyPolicyAddress", "https://t.example/privacy");
        // ZR_BINARY_DIR has to be set for this test: without it the folder becomes
        // "/bin/Languages" and loading is looked for there.
        LanguageManager::SetTranslationFolderOverride(qEnvironmentVariable("ZR_BINARY_DIR") + "/bin/Languages");
        Plan card(nullptr);
        for (int language = 0; language < LanguageManager::kLanguageCount; ++language) {
            QVERIFY(LanguageManager::GetInstance()->LoadTranslator(language));
            for (int type = 0; type < 3; ++type) {
                // Set again after each load, because a language change empties the card.
                card.SetPlanType(Plan::PlanType(type));
                const QString html = card.Form()->textBrowser->toHtml();
                const QString text = card.Form()->textBrowser->toPlainText();
                // A percent sign left in the plain text means a marker without its piece. In the
                // message the text goes into arg last, so that a marker left in it is not filled
                // by a later arg.
                QVERIFY2(!text.contains('%'), qPrintable(QString("%1/%2: %3").arg(language).arg(type).arg(text)));
                // Type 0 links both addresses, type 1 the privacy address alone and type 2
                // neither, whatever the language.
                QCOMPARE(html.count("t.example/privacy"), type == 2 ? 0 : 1);
                QCOMPARE(html.count("t.example/terms"), type == 0 ? 1 : 0);
                QVERIFY(!card.Form()->titleLabel->text().contains('%'));
            }
        }
        // English is loaded while the folder override still holds, so it comes from the same place
        // as the others; just then is the override dropped.
        LanguageManager::GetInstance()->LoadTranslator(LanguageManager::kEnglish);
        LanguageManager::SetTranslationFolderOverride(QString());
    }
};

QTEST_MAIN(UserExperiencePlanTest)
#include "user_experience_plan_test.moc"
