#pragma once

#include "platform/YFFirebase/FirebaseConfig.h"

#include <QDialog>
#include <QMetaType>

#include <memory>

namespace Ui {
class YFTipDialog;
}

Q_DECLARE_METATYPE(FirebaseConfig::ActionButton)

// The program's one message box: a white card with a title, a text and
// one or two buttons over a darkened copy of its parent, drawn inside the
// parent (a frameless child). Either a plain question run with exec()
// (1 when the confirming button was pressed), or the presentation of a
// remote notice whose buttons report their actions by signal.
class YFTipDialog : public QDialog {
    Q_OBJECT
public:
    // Estimated lines above which the text goes to the scrolling browser.
    static constexpr int kMostLabelLines = 10;
    // Estimated lines up to which the text label centres the text.
    static constexpr int kMostCentredLines = 3;
    // Height of the scrolling browser in design pixels.
    static constexpr int kBrowserHeight = 160;

    explicit YFTipDialog(QWidget* parent = nullptr);
    ~YFTipDialog() override;

    // An empty title hides the title line; an empty text leaves only the
    // title and the buttons. Texts are shown as plain text.
    void SetTexts(const QString& text, const QString& title);
    // Both non-empty: two buttons, the cancelling one (rejects) and the
    // confirming one (accepts). Otherwise one button that rejects, showing
    // the non-empty text.
    void SetButtonTexts(const QString& cancelText, const QString& confirmText);
    // The single and the confirming button in the normal (true) or the
    // warning colour (false).
    void SetStatus(bool normal);
    // Shows a remote notice: its buttons and texts; its text keeps its rich
    // text (links are not followed).
    void SetMessage(const FirebaseConfig::RemoteMessage& message);

    // The text-line estimate SetTexts goes by, for the browser's font and
    // width.
    int EstimateLines(const QString& text) const;

signals:
    void negativeButton(FirebaseConfig::ActionButton message);
    void positiveButton(FirebaseConfig::ActionButton message);
    void closeButton(FirebaseConfig::ActionButton message);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowText(const QString& text, bool richText);
    static void Repolish(QWidget* widget);

    std::unique_ptr<Ui::YFTipDialog> ui_;
    FirebaseConfig::RemoteMessage message_;
};
