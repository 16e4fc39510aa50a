/*
 * Runs the casting toolbar and the blue frame around the shared window. The toolbar is one window
 * with two pages, the big panel (0) and a small tab (1), and a timer folds the panel into the tab.
 * The frame is four separate thin windows, placed again by a second timer as the shared window
 * moves. Signals from outside and mouse events caught by the event filter change active, paused,
 * switching and sharedWindow, and these decide whether the follow timer shows the frame. User
 * actions leave as signals; the stream itself is handled elsewhere.
 */
#include "zrktwinclient/stream/ApplicationWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/PopupBackground.h"
#include "platform/Formkit/RoundedRegion.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "zrktwinclient/stream/DesktopWindows.h"
#include "zrktwinclient/stream/SharedWindowPlacement.h"
#include "zrktwinclient/stream/TopmostWindow.h"
#include "zrktwinclient/stream/WidgetRepolish.h"
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kCollapseMs = 3000;
constexpr int kRecentreMs = 1000;
// Five looks a second: the frame trails a moving window by about 200 ms at most while the event
// loop is free.
constexpr int kFollowMs = 200;
// The two flag sets differ in a single bit, 0x00040000, which keeps a window on top.
const Qt::WindowFlags kTopmostToolFlags = Qt::WindowFlags(0x40040C41);
const Qt::WindowFlags kToolFlagsNotTopmost = Qt::WindowFlags(0x40000C41);

// Sets the property and no more. A style sheet that selects on it is not applied again by this, so
// callers follow with RepolishWidget.
void SetState(QWidget* widget, const char* property, const char* value)
{
    widget->setProperty(property, QString::fromLatin1(value));
}

}  // namespace

ApplicationWindow::ApplicationWindow(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);

    // Created without a parent, so the destructor has to delete it.
    popup = new ZRMirrorToolbarMore();
    popup->hide();

    setWindowTitle(QStringLiteral("PQMToolTitle"));
    setObjectName(QStringLiteral("PQMToolTitle"));
    setWindowFlags(windowFlags() | kTopmostToolFlags);
    translucent = UseTranslucentBackgroundIfComposited(this);
    if (translucent) {
        auto* shadow = new QGraphicsDropShadowEffect(ui.widget_shadow);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(0, 0, 0, 50));
        shadow->setBlurRadius(20);
        ui.widget_shadow->setGraphicsEffect(shadow);
    } else {
        // Opaque: no margin left for a shadow that cannot be drawn.
        ui.verticalLayout_9->setContentsMargins(0, 0, 0, 0);
    }

    connect(this, &ApplicationWindow::ShowSgl, this, &ApplicationWindow::OnShowSgl);
    connect(this, &ApplicationWindow::SetRect, this, &ApplicationWindow::OnSetRectSgl);
    connect(this, &ApplicationWindow::HideSgl, this, &ApplicationWindow::OnHideSgl);
    connect(popup, &ZRMirrorToolbarMore::ToolbarMoreHide, this, &ApplicationWindow::OnToolbarMoreHide);
    connect(popup, &ZRMirrorToolbarMore::AspectRatioChange, this, &ApplicationWindow::OnAspectRatioChange);
    connect(popup, &ZRMirrorToolbarMore::ClarityChange, this, &ApplicationWindow::OnClarityChange);
    connect(&collapseTimer, &QTimer::timeout, this, &ApplicationWindow::OnTimer);
    connect(&recentreTimer, &QTimer::timeout, this, &ApplicationWindow::OnTimer1);
    connect(&followTimer, &QTimer::timeout, this, &ApplicationWindow::OnFollowTimer);

    // Plain frames have no clicked signal, so their enter, leave and release events are caught in
    // eventFilter.
    for (QWidget* watched : {static_cast<QWidget*>(ui.frame_full_screen), static_cast<QWidget*>(ui.frame_pause),
                             static_cast<QWidget*>(ui.frame_switch_window), static_cast<QWidget*>(ui.frame_touch),
                             static_cast<QWidget*>(ui.frame_more), static_cast<QWidget*>(ui.frame_close),
                             static_cast<QWidget*>(ui.frame_small_middle), ui.widget_big_toolbar})
        watched->installEventFilter(this);

    // Runs before the border windows are created. ShowBorder checks for a shared window and for
    // each pointer before it touches them.
    SetPaused(false);
    SetState(ui.icon_cutover, "state", "able");
    RepolishWidget(ui.icon_cutover);
    // Every state-drawn icon starts in a state its style sheet draws.
    SetFullScreenEnabled(fullScreenEnabled);
    SetFullScreenButton(true);
    SetTouchBackEnabled(touchEnabled);
    SetTouchBackState(false);

    DPIHelper::ResizeWidgetByDPI(this);
    devicePixelRatio = DPIHelper::GetDevicePixelRatio();

    // The borders copy this window's flags, so they are created after the flags have been set
    // above.
    borderLeft = CreateBorderWindow();
    borderTop = CreateBorderWindow();
    borderRight = CreateBorderWindow();
    borderBottom = CreateBorderWindow();
    // The page is already current; the call is made for the mask that belongs to it.
    ShowPage(ui.stackedWidget->currentIndex());
}

