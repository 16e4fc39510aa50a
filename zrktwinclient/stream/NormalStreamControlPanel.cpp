/*
 * Runs casting in normal mode: the start page, the window picker and the floating toolbar feed one
 * set of handlers, which ask for streams through the base class's signals. A choice goes from
 * OnBeforeStartPushStream to StartSelectedPushStream and on to one of three push methods, which
 * emit startStream, or cutoverStream when a running cast is being switched. These steps share
 * selectedIndex, windowInfos and isCutoverMode, while sharedWindow is also read on the
 * controller's thread. The toolbar is made in Init and must exist before InitConnect and nearly
 * every other method.
 */
#include "zrktwinclient/stream/NormalStreamControlPanel.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/stream/ApplicationWindow.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/SharedWindowPlacement.h"
#include "zrktwinclient/stream/WidgetRepolish.h"
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>

namespace {

constexpr int kStartPage = 0;
constexpr int kPickerPage = 1;
// Selection 0 is the desktop and 1 the extended desktop; from this index on, the selection is a
// single window.
constexpr int kFirstWindowTile = 2;

void AddButtonShadow(QWidget* button)
{
    // The button takes ownership of the effect when it is set, so nothing has to delete it. The
    // colour's alpha of 0x1A, 26 of 255, makes the shadow about a tenth opaque.
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0x2A, 0x73, 0xFF, 0x1A));
    shadow->setBlurRadius(20);
    button->setGraphicsEffect(shadow);
}

}  // namespace

NormalStreamControlPanel::NormalStreamControlPanel(QWidget* parent) : StreamControlPanel(parent)
{
    ui.setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // Init creates the toolbar whose signals InitConnect connects, so the two calls cannot change
    // places.
    Init();
    InitConnect();
}

NormalStreamControlPanel::~NormalStreamControlPanel()
{
    // The tiles' thumbnails are drawn on the main window, which outlives
    // the panel only by moments.
    for (ZRWindowCaptureItem* tile : captureItems)
        if (tile->Thumbnail())
            tile->UnRegisterThumbnail();
}

void NormalStreamControlPanel::Init()
{
    applicationWindow = std::make_unique<ApplicationWindow>();
    applicationWindow->hide();

    ui.stackedWidget_all->setCurrentIndex(kStartPage);
    SetReverseScreenEnabled(true);
    SetMirrorEnabled(true);

    // Anything but an explicit "false" counts as on and is written back as true, because the later
    // checks compare the stored value with "true".
    if (ZRConfigSys::GetTouchBack() != "false") {
        ZRConfigSys::SetTouchBack(true);
        applicationWindow->SetTouchBackState(true);
    }

    // The names and rates here must match those in OnClarityChange, which stores the name. An
    // unknown name leaves bitRate at the value it already has.
    const std::wstring clarity = ZRConfigSys::GetHDMode();
    if (clarity == L"UHD")
        bitRate = 2048;
    else if (clarity == L"HD")
        bitRate = 1024;
    else if (clarity == L"FL")
        bitRate = 512;
    OnBitRateSelectChange(bitRate);

    // This also runs RefreshTouchBack, so the toolbar's touch button takes its first state from
    // the stored choice.
    SetFullScreenStatus(false);
    ui.scrollArea->verticalScrollBar()->setSingleStep(7);
    for (QWidget* button : {static_cast<QWidget*>(ui.btn_cancel_window), static_cast<QWidget*>(ui.btn_castscreen_window),
                            static_cast<QWidget*>(ui.btn_start_mirror), static_cast<QWidget*>(ui.btn_start_desktop)})
        AddButtonShadow(button);
}

