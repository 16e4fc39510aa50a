#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A small modal confirm dialog: a title, a text (plain) and a cancelling
// and a confirming button. exec() returns 1 when confirmed, 0 otherwise.
class ZRNotifyDialog : public QDialog {
    Q_OBJECT
public:
    // Background mode 0: a window of its own with a white card; 1: the
    // same card over a darkened parent.
    explicit ZRNotifyDialog(QWidget* parent = nullptr, int backgroundMode = 0);

    // An empty cancel text leaves only the confirming button.
    void SetConfirmMessage(const QString& title, const QString& text, const QString& cancelText,
                           const QString& confirmText);

    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* ConfirmButton() const { return confirmButton_; }

private:
    QLabel* title_;
    QLabel* text_;
    QPushButton* cancelButton_;
    QPushButton* confirmButton_;
};