ApplicationWindow::~ApplicationWindow()
{
    StopCollapseTimer();
    delete popup;
    // The border windows have no parent to take them along.
    delete borderLeft;
    delete borderTop;
    delete borderRight;
    delete borderBottom;
}

// Sides count clockwise from the left: 0 left, 1 top, 2 right, 3 bottom. Any other number gives
// null.
QWidget* ApplicationWindow::BorderWindow(int side) const
{
    switch (side) {
    case 0:
        return borderLeft;
    case 1:
        return borderTop;
    case 2:
        return borderRight;
    case 3:
        return borderBottom;
    default:
        return nullptr;
    }
}

QWidget* ApplicationWindow::CreateBorderWindow()
{
    auto* border = new QWidget();
    border->hide();
    border->setWindowFlags(windowFlags() | kTopmostToolFlags);
    border->setStyleSheet(QStringLiteral("QWidget{background-color: #2D81FF;}"));
    // Stays hidden and without area until FollowSharedWindow gives it a place. The size is fixed,
    // so later changes must use setFixedSize too.
    border->setFixedSize(0, 0);
    border->setWindowTitle(QStringLiteral("PQMToolTitle_BlueBorder"));
    return border;
}

void ApplicationWindow::Recentre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 0;
    // Half of the free width goes to each side: 1920 available and a bar of 500 give x = 710. The
    // bar always sits at y = 0, which ShowMorePopup relies on.
    move(static_cast<int>((available - width()) * 0.5), 0);
}

// A countdown already under way is left alone, so repeated calls do not keep the panel open
// longer. A caller that wants the full time again must call start itself, as SetMainWindowState
// does.
void ApplicationWindow::StartCollapseTimerUnlessRunning()
{
    if (!collapseTimer.isActive())
        collapseTimer.start(kCollapseMs);
}

void ApplicationWindow::StopCollapseTimer()
{
    if (collapseTimer.isActive())
        collapseTimer.stop();
}

// Each page needs its own mask, so pages are changed here and not on the stacked widget directly.
void ApplicationWindow::ShowPage(int page)
{
    ui.stackedWidget->setCurrentIndex(page);
    UpdateMask();
}

void ApplicationWindow::UpdateMask()
{
    // Opaque, the window would show the panel's and the tab's rounded
    // corners and the strip below them as a band: the mask keeps only the
    // panel or the tab.
    constexpr int kRadius = 8;
    if (ui.stackedWidget->currentIndex() == 0) {
        if (translucent) {
            clearMask();
            return;
        }
        // Where the page lays the panel out, known before it is laid out.
        const QRect page(0, 0, width(), ui.widget_big_toolbar->maximumHeight());
        // With an opaque window the margins were set to 0 in the constructor, so the panel takes
        // the whole page.
        const QRect panel = page.marginsRemoved(ui.verticalLayout_9->contentsMargins());
        setMask(RoundedRegion(panel, kRadius, false, true));
        return;
    }
    // The window keeps the big bar's size; on X11 its transparent part
    // would still take the clicks meant for the windows below the tab.
    const QSize tab = ui.frame_small_middle->sizeHint();
    // Centred like the tab itself: a window 600 wide and a tab of 120 give a left edge of 240.
    const QRect area((width() - tab.width()) / 2, 0, tab.width(), ui.widget_small_toolbar->maximumHeight());
    // A translucent window can draw the round corners itself, so a plain rectangle is enough; an
    // opaque one has to be cut to shape.
    setMask(translucent ? QRegion(area) : RoundedRegion(area, kRadius, false, true));
}

void ApplicationWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The mask is computed from the width, so an old one would cut the resized window in the wrong
    // place.
    UpdateMask();
}

void ApplicationWindow::OnShowSgl()
{
    ShowPage(0);
    // Must be set before OnFollowTimer is called below, which does nothing while the toolbar is
    // inactive.
    active = true;
    SetPaused(false);
    Recentre();
    show();
    StartCollapseTimerUnlessRunning();
    RaiseWindowTopmost(this);
    if (sharedWindow != 0) {
        followTimer.start(kFollowMs);
        // Called at once so that the frame does not wait for the first tick.
        OnFollowTimer();
    }
}

// 0 means no shared window: following stops and the frame goes away. Otherwise the frame is placed
// straight away, but OnFollowTimer shows it only while the toolbar is active, not paused and not
// switching.
void ApplicationWindow::SetSharedWindow(int hwnd)
{
    sharedWindow = hwnd;
    if (hwnd == 0) {
        followTimer.stop();
        HideBorder();
        return;
    }
    FollowSharedWindow(false);
    followTimer.start(kFollowMs);
    OnFollowTimer();
}

void ApplicationWindow::OnFollowTimer()
{
    // During a switch sharedWindow may still name the old window, and a paused cast shows no
    // frame.
    if (!active || paused || switching || sharedWindow == 0)
        return;
    const auto windows = DesktopWindows();
    zr::os::WindowInfo info;
    // A closed or minimized window hides the frame, but the timer runs on, so the frame returns
    // once the window can be described again.
    if (!windows || !windows->Describe(static_cast<zr::os::WindowId>(sharedWindow), &info) || info.minimized) {
        HideBorder();
        return;
    }
    FollowSharedWindow(false);
    ShowBorder();
}

// The timer is stopped first, so no later tick brings the frame back. Unlike OnCloseClicked,
// active stays as it was and no signal is sent, so a later SetRect is still acted on.
void ApplicationWindow::OnHideSgl()
{
    followTimer.stop();
    ResetBorder();
    hide();
    StopCollapseTimer();
    HideBorder();
}

void ApplicationWindow::ShowToolbar()
{
    show();
    StartCollapseTimerUnlessRunning();
    RaiseWindowTopmost(this);
}

// Leaves the frame and the active flag alone; callers that want the frame gone hide it themselves.
void ApplicationWindow::HideToolbar()
{
    hide();
    StopCollapseTimer();
}

// Opening slides the panel down from above the screen edge in 300 ms. Folding happens at once, and
// does nothing if the tab is already shown.
void ApplicationWindow::SetExpanded(bool expand)
{
    if (expand) {
        ShowPage(0);
        auto* slide = new QPropertyAnimation(ui.widget_big_toolbar, "pos", this);
        slide->setDuration(300);
        slide->setStartValue(QPoint(0, -ui.widget_big_toolbar->height()));
        slide->setEndValue(QPoint(0, 0));
        // The animation frees itself when it ends, so repeated openings do not pile up objects
        // under this window.
        slide->start(QAbstractAnimation::DeleteWhenStopped);
        Recentre();
        return;
    }
    if (ui.stackedWidget->currentIndex() == 1)
        return;
    ShowPage(1);
    Recentre();
}

void ApplicationWindow::OnTimer()
{
    if (!active)
        return;
    if (ui.stackedWidget->currentIndex() == 0) {
        ShowPage(1);
        Recentre();
    }
    // A QTimer repeats by default; stopping it here makes the fold happen once per countdown.
    StopCollapseTimer();
}

