#include "zrktwinclient/windows/tests/SettingsFixture.h"
#include "zrktwinclient/windows/tests/WatchedWinClient.h"

#include "ui_ZRSettingDialog.h"
#include "ui_ZRUserExperiencePlan.h"

#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"
#include "zrktwinclient/windows/YFTipDialog.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"
#include "zrktwinclient/windows/ZRSystemTray.h"
#include "zrktwinclient/windows/ZRUserExperiencePlan.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

using Plan = ZRUserExperiencePlan;

constexpr char kRejectChild[] = "ZR_CONSENT_REJECT_CHILD";

// What a person sees of the consent card: hidden (-1) or its plan type.
int Shown(MainWindow& window)
{
    Plan* card = window.UserExperiencePlan();
    return card->isHidden() ? -1 : card->GetPlanType();
}

void Answer(MainWindow& window, bool agree)
{
    Plan* card = window.UserExperiencePlan();
    (agree ? card->Form()->confirmButton : card->Form()->cancelButton)->click();
}

// The child process of the test below: the window at first start with the
// tray, and the privacy notice rejected. Its exit code is what quitting
// through the tray gives; 3 if the program did not end.
int RejectNoticeChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    OrbiskReport::Init(false);
    ConsentWindow window;
    ZRSystemTray tray(&window);
    window.SetSystemTray(&tray);
    if (Shown(window) != Plan::FirstStartNotice)
        return 2;
    QTimer::singleShot(0, &window, [&window] { Answer(window, false); });
    // Only a failure to quit ever reaches this.
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}

}  // namespace

