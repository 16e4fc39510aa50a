/*
 * Lets the user pick the clarity and the aspect-ratio mode of a cast in a popup. Clicks travel
 * outward as AspectRatioChange and ClarityChange, while the setters move the controls without a
 * signal, so a value can be set from outside without echoing back. ShowAt measures the texts,
 * places the popup, shows it and activates it; the object's own event filter hides it again and
 * reports that with ToolbarMoreHide. The translucent flag, settled in the constructor, decides
 * between a painted shadow and a window mask.
 */
#include "zrktwinclient/stream/ZRMirrorToolbarMore.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/PopupBackground.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "zrktwinclient/stream/TopmostWindow.h"
#include "zrktwinclient/stream/WidgetRepolish.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>

ZRMirrorToolbarMore::ZRMirrorToolbarMore(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    // Frameless, no shadow; on X11 also out of the window manager's hands,
    // like the toolbar and the frame round a cast window: a managed window
    // stacks below every such window, however often it is raised.
    setWindowFlags(Qt::WindowFlags(0x40000800) | Qt::X11BypassWindowManagerHint);
    translucent = UseTranslucentBackgroundIfComposited(this);
    installEventFilter(this);
    DPIHelper::ResizeWidgetByDPI(this);

    // An empty setting gets false as its stored default. A setting that does exist is not applied
    // to the box here; that takes a call of SetAspectRatioChecked.
    if (ZRConfigSys::GetKeepRatio().empty()) {
        ZRConfigSys::SetKeepRatio(false);
        ui.checkBox_aspect_ratio->setChecked(false);
    }
    // The clicked signal, unlike toggled, is not raised by setChecked, which is what keeps the
    // setters silent.
    connect(ui.checkBox_aspect_ratio, &QCheckBox::clicked, this,
            &ZRMirrorToolbarMore::OnCheckBoxAspectRatioClicked);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The ids given here are the very values that ClarityChange carries.
    group->addButton(ui.radioButton_UHD, 0);
    group->addButton(ui.radioButton_HD, 1);
    group->addButton(ui.radioButton_Smooth, 2);
    connect(group, &QButtonGroup::idClicked, this,
            &ZRMirrorToolbarMore::OnClarityButtonClicked);
}

ZRMirrorToolbarMore::~ZRMirrorToolbarMore() = default;

void ZRMirrorToolbarMore::OnCheckBoxAspectRatioClicked()
{
    emit AspectRatioChange(ui.checkBox_aspect_ratio->isChecked());
}

void ZRMirrorToolbarMore::OnClarityButtonClicked(int i)
{
    // The radio buttons are disabled as well; this check also covers a direct call of the public
    // slot.
    if (clarityEnabled)
        emit ClarityChange(i);
}

void ZRMirrorToolbarMore::SetAspectRatioChecked(bool checked) { ui.checkBox_aspect_ratio->setChecked(checked); }

void ZRMirrorToolbarMore::SetClarity(int bitrate)
{
    // Enabled first, so that any bitrate after 128 makes the choice usable again. With 128 the
    // button checked before stays checked but greyed out, and an unlisted bitrate leaves the check
    // mark where it was.
    SetClarityEnabled(true);
    switch (bitrate) {
    case 2048:
        ui.radioButton_UHD->setChecked(true);
        break;
    case 1024:
        ui.radioButton_HD->setChecked(true);
        break;
    case 512:
        ui.radioButton_Smooth->setChecked(true);
        break;
    case 128:
        SetClarityEnabled(false);
        break;
    default:
        break;
    }
}