void NormalStreamControlPanel::InitConnect()
{
    connect(ui.btn_start_mirror, &QPushButton::clicked, this, &NormalStreamControlPanel::OnStartMirror);
    connect(ui.btn_start_desktop, &QPushButton::clicked, this, &NormalStreamControlPanel::OnStartReverseScreen);
    connect(ui.btn_cancel_window, &QPushButton::clicked, this, &NormalStreamControlPanel::OnCancelWindow);
    connect(ui.btn_castscreen_window, &QPushButton::clicked, this, &NormalStreamControlPanel::OnBeforeStartPushStream);
    ApplicationWindow* toolbar = applicationWindow.get();
    connect(toolbar, &ApplicationWindow::CloseStream, this, &NormalStreamControlPanel::OnCancelPushStream);
    connect(toolbar, &ApplicationWindow::CutoverStream, this, &NormalStreamControlPanel::OnCutoverPushStream);
    connect(toolbar, &ApplicationWindow::ChangeStreamState, this,
            &NormalStreamControlPanel::slot_pause_and_resume_extension);
    connect(toolbar, &ApplicationWindow::CallsharedWidow, this, &NormalStreamControlPanel::OnCallSharedWindow);
    connect(toolbar, &ApplicationWindow::FullScreenChange, this, &NormalStreamControlPanel::OnFullScreenChange);
    connect(toolbar, &ApplicationWindow::TouchBackChange, this, &NormalStreamControlPanel::OnTouchBackChange);
    connect(toolbar, &ApplicationWindow::AspectRatioChange, this, &NormalStreamControlPanel::OnAspectRatioChange);
    connect(toolbar, &ApplicationWindow::ClarityChange, this, &NormalStreamControlPanel::OnClarityChange);
    connect(ui.scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &NormalStreamControlPanel::OnScrollAreavalueChange);
}

// ---- Operations the normal-mode window calls -------------------------------

void NormalStreamControlPanel::ShowMirrorToolbar(bool show)
{
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
    if (show)
        emit applicationWindow->ShowSgl();
    else
        emit applicationWindow->HideSgl();
}

// Must hold before windowInfos is indexed with the selection, since the list can shrink or be
// empty while the selection stays. With three records, 2 passes while 3 and -1 do not.
bool NormalStreamControlPanel::HasSelectedRecord() const
{
    return selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < windowInfos.size();
}

void NormalStreamControlPanel::StartSelectedPushStream()
{
    // Set before the push methods run, so that a notice arriving from the controller's thread
    // during the start already carries the new window.
    sharedWindow = HasSelectedRecord() ? windowInfos[selectedIndex].hwnd : 0;
    ClearWindowCaptureItems();
    bool started = true;
    if (selectedIndex == 0)
        started = PushStreamDesktop();
    else if (selectedIndex == 1)
        started = PushStreamExtend();
    else
        started = PushStreamWindow();
    // A refused start leaves the toolbar's frame and the main window's view as they were. If the
    // window has to be looked up again first, PushRefetchedWindow carries out the final steps
    // instead.
    if (!started)
        return;
    applicationWindow->SetSharedWindow(static_cast<int>(sharedWindow.load()));
    // When a running cast was switched, the main window, shown for the picker, hides again and the
    // toolbar learns that the switch is finished. A first start moves the main window to its
    // cancel view instead.
    if (isCutoverMode) {
        emit hideWind();
        applicationWindow->EndCutover(true);
    } else {
        emit showCancelPushStream(1);
    }
}

void NormalStreamControlPanel::SwitchToSharedWindow()
{
    // The desktop has no window to bring forward, and a selection without a record names none.
    if (windowInfos.empty() || selectedIndex == 0 || !HasSelectedRecord())
        return;
    if (const auto windows = DesktopWindows())
        windows->BringToFront(windowInfos[selectedIndex].hwnd);
}

// Clears what belongs to one cast, but keeps selectedIndex and sharedWindow. OnSessionEnded calls
// this first and then clears those too.
void NormalStreamControlPanel::OnStreamEnded()
{
    isCutoverMode = false;
    isPaused = false;
    isListForPicker = true;
    emit applicationWindow->HideSgl();
    applicationWindow->EndCutover(false);
    ClearWindowCaptureItems();
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
    SetMirrorEnabled(true);
}

void NormalStreamControlPanel::OnSessionEnded()
{
    OnStreamEnded();
    isTouchBack = false;
    selectedIndex = 0;
    sharedWindow = 0;
    SetReverseScreenEnabled(true);
}

// ---- Starting a stream ------------------------------------------------------

