// The window picker of the normal stream panel (page 1): building and
// clearing the tiles, the selection, thumbnails and keyboard moves.
#include "zrktwinclient/stream/NormalStreamControlPanel.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Turns a list of windows into rows of clickable tiles and keeps one index, selectedIndex, as the
// current choice. A list answer fills windowInfos and then the tiles; mouse clicks and key moves
// change the index, and a double click or Return hands over to OnBeforeStartPushStream. The code
// relies on tile i, record i and index i meaning the same entry, so tiles are added strictly in
// list order. Clearing undoes what building set up, including the application-wide event filter,
// and has to run before another list is laid out.
constexpr int kPickerPage = 1;
constexpr int kFirstWindowTile = 2;
constexpr int kTilesPerRow = 4;

// Pixel sizes are scaled by the device ratio and truncated: at 1.25 the font is 20px and the
// padding 7px.
QLabel* Heading(const QString& text, QWidget* parent)
{
    const double ratio = DPIHelper::GetDevicePixelRatio();
    auto* heading = new QLabel(text, parent);
    heading->setStyleSheet(QStringLiteral("font-size:%1px; color:#222222; text-align:left; padding-left:%2px")
                               .arg(static_cast<int>(16 * ratio))
                               .arg(static_cast<int>(6 * ratio)));
    return heading;
}

// The row has no parent here; the column takes ownership when it is added with addLayout.
QHBoxLayout* TileRow()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

}  // namespace

void NormalStreamControlPanel::ReponseApplicationWindowInfo(std::vector<WindowCaptureinfo> windows)
{
    // An answer not meant for the picker goes on to the push path and leaves page, records and
    // tiles untouched.
    if (!isListForPicker) {
        PushRefetchedWindow(windows);
        return;
    }
    ui.stackedWidget_all->setCurrentIndex(kPickerPage);
    // Old records go before the empty check, so an empty answer leaves neither stale records nor
    // stale tiles.
    windowInfos.clear();
    if (windows.empty()) {
        if (!captureItems.empty())
            ClearWindowCaptureItems();
        ZRLOG(1, "NormalStreamControlPanel::ReponseApplicationWindowInfo") << "Get application window is empty.";
        return;
    }
    windowInfos = std::move(windows);
    // The argument is passed by value, so the build reads its own copy rather than the member.
    BuildWindowCaptureItems(windowInfos);
}