void ApplicationWindow::OnTimer1()
{
    Recentre();
    recentreTimer.stop();
    StartCollapseTimerUnlessRunning();
}

// Takes up the countdown that ShowMorePopup stopped.
void ApplicationWindow::OnToolbarMoreHide() { StartCollapseTimerUnlessRunning(); }

void ApplicationWindow::OnAspectRatioChange(bool is_check) { emit AspectRatioChange(is_check); }

void ApplicationWindow::OnClarityChange(int clarity) { emit ClarityChange(clarity); }

void ApplicationWindow::SetMainWindowState(int state, const QRect& mainWindow)
{
    if (state == 0) {
        // The main window comes back to be used: the bar must not cover
        // its title bar's buttons, even for the few seconds it stays open.
        Recentre();
        // Tested with the height of the open panel even when the tab is showing, since the panel
        // is what would cover the main window.
        if (mainWindow.intersects(QRect(pos(), QSize(width(), ui.widget_big_toolbar->maximumHeight())))) {
            StopCollapseTimer();
            SetExpanded(false);
            return;
        }
        if (ui.stackedWidget->currentIndex() == 1)
            SetExpanded(true);
        // Started without the usual check, so a countdown that had almost run out begins again
        // with the full three seconds.
        collapseTimer.start(kCollapseMs);
    } else if (state == 1) {
        StartCollapseTimerUnlessRunning();
    }
}

void ApplicationWindow::OnChangeOrientation()
{
    // The popup was placed from the bar's old position, which no longer holds after the turn.
    if (!popup->isHidden())
        popup->hide();
    // Waits a second before centring, and further changes within that second do not put it off.
    if (!recentreTimer.isActive())
        recentreTimer.start(kRecentreMs);
}

void ApplicationWindow::SetKeepRatio(bool keep) { popup->SetAspectRatioChecked(keep); }

void ApplicationWindow::SetBitRate(int bitrate) { popup->SetClarity(bitrate); }

bool ApplicationWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (watched == ui.frame_small_middle)
            SetExpanded(true);
        else if (watched == ui.widget_big_toolbar)
            StopCollapseTimer();
        break;
    case QEvent::Leave:
        // Moving from the panel into the open popup also counts as leaving, so the countdown waits
        // until the popup is closed.
        if (watched == ui.widget_big_toolbar && popup->isHidden())
            StartCollapseTimerUnlessRunning();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == ui.frame_full_screen) {
            if (fullScreenEnabled)
                emit FullScreenChange();
        } else if (watched == ui.frame_pause) {
            OnPauseClicked();
        } else if (watched == ui.frame_switch_window) {
            if (!switching)
                OnSwitchClicked();
        } else if (watched == ui.frame_touch) {
            // The signal asks for the opposite of what the icon shows. The icon itself changes
            // later, through SetTouchBackState.
            if (touchEnabled)
                emit TouchBackChange(ui.icon_touch->property("switch").toString() != QLatin1String("on"));
        } else if (watched == ui.frame_more) {
            ShowMorePopup();
        } else if (watched == ui.frame_close) {
            OnCloseClicked();
        }
        break;
    default:
        break;
    }
    // The event is passed on, not consumed, so the watched widgets still handle it themselves.
    return QWidget::eventFilter(watched, event);
}

// On resuming, the shared window is brought back on screen and CallsharedWidow is sent before
// SetPaused shows the frame. The stream signal comes last in both directions, when the toolbar
// already has its new look.
void ApplicationWindow::OnPauseClicked()
{
    if (!paused) {
        OrbiskReport::MirrorPause();
        FollowSharedWindow(false);
        SetPaused(true);
        emit ChangeStreamState(true);
    } else {
        OrbiskReport::MirrorContinue();
        FollowSharedWindow(true);
        emit CallsharedWidow();
        SetPaused(false);
        emit ChangeStreamState(false);
    }
}