void NormalStreamControlPanel::RequestStream(HWND hwnd, bool isDocument, MirrorType mirrorType)
{
    // The clarity chosen before this stream existed reaches it first, so
    // the stream starts with the clarity the toolbar shows.
    emit changeBitRateSgl(bitRate);
    // In this class only first starts come through here; a switch emits cutoverStream and leaves
    // the rate alone.
    emit startStream(hwnd, isDocument, mirrorType);
}

void NormalStreamControlPanel::OnStartMirror()
{
    // The old tiles go before a new list is asked for, so none of them stays bound to a window of
    // the previous list.
    ClearWindowCaptureItems();
    emit getCaptureWindow();
}

void NormalStreamControlPanel::OnBeforeStartPushStream()
{
    // With the desktop chosen while the reverse screen button is disabled, the request leaves as
    // StartMirror and this panel starts no stream itself.
    if (selectedIndex == 0 && !ui.btn_start_desktop->isEnabled()) {
        emit StartMirror();
        return;
    }
    // When switching to a window, a different listed window that is kept topmost would cover the
    // chosen one. The switch is then refused with OtherWindowTop, unless the chosen window is
    // topmost too.
    if (selectedIndex >= kFirstWindowTile && isCutoverMode && HasSelectedRecord()) {
        if (const auto windows = DesktopWindows()) {
            for (const WindowCaptureinfo& record : windowInfos) {
                zr::os::WindowInfo info;
                if (record.hwnd == 0 || !windows->Describe(record.hwnd, &info) || !info.topmost)
                    continue;
                zr::os::WindowInfo chosen;
                const bool chosenOnTop =
                    windows->Describe(windowInfos[selectedIndex].hwnd, &chosen) && chosen.topmost;
                if (!chosenOnTop) {
                    emit OtherWindowTop();
                    return;
                }
                // One topmost window settles the question, because the answer for the chosen
                // window would be the same for the others.
                break;
            }
        }
    }
    StartSelectedPushStream();
}

bool NormalStreamControlPanel::PushStreamDesktop()
{
    ZRLOG(1, "NormalStreamControlPanel::PushStreamDesktop") << "Mirror Desktop";
    // Screens follow the stored keep ratio choice, unlike single windows, for which
    // PushStreamWindow forces it on.
    const bool keepRatio = ZRConfigSys::GetKeepRatio() == "true";
    SetKeepRatio(keepRatio);
    emit keepRatioScreen(keepRatio);
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
    if (!isCutoverMode) {
        RequestStream(0, false, MirrorDesktop);
    } else {
        // In a switch, touch back is opened before the source changes. RefreshTouchBack below then
        // brings the toolbar's button into line as well.
        if (ZRConfigSys::GetTouchBack() == "true")
            emit openTouchBack();
        emit cutoverStream(0, MirrorDesktop);
    }
    OrbiskReport::MirrorSwitch(MirrorDesktop);
    RefreshTouchBack();
    return true;
}

bool NormalStreamControlPanel::PushStreamExtend()
{
    ZRLOG(1, "NormalStreamControlPanel::PushStreamExtend") << "Mirror Extend";
    const bool keepRatio = ZRConfigSys::GetKeepRatio() == "true";
    SetKeepRatio(keepRatio);
    emit keepRatioScreen(keepRatio);
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
    // Both screen kinds pass window 0; only the mirror type tells the extended desktop from the
    // main one.
    if (!isCutoverMode)
        RequestStream(0, false, MirrorExtend);
    else
        emit cutoverStream(0, MirrorExtend);
    OrbiskReport::MirrorStart(MirrorExtend);
    RefreshTouchBack();
    return true;
}

