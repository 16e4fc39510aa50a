#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class YFUpdateDialog;
}

// The prompt that a new version is available: a title with the version,
// the release notes in a view whose height follows them, one button that
// starts the update and a close button. Laid over its parent.
class YFUpdateDialog : public QDialog {
    Q_OBJECT

public:
    explicit YFUpdateDialog(QWidget* parent = nullptr);
    ~YFUpdateDialog() override;

    void SetUpdateInfo(const std::string& version, const std::string& notes, bool fileReady);

    Ui::YFUpdateDialog* Form() const { return ui.get(); }

signals:
    void UpdateNow();

private slots:
    void OnClickUpdateButton();
    void OnClickCloseButton();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::YFUpdateDialog> ui;
    // The notes view's height limits as the form gives them (a fixed
    // height would overwrite the view's own).
    int minimumNotesHeight = 0;
    int maximumNotesHeight = 0;
};
