#pragma once

#include "platform/ZRMediaPlayService/ISessionChannel.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class AppController;
class ExtendScreenMonitor;
class QCloseEvent;
class QMouseEvent;
class QResizeEvent;
class Ui_ZRRevresePlayClient;
class ZRDeviceManagerDialog;
class ZRVideoRenderer;

// The window that shows the receiver's own screen while a link is up: a
// frameless top-level window with its own title bar, a grey loading frame
// until the first picture, the video area (ZRVideoRenderer) that forwards
// the mouse to the receiver, a draggable exit handle and a toast.
//
// The main window makes one, without a parent, and drives it: direct
// calls, three of this window's signals that it emits (the receiver's
// answer, a start, the touch-control notice) and three it listens to
// (close, exit, device-list quit). Starting and stopping the reverse
// screen is the controller's work.
//
// Threads: RenderYuvFrame runs on the media session's decoder thread and
// reaches the renderer only through a sink guarded by a mutex; the GUI
// thread swaps the renderer or its video output under that mutex, so a
// frame never meets a renderer being deleted (one arriving meanwhile is
// dropped). Everything else runs on the GUI thread.
class ZRRevresePlayClient : public QWidget {
    Q_OBJECT

public:
    ZRRevresePlayClient();
    ~ZRRevresePlayClient() override;

    void SetController(AppController* controller);
    void RegisterSessionService(std::shared_ptr<ISessionChannel> channel);
    void SetMaxNumberOfWindow(int number);
    void SetHighVersionReceiver(bool high);
    // One decoded frame, on the decoder's thread; the planes are valid
    // only during the call.
    void RenderYuvFrame(int width, int height, uint8_t** planes, int* pitches);
    // A fresh video output for the next start.
    void ResetRenderer();
    void CloseDeviceList();
    void ShowDeviceList();
    void UpdateLanguage();

    // The receiver's screen size this window accepts (the decoder's limit).
    static bool IsUsableReceiverSize(int width, int height);
    // Tests give the desktop's available area; an empty function returns
    // to the primary screen's.
    static void SetAvailableGeometrySource(std::function<QRect()> source);

    // For the main window and tests.
    ZRVideoRenderer* Renderer() const { return renderer_; }
    bool IsMaximised() const { return maximised_; }
    QSize VideoSize() const { return QSize(videoWidth_, videoHeight_); }
    int TitleHeight() const { return titleHeight_; }
    Ui_ZRRevresePlayClient* Form() const { return ui_.get(); }
    ZRDeviceManagerDialog* DeviceManager() const { return deviceManager_; }

signals:
    void reverseScreenRespStart(int w, int h);
    void reverseShowyuv(bool bshow);
    void WindowCloseSignal();
    void WindowExitSignal();
    void CtrlQuitSgl();
    void CtrlStartReverseScreen();
    void SetRemoteControlNotifySgl(bool open);

public slots:
    void OnSetRemoteControlNotifySgl(bool open);
    void OnHideRemoteControlNotify();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateRenderer();
    void OnCtrlStartReverseScreen();
    void OnReverseScreenRespStart(int w, int h);
    void OnReverseShowYuv(bool show);
    void ShowVideo();
    void OnToggleMaximize();
    // The video area of the normal layout for the stored receiver size;
    // `roundHeight` rounds a computed height, else it is truncated.
    QSize NormalVideoSize(bool roundHeight) const;
    void ApplyLayout(bool normal, bool showVideo, int winW, int winH, int vidW, int vidH);
    void UpdateExitTipWidth();
    void SetExitHandleExpanded(bool expanded);
    void ShowToast(bool success, const QString& text, int milliseconds);
    void ShowNoTouchTip();
    void ExitReverseScreen();
    void FinishExit();
    void OnExitClicked();
    void OnMinimizeClicked();
    void OnCloseClicked();
    void OnCtrlQuit();
    void OnShowNormal();
    void OnDeviceListTerminate();
    void SetTopmost(bool topmost);
    void DropTopmost();
    // The title bar's and the device list's corners: rounded at the top
    // in the normal layout, square when maximised.
    void SetTitleLook(bool rounded);
    // Without a compositing manager the window is opaque: a mask gives it
    // the rounded corners.
    void UpdateShape();
    // Moves the exit handle by the cursor's move d, keeping it inside the
    // window and off the title bar.
    void DragExitHandle(const QPoint& cursor);
    QRect AvailableGeometry() const;

    std::unique_ptr<Ui_ZRRevresePlayClient> ui_;
    ZRVideoRenderer* renderer_ = nullptr;
    AppController* controller_ = nullptr;
    ZRDeviceManagerDialog* deviceManager_ = nullptr;  // a child, deleted first
    std::unique_ptr<ExtendScreenMonitor> screenMonitor_;
    std::weak_ptr<ISessionChannel> sessionService_;
    bool maximised_ = false;
    bool translucent_ = false;
    bool roundedCorners_ = true;
    int receiverWidth_ = 0;
    int receiverHeight_ = 0;
    QPoint pressPoint_;
    QPoint handlePoint_;
    std::atomic<bool> firstFrame_{false};
    std::atomic<bool> framesSuppressed_{false};
    int videoWidth_ = 0;
    int videoHeight_ = 0;
    int exitHandleWidth_ = 144;
    int dragState_ = 0;   // 0 none, 1 on the exit handle, 2 on the title bar
    int handleClick_ = 0; // 1 pressed on the exit handle, 2 moved since
    int titleHeight_ = 0;

    // Takes the renderer from the decoder thread's reach and waits until
    // a frame being drawn is done; AttachSink hands it back.
    void DetachSink();
    void AttachSink();

    // The decoder thread's way to the renderer: it holds the lock only to
    // take the pointer and to say it is done with it, so replacing the
    // renderer waits for at most one frame.
    std::mutex sinkLock_;
    std::condition_variable sinkIdle_;
    ZRVideoRenderer* sinkRenderer_ = nullptr;
    int sinkUsers_ = 0;
};