bool NormalStreamControlPanel::PushStreamWindow()
{
    if (!HasSelectedRecord())
        return false;
    // A copy, because erasing from windowInfos or receiving a fresh list would leave a reference
    // dangling.
    const WindowCaptureinfo record = windowInfos[selectedIndex];
    ZRLOG(1, "NormalStreamControlPanel::PushStreamWindow") << "Mirror " << record.title;
    // Applies to this cast only: the stored choice is not touched, so the next screen cast gets it
    // back.
    SetKeepRatio(true);
    emit keepRatioScreen(true);

    const auto windows = DesktopWindows();
    // The window may have closed since the list was made. Its record is dropped, the selection
    // falls back to the desktop and the tiles are rebuilt from what remains, so the user can
    // choose again.
    if (!windows || !windows->IsWindow(record.hwnd)) {
        emit showTipSgl(QCoreApplication::translate("QObject", "applicationwindow_close_tip"));
        windowInfos.erase(windowInfos.begin() + selectedIndex);
        selectedIndex = 0;
        ClearWindowCaptureItems();
        BuildWindowCaptureItems(windowInfos);
        return false;
    }
    // Ordinary windows start or switch at once. For a document program only a window that holds a
    // document is cast, and its other windows end at the tip below.
    if (!record.isDocumentApp) {
        ui.stackedWidget_all->setCurrentIndex(kStartPage);
        SwitchToSharedWindow();
        // This one program is not cast from a record that says it is minimised. CheckWindowVisible
        // asks for a new list, and the false returned here stops the present attempt.
        if (record.title == "Foxmail" && !CheckWindowVisible(record))
            return false;
        if (!isCutoverMode)
            RequestStream(record.hwnd, record.isDocument, MirrorWindow);
        else
            emit cutoverStream(record.hwnd, MirrorWindow);
        OrbiskReport::MirrorSwitch(MirrorWindow);
        RefreshTouchBack();
        return true;
    }
    if (record.isDocument) {
        ui.stackedWidget_all->setCurrentIndex(kStartPage);
        SwitchToSharedWindow();
        // The topmost state is released after 1.5 s, once the window has had time to come up. With
        // this panel as the context object, the call is dropped if the panel is destroyed earlier.
        QTimer::singleShot(1500, this, &NormalStreamControlPanel::ReleaseSharedWindowTopmost);
        RequestStream(record.hwnd, record.isDocument, MirrorWindow);
        return true;
    }
    emit showTipSgl(QCoreApplication::translate("QObject", "applicationwindow_nosupport_tip"));
    return false;
}

bool NormalStreamControlPanel::CheckWindowVisible(const WindowCaptureinfo& window)
{
    // This looks at the state held in the record, not at the window's state now, which is why a
    // new list is needed to go on.
    if (window.IsMinimized()) {
        emit getCaptureWindow();
        isListForPicker = false;
        return false;
    }
    return true;
}

void NormalStreamControlPanel::PushRefetchedWindow(std::vector<WindowCaptureinfo> windows)
{
    for (const WindowCaptureinfo& window : windows) {
        if (window.title != "Foxmail")
            continue;
        // The fresh record replaces the selected one, so later steps that go through selectedIndex
        // use the window's current handle and state.
        if (HasSelectedRecord())
            windowInfos[selectedIndex] = window;
        // These are the closing steps that StartSelectedPushStream left out when its push returned
        // false, so a change there usually belongs here too.
        if (isCutoverMode) {
            emit cutoverStream(window.hwnd, MirrorWindow);
            emit hideWind();
            applicationWindow->EndCutover(true);
        } else {
            RequestStream(window.hwnd, window.isDocument, MirrorWindow);
            emit showCancelPushStream(1);
        }
    }
    applicationWindow->SetFullScreenEnabled(false);
    isListForPicker = true;
}

void NormalStreamControlPanel::ReleaseSharedWindowTopmost()
{
    if (!HasSelectedRecord())
        return;
    if (const auto windows = DesktopWindows())
        windows->SetTopmost(windowInfos[selectedIndex].hwnd, false);
    EnsureSharedWindowOnScreen();
}

void NormalStreamControlPanel::EnsureSharedWindowOnScreen()
{
    // The desktop and document windows are left where they are.
    if (selectedIndex == 0 || !HasSelectedRecord() || windowInfos[selectedIndex].isDocument)
        return;
    const auto windows = DesktopWindows();
    zr::os::WindowInfo info;
    if (!windows || !windows->Describe(windowInfos[selectedIndex].hwnd, &info))
        return;
    KeepSharedWindowOnScreen(*windows, info.id, info.bounds);
}

// ---- Switching, ending, pausing ---------------------------------------------