void ZRMirrorToolbarMore::SetClarityEnabled(bool able)
{
    clarityEnabled = able;
    ui.frame_radioButton->setCursor(able ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    const char* value = able ? "true" : "false";
    for (QRadioButton* button : {ui.radioButton_UHD, ui.radioButton_HD, ui.radioButton_Smooth}) {
        // The style sheet sees the state through this text property, which is why the button is
        // polished again after the change.
        button->setProperty("able", QString::fromLatin1(value));
        button->setEnabled(able);
        RepolishWidget(button);
    }
}

void ZRMirrorToolbarMore::ShowAt(int x, int y)
{
    // Comes first because both the mask and the centring below use the resulting sizes.
    AdjustLayout();
    if (!translucent) {
        // Opaque: only the panel and its arrow show, not the shadow margin.
        layout()->activate();
        // These geometries are up to date because the layout was activated just before; otherwise
        // the mask could be cut from the old positions.
        setMask(QRegion(ui.frame->geometry()) + QRegion(ui.label_arrow->geometry()));
    }
    // x is the centre: for x = 1000 and a width of 244 the left edge lands at 878.
    move(x - width() / 2, y);
    show();
    RaiseWindowTopmost(this);
    // Without activation the popup would never see the deactivation that
    // closes it.
    activateWindow();
}

void ZRMirrorToolbarMore::AdjustLayout()
{
    // Widths are worked out from the inside to the outside: texts, then rows, then the panel, then
    // the popup. Gap and margins grow with the pixel ratio, so the gap is 20 at 1.0 and 30 at 1.5.
    const double ratio = DPIHelper::GetDevicePixelRatio();
    const int gap = static_cast<int>(20 * ratio);

    for (QWidget* widget : {static_cast<QWidget*>(ui.radioButton_UHD), static_cast<QWidget*>(ui.radioButton_HD),
                            static_cast<QWidget*>(ui.radioButton_Smooth),
                            static_cast<QWidget*>(ui.label_clarity_title)})
        widget->adjustSize();
    // Three buttons in a row have two gaps between them.
    ui.frame_radioButton->setFixedWidth(ui.radioButton_UHD->width() + ui.radioButton_HD->width() +
                                        ui.radioButton_Smooth->width() + 2 * gap);
    ui.horizontalLayout_2->setSpacing(gap);
    const int clarityWidth = std::max(ui.frame_radioButton->width(), ui.label_clarity_title->width());
    ui.frame_clarity->setFixedWidth(clarityWidth);

    ui.label_aspect_ratio_text->adjustSize();
    ui.label_aspect_ratio_title->adjustSize();
    ui.frame_aspect_ratio_text->setFixedWidth(
        std::max(ui.label_aspect_ratio_text->width(), ui.label_aspect_ratio_title->width()));
    ui.frame_aspect_ratio->setFixedWidth(
        std::max(clarityWidth, ui.checkBox_aspect_ratio->width() + ui.frame_aspect_ratio_text->width()));

    const int contentWidth = std::max(ui.frame_clarity->width(), ui.frame_aspect_ratio->width());
    // With a content width of 200 at ratio 1 the panel is 228 and the popup 244 wide, which leaves
    // 16 pixels for the shadow at the sides.
    ui.frame->setFixedWidth(static_cast<int>(contentWidth + 28 * ratio));
    setFixedWidth(static_cast<int>(contentWidth + 44 * ratio));
}

bool ZRMirrorToolbarMore::eventFilter(QObject* watched, QEvent* event)
{
    // Another window taking the focus closes the popup, and so does
    // Escape, as it closes any popup.
    const bool escape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // The visibility check keeps the signal to one per closing: a deactivation that arrives once
    // the popup is hidden is merely passed on.
    if (watched == this && (event->type() == QEvent::WindowDeactivate || escape) && isVisible()) {
        hide();
        emit ToolbarMoreHide();
        // Escape is used up here, while a deactivation still goes on to the widget.
        if (escape)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZRMirrorToolbarMore::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const double ratio = DPIHelper::GetDevicePixelRatio();
    const int radius = static_cast<int>(8 * ratio);
    const int rings = static_cast<int>(10 * ratio);
    if (rings <= 0 || !translucent)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Draws the shadow as nested one-pixel outlines. At ratio 1 there are ten: the outermost, i =
    // 1, has alpha 2, and the innermost, i = 10, has alpha 20, so the shadow darkens towards the
    // panel.
    for (int i = rings; i >= 1; --i) {
        painter.setPen(QPen(QColor(0, 0, 0, std::min(255, 2 * i)), 1));
        painter.drawRoundedRect(QRect(i, i, width() - 2 * i, height() - 2 * i), radius, radius);
    }
}

void ZRMirrorToolbarMore::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // New texts have new widths, so the fixed widths must be measured again after the
        // translation.
        ui.retranslateUi(this);
        AdjustLayout();
    }
}

#include "moc_ZRMirrorToolbarMore.cpp"
