/*
 * Drives the client side of the update check against a scripted host at the other end of the pipe,
 * which records what the controller or the about page sends and answers with offers and progress.
 * The tests then compare recorded keys, signals and widget texts. They share one temporary folder,
 * made the runtime and configuration directory before the first test, and each gets a fresh frame
 * as the parent of its dialogs. Messages arrive asynchronously, so a test first waits for the
 * expected number or state and only then compares exactly. The update prompt is tested on its own,
 * without a pipe.
 */
#include "ui_YFUpdateDialog.h"
#include "ui_ZRCheckUpdate.h"

#include "platform/ZRTools/PipeClient.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/PipeRecorder.h"
#include "zrktwinclient/ZRCheckUpdateDialog/ZRCheckUpdateDialog.h"
#include "zrktwinclient/update/AppVersion.h"
#include "zrktwinclient/update/CheckUpdateController.h"
#include "zrktwinclient/update/YFUpdateDialog.h"
#include "zrktwinclient/windows/PageAddress.h"
#include "zrktwinclient/windows/tests/FakeTranslator.h"

#include <QFontMetrics>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// A translator whose downloading text carries "%s", as some translations do.
class PercentSTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded counts as empty, and installing an empty one sends no
    // LanguageChange event. Answering false makes the widgets retranslate as they do for a real
    // one.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (QString(source) == "about_downloading_upgrade")
            return "Fetching %s now";
        // The other keys come back as they are, so the rest of the page reads as if no translator
        // were installed.
        return QString::fromUtf8(source);
    }
};

// The host's end of the pipe, scripted by the test.
struct ScriptedHost {
    ScriptedHost()
    {
        // The recorder is registered before the client starts, because the opening messages can
        // come as soon as the pipe connects.
        client.Register(&recorder);
        client.SetType(0);
        client.Start(kOtaPipeName);
    }
    void Answer(const PQMOtaCheckDataResponse& answer)
    {
        // Packed twice: first the answer itself, then the envelope with the key that tells the
        // receiving side how to read the payload.
        client.InsertData(packer.PackageData(DataKey::CheckResponse, packer.PackagePQMOtaCheckResponse(answer)));
    }
    void Progress(bool finished, bool success, int percent)
    {
        // The last two fields agree with the percentage: 40 goes out with 100.0 and 40.0.
        client.InsertData(packer.PackageData(DataKey::DownloadResponse, packer.PackagePQMOtaDownLoadDataResponse(
                                                                            {finished, success, percent, 100.0, 1.0 * percent})));
    }
    // The keys the GUI side sent after index `from`.
    std::vector<DataKey> KeysFrom(size_t from) const
    {
        std::vector<DataKey> keys;
        // Works on one copy, so messages that arrive meanwhile do not move the bound of the loop.
        // An index at or past the end gives an empty list.
        const auto messages = recorder.Messages();
        for (size_t i = from; i < messages.size(); ++i)
            keys.push_back(messages[i].key);
        return keys;
    }
    // Declared before the client, so it is destroyed after the client it is registered with.
    PipeRecorder recorder;
    PipeClient client;
    PipeDataMoudle packer;
};

// Writes the keys straight into the settings file, or removes them; the
// next read sees the change.
void StoreSettings(const QStringList& keys, const QString& value, bool remove = false)
{
    const QString path = QString::fromStdString(ZRConfigSys::FilePath());
    ZRConfigSys::Unload();
    // This local object writes its changes out at the latest when it is destroyed on return, so
    // the file is complete when the caller goes on.
    QSettings file(path, QSettings::IniFormat);
    for (const QString& key : keys) {
        if (remove)
            file.remove(key);
        else
            file.setValue(key, value);
    }
}

void RemoveSettings(const QStringList& keys) { StoreSettings(keys, QString(), true); }

PQMOtaCheckDataResponse Offer(bool existFile = false)
{
    // The notes mix a plain line break with a bold tag; the about page test looks for "Fixes" in
    // the plain text of the view.
    return {true, "policy-5", "QuorvelDorud", "2.4.0.1", "Faster casting\n<b>Fixes</b>", existFile};
}

}  // namespace

class UpdateDialogsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    // The dialogs are locals of the test functions, so they are gone, and off its child list,
    // before cleanup() drops the frame.
    std::unique_ptr<QWidget> frame;

    void Settle(ScriptedHost& host, size_t count)
    {
        // The count is the total since the host was made, not the number of new messages. On a
        // timeout the macro returns from this helper only, and the calling test goes on to its own
        // comparison.
        QTRY_VERIFY_WITH_TIMEOUT(host.recorder.Messages().size() >= count, 10000);
        // The extra wait lets a surplus message arrive, so that the exact comparison of keys after
        // it can fail on one.
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A runtime directory is expected to be accessible to its owner alone.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
        // With both variables pointing into the folder, the tests leave the user's own settings
        // and sockets alone. The Unload after it drops settings that may have been read from the
        // former place.
        qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toLocal8Bit());
        ZRConfigSys::Unload();
    }

    void init()
    {
        frame = std::make_unique<QWidget>();
        frame->resize(800, 600);
    }
    void cleanup() { frame.reset(); }

    void versionTexts()
    {
        const QString four = QString::fromStdWString(GetAppFileVersion(true));
        QCOMPARE(four.count('.'), 3);
        QVERIFY(four.startsWith(QString::fromStdWString(GetAppFileVersion(false)) + "."));
        // The length of 12 covers seven characters of version, the null and the four of "tail";
        // the conversion has to stop at the null and not carry the tail along.
        QCOMPARE(WStringToString(std::wstring(L"1.2.3.4\0tail", 12)), std::string("1.2.3.4"));
        QCOMPARE(QString::fromStdString(AppSourceRevision()).size(), 8);
        QVERIFY(QDate::fromString(QString::fromStdString(AppBuildDate()), "yyyy-MM-dd").isValid());
    }

    // A host started late, or again, still gets the start configuration
    // and the automatic-check request; requests follow the flags.
    void controllerConfiguresEveryHostAndKeepsItsFlags()
    {
        CheckUpdateController controller;
        QSignalSpy answers(&controller, &CheckUpdateController::OtaCheckResponseSgl);
        controller.SetCheckUpdate();  // no pipe yet: nothing
        controller.Start();
        auto host = std::make_unique<ScriptedHost>();
        // Waits for the pair that every new host gets: the configuration and the automatic-check
        // request.
        Settle(*host, 2);
        QCOMPARE(host->KeysFrom(0), (std::vector<DataKey>{DataKey::StartConfig, DataKey::DownloadAuto}));
        const StartConfig config = host->packer.UnPackageStartConfigResponse(host->recorder.Messages()[0].payload);
        QCOMPARE(config.appName, ZRConfigSys::ReadJsonAppName());
        QVERIFY(config.deviceMac.empty());
        QCOMPARE(config.versionCode, WStringToString(GetAppFileVersion(true)));

        controller.Start();  // again: the configuration goes out again
        // Four in total: the first pair and the pair that the second Start() sends to the same
        // host.
        Settle(*host, 4);
        // A restarted host: the old one is gone before the new one starts
        // (while both lived, the old one's reconnection could win).
        host.reset();
        host = std::make_unique<ScriptedHost>();
        Settle(*host, 2);
        QCOMPARE(host->KeysFrom(0), (std::vector<DataKey>{DataKey::StartConfig, DataKey::DownloadAuto}));

        // No update known: a download request sends nothing, a cancel goes.
        host->Answer({false, "", "", "", "", false});
        // A negative answer must raise no signal, so there is nothing to wait for; the fixed time
        // gives the answer a chance to be handled before the count is checked.
        QTest::qWait(300);
        QCOMPARE(answers.count(), 0);
        controller.SetDownloadSingle(true);
        controller.SetDownloadSingle(false);
        Settle(*host, 3);
        // Index 2 skips the opening pair. A download request, had one gone out, would stand here
        // before the cancel.
        QCOMPARE(host->KeysFrom(2), (std::vector<DataKey>{DataKey::DownloadCancel}));

        // An offer is signalled and stored; its policy id is kept.
        host->Answer(Offer());
        // The signal is awaited first; the policy id is then expected to be stored already, so it
        // is compared without a retry.
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(ZRConfigSys::GetPolicyId(), std::string("policy-5"));
        host->Progress(false, false, 40);
        QTRY_VERIFY(controller.IsDownloading());
        controller.SetCheckUpdate();  // refused while downloading
        // A finished record ends the downloading state even when the download failed, and checks
        // go out again after it.
        host->Progress(true, false, 100);
        QTRY_VERIFY(!controller.IsDownloading());
        controller.SetCheckUpdate();
        host->Progress(false, false, 10);
        QTRY_VERIFY(controller.IsDownloading());
        controller.SetNetWork(false);
        // Losing the network clears the flag at once, with no message from the host, hence the
        // plain check without a retry.
        QVERIFY(!controller.IsDownloading());
        controller.SetCheckUpdate();
        controller.SetInstall();
        // Three earlier messages plus three new ones: the check after the failed download, the
        // check after the network loss and the install request. The check refused during the
        // download would show up as an extra key.
        Settle(*host, 6);
        QCOMPARE(host->KeysFrom(3), (std::vector<DataKey>{DataKey::CheckRequest, DataKey::CheckRequest, DataKey::InstallRequest}));
    }

    void aboutPageFollowsAnswersAndProgress()
    {
        ZRCheckUpdateDialog dialog([] { return QString("QuorvelDorud"); }, frame.get());
        auto* form = dialog.Form();
        QSignalSpy prompts(&dialog, &ZRCheckUpdateDialog::ShowUpdateDialog);
        QSignalSpy badge(&dialog, &ZRCheckUpdateDialog::VisibleUpgradeIcon);
        ScriptedHost host;
        // The dialog needs no explicit start: the host gets its opening pair once the dialog
        // exists.
        Settle(host, 2);
        QCOMPARE(dialog.State(), int(ZRCheckUpdateDialog::NoUpgrade));
        QVERIFY(form->stackedWidget->isHidden());
        dialog.SetNetWorkStatus(true);

        host.Answer(Offer());
        QTRY_COMPARE(prompts.count(), 1);
        QCOMPARE(badge.last().at(0).toBool(), true);
        QCOMPARE(dialog.State(), int(ZRCheckUpdateDialog::NewVersion));
        // No translator is installed, so texts appear as their keys; the version is added after "
        // v".
        QCOMPARE(form->statusLabel->text(), QString("about_update_newversion v2.4.0.1"));
        QVERIFY(!form->stackedWidget->isHidden());
        // Page 0 carries the confirm button, page 1 the progress bar and the cancel button.
        QCOMPARE(form->stackedWidget->currentIndex(), 0);
        QCOMPARE(form->confirmButton->text(), QString("about_update_and_install"));
        QVERIFY(form->textBrowser->toPlainText().contains("Fixes"));

        // Progress: up to 5 changes nothing on screen; the first record
        // brings the progress page up.
        struct Step { int percent; int bar; QString label; };
        for (const Step& step : {Step{3, 0, "0%"}, Step{5, 0, "0%"}, Step{6, 6, "6%"}, Step{57, 57, "57%"}}) {
            host.Progress(false, false, step.percent);
            QTRY_COMPARE(form->stackedWidget->currentIndex(), 1);
            // For 3 and 5 percent the expected bar and label may already be there, so a retrying
            // comparison alone could pass before the record was handled.
            QTest::qWait(100);
            QTRY_COMPARE(form->progressBar->value(), step.bar);
            QTRY_COMPARE(form->percentLabel->text(), step.label);
            QCOMPARE(form->stackedWidget->currentIndex(), 1);
        }
        host.Progress(true, true, 100);
        // Success takes the page back from progress to the button, whose caption now offers the
        // install. The same button thus sends a different request depending on the caption.
        QTRY_COMPARE(form->confirmButton->text(), QString("update_install"));
        QCOMPARE(form->stackedWidget->currentIndex(), 0);
        QVERIFY(dialog.FileReady());

        // Install: with the caption it sends the install request; so does
        // "update now", without bringing the progress page up.
        const size_t before = host.recorder.Messages().size();
        QTest::mouseClick(form->confirmButton, Qt::LeftButton);
        dialog.HandleUpdateNow();
        Settle(host, before + 2);
        QCOMPARE(host.KeysFrom(before), (std::vector<DataKey>{DataKey::InstallRequest, DataKey::InstallRequest}));
        QCOMPARE(form->stackedWidget->currentIndex(), 0);

        // A failed download clears the ready file: the caption offers the
        // download again, which starts it and can be cancelled.
        host.Progress(true, false, 100);
        QTRY_VERIFY(!dialog.FileReady());
        // The failure alone is not enough for the next step: a fresh offer is sent, and the
        // download caption is awaited after it.
        host.Answer(Offer());
        QTRY_COMPARE(form->confirmButton->text(), QString("about_update_and_install"));
        QTest::mouseClick(form->confirmButton, Qt::LeftButton);
        // The state and page change on the click itself, without an answer from the host, so both
        // are compared directly. The cancel below works the same way.
        QCOMPARE(dialog.State(), int(ZRCheckUpdateDialog::Downloading));
        QCOMPARE(form->stackedWidget->currentIndex(), 1);
        QTest::mouseClick(form->cancelButton, Qt::LeftButton);
        QCOMPARE(dialog.State(), int(ZRCheckUpdateDialog::NewVersion));
        Settle(host, before + 4);
        // Skips the two install requests: before + 2 is the download request, before + 3 the
        // cancel.
        QCOMPARE(host.KeysFrom(before + 2), (std::vector<DataKey>{DataKey::DownloadRequest, DataKey::DownloadCancel}));
    }

    void offlineLanguageChangeAndPercentS()
    {
        ZRCheckUpdateDialog dialog([] { return QString("QuorvelDorud"); }, frame.get());
        auto* form = dialog.Form();
        ScriptedHost host;
        Settle(host, 2);
        host.Answer(Offer());
        QTRY_COMPARE(dialog.State(), int(ZRCheckUpdateDialog::NewVersion));

        // "%s" in a translation takes the version as "%1" would.
        {
            PercentSTranslator translator;
            // The guard is declared after the translator and so ends first, while the translator
            // it refers to still exists.
            TranslatorGuard guard(&translator);
            dialog.SetNetWorkStatus(true);
            // With the network up and an offer known, this click starts the download and puts the
            // downloading text into the status line.
            QTest::mouseClick(form->confirmButton, Qt::LeftButton);
            QCOMPARE(form->statusLabel->text(), QString("Fetching 2.4.0.1 now"));
        }

        dialog.SetNetWorkStatus(false);
        // Going offline replaces both texts, though a download was started just before.
        QCOMPARE(form->confirmButton->text(), QString("about_retry_update"));
        QCOMPARE(form->statusLabel->text(), QString("network_error"));
        QTest::mouseClick(form->confirmButton, Qt::LeftButton);  // retry caption: nothing
        FakeTranslator translator;
        {
            TranslatorGuard guard(&translator);
            // The language change has to translate the texts shown now, the retry caption and the
            // network error, and not those the form started with.
            QCOMPARE(form->confirmButton->text(), QString("xx:about_retry_update"));
            QCOMPARE(form->statusLabel->text(), QString("xx:network_error"));
            QCOMPARE(form->percentLabel->text(), QString("xx:100%"));
            // The notes come from the host and not from a translation, so a language change must
            // leave them in place.
            QVERIFY(form->textBrowser->toPlainText().contains("Fixes"));
        }
        dialog.SetNetWorkStatus(true);
        QCOMPARE(form->confirmButton->text(), QString("about_update_and_install"));
        // Without a translator the downloading text is its bare key, which has no placeholder, so
        // no version appears in it.
        QCOMPARE(form->statusLabel->text(), QString("about_downloading_upgrade"));

        // The version line and its build line, the same on every click.
        frame->show();
        dialog.show();
        const QString version = form->versionLabel->text();
        QCOMPARE(version, "QuorvelDorud v" + QString::fromStdWString(GetAppFileVersion(true)));
        QTest::mouseClick(form->versionLabel, Qt::LeftButton);
        const QString build = form->versionLabel->text();
        QTest::mouseClick(form->versionLabel, Qt::LeftButton);
        // A second click must not append the build part again: the text stays the version followed
        // by one pair of brackets.
        QCOMPARE(form->versionLabel->text(), build);
        QVERIFY(build.startsWith(version + "(") && build.endsWith(QString::fromStdString(AppSourceRevision()) + ")"));
        // The dialog covers its parent, here the 800 by 600 frame.
        QCOMPARE(dialog.size(), frame->size());
        // No terms address set: a click opens nothing (and is logged).
        QTest::mouseClick(form->termsLabel, Qt::LeftButton);
    }

    // The terms and privacy labels are links only to web addresses.
    // The status line claims the latest version only where an update
    // server was there to ask.
    void aboutPageSaysWhetherUpdatesAreChecked_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("status");
        QTest::newRow("no server") << QString() << QString("about_updates_not_checked");
        QTest::newRow("a server") << QString("https://ota.example") << QString("about_no_upgrade");
    }
    void aboutPageSaysWhetherUpdatesAreChecked()
    {
        QFETCH(QString, server);
        QFETCH(QString, status);
        // Stored before the dialog is made, since the status line is compared straight after
        // construction, with no host running.
        StoreSettings({"OtaReleaseBaseUrl"}, server);
        {
            ZRCheckUpdateDialog dialog([] { return QString("QuorvelDorud"); }, frame.get());
            QCOMPARE(dialog.State(), int(ZRCheckUpdateDialog::NoUpgrade));
            QCOMPARE(dialog.Form()->statusLabel->text(), status);
        }
        RemoveSettings({"OtaReleaseBaseUrl"});
    }

    void aboutPageLinksOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("linked");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("https") << QString("https://t.example/terms") << true;
    }
    void aboutPageLinksOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, linked);
        StoreSettings({"TermsOfServiceAddress", "PrivacyPolicyAddress"}, address);
        QList<QUrl> opened;
        // Collects the addresses instead of opening a browser. The function holds a reference to
        // the local list.
        PageAddress::SetOpener([&opened](const QUrl& url) { opened << url; });
        ZRCheckUpdateDialog dialog([] { return QString("QuorvelDorud"); }, frame.get());
        auto* form = dialog.Form();
        for (QLabel* label : {form->termsLabel, form->privacyLabel}) {
            QCOMPARE(label->text().contains("<a "), linked);
            QCOMPARE(label->styleSheet().contains("underline"), linked);
            // The translated label text is there in both cases; only the link around it depends on
            // the address.
            QVERIFY(label->text().contains("checkupdate_"));
            QTest::mouseClick(label, Qt::LeftButton);
        }
        // Replaced before the list it refers to goes out of scope, so that no later click writes
        // into it.
        PageAddress::SetOpener({});
        // One opening for each of the two labels, or none without an address.
        QCOMPARE(opened.size(), linked ? 2 : 0);
        if (linked)
            QCOMPARE(opened.front(), QUrl(address));
        RemoveSettings({"TermsOfServiceAddress", "PrivacyPolicyAddress"});
    }

    void promptHeightFollowsTheNotes()
    {
        YFUpdateDialog prompt(frame.get());
        auto* form = prompt.Form();
        const QFontMetrics metrics(form->textBrowser->font());
        struct Case { QString notes; int height; };
        // Three lines plus 36 pixels, held between 136 and 210 below. A line spacing of 17 gives
        // 87 and so 136, 40 gives 156, and 60 gives 216 and so 210.
        const int three = metrics.lineSpacing() * 3 + 36;
        QString many;
        for (int i = 0; i < 40; ++i)
            many += QString("line %1\n").arg(i);
        // One line with no break in it. The expected 136 shows that the height counts line breaks,
        // not the rows that a long line may wrap into.
        const QString longLine(2000, 'w');
        for (const Case& c : {Case{longLine, 136}, Case{"a\nb\nc", three < 136 ? 136 : (three > 210 ? 210 : three)},
                              Case{many, 210}}) {
            // The same prompt takes all three notes in turn, so a height left over from the
            // previous ones would be noticed.
            prompt.SetUpdateInfo("2.4.0.1", c.notes.toStdString(), false);
            QCOMPARE(form->textBrowser->height(), c.height);
        }
        QCOMPARE(form->updateButton->text(), QString("about_update_and_install"));
        QCOMPARE(form->titleLabel->text(), QString("update_newtips"));
        // Only the last argument decides the caption: with the file ready the button offers the
        // install instead of the download.
        prompt.SetUpdateInfo("2.4.0.1", "x", true);
        QCOMPARE(form->updateButton->text(), QString("update_install"));

        QSignalSpy now(&prompt, &YFUpdateDialog::UpdateNow);
        prompt.show();
        QTest::mouseClick(form->closeButton, Qt::LeftButton);
        // Closing hides the prompt without asking for the update; the update button further down
        // hides it and signals once.
        QCOMPARE(now.count(), 0);
        QVERIFY(prompt.isHidden());
        prompt.show();
        // Compared after showing, when the prompt has taken the size of its parent.
        QCOMPARE(prompt.size(), frame->size());
        QTest::mouseClick(form->updateButton, Qt::LeftButton);
        QCOMPARE(now.count(), 1);
        QVERIFY(prompt.isHidden());
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// at its end.
QTEST_MAIN(UpdateDialogsTest)
#include "update_dialogs_test.moc"
