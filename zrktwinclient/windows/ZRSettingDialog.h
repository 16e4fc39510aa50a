#pragma once

#include "zrktwinclient/windows/ZRNotifyMsgDialog.h"

#include <QDialog>
#include <QString>

#include <memory>

class MainWindow;

namespace Ui {
class ZRSettingDialog;
}

// The settings page of the normal-mode window: the name this PC shows to
// receivers (with the rename overlay), start on login, the interface
// language and the user-experience plan. It is a frameless child that
// covers the main frame it is made on, created once and shown from the
// main menu. Every change is stored at once and reported as a usage event;
// there is no save or cancel for the page as a whole.
class ZRSettingDialog : public QDialog {
    Q_OBJECT

public:
    ZRSettingDialog(MainWindow* owner, QWidget* parent);
    ~ZRSettingDialog() override;

    // What tests and the screenshots read.
    Ui::ZRSettingDialog* Form() const { return ui.get(); }
    ZRNotifyMsgDialog* NameDialog() const { return nameDialog; }
    QString ShownDeviceName() const { return deviceName; }

signals:
    // Declared for the normal-mode window's listener; this page never
    // emits it.
    void ChangeDeviceNameSgl();
    // Inbound: the owner emits it right before showing the page.
    void ShowMenuSetting();
    // Inbound: the consent dialog's answer (true: the plan stays agreed).
    void SetUesrProtocolStatus(bool on);
    // The user unticked the plan; the owner asks whether to leave it.
    void SwitchUesrProtocolSgl();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnStartOnBootStateChange();
    void OnLanguageChoiceChange(int index);
    void OnModidyDeviceName();
    void OnShowMenuSetting();
    void OnShowUserExperiencePlan();
    void OnLinkActivated();
    void OnUesrProtocolStatus(bool on);
    void OnModidyName(ZRNotifyMsgDialog::ClickType cbtype);

private:
    void SetTipText(bool hover);
    void SetNameHover(bool hover);
    void ShowStoredName();
    void SaveName();
    static QString StoredName();
    static void Repolish(QWidget* widget);

    std::unique_ptr<Ui::ZRSettingDialog> ui;
    QString deviceName;
    QString newName;
    MainWindow* owner = nullptr;
    ZRNotifyMsgDialog* nameDialog = nullptr;
};
