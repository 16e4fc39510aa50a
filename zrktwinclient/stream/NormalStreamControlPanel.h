#pragma once

#include "platform/ZRMediaPlayService/ZRMediaTypes.h"
#include "shared/WindowCaptureinfo.h"
#include "zrktwinclient/stream/StreamControlPanel.h"
#include "zrktwinclient/stream/Ui_ZRNormalStreamContolPanel.h"

#include <atomic>
#include <memory>
#include <vector>

class ApplicationWindow;
class QLabel;
class ZRWindowCaptureItem;

// The stream view of normal mode: page 0 starts mirroring or the reverse
// screen, page 1 is the window picker where the desktop, the extended
// desktop or one application window is chosen. It owns the floating
// casting toolbar and turns what the user does there into the base's
// request signals. GUI thread, except SetStreamWindowRect.
class NormalStreamControlPanel : public StreamControlPanel {
    Q_OBJECT

public:
    explicit NormalStreamControlPanel(QWidget* parent = nullptr);
    ~NormalStreamControlPanel() override;

    void ShowMirrorToolbar(bool show);
    // Starts or switches to the chosen tile.
    void StartSelectedPushStream();
    // Brings the chosen window to the front (nothing for the desktops).
    void SwitchToSharedWindow();
    void BuildWindowCaptureItems(std::vector<WindowCaptureinfo> windows);
    void ClearWindowCaptureItems();

    // For the windows and tests: the state behind the views.
    const Ui_ZRNormalStreamContolPanel& Form() const { return ui; }
    ApplicationWindow* Toolbar() const { return applicationWindow.get(); }
    const std::vector<ZRWindowCaptureItem*>& CaptureItems() const { return captureItems; }
    const std::vector<WindowCaptureinfo>& WindowInfos() const { return windowInfos; }
    int SelectedIndex() const { return selectedIndex; }
    bool IsCutoverMode() const { return isCutoverMode; }
    bool IsPickerActive() const { return isPickerActive; }
    bool IsPaused() const { return isPaused; }
    bool IsKeepRatio() const { return isKeepRatio; }
    int BitRate() const { return bitRate; }
    HWND SharedWindow() const { return sharedWindow.load(); }

signals:
    void unlinkClieked();
    void showCancelPushStream(int itype);
    void showStartPushStream();
    void OtherWindowTop();
    void StartMirror();

public slots:
    void SetFullScreenStatus(bool fullScreen) override;
    void SetNumberOfWindow(int number) override;
    void CancelCutover() override;
    void OnStreamPlayStarted() override;
    void SetKeepRatio(bool keepRatio) override;
    void OnLanguageChanged(int index) override;
    void ReponseApplicationWindowInfo(std::vector<WindowCaptureinfo> windows) override;
    void SetStreamWindowRect(int itype, long left, long top, long right, long bottom) override;
    void CloseWindowPicker() override;
    void ResetStreamView() override;
    void OnReceiverBitRateChange(int bitrate) override;
    void SetReverseScreenEnabled(bool able) override;
    void SetMirrorEnabled(bool able) override;
    void SetMainWindowState(int windowState) override;
    void SetToolbarTouchEnabled(bool isEnable) override;
    void SetThumbnailHost(HWND hwnd) override;
    void OnChangeOrientation() override;
    void OnDisconnectClick() override;
    void SetTouchBackState(bool on) override;
    void OnStreamEnded() override;
    void OnSessionEnded() override;

    void OnStartMirror();
    void OnStartReverseScreen();
    void OnCancelWindow();
    void OnBeforeStartPushStream();
    void OnCancelPushStream();
    void OnCutoverPushStream();
    void slot_pause_and_resume_extension(bool bpause);
    void OnCallSharedWindow();
    void OnFullScreenChange();
    void OnTouchBackChange(bool is_on);
    void OnAspectRatioChange(bool is_check);
    void OnClarityChange(int clarity);
    void OnScrollAreavalueChange(int value);
    void OnClickWindowCaptureItem(int index);
    void OnDoubleClickWindowCaptureItem(int index);
    void OnPaintThumbnail();
    void slot_pause_and_resume();
    void slot_end_push_stream();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    // The receiver ended the stream (notice 2, from the controller's thread).
    void OnStreamEndedByReceiver();

private:
    void Init();
    void InitConnect();
    void RequestStream(HWND hwnd, bool isDocument, MirrorType mirrorType);
    bool PushStreamDesktop();
    bool PushStreamExtend();
    bool PushStreamWindow();
    bool CheckWindowVisible(const WindowCaptureinfo& window);
    void PushRefetchedWindow(std::vector<WindowCaptureinfo> windows);
    void ReleaseSharedWindowTopmost();
    void EnsureSharedWindowOnScreen();
    void RefreshTouchBack();
    void OnBitRateSelectChange(int bitrate);
    void SetStartButtonEnabled(QWidget* button, QWidget* dot, bool able);
    bool HasSelectedRecord() const;
    void SelectTile(int index);
    void ScrollPicker(int rows);

    Ui_ZRNormalStreamContolPanel ui;
    bool isCutoverMode = false;
    bool isPickerActive = false;
    bool isListForPicker = true;
    int bitRate = 1024;
    int selectedIndex = 0;
    // Read by SetStreamWindowRect on the controller's thread.
    std::atomic<HWND> sharedWindow{0};
    HWND thumbnailHost = 0;
    std::unique_ptr<ApplicationWindow> applicationWindow;
    std::vector<WindowCaptureinfo> windowInfos;
    std::vector<ZRWindowCaptureItem*> captureItems;
    // The picker's headings and gap, cleared with the tiles.
    std::vector<QLabel*> pickerLabels;
};