// Changes the look and the frame but sends no signal, so callers that must stop or resume the
// stream emit ChangeStreamState themselves. Properties and texts are set first and the widgets
// repolished at the end, so the style sheet sees the finished state.
void ApplicationWindow::SetPaused(bool value)
{
    paused = value;
    const char* look = paused ? "pausing" : "casting";
    SetState(ui.icon_pause, "state", paused ? "play" : "pause");
    for (QWidget* widget : {static_cast<QWidget*>(ui.label_big_cast), static_cast<QWidget*>(ui.label_small_cast),
                            static_cast<QWidget*>(ui.frame_big_middle),
                            static_cast<QWidget*>(ui.label_big_cast_title)})
        SetState(widget, "state", look);
    if (paused) {
        ui.label_pause->setText(tr("applicationwindow_hover_resume"));
        HideBorder();
    } else {
        ui.label_pause->setText(tr("applicationwindow_hover_pause"));
        ShowBorder();
    }
    // Picks the text by paused, so it has to come after the assignment at the top.
    UpdateTitleText();
    for (QWidget* widget : {static_cast<QWidget*>(ui.icon_pause), static_cast<QWidget*>(ui.label_big_cast),
                            static_cast<QWidget*>(ui.label_small_cast), static_cast<QWidget*>(ui.frame_big_middle),
                            static_cast<QWidget*>(ui.label_big_cast_title)})
        RepolishWidget(widget);
}

void ApplicationWindow::UpdateTitleText()
{
    const QString title = paused ? tr("mirror_pause") : tr("content_screening");
    ui.label_big_cast_title->setText(title);
    ui.label_small_cast_title->setText(title);
    // The tab is as wide as its text needs, so a new title calls for a new mask; with the old one,
    // a longer title would be cut off.
    if (ui.stackedWidget->currentIndex() == 1)
        ShowPage(1);
}

void ApplicationWindow::OnSwitchClicked()
{
    SetState(ui.icon_cutover, "state", "disable");
    RepolishWidget(ui.icon_cutover);
    ui.frame_switch_window->setCursor(Qt::ForbiddenCursor);
    // Blocks a second click and rests the follow timer until EndCutover clears it.
    switching = true;
    emit CutoverStream();
}

// The button is usable again whether or not the switch succeeded. A successful switch also ends a
// pause, in the same order as a click on resume but without ChangeStreamState; a failed one leaves
// the pause in place.
void ApplicationWindow::EndCutover(bool finished)
{
    if (finished)
        HideBorder();
    SetState(ui.icon_cutover, "state", "able");
    RepolishWidget(ui.icon_cutover);
    ui.frame_switch_window->setCursor(Qt::PointingHandCursor);
    switching = false;
    if (finished && paused) {
        FollowSharedWindow(true);
        emit CallsharedWidow();
        SetPaused(false);
    }
}

void ApplicationWindow::OnCloseClicked()
{
    followTimer.stop();
    active = false;
    // Written directly because SetPaused(false) would show the frame again. The paused look of the
    // widgets is corrected by OnShowSgl at the next start.
    paused = false;
    ResetBorder();
    hide();
    StopCollapseTimer();
    HideBorder();
    // Sent last, so a receiver finds the toolbar already hidden and inactive.
    emit CloseStream();
}

void ApplicationWindow::ShowMorePopup()
{
    // Under the button's centre, from the panel's lower edge (the shadow
    // margin, where there is one, lies below it).
    const int buttonCentre = ui.frame_more->mapToGlobal(QPoint(ui.frame_more->width() / 2, 0)).x();
    // Measured within the window, while the centre above is a screen position. As the bar sits at
    // y = 0, both give the same height on screen.
    const int panelBottom = ui.widget_shadow->mapTo(this, QPoint(0, ui.widget_shadow->height())).y();
    popup->ShowAt(buttonCentre, panelBottom);
    // Keeps the panel from folding away under the open popup; OnToolbarMoreHide starts the
    // countdown again.
    StopCollapseTimer();
}