// The consent flow of the main window, from the stored flags and the
// user's answers to what shows, what is stored and whether usage reports
// run.
class ConsentFlowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { OrbiskReport::Init(false); }

    void flowFromStoredFlagsAndAnswers_data()
    {
        QTest::addColumn<bool>("privacyAgreed");
        QTest::addColumn<bool>("termsAgreed");
        // Answers in order: 'a' agree, 'r' reject.
        QTest::addColumn<QString>("answers");
        // The card shown at start and after each answer (-1 hidden).
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("privacyAfter");
        QTest::addColumn<bool>("termsAfter");
        QTest::addColumn<bool>("reporting");
        QTest::addColumn<int>("notices");
        // The card at the next start (-1 none: the first notice shows).
        QTest::addColumn<int>("nextStart");

        QTest::newRow("first start, agree twice")
            << false << false << "aa" << QList<int>{0, 1, -1} << true << true << true << 1 << -1;
        QTest::newRow("privacy only missing: no notice in this run")
            << false << true << "a" << QList<int>{0, -1} << true << true << true << 0 << -1;
        QTest::newRow("first start, agree then reject the plan")
            << false << false << "ar" << QList<int>{0, 1, -1} << true << false << false << 1 << 1;
        QTest::newRow("plan rejected earlier: asked again, rejected again")
            << true << false << "r" << QList<int>{1, -1} << true << false << false << 1 << 1;
        QTest::newRow("plan rejected earlier: asked again, agreed")
            << true << false << "a" << QList<int>{1, -1} << true << true << true << 1 << -1;
    }
    void flowFromStoredFlagsAndAnswers()
    {
        QFETCH(bool, privacyAgreed);
        QFETCH(bool, termsAgreed);
        QFETCH(QString, answers);
        QFETCH(QList<int>, shown);
        QFETCH(bool, privacyAfter);
        QFETCH(bool, termsAfter);
        QFETCH(bool, reporting);
        QFETCH(int, notices);
        QFETCH(int, nextStart);

        FreshSettings settings;
        ZRConfigSys::SetAgreePrivacyPolicy(privacyAgreed);
        ZRConfigSys::SetAgreeTermsofService(termsAgreed);
        OrbiskReport::StopReport(false);
        {
            ConsentWindow window;
            QCOMPARE(Shown(window), shown.at(0));
            for (int i = 0; i < answers.size(); ++i) {
                Answer(window, answers.at(i) == 'a');
                QCOMPARE(Shown(window), shown.at(i + 1));
            }
            QCOMPARE(window.notices, notices);
        }
        ZRConfigSys::Unload();
        QCOMPARE(ZRConfigSys::IsAgreePrivacyPolicy(), privacyAfter);
        QCOMPARE(ZRConfigSys::IsAgreeTermsofService(), termsAfter);
        QCOMPARE(OrbiskReport::IsReporting(), reporting);

        // The next start reads what was stored; the report switch follows
        // the plan when nothing is asked.
        OrbiskReport::StopReport(!reporting);
        ConsentWindow next;
        QCOMPARE(Shown(next), nextStart);
        QCOMPARE(OrbiskReport::IsReporting(), reporting);
    }

    void startSetsReportsFromThePlan_data()
    {
        QTest::addColumn<bool>("reportingBefore");
        QTest::newRow("reports were stopped") << false;
        QTest::newRow("reports were running") << true;
    }
    void startSetsReportsFromThePlan()
    {
        QFETCH(bool, reportingBefore);
        FreshSettings settings;
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(true);
        OrbiskReport::StopReport(!reportingBefore);
        ConsentWindow window;
        QCOMPARE(Shown(window), -1);
        QVERIFY(OrbiskReport::IsReporting());
    }

    // With a notice published, the real notice dialog shows it only once
    // the consent is settled.
    void firstNoticeWaitsForTheConsent_data()
    {
        QTest::addColumn<bool>("privacyAgreed");
        QTest::addColumn<bool>("termsAgreed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("card");  // the consent card left (-1 none)
        QTest::addColumn<bool>("noticeShown");
        QTest::newRow("settled: at start") << true << true << "" << -1 << true;
        QTest::newRow("first start: not before the answers") << false << false << "" << 0 << false;
        QTest::newRow("first start, agree twice") << false << false << "aa" << -1 << true;
        QTest::newRow("plan rejected") << true << false << "r" << -1 << true;
        QTest::newRow("privacy only missing, agreed: none in this run") << false << true << "a" << -1 << false;
    }
    void firstNoticeWaitsForTheConsent()
    {
        QFETCH(bool, privacyAgreed);
        QFETCH(bool, termsAgreed);
        QFETCH(QString, answers);
        QFETCH(int, card);
        QFETCH(bool, noticeShown);
        FreshSettings settings;
        ZRConfigSys::SetAgreePrivacyPolicy(privacyAgreed);
        ZRConfigSys::SetAgreeTermsofService(termsAgreed);
        FirebaseConfig::RemoteConfig published;
        FirebaseConfig::RemoteMessage notice;
        notice.title = "Welcome";
        notice.text = "A notice for every receiver";
        published.messages.push_back(notice);
        YFFirebaseConrtoller::GetInstance()->OnRemoteConfig(published);

        TestWindow window;
        for (const QChar answer : answers)
            Answer(window, answer == 'a');
        QCOMPARE(Shown(window), card);
        QCOMPARE(!window.NoticeDialog()->isHidden(), noticeShown);
        YFFirebaseConrtoller::GetInstance()->OnRemoteConfig(FirebaseConfig::RemoteConfig());
    }

    // Leaving the plan from the settings page: "not now" keeps the page's
    // switch on, "quit" turns it off and stops the reports.
    void leavingThePlan_data()
    {
        QTest::addColumn<bool>("stay");
        QTest::newRow("not now") << true;
        QTest::newRow("quit") << false;
    }
    void leavingThePlan()
    {
        QFETCH(bool, stay);
        FreshSettings settings;
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(true);
        OrbiskReport::StopReport(false);
        // The normal-mode window with its own settings page and wiring.
        WatchedWinClient window;
        QCheckBox* planSwitch = window.SettingDialog()->Form()->userExperiencePlayCheckBox;
        QVERIFY(planSwitch->isChecked());

        planSwitch->click();
        QCOMPARE(Shown(window), int(Plan::LeavePlan));
        QVERIFY(!planSwitch->isChecked());
        // The card's confirm button is "not now", its cancel button "quit".
        Answer(window, stay);
        QCOMPARE(Shown(window), -1);
        QCOMPARE(planSwitch->isChecked(), stay);
        QCOMPARE(ZRConfigSys::IsAgreeTermsofService(), stay);
        QCOMPARE(ZRConfigSys::IsAgreeUserExperiencePlan(), stay);
        QCOMPARE(OrbiskReport::IsReporting(), stay);
    }

    // Rejecting the privacy notice ends the program through the tray with
    // code 0, stores nothing, and the next start shows the notice again.
    void rejectingTheNoticeQuits()
    {
        FreshSettings settings;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRejectChild, "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        ZRConfigSys::Unload();
        QVERIFY(!ZRConfigSys::IsAgreePrivacyPolicy());
        ConsentWindow next;
        QCOMPARE(Shown(next), int(Plan::FirstStartNotice));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kRejectChild))
        return RejectNoticeChild(argc, argv);
    QApplication app(argc, argv);
    ConsentFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "consent_flow_test.moc"
