#pragma once

#include "zrktwinclient/stream/Ui_ApplicationWindow.h"

#include <QRect>
#include <QTimer>
#include <QWidget>

class ZRMirrorToolbarMore;

// The floating casting toolbar at the top centre of the primary screen:
// the casting or paused state and the buttons full screen, pause/resume,
// switch source, touch back, more (the clarity popup) and close. It
// collapses to a small tab 3 s after it is shown. While one window is cast
// it frames that window (the shared window) with four thin border windows
// and reacts to the numbered shared-window notices the session forwards
// through SetRect, which may be emitted on any thread. It never talks to
// the controller: the stream panel connects its request signals.
class ApplicationWindow : public QWidget {
    Q_OBJECT

public:
    explicit ApplicationWindow(QWidget* parent = nullptr);
    ~ApplicationWindow() override;

    // The main window's Qt window state after a change: 0 normal, 1
    // minimised; others are ignored. Back to normal, the bar opens for a
    // moment unless it would cover the main window (its frame on the
    // desktop), where it folds at once.
    void SetMainWindowState(int state, const QRect& mainWindow = QRect());
    void OnChangeOrientation();
    void SetKeepRatio(bool keep);
    void SetBitRate(int bitrate);
    // A switch of the cast source finished (true) or was cancelled.
    void EndCutover(bool finished);
    void SetFullScreenEnabled(bool able);
    // full: the button will ask for full screen ("narrow" otherwise).
    void SetFullScreenButton(bool full);
    // Whether the session allows touch back at all.
    void SetToolbarTouchEnabled(bool value);
    void SetTouchBackEnabled(bool able);
    void SetTouchBackState(bool on);
    void OnLanguageChanged();
    // The window being cast (0: a screen, no frame). While it is cast the
    // frame follows it as it moves and hides while it is minimised.
    void SetSharedWindow(int hwnd);

    // For tests and the panel: the state behind the looks.
    bool IsActive() const { return active; }
    bool IsPaused() const { return paused; }
    bool IsSwitching() const { return switching; }
    bool IsTouchEnabled() const { return touchEnabled; }
    bool IsFullScreenEnabled() const { return fullScreenEnabled; }
    int SharedWindow() const { return sharedWindow; }
    const Ui_ApplicationWindow& Form() const { return ui; }
    ZRMirrorToolbarMore* MorePopup() const { return popup; }
    // Left, top, right, bottom.
    QWidget* BorderWindow(int side) const;
    const QTimer& CollapseTimer() const { return collapseTimer; }

signals:
    void CloseStream();
    void CutoverStream();
    void ChangeStreamState(bool bstop);
    void CallsharedWidow();
    void ShowSgl();
    void HideSgl();
    void SetRect(int hwnd, int itype, long left, long top, long right, long bottom);
    void FullScreenChange();
    void TouchBackChange(bool is_on);
    void AspectRatioChange(bool is_check);
    void ClarityChange(int clarity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnShowSgl();
    void OnHideSgl();
    void OnSetRectSgl(int hwnd, int itype, long left, long top, long right, long bottom);
    void OnTimer();
    void OnTimer1();
    void OnFollowTimer();
    void OnToolbarMoreHide();
    void OnAspectRatioChange(bool is_check);
    void OnClarityChange(int clarity);

private:
    void SetExpanded(bool expand);
    void SetPaused(bool paused);
    void UpdateTitleText();
    void ShowToolbar();
    void HideToolbar();
    void OnPauseClicked();
    void OnSwitchClicked();
    void OnCloseClicked();
    void ShowMorePopup();
    QWidget* CreateBorderWindow();
    void FollowSharedWindow(bool keepOnScreen);
    void ShowBorder();
    void HideBorder();
    // The toolbar and an open popup above the frame.
    void KeepAboveBorder();
    void ResetBorder();

    void Recentre();
    void StartCollapseTimerUnlessRunning();
    void StopCollapseTimer();
    void ShowPage(int page);
    void UpdateMask();
    void SetBorderFlags(Qt::WindowFlags flags);

    Ui_ApplicationWindow ui;
    QWidget* borderLeft = nullptr;
    QWidget* borderTop = nullptr;
    QWidget* borderRight = nullptr;
    QWidget* borderBottom = nullptr;
    QTimer recentreTimer;
    QTimer collapseTimer;
    // Nothing on X11 tells of another program's window moving or being
    // minimised: the frame asks the window system a few times a second.
    QTimer followTimer;
    int sharedWindow = 0;
    bool active = false;
    bool paused = false;
    bool switching = false;
    bool touchEnabled = true;
    bool fullScreenEnabled = true;
    bool touchAvailable = true;
    double devicePixelRatio = 1.0;
    bool translucent = true;
    ZRMirrorToolbarMore* popup = nullptr;
};