// Lays the four strips, 5 pixels thick, around the outside of the shared window. With no such
// window, or one that cannot be described, they stay where they are. keepOnScreen is passed as
// true on resuming, when the window itself may also have to be moved into view.
void ApplicationWindow::FollowSharedWindow(bool keepOnScreen)
{
    const auto windows = DesktopWindows();
    if (sharedWindow == 0 || !windows)
        return;
    const auto window = static_cast<zr::os::WindowId>(sharedWindow);
    zr::os::WindowInfo info;
    if (!windows->IsWindow(window) || !windows->Describe(window, &info))
        return;
    // X11 reports frames in the device pixels the toolbar is placed in, so
    // the rectangle needs no rescaling for the screen.
    const zr::os::WindowRect& r = info.bounds;
    // Compared before the strips are moved, or no difference could be found. The top strip reveals
    // a new position or width, the left one a new height.
    const bool moved = borderTop->geometry() != QRect(r.left - 5, r.top - 5, r.Width() + 10, 5) ||
                       borderLeft->height() != r.Height() + 4;
    const int w = r.Width();
    const int h = r.Height();
    // A window at (100, 50), 800 wide and 600 high, gets side strips of 5 by 604 at (95, 48) and
    // (900, 48), and top and bottom strips of 810 by 5 at (95, 45) and (95, 650). The sides
    // overlap the other two slightly, so the corners have no gaps.
    borderLeft->setFixedSize(5, h + 4);
    borderLeft->move(r.left - 5, r.top - 2);
    borderTop->setFixedSize(w + 10, 5);
    borderTop->move(r.left - 5, r.top - 5);
    borderRight->setFixedSize(5, h + 4);
    borderRight->move(r.right, r.top - 2);
    borderBottom->setFixedSize(w + 10, 5);
    borderBottom->move(r.left - 5, r.bottom);
    // Restacking is limited to real moves, since the follow timer comes through here five times a
    // second.
    if (moved && borderTop->isVisible())
        KeepAboveBorder();
    if (keepOnScreen)
        KeepSharedWindowOnScreen(*windows, window, r);
}

void ApplicationWindow::ShowBorder()
{
    if (sharedWindow == 0)
        return;
    // Remembers whether a strip really appeared. The follow timer calls this on every successful
    // tick, and a visible frame needs no restacking.
    bool shown = false;
    for (QWidget* border : {borderLeft, borderTop, borderRight, borderBottom})
        if (border && border->isHidden()) {
            border->show();
            shown = true;
        }
    if (shown)
        KeepAboveBorder();
}

void ApplicationWindow::KeepAboveBorder()
{
    // A window shown last stacks on top: the frame would cross the
    // toolbar's buttons and the open popup.
    if (isVisible())
        raise();
    // Raised after the bar, so the popup ends up above both the bar and the frame.
    if (popup->isVisible())
        popup->raise();
}

void ApplicationWindow::HideBorder()
{
    for (QWidget* border : {borderLeft, borderTop, borderRight, borderBottom})
        if (border)
            border->hide();
}

// Drops the old place, so a frame shown for the next window does not flash up around the previous
// one.
void ApplicationWindow::ResetBorder()
{
    for (QWidget* border : {borderLeft, borderTop, borderRight, borderBottom}) {
        border->setFixedSize(0, 0);
        border->move(0, 0);
    }
}

void ApplicationWindow::SetBorderFlags(Qt::WindowFlags flags)
{
    for (QWidget* border : {borderLeft, borderTop, borderRight, borderBottom}) {
        border->setWindowFlags(flags);
        // Qt hides a widget when its window flags are changed, so each strip must be shown again,
        // which also puts it on top of the stack.
        border->show();
    }
    KeepAboveBorder();
}