void NormalStreamControlPanel::OnCutoverPushStream()
{
    // The flag is set before the list is asked for, so a choice made from it becomes a switch. The
    // running cast goes on meanwhile, as endStream is not emitted. A finished or cancelled switch
    // leaves the flag set; it is cleared when the cast ends.
    isCutoverMode = true;
    emit setCutoverModule(true);
    ClearWindowCaptureItems();
    emit getCaptureWindow();
    emit showWind();
}

void NormalStreamControlPanel::OnCancelWindow()
{
    ClearWindowCaptureItems();
    selectedIndex = 0;
    // Without a switch under way the main window stays open and only returns to its start page.
    if (isCutoverMode) {
        emit hideWind();
        applicationWindow->EndCutover(false);
    }
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
}

void NormalStreamControlPanel::OnCancelPushStream()
{
    // A switch still open is closed first, so that the picker and the toolbar's switching state do
    // not outlast the cast.
    if (isCutoverMode) {
        emit setCutoverModule(false);
        ClearWindowCaptureItems();
        isCutoverMode = false;
        emit hideWind();
        applicationWindow->EndCutover(false);
    }
    selectedIndex = 0;
    // The stream is ended before the view changes, so with direct connections the start view
    // appears only after the end was requested.
    emit endStream();
    ZRLOG(1, "NormalStreamControlPanel::OnCancelPushStream") << "End finish";
    emit showStartPushStream();
    ZRLOG(1, "NormalStreamControlPanel::OnCancelPushStream") << "Change view";
    OrbiskReport::MirrorClose();
}

void NormalStreamControlPanel::slot_end_push_stream()
{
    isCutoverMode = false;
    emit endStream();
    emit showStartPushStream();
}

// SetStreamWindowRect calls this by its name as a string, so renaming it or making it an ordinary
// method breaks that call without a compile error.
void NormalStreamControlPanel::OnStreamEndedByReceiver() { isCutoverMode = false; }

void NormalStreamControlPanel::slot_pause_and_resume_extension(bool bpause)
{
    if (bpause) {
        emit pauseStream();
        isPaused = true;
        return;
    }
    // The window is brought forward and moved onto the screen before the stream resumes, so the
    // resumed picture does not begin with a covered window. The handle is 0 for a screen, and this
    // step is then skipped.
    if (const HWND shared = sharedWindow.load()) {
        if (const auto windows = DesktopWindows())
            windows->BringToFront(shared);
    }
    EnsureSharedWindowOnScreen();
    emit resumeStream();
    isPaused = false;
}

void NormalStreamControlPanel::slot_pause_and_resume()
{
    // Flips the panel's own state, whereas slot_pause_and_resume_extension is told which state is
    // wanted.
    if (!isPaused)
        emit pauseStream();
    else
        emit resumeStream();
    isPaused = !isPaused;
}

void NormalStreamControlPanel::OnCallSharedWindow()
{
    if (const HWND shared = sharedWindow.load()) {
        if (const auto windows = DesktopWindows())
            windows->BringToFront(shared);
    }
    // Calling up the window also resumes a paused cast; a running one gets no extra signal.
    if (isPaused) {
        emit resumeStream();
        isPaused = false;
    }
}

void NormalStreamControlPanel::OnStartReverseScreen()
{
    ZRLOG(1, "NormalStreamControlPanel::OnStartReverseScreen") << "Click btn_start_desk to start reverse screen";
    OrbiskReport::MirrorDesktopSyncUse();
    // The argument is true only when the mirror button is disabled and the desktop is the selected
    // source.
    emit startReverseScreenSgl(!ui.btn_start_mirror->isEnabled() && selectedIndex == 0);
}

// ---- Toolbar choices ---------------------------------------------------------

void NormalStreamControlPanel::RefreshTouchBack()
{
    // Touch back works for the two screen sources only. For a single window it is closed and its
    // button disabled, but the stored choice stays, so it returns with the next screen cast.
    if (selectedIndex != 0 && selectedIndex != 1) {
        applicationWindow->SetTouchBackState(false);
        applicationWindow->SetTouchBackEnabled(false);
        emit closeTouchBack();
        return;
    }
    const bool on = ZRConfigSys::GetTouchBack() == "true";
    applicationWindow->SetTouchBackState(on);
    applicationWindow->SetTouchBackEnabled(true);
    if (on)
        emit openTouchBack();
    else
        emit closeTouchBack();
}