void NormalStreamControlPanel::BuildWindowCaptureItems(std::vector<WindowCaptureinfo> windows)
{
    // Two answers to quick requests must not stack two pickers.
    if (!captureItems.empty() || ui.listscrollWidgets->layout())
        ClearWindowCaptureItems();
    const int count = static_cast<int>(windows.size());
    auto* column = new QVBoxLayout();
    pickerLabels.push_back(Heading(tr("computer_desktop"), this));
    column->addWidget(pickerLabels.back());

    // The session always begins a list with the desktop and the extended
    // desktop; a shorter list shows the tiles it has.
    QHBoxLayout* desktops = TileRow();
    for (int i = 0; i < std::min(count, kFirstWindowTile); ++i) {
        auto* tile = new ZRWindowCaptureItem(this);
        tile->SetDesktopTile(i, windows[i]);
        captureItems.push_back(tile);
        desktops->addWidget(tile);
    }
    desktops->addStretch();
    column->addLayout(desktops);

    auto* gap = new QLabel(this);
    gap->setFixedHeight(12);
    pickerLabels.push_back(gap);
    column->addWidget(gap);

    if (count > kFirstWindowTile) {
        pickerLabels.push_back(Heading(tr("window"), this));
        column->addWidget(pickerLabels.back());
    }
    // Windows fill rows of four from index 2. With 7 entries, (7 - 2) / 4 is 1, so row 0 holds
    // tiles 2 to 5 and row 1 holds tile 6.
    for (int row = 0; count > kFirstWindowTile && row <= (count - 2) / kTilesPerRow; ++row) {
        QHBoxLayout* line = TileRow();
        for (int i = kFirstWindowTile + kTilesPerRow * row;
             i < kFirstWindowTile + kTilesPerRow * (row + 1) && i < count; ++i) {
            auto* tile = new ZRWindowCaptureItem(this);
            // Known before the pre-selection below reports it.
            tile->SetIndex(i);
            captureItems.push_back(tile);
            line->addWidget(tile);
        }
        line->addStretch();
        column->addLayout(line);
    }
    column->addStretch();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Installing the layout moves the labels and tiles from this panel to the scrolled widget. Qt
    // refuses a second layout on a widget, so the earlier one must be gone by now.
    ui.listscrollWidgets->setLayout(column);

    // Connected before the pre-selection, so that a tile reporting its selection already reaches
    // this panel.
    for (ZRWindowCaptureItem* tile : captureItems) {
        connect(tile, &ZRWindowCaptureItem::Click, this, &NormalStreamControlPanel::OnClickWindowCaptureItem);
        connect(tile, &ZRWindowCaptureItem::DoubleClick, this,
                &NormalStreamControlPanel::OnDoubleClickWindowCaptureItem);
        tile->show();
    }
    ui.stackedWidget_all->setFocus(Qt::OtherFocusReason);

    int preselect = 0;
    if (isCutoverMode) {
        const HWND shared = sharedWindow.load();
        if (shared == 0) {
            // No shared window handle during a switch means a desktop is being cast, and the
            // configuration tells which of the two.
            preselect = ZRConfigSys::IsExtendScreen() ? 1 : 0;
        } else {
            // The shared window may have gone from this shorter list: then
            // the desktop, so that the index never points past the list.
            preselect = 0;
            for (int i = kFirstWindowTile; i < count; ++i) {
                if (windows[i].hwnd == shared) {
                    preselect = i;
                    break;
                }
            }
        }
    }
    // A list holding just the desktop has one tile, so a pre-selected extended desktop (1) falls
    // back to 0.
    if (preselect >= static_cast<int>(captureItems.size()))
        preselect = 0;
    selectedIndex = preselect;
    if (!captureItems.empty())
        SelectTile(preselect);

    isPickerActive = true;
    // The picker's keys come from this window's own focus: on X11 a
    // keyboard grab would take every program's typing, and a Return typed
    // elsewhere would start the cast.
    setFocus(Qt::OtherFocusReason);
    // Filtering at application level shows key presses to this panel before the child widget that
    // has the focus handles them.
    qApp->installEventFilter(this);
    for (int i = kFirstWindowTile; i < static_cast<int>(captureItems.size()); ++i)
        captureItems[i]->RegisterThumbnail(i, windows[i], thumbnailHost);
    // The slot walks captureItems afresh, so if the picker is cleared within these 50 ms it finds
    // no tiles.
    QTimer::singleShot(50, this, &NormalStreamControlPanel::OnPaintThumbnail);
}

// Leaves windowInfos and selectedIndex alone, so the chosen record can still be looked up once the
// tiles are gone.
void NormalStreamControlPanel::ClearWindowCaptureItems()
{
    ui.scrollArea->verticalScrollBar()->setValue(0);
    for (size_t i = kFirstWindowTile; i < captureItems.size(); ++i)
        captureItems[i]->UnRegisterThumbnail();

    // A double click on a tile clears the picker from inside the tile's own
    // handler: tiles go once that handler has returned. Headings and
    // layouts go at once, so that the next list can lay itself out.
    for (ZRWindowCaptureItem* tile : captureItems) {
        // A tile waiting for deletion can no longer report an index that belongs to the old list.
        tile->disconnect(this);
        tile->hide();
        tile->deleteLater();
    }
    for (QLabel* label : pickerLabels)
        delete label;
    pickerLabels.clear();
    // Deleting the layout also frees its nested rows but not the widgets in them, which is why
    // tiles and labels are released separately.
    delete ui.listscrollWidgets->layout();

    captureItems.clear();
    isPickerActive = false;
    qApp->removeEventFilter(this);
    emit cancleTopmost();
}