// The four rectangle values are left unnamed and unused: the place is read from the desktop in
// FollowSharedWindow. The window is remembered even while the toolbar is inactive, ready for the
// next OnShowSgl.
void ApplicationWindow::OnSetRectSgl(int hwnd, int itype, long, long, long, long)
{
    sharedWindow = hwnd;
    FollowSharedWindow(false);
    if (!active)
        return;
    // Hidden for every event first; the cases that want the frame show it again.
    HideBorder();
    switch (itype) {
    case 1:
        if (!paused) {
            ShowToolbar();
            ShowBorder();
        }
        break;
    case 2:
    case 7:
        // Treated like a click on the close button, including the CloseStream signal.
        OnCloseClicked();
        break;
    case 3:
        // Unlike case 10, this pause is also announced, so the stream is told to stop.
        SetPaused(true);
        emit ChangeStreamState(true);
        break;
    case 4:
        if (!paused) {
            // Raised above the shared window first, then out of the
            // topmost band so that other windows can cover the frame.
            SetBorderFlags(windowFlags() | kTopmostToolFlags);
            SetBorderFlags(kToolFlagsNotTopmost);
        }
        break;
    case 5:
        if (!paused)
            SetBorderFlags(kToolFlagsNotTopmost);
        break;
    case 6:
        if (!paused)
            HideBorder();
        break;
    case 8:
        // Hides frame and bar together while active stays set, so case 9 can bring both back.
        HideBorder();
        HideToolbar();
        break;
    case 9:
        ShowBorder();
        ShowToolbar();
        break;
    case 10:
        SetPaused(true);
        HideBorder();
        break;
    case 11:
        // The same steps as a click on resume, but without the usage report.
        FollowSharedWindow(true);
        emit CallsharedWidow();
        SetPaused(false);
        emit ChangeStreamState(false);
        break;
    default:
        break;
    }
}

// Does nothing while touch is unavailable, so the icon keeps its last look. touchEnabled is also
// what eventFilter asks before it passes on a click.
void ApplicationWindow::SetTouchBackEnabled(bool able)
{
    if (!touchAvailable)
        return;
    touchEnabled = able;
    ui.frame_touch->setCursor(able ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    SetState(ui.icon_touch, "able", able ? "true" : "false");
    RepolishWidget(ui.icon_touch);
}

void ApplicationWindow::SetToolbarTouchEnabled(bool value)
{
    // When touch is turned off, the icon must be drawn as disabled before touchAvailable is
    // cleared; in the other order the call would return early.
    SetTouchBackEnabled(value);
    touchAvailable = value;
}

void ApplicationWindow::SetTouchBackState(bool on)
{
    // The property is more than a look: eventFilter reads it to decide which state the next click
    // asks for.
    SetState(ui.icon_touch, "switch", on ? "on" : "off");
    RepolishWidget(ui.icon_touch);
}

void ApplicationWindow::SetFullScreenEnabled(bool able)
{
    // The cursor and icon are only a hint to the user; this flag is what makes eventFilter ignore
    // the click.
    fullScreenEnabled = able;
    ui.frame_full_screen->setCursor(able ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    SetState(ui.icon_full_screen, "able", able ? "true" : "false");
    RepolishWidget(ui.icon_full_screen);
}

// The icon and text name what a click will do: "full" offers full screen, "narrow" offers the
// split screen.
void ApplicationWindow::SetFullScreenButton(bool full)
{
    SetState(ui.icon_full_screen, "state", full ? "full" : "narrow");
    ui.label_full_screen->setText(full ? tr("applicationwindow_full_screen") : tr("applicationwindow_split_screen"));
    RepolishWidget(ui.icon_full_screen);
}

void ApplicationWindow::OnLanguageChanged()
{
    // Puts the form's own texts back everywhere, so those that depend on the current state are set
    // again below, read from the icon properties.
    ui.retranslateUi(this);
    // The form's title is a translated text; other programs know the
    // toolbar by this one.
    setWindowTitle(QStringLiteral("PQMToolTitle"));
    ui.label_pause->setText(ui.icon_pause->property("state").toString() == QLatin1String("play")
                                ? tr("applicationwindow_hover_resume")
                                : tr("applicationwindow_hover_pause"));
    ui.label_full_screen->setText(ui.icon_full_screen->property("state").toString() == QLatin1String("full")
                                      ? tr("applicationwindow_full_screen")
                                      : tr("applicationwindow_split_screen"));
    // Also renews the tab's mask, as the translated title may have another width.
    UpdateTitleText();
}

#include "moc_ApplicationWindow.cpp"
