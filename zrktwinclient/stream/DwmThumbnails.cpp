/*
 * Draws live pictures of other windows on top of one of our own, through child widgets that a
 * shared timer keeps fresh. Register makes a hidden view and a handle, UpdateProperties places and
 * shows the view, and Unregister deletes it. Each tick grabs one visible source, the one grabbed
 * longest ago, so the cost per tick does not grow with the number of thumbnails.
 */
#include "zrktwinclient/stream/DwmThumbnails.h"

#include "zrktwinclient/stream/ScreenThumbnailGrabber.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kDefaultRefreshMs = 250;

// Paints the last picture of its source, fitted and centred; mouse input
// goes through to the tile below.
class ThumbnailView : public QWidget {
public:
    explicit ThumbnailView(QWidget* host) : QWidget(host)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void SetPicture(const QImage& picture)
    {
        picture_ = picture;
        update();
    }
    void SetOpacity(unsigned char opacity)
    {
        opacity_ = opacity;
        update();
    }
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.isNull())
            return;
        QPainter painter(this);
        painter.setOpacity(opacity_ / 255.0);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture keeps its shape: one of 400 x 100 in a view of 200 x 200 is fitted to 200 x
        // 50 and drawn at 0, 75.
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, picture_);
    }

private:
    QImage picture_;
    unsigned char opacity_ = 255;
};

}  // namespace

DwmThumbnails& DwmThumbnails::Instance()
{
    // Owned by the application so that it goes before Qt does.
    static QPointer<DwmThumbnails> instance;
    // The QPointer turns null when the application object deletes the instance, so no dangling
    // pointer is handed out.
    if (!instance) {
        instance = new DwmThumbnails();
        instance->setParent(QCoreApplication::instance());
    }
    return *instance;
}

DwmThumbnails::DwmThumbnails() : grabber_(std::make_unique<ScreenThumbnailGrabber>())
{
    timer_.setInterval(kDefaultRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &DwmThumbnails::RefreshOldest);
}

// The views are children of the destination windows, not of this object, so they are deleted by
// hand. A view that went with its window has left a null pointer, and deleting null does nothing.
DwmThumbnails::~DwmThumbnails()
{
    for (auto& entry : thumbnails_)
        delete entry.second.view.data();
}

void DwmThumbnails::SetGrabber(std::unique_ptr<ThumbnailGrabber> grabber)
{
    grabber_ = grabber ? std::move(grabber) : std::make_unique<ScreenThumbnailGrabber>();
}

void DwmThumbnails::SetRefreshInterval(int milliseconds) { timer_.setInterval(milliseconds); }

bool DwmThumbnails::Register(HWND destination, HWND source, HTHUMBNAIL* thumbnail)
{
    if (!thumbnail)
        return false;
    *thumbnail = 0;
    QWidget* host = destination ? QWidget::find(static_cast<WId>(destination)) : nullptr;
    if (!host || source == 0)
        return false;
    Thumbnail entry;
    entry.source = source;
    // The view belongs to the top-level window even when the handle names an inner widget, so the
    // rectangles given later are in the top-level window's coordinates.
    auto* view = new ThumbnailView(host->window());
    view->hide();
    entry.view = view;
    // Handles count up from 1 and are not reused, which leaves 0 free to mean none.
    const HTHUMBNAIL handle = next_++;
    thumbnails_.emplace(handle, entry);
    *thumbnail = handle;
    if (!timer_.isActive())
        timer_.start();
    return true;
}

bool DwmThumbnails::UpdateProperties(HTHUMBNAIL thumbnail, const DWM_THUMBNAIL_PROPERTIES& properties)
{
    const auto found = thumbnails_.find(thumbnail);
    if (found == thumbnails_.end() || !found->second.view)
        return false;
    Thumbnail& entry = found->second;
    auto* view = static_cast<ThumbnailView*>(entry.view.data());
    // QRect built from two points includes its last pixel, hence the minus one: left 10 and right
    // 110 give a width of 100.
    if (properties.dwFlags & DWM_TNP_RECTDESTINATION)
        view->setGeometry(QRect(QPoint(properties.left, properties.top),
                                QPoint(properties.right - 1, properties.bottom - 1)));
    if (properties.dwFlags & DWM_TNP_OPACITY)
        view->SetOpacity(properties.opacity);
    if (properties.dwFlags & DWM_TNP_VISIBLE) {
        // An empty rectangle hides the view even when the caller asks for it to be visible.
        const bool visible = properties.fVisible && view->height() > 0 && view->width() > 0;
        view->setVisible(visible);
        if (visible)
            view->raise();
    }
    // The first picture is taken at once, so that a newly shown tile does not stay blank until its
    // turn comes.
    if (view->isVisible() && view->Picture().isNull())
        Refresh(entry);
    return true;
}

bool DwmThumbnails::Unregister(HTHUMBNAIL thumbnail)
{
    const auto found = thumbnails_.find(thumbnail);
    if (found == thumbnails_.end())
        return false;
    delete found->second.view.data();
    thumbnails_.erase(found);
    if (thumbnails_.empty())
        timer_.stop();
    return true;
}

QWidget* DwmThumbnails::ViewOf(HTHUMBNAIL thumbnail) const
{
    const auto found = thumbnails_.find(thumbnail);
    return found == thumbnails_.end() ? nullptr : found->second.view.data();
}

HWND DwmThumbnails::SourceOf(HTHUMBNAIL thumbnail) const
{
    const auto found = thumbnails_.find(thumbnail);
    return found == thumbnails_.end() ? 0 : found->second.source;
}

void DwmThumbnails::Refresh(Thumbnail& thumbnail)
{
    auto* view = static_cast<ThumbnailView*>(thumbnail.view.data());
    // The counter orders the grabs without a clock: a smaller number means an older picture, and 0
    // means none was taken yet.
    thumbnail.lastGrab = ++tick_;
    // Twice the shown size keeps the picture sharp when the tile grows
    // with the screen's scaling.
    view->SetPicture(grabber_->Grab(thumbnail.source, view->size() * 2));
}

// With four visible thumbnails and the default 250 ms, each is refreshed about once a second.
// Hidden ones are passed over and take no turn.
void DwmThumbnails::RefreshOldest()
{
    Thumbnail* oldest = nullptr;
    for (auto& entry : thumbnails_) {
        Thumbnail& candidate = entry.second;
        if (!candidate.view || !candidate.view->isVisible())
            continue;
        if (!oldest || candidate.lastGrab < oldest->lastGrab)
            oldest = &candidate;
    }
    if (oldest)
        Refresh(*oldest);
}

#include "moc_DwmThumbnails.cpp"
