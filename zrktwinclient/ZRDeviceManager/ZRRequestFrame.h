#pragma once

#include "zrktwinclient/ZRDeviceManager/Ui_ZRRequestFrame.h"

#include <QFrame>
#include <QString>

#include <cstdint>

// One function of a connected device inside its device row: a tip that
// words the request or the running function, and the buttons to accept,
// refuse or end it (or a loading mark while an answer is awaited). The
// clicks leave as signals carrying the request type; the row acts on them.
class ZRRequestFrame : public QFrame {
    Q_OBJECT
public:
    ZRRequestFrame(QWidget* parent, int deviceType, int requestType, int state);
    ~ZRRequestFrame() override;

    // The tip text of a request; empty where there is none. The
    // notification window words its requests with it too.
    static QString GetRequestText(int deviceType, int requestType, int state);

    void SetRequest(int requestType, int state);
    void SetAcceptVisible(bool visible);
    // Turns the accept button into the touch-control switch: offer shows
    // it off, granted shows it on.
    void SetTouchState(bool offer, bool granted);
    void ToggleTouchGranted();
    void SetMoreItem(bool more);
    void ShowLoading();

    const Ui_ZRRequestFrame& Form() const { return ui; }
    bool IsTouchMode() const { return touchMode; }
    bool IsTouchGranted() const { return touchGranted; }
    // While one of its own clicks is being handled the frame may only be
    // deleted later (its button is still on the stack).
    bool IsHandlingClick() const { return clickDepth > 0; }

    int requestType;
    int state;
    // Written and read by the device row to order its frames.
    uint32_t sortKey = 0;

signals:
    void AccpetSignal(int cmd, bool check = true);
    void RefuseSignal(int cmd);
    void TerminateSignal(int cmd);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAcceptClicked();
    void OnRefuseClicked();

private:
    void UpdateTipText();
    void UpdateTipStyle(int deviceType, int requestType, int state);
    static void SetStatus(QWidget* widget, const char* status);

    Ui_ZRRequestFrame ui;
    bool acceptVisible = false;
    bool touchMode = false;
    bool touchGranted = false;
    int deviceType;
    int clickDepth = 0;
};
