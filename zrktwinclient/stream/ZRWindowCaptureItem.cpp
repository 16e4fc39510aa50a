/*
 * Shows one picker tile with either a scaled still picture or a live thumbnail that lies on a
 * separate host widget. Since the thumbnail is not inside the tile, it does not follow the list by
 * itself: RegisterThumbnail only obtains the handle, and MoveThumbnail must run afterwards, and
 * again whenever the tile moves, to place and clip it. A handle of 0 stands for no thumbnail
 * throughout. Mouse presses and Select report the tile's index and then mark it checked through
 * style properties.
 */
#include "zrktwinclient/stream/ZRWindowCaptureItem.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/stream/WidgetRepolish.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace {

// The visible band of the list the tile scrolls in, in host coordinates;
// the tile's own window when it is not in a scroll area.
QRect VisibleBand(const QWidget* tile, const QWidget* host)
{
    for (const QWidget* parent = tile->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent)) {
            const QWidget* viewport = area->viewport();
            // The viewport and the host may sit in different branches of the widget tree, so the
            // corner is mapped by way of global coordinates. The viewport is used rather than the
            // area, which also includes frame and scroll bars.
            return QRect(host->mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0))), viewport->size());
        }
    }
    return host->rect();
}

}  // namespace

ZRWindowCaptureItem::ZRWindowCaptureItem(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    DPIHelper::ResizeWidgetByDPI(this);
    SetChecked(false);
    auto* shadow = new QGraphicsDropShadowEffect(ui.frame_main);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0x21, 0x22, 0x24, 0x40));
    shadow->setBlurRadius(10);
    ui.frame_main->setGraphicsEffect(shadow);
}

ZRWindowCaptureItem::~ZRWindowCaptureItem()
{
    // The picker releases thumbnails before it clears its tiles; a tile
    // that goes another way must not leave its picture on the host.
    if (thumbnail)
        UnRegisterThumbnail();
}

void ZRWindowCaptureItem::SetDesktopTile(int tileIndex, const WindowCaptureinfo& info)
{
    index = tileIndex;
    if (index == 0)
        ui.label_window_name->setText(tr("computer_desktop"));
    else if (index == 1)
        ui.label_window_name->setText(tr("extend_screen"));
    const QPixmap picture(QString::fromLocal8Bit(info.imagePath.c_str()));
    // A missing or unreadable image gives a null pixmap, and the label then keeps what it showed
    // before.
    if (!picture.isNull())
        ui.label_picture->setPixmap(
            picture.scaled(ui.label_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ZRWindowCaptureItem::RegisterThumbnail(int tileIndex, const WindowCaptureinfo& info, HWND host)
{
    index = tileIndex;
    const QString caption = QString::fromLocal8Bit(info.title.c_str()).trimmed();
    ui.label_window_name->setText(caption);
    // A centred caption that is too wide would lose both ends; aligned left, it keeps its
    // beginning readable.
    const bool tooWide = QFontMetrics(ui.label_window_name->font()).horizontalAdvance(caption) >
                         ui.label_window_name->width();
    ui.label_window_name->setAlignment(tooWide ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    // A tile can be registered again for another window; the old handle has to go first, as the
    // call below overwrites it.
    if (thumbnail)
        UnRegisterThumbnail();
    if (!DwmRegisterThumbnail(host, info.hwnd, &thumbnail)) {
        thumbnail = 0;
        ZRLOG(1, "ZRWindowCaptureItem::RegisterThumbnail") << "DwmRegisterThumbnail Fail";
    }
}

// The scroll value is ignored: the position is worked out afresh from where the label is now, so
// calling this twice does no harm.
void ZRWindowCaptureItem::MoveThumbnail(int)
{
    if (!thumbnail)
        return;
    QWidget* host = DwmThumbnails::Instance().ViewOf(thumbnail);
    host = host ? host->parentWidget() : nullptr;
    if (!host)
        return;
    // Where the picture lies on the host right now; the list has already
    // moved by the scroll value when this runs.
    const QRect picture(host->mapFromGlobal(ui.label_picture->mapToGlobal(QPoint(0, 0))), ui.label_picture->size());
    const QRect band = VisibleBand(this, host);
    const int bandTop = band.top();
    const int bandBottom = band.top() + band.height();
    const int y = picture.top();
    // With a band from 100 to 500 and a picture 120 high, y = 450 gives 450 to 500 and y = 40
    // gives 100 to 160. Wholly outside, top equals bottom and nothing shows: y = 600 gives 600 for
    // both, y = -50 gives 70 for both.
    int bottom = y;
    if (y <= bandBottom)
        bottom = std::min(y + picture.height(), bandBottom);
    const int top = bottom < bandTop ? bottom : std::max(y, bandTop);

    DWM_THUMBNAIL_PROPERTIES properties;
    properties.dwFlags = DWM_TNP_RECTDESTINATION | DWM_TNP_OPACITY | DWM_TNP_VISIBLE;
    properties.left = picture.left();
    properties.right = picture.left() + picture.width();
    properties.top = top;
    properties.bottom = bottom;
    properties.opacity = 255;
    properties.fVisible = true;
    properties.fSourceClientAreaOnly = false;
    if (!DwmUpdateThumbnailProperties(thumbnail, &properties))
        ZRLOG(1, "ZRWindowCaptureItem::MoveThumbnail") << "DwmUpdateThumbnailProperties Fail";
}

// Callers check for a handle first. It is set to 0 even when the release fails, so the destructor
// does not try again.
void ZRWindowCaptureItem::UnRegisterThumbnail()
{
    if (!DwmUnregisterThumbnail(thumbnail))
        ZRLOG(1, "ZRWindowCaptureItem::UnRegisterThumbnail") << "DwmUnregisterThumbnail Fail";
    thumbnail = 0;
}

void ZRWindowCaptureItem::Select()
{
    emit Click(index);
    SetChecked(true);
}

void ZRWindowCaptureItem::SetChecked(bool checked)
{
    // Qt does not re-evaluate style sheet rules when a dynamic property changes, hence the
    // repolish of both widgets below.
    ui.frame_main->setProperty("isCheck", checked);
    ui.label_window_name->setProperty("isCheck", checked);
    RepolishWidget(ui.frame_main);
    RepolishWidget(ui.label_window_name);
}

// The frame's property is the only record of the checked state.
bool ZRWindowCaptureItem::IsChecked() const { return ui.frame_main->property("isCheck").toBool(); }

void ZRWindowCaptureItem::mousePressEvent(QMouseEvent* event)
{
    emit Click(index);
    SetChecked(true);
    event->accept();
}

// Qt delivers a press before the double click, so Click has already been emitted for this tile.
void ZRWindowCaptureItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // The picker may clear its tiles, this one included, in the handler.
    emit DoubleClick(index);
}

#include "moc_ZRWindowCaptureItem.cpp"
