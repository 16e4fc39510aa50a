#pragma once

#include "platform/ZRTools/PipeTypes.h"
#include "zrktwinclient/update/CheckUpdateController.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ZRCheckUpdate;
}

// The normal-mode window's about page: icon, name and version (a click on
// the version adds the build), one status line, the release notes with
// one action button (download, install or retry) or the download's
// progress with a cancel button, and the terms and privacy links. It owns
// the update-check controller and with it the update pipe.
class ZRCheckUpdateDialog : public QDialog {
    Q_OBJECT

public:
    enum UpdateState { NoUpgrade = 1, Downloading = 2, NewVersion = 3 };

    ZRCheckUpdateDialog(std::function<QString()> appName, QWidget* parent = nullptr);
    ~ZRCheckUpdateDialog() override;

    void SetNetWorkStatus(bool online);
    // The update prompt's "update now": installs a ready installer, else
    // starts the download.
    void HandleUpdateNow();

    // What tests read.
    Ui::ZRCheckUpdate* Form() const { return ui.get(); }
    CheckUpdateController* Controller() const { return controller; }
    int State() const { return updateState; }
    bool FileReady() const { return fileReady; }

signals:
    void CloseBtnClick();
    void VisibleUpgradeIcon(bool visible);
    void ShowMenuAbout();
    void ShowUpdateDialog(std::string version, std::string desc, bool existFile);

public slots:
    void OnConfirmButtonClick();

private slots:
    void OnCancelButtonClick();
    void UpdateCommitInfo();
    void OnShowMenuAbout();
    void OnOtaCheckResponseSgl(PQMOtaCheckDataResponse response);
    void OnOtaDownLoadDataProgressResponseSgl(PQMOtaDownLoadDataResponse response);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetUpdateState(int state);
    void RefreshVersionText();
    void RefreshUpdateInfo();
    // The terms and privacy labels: links only to web addresses.
    void RefreshPageLinks();
    void ResetProgress();
    QString InstallText() const { return tr("update_install"); }
    QString DownloadText() const { return tr("about_update_and_install"); }
    QString RetryText() const { return tr("about_retry_update"); }
    static void OpenProductPage(const std::string& address);

    std::unique_ptr<Ui::ZRCheckUpdate> ui;
    // Owned; serves the update pipe while the dialog exists.
    CheckUpdateController* controller = nullptr;
    int updateState = NoUpgrade;
    QString versionText;
    QString statusText;
    PQMOtaCheckDataResponse lastAnswer;
    std::function<QString()> appNameProvider;
    bool progressShown = false;
    bool networkOnline = false;
    bool fileReady = false;
};