void NormalStreamControlPanel::OnClickWindowCaptureItem(int index)
{
    selectedIndex = index;
    for (ZRWindowCaptureItem* tile : captureItems)
        tile->SetChecked(false);
    // The tile is known only through the signal; a direct call would store the index and leave
    // every tile unchecked.
    if (auto* tile = qobject_cast<ZRWindowCaptureItem*>(sender()))
        tile->SetChecked(true);
}

void NormalStreamControlPanel::OnDoubleClickWindowCaptureItem(int index)
{
    selectedIndex = index;
    OnBeforeStartPushStream();
}

// Does not write selectedIndex itself; the tile's report does that. An index outside the list is
// ignored.
void NormalStreamControlPanel::SelectTile(int index)
{
    if (index >= 0 && index < static_cast<int>(captureItems.size()))
        captureItems[index]->Select();
}

void NormalStreamControlPanel::OnPaintThumbnail()
{
    for (size_t i = kFirstWindowTile; i < captureItems.size(); ++i)
        captureItems[i]->MoveThumbnail(0);
}

void NormalStreamControlPanel::OnScrollAreavalueChange(int value)
{
    // repaint draws at once, unlike update, so the panel is redrawn before the thumbnails move.
    repaint();
    for (size_t i = kFirstWindowTile; i < captureItems.size(); ++i)
        captureItems[i]->MoveThumbnail(value);
}

// One row counts as 132 units times the device ratio, so 198 at 1.5. The scroll bar limits the
// result to its own range.
void NormalStreamControlPanel::ScrollPicker(int rows)
{
    QScrollBar* bar = ui.scrollArea->verticalScrollBar();
    bar->setValue(bar->value() + rows * static_cast<int>(132 * DPIHelper::GetDevicePixelRatio()));
}

bool NormalStreamControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Keys pressed in the picker's own widgets (the scroll area would take
    // the arrows for itself) move the choice; keys anywhere else are not
    // the picker's.
    if (isPickerActive && event->type() == QEvent::KeyPress && watched != this) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && isAncestorOf(widget)) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                keyPressEvent(key);
                // Consumes the key even when the choice could not move, so the focused widget does
                // not act on it too.
                return true;
            default:
                break;
            }
        }
    }
    return StreamControlPanel::eventFilter(watched, event);
}

void NormalStreamControlPanel::keyPressEvent(QKeyEvent* event)
{
    if (!isPickerActive)
        return;
    const int count = static_cast<int>(windowInfos.size());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnBeforeStartPushStream();
        OrbiskReport::MirrorStartKeyboard();
        break;
    case Qt::Key_Left:
        if (selectedIndex > 0)
            SelectTile(selectedIndex - 1);
        // Tested after the move: rows end at tiles 1, 5, 9, so going from 6 to 5 scrolls up while
        // 5 to 4 does not.
        if ((selectedIndex - 1) % kTilesPerRow == 0)
            ScrollPicker(-1);
        break;
    case Qt::Key_Right:
        if (selectedIndex < count - 1)
            SelectTile(selectedIndex + 1);
        // Rows of windows begin at 2, 6, 10, so moving from 5 to 6 scrolls down one row.
        if ((selectedIndex - 2) % kTilesPerRow == 0)
            ScrollPicker(1);
        break;
    case Qt::Key_Up: {
        // The desktop row has two tiles, so 2 and 3 step back by two to 0 and 1; tile 6 steps by
        // four to 2.
        const int step = (selectedIndex == 2 || selectedIndex == 3) ? 2 : kTilesPerRow;
        if (selectedIndex - step >= 0)
            SelectTile(selectedIndex - step);
        ScrollPicker(-1);
        break;
    }
    case Qt::Key_Down: {
        // Mirrors the upward step: 0 and 1 go to 2 and 3, later tiles move by four, and a target
        // past the end leaves the choice unchanged.
        const int step = (selectedIndex == 0 || selectedIndex == 1) ? 2 : kTilesPerRow;
        if (selectedIndex + step < count)
            SelectTile(selectedIndex + step);
        ScrollPicker(1);
        break;
    }
    default:
        ZRLOG(1, "NormalStreamControlPanel::keyPressEvent") << "Qt::Keypressed";
        break;
    }
}
