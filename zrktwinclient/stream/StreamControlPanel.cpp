/*
 * Keeps the state shared by the concrete panels and supplies default handlers, most of them empty,
 * for a panel to override as needed. Where a default handler does more than store a value, it
 * calls other virtual methods, so a derived panel's overrides take part in it.
 */
#include "zrktwinclient/stream/StreamControlPanel.h"

StreamControlPanel::StreamControlPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

StreamControlPanel::~StreamControlPanel() = default;

void StreamControlPanel::OnTouchBackBuild(int retcode)
{
    // Cleared for every retcode; this class never sets it to true, even after 1.
    isTouchBack = false;
    if (retcode == 0)
        SetTouchBackState(false);
    else if (retcode == 1)
        SetTouchBackState(true);
}

// The base ignores what only a concrete panel shows.
void StreamControlPanel::SetFullScreenStatus(bool) {}
void StreamControlPanel::SetNumberOfWindow(int number) { numberOfWindow = number; }
void StreamControlPanel::CancelCutover() {}
void StreamControlPanel::OnStreamPlayStarted() {}
void StreamControlPanel::SetKeepRatio(bool) {}
void StreamControlPanel::OnLanguageChanged(int) {}
void StreamControlPanel::ReponseApplicationWindowInfo(std::vector<WindowCaptureinfo>) {}
void StreamControlPanel::SetStreamWindowRect(int, long, long, long, long) {}
void StreamControlPanel::CloseWindowPicker() {}
void StreamControlPanel::ResetStreamView() {}
void StreamControlPanel::OnStreamEnded()
{
    isPaused = false;
    SetMirrorEnabled(true);
}
void StreamControlPanel::OnSessionEnded()
{
    // A virtual call, so a panel's own stream-ended handling runs before the touch-back flag is
    // cleared and the view is reset.
    OnStreamEnded();
    isTouchBack = false;
    ResetStreamView();
    SetReverseScreenEnabled(true);
}
void StreamControlPanel::OnReceiverBitRateChange(int) {}
void StreamControlPanel::SetReverseScreenEnabled(bool) {}
void StreamControlPanel::SetMirrorEnabled(bool) {}
void StreamControlPanel::SetMainWindowState(int) {}
void StreamControlPanel::SetToolbarTouchEnabled(bool) {}
void StreamControlPanel::SetThumbnailHost(HWND) {}
void StreamControlPanel::OnChangeOrientation() {}
void StreamControlPanel::OnDisconnectClick() {}

#include "moc_StreamControlPanel.cpp"
