#pragma once

#include "zrktwinclient/ZRDeviceManager/NotifyMessage.h"
#include "zrktwinclient/ZRDeviceManager/Ui_ZRNotifyWindow.h"

#include <QDialog>
#include <QString>

#include <string>

class QLabel;
class QTimer;

// A small frameless window that stays on top at the lower right of the
// primary screen. Window type 0 shows a device manager's notices (a
// request can be answered from it; a click opens the device manager);
// types 101 (photos) and 102 (documents) offer a file the receiver wants
// to hand over, the document offer counting down ten minutes.
//
// It never places itself: it announces with VisibelNotifyWindowSgl that
// it wants to be shown or has hidden itself, and its owner's stacking
// pass calls ShowAtPosition. GUI thread only.
class ZRNotifyWindow : public QDialog {
    Q_OBJECT
public:
    explicit ZRNotifyWindow(QWidget* parent = nullptr);
    ~ZRNotifyWindow() override;

    void SetWindowType(int windowtype);
    void SetMaxNumberOfWindow(int number);
    // Position 0 is the lowest place of the stack; -1 hides the window.
    void ShowAtPosition(int windowtype, int position);
    void HideIfSessionLost(bool sessionAlive);
    // A file offer; the name is the receiver's and only shown (its base
    // name, as plain text).
    void SetFileTransferInfo(const std::string& fileName);
    std::string CurrentDeviceId() const;

    int WindowType() const { return windowType; }
    const Ui_ZRNotifyWindow& Form() const { return ui; }
    QLabel* CountdownLabel() const { return countdownLabel; }
    QString CountdownText() const { return countdownText; }
    QTimer* Timer() const { return timer; }

signals:
    void ShowDevicesSgl();
    void ShowNotifyMsg(NotifyMsgPtr msg);
    void AcceptDocumentFileTransferSgl(int source);
    void RefuseDocumentFileTransferSgl(int source);
    void VisibelNotifyWindowSgl(bool visibel, int windowtype);
    void CancelFileSgl(bool cancle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAcceptButtonClick();
    void OnRefuseButtonClick();
    void OnShowNotifyMessage(NotifyMsgPtr msg);
    void OnCancelFileSgl(bool cancle);
    void OnTimeOut();

private:
    void UpdateTexts();
    void RequestShow();
    void HideAndAnnounce();
    void BuildCountdownLabelText();
    void RepolishIcon();

    Ui_ZRNotifyWindow ui;
    int maxNumberOfWindow = 6;
    int windowType = 0;
    int countdownTicks = 0;
    bool fileTransferMode = false;
    bool transferCancelled = false;
    QString countdownLabelText;
    QString countdownText;
    QTimer* timer = nullptr;
    QLabel* countdownLabel = nullptr;
    NotifyMsgPtr currentMessage;
};
