#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class PinCodeLineEdit;
class DigitValidator;

namespace Ui {
class ZRNotifyMsgDialog;
}

// A prompt drawn inside its parent: a frameless child that covers the
// parent, dims it and shows a white card with a title, one of three pages
// (a text, four discovery-code cells, a device-name field) and the cancel
// and sure texts. The answer comes back as NotifyCallBackSgl; the overlay
// never hides itself, its owner decides.
class ZRNotifyMsgDialog : public QWidget {
    Q_OBJECT

public:
    enum ClickType { Sure = 0, Cancel = 1 };
    Q_ENUM(ClickType)

    enum Page { TextPage = 0, DiscoveryCodePage = 1, DeviceNamePage = 2 };
    // 0 text, 1 discovery code, 2 device name; only 1 and 2 report answers.
    enum DialogType { TextDialog = 0, DiscoveryCodeDialog = 1, DeviceNameDialog = 2 };

    static constexpr int kDeviceNameLimit = 16;

    explicit ZRNotifyMsgDialog(QWidget* parent);
    ~ZRNotifyMsgDialog() override;

    void SetMessage(const QString& title, const QString& tip, const QString& cancelText,
                    const QString& sureText);
    void SetDialogType(int type);
    int DialogTypeValue() const { return dialogType; }
    void ShowPage(int page);

    void SetInputName(const QString& name);
    QString GetInputName() const;

    // Fills the four cells from the first four characters (bytes) of the
    // code and focuses the fourth; an empty code changes nothing.
    void SetDiscoveryCode(const std::string& code);
    std::string GetDiscoveryCode() const;
    void ClearDiscoveryCode();
    // "normal" or "warning" on every cell; "warning" also shows the
    // wrong-code tip above them.
    void SetCodeStatus(const std::string& status);
    void FocusLastCodeCell();

    bool IsSureEnabled() const { return sureEnabled; }
    PinCodeLineEdit* CodeCell(int index) const { return codeCells.at(index); }

signals:
    void NotifyCallBackSgl(ZRNotifyMsgDialog::ClickType cbtype);

public slots:
    void OnInputFinish();
    void OnInputing();
    void OnSetNumberFoucs();
    void OnTextEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetSureEnabled(bool enabled);
    static void Repolish(QWidget* widget);
    // The fixed height a label needs for its text at the given wrap width
    // (in design pixels) plus the padding around it.
    static int WrappedLabelHeight(const QWidget* label, double wrapWidth, double padding);

    std::unique_ptr<Ui::ZRNotifyMsgDialog> ui;
    int dialogType = TextDialog;
    std::array<PinCodeLineEdit*, 4> codeCells{};
    bool sureEnabled = true;
    DigitValidator* codeValidator = nullptr;
};
