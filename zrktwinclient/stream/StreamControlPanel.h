#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"
#include "shared/WindowCaptureinfo.h"

#include <QWidget>

#include <vector>

// The base of the stream control panels (normal and dongle mode): the one
// vocabulary by which a stream view asks the main window, and through it
// the controller, to act (its signals), and the operations by which the
// main window tells it what happened (its virtual slots, all on the GUI
// thread except SetStreamWindowRect, see there). Draws nothing itself.
class StreamControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit StreamControlPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~StreamControlPanel() override;

    void SetMaxNumberOfWindow(int number) { maxNumberOfWindow = number; }
    // The result of building touch back: 1 built, 0 failed; any other
    // value only clears the touch-back state.
    void OnTouchBackBuild(int retcode);

    int MaxNumberOfWindow() const { return maxNumberOfWindow; }
    int NumberOfWindow() const { return numberOfWindow; }
    bool IsTouchBack() const { return isTouchBack; }

signals:
    void pushingStream();
    void resumeStream();
    void pauseStream();
    // `hwnd` 0 for the desktop and the extended desktop.
    void startStream(HWND hwnd, bool isDocument, MirrorType mirrorType);
    void cutoverStream(HWND hwnd, MirrorType mirrorType);
    void setCutoverModule(bool caputruetype);
    void endStream();
    void changeStreamResolution(bool high);
    void closeTouchBack();
    void openTouchBack();
    void fullScreen(bool on);
    void keepRatioScreen(bool keep);
    void SwitchExtendScreenSgl(bool on);
    // `ismirror`: the desktop is being mirrored right now.
    void startReverseScreenSgl(bool ismirror);
    void getCaptureWindow();
    void showTipSgl(QString tip);
    void cancleTopmost();
    void changeBitRateSgl(int bitrate);
    void showWind();
    void hideWind();

public slots:
    virtual void SetFullScreenStatus(bool fullScreen);
    virtual void SetNumberOfWindow(int number);
    virtual void CancelCutover();
    virtual void OnStreamPlayStarted();
    virtual void SetKeepRatio(bool keepRatio);
    virtual void OnLanguageChanged(int index);
    virtual void ReponseApplicationWindowInfo(std::vector<WindowCaptureinfo> windows);
    // Arrives on the controller's thread: an override may only emit
    // signals (they are queued to the GUI thread).
    virtual void SetStreamWindowRect(int itype, long left, long top, long right, long bottom);
    virtual void CloseWindowPicker();
    virtual void ResetStreamView();
    // The stream ended (or never started) while the link stays: no
    // casting state, no switch, mirror ready again.
    virtual void OnStreamEnded();
    // The link ended: no stream, no switch, nothing chosen, mirror and
    // reverse screen ready for the next link.
    virtual void OnSessionEnded();
    virtual void OnReceiverBitRateChange(int bitrate);
    virtual void SetReverseScreenEnabled(bool able);
    virtual void SetMirrorEnabled(bool able);
    virtual void SetMainWindowState(int windowState);
    virtual void SetToolbarTouchEnabled(bool isEnable);
    virtual void SetThumbnailHost(HWND hwnd);
    virtual void OnChangeOrientation();
    virtual void OnDisconnectClick();
    virtual void SetTouchBackState(bool on) = 0;

protected:
    int maxNumberOfWindow = 0;
    int numberOfWindow = 0;
    bool isPaused = false;
    bool isFullScreen = false;
    bool isHighResolution = true;
    bool isTouchBack = false;
    bool isKeepRatio = false;
};