void NormalStreamControlPanel::OnTouchBackChange(bool is_on)
{
    // Stored first, because RefreshTouchBack reads the choice from the configuration and would
    // otherwise bring the old one back.
    ZRConfigSys::SetTouchBack(is_on);
    // The toolbar reads the next press from its icon.
    applicationWindow->SetTouchBackState(is_on);
    if (is_on)
        emit openTouchBack();
    else
        emit closeTouchBack();
}

void NormalStreamControlPanel::OnAspectRatioChange(bool is_check)
{
    isKeepRatio = is_check;
    emit keepRatioScreen(is_check);
    // Only a choice made for a screen is remembered, since a window cast begins with keep ratio on
    // whatever is stored.
    if (selectedIndex == 0 || selectedIndex == 1)
        ZRConfigSys::SetKeepRatio(is_check);
    OrbiskReport::MirrorKeepRatioSwitch(is_check);
}

void NormalStreamControlPanel::OnFullScreenChange()
{
    // The receiver's report (SetFullScreenStatus) has the last word; until
    // it comes the button shows what was asked for.
    isFullScreen = !isFullScreen;
    // The button shows the next action, hence the opposite value: after a change to full screen it
    // gets false and offers the way back.
    applicationWindow->SetFullScreenButton(!isFullScreen);
    emit fullScreen(isFullScreen);
    OrbiskReport::MirrorMirroringDomination();
}

void NormalStreamControlPanel::OnClarityChange(int clarity)
{
    // The toolbar numbers the clarities 0 to 2 from the highest down, so 1 gives 1024 and stores
    // "HD". Other numbers change nothing.
    switch (clarity) {
    case 0:
        bitRate = 2048;
        OnBitRateSelectChange(bitRate);
        ZRConfigSys::SetHDMode(L"UHD");
        break;
    case 1:
        bitRate = 1024;
        OnBitRateSelectChange(bitRate);
        ZRConfigSys::SetHDMode(L"HD");
        break;
    case 2:
        bitRate = 512;
        OnBitRateSelectChange(bitRate);
        ZRConfigSys::SetHDMode(L"FL");
        break;
    default:
        break;
    }
}

void NormalStreamControlPanel::OnBitRateSelectChange(int bitrate)
{
    ZRLOG(1, "NormalStreamControlPanel::OnBitRateSelectChange") << "Bit rate select change:" << bitrate;
    // The rate is sent and shown but not kept in bitRate. OnReceiverBitRateChange depends on that
    // to find the user's own choice again.
    emit changeBitRateSgl(bitrate);
    applicationWindow->SetBitRate(bitrate);
}

// ---- Overrides of the base --------------------------------------------------

void NormalStreamControlPanel::SetFullScreenStatus(bool fullScreen)
{
    isFullScreen = fullScreen;
    applicationWindow->SetFullScreenButton(!fullScreen);
    RefreshTouchBack();
}

void NormalStreamControlPanel::SetNumberOfWindow(int number)
{
    numberOfWindow = number;
    // Full screen is offered from two windows up: with 1 the button is disabled, with 2 it is
    // enabled.
    applicationWindow->SetFullScreenEnabled(number >= 2);
    RefreshTouchBack();
}

void NormalStreamControlPanel::CancelCutover() { applicationWindow->EndCutover(false); }

void NormalStreamControlPanel::OnStreamPlayStarted()
{
    // The settings are sent again once the stream plays. By then isKeepRatio holds the stored
    // choice for a screen or true for a window.
    emit keepRatioScreen(isKeepRatio);
    emit pushingStream();
    RefreshTouchBack();
}

void NormalStreamControlPanel::SetKeepRatio(bool keepRatio)
{
    isKeepRatio = keepRatio;
    applicationWindow->SetKeepRatio(keepRatio);
}

void NormalStreamControlPanel::OnLanguageChanged(int) { applicationWindow->OnLanguageChanged(); }

void NormalStreamControlPanel::SetStreamWindowRect(int itype, long left, long top, long right, long bottom)
{
    // On the controller's thread: only signals leave here, and Qt queues
    // them to the GUI thread in this order.
    if (itype == 7) {
        // Notice 7 goes out with window 0 and its rectangle, whatever is being cast, and has no
        // further effect here.
        emit applicationWindow->SetRect(0, itype, left, top, right, bottom);
        return;
    }
    if (!applicationWindow)
        return;
    emit applicationWindow->SetRect(static_cast<int>(sharedWindow.load()), itype, left, top, right, bottom);
    // Notice 2 ends the cast. The reset of isCutoverMode goes through invokeMethod, which queues
    // it when called from another thread, so the flag changes on the panel's own thread.
    if (itype == 2) {
        QMetaObject::invokeMethod(this, "OnStreamEndedByReceiver", Qt::AutoConnection);
        emit endStream();
        emit showStartPushStream();
    }
}

void NormalStreamControlPanel::CloseWindowPicker()
{
    // Does nothing while the start page is shown, so the selection of a running cast is not lost.
    if (ui.stackedWidget_all->currentIndex() != kPickerPage)
        return;
    selectedIndex = 0;
    ClearWindowCaptureItems();
    ui.stackedWidget_all->setCurrentIndex(kStartPage);
}

void NormalStreamControlPanel::ResetStreamView()
{
    // Does less than OnStreamEnded: the page shown, the pause state and the start buttons stay as
    // they are.
    selectedIndex = 0;
    isCutoverMode = false;
    emit applicationWindow->HideSgl();
    ClearWindowCaptureItems();
}

void NormalStreamControlPanel::OnReceiverBitRateChange(int bitrate)
{
    // A report of 2048 or 128 is passed on but not kept. Any other report brings back the user's
    // choice: 300 reported with bitRate at 1024 sends 1024 again.
    if (bitrate == 2048 || bitrate == 128)
        OnBitRateSelectChange(bitrate);
    else if (bitRate == 512 || bitRate == 1024 || bitRate == 2048)
        OnBitRateSelectChange(bitRate);
}

void NormalStreamControlPanel::SetStartButtonEnabled(QWidget* button, QWidget* dot, bool able)
{
    button->setEnabled(able);
    // A style sheet can select on this property, but Qt does not restyle a widget when a property
    // changes, so the repolish must follow. The dot is shown only while the button is disabled.
    button->setProperty("able", able);
    RepolishWidget(button);
    dot->setVisible(!able);
}

void NormalStreamControlPanel::SetReverseScreenEnabled(bool able)
{
    SetStartButtonEnabled(ui.btn_start_desktop, ui.label_point_3, able);
}

void NormalStreamControlPanel::SetMirrorEnabled(bool able)
{
    SetStartButtonEnabled(ui.btn_start_mirror, ui.label_point_2, able);
}

void NormalStreamControlPanel::SetMainWindowState(int windowState)
{
    // The toolbar needs the geometry of the whole main window with its frame, not of this panel,
    // to tell whether it would cover it.
    applicationWindow->SetMainWindowState(windowState, window()->frameGeometry());
}

void NormalStreamControlPanel::SetToolbarTouchEnabled(bool isEnable)
{
    applicationWindow->SetToolbarTouchEnabled(isEnable);
}

void NormalStreamControlPanel::SetThumbnailHost(HWND hwnd) { thumbnailHost = hwnd; }

void NormalStreamControlPanel::OnChangeOrientation() { applicationWindow->OnChangeOrientation(); }

void NormalStreamControlPanel::OnDisconnectClick()
{
    // The panel is brought back to its idle state before the unlink signal, so a directly
    // connected slot finds no switch or tiles left over.
    isCutoverMode = false;
    emit applicationWindow->HideSgl();
    SetReverseScreenEnabled(true);
    SetMirrorEnabled(true);
    ClearWindowCaptureItems();
    emit unlinkClieked();
}

void NormalStreamControlPanel::SetTouchBackState(bool on) { applicationWindow->SetTouchBackState(on); }

void NormalStreamControlPanel::changeEvent(QEvent* event)
{
    // The base class sees the event first; then the form's texts are set again in the new
    // language.
    StreamControlPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}

#include "moc_NormalStreamControlPanel.cpp"
