/*
 * Shows a popup with a settings and an about entry, sized to its translated texts and shaped to
 * suit the desktop. An event filter on the entries turns a mouse press into a signal and closes
 * the menu. Width is measured again when the language or the upgrade badge changes, and without a
 * translucent background each resize or show also cuts the window to its outline.
 */
#include "zrktwinclient/windows/ZRMainMenu.h"

#include "ui_ZRMainMenu.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/Formkit/PopupBackground.h"
#include "platform/Formkit/RoundedRegion.h"
#include "platform/ZRTools/OrbiskReport.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QPolygon>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>

namespace {
constexpr int kMinimumContentWidth = 120;
constexpr int kPanelRadius = 10;  // the style sheet's
}

ZRMainMenu::ZRMainMenu(QWidget* parent) : QDialog(parent), ui(new Ui::ZRMainMenu)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    translucent = UseTranslucentBackgroundIfComposited(this);

    ui->action_settings->installEventFilter(this);
    ui->action_about->installEventFilter(this);
    ui->about_update->hide();
    connect(this, &ZRMainMenu::VisibleUpgradeIcon, this, &ZRMainMenu::SetUpgradeBadgeVisible);

    const double ratio = DPIHelper::GetDevicePixelRatio();
    const int content = std::max(EntryContentWidth(), kMinimumContentWidth);
    setFixedWidth(static_cast<int>(content / ratio + 17));

    // The shadow fades into the area around the panel, which needs a translucent window; otherwise
    // UpdateShape masks that area away.
    if (translucent) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor("#33000000"));
        shadow->setBlurRadius(20);
        ui->shadowFrame->setGraphicsEffect(shadow);
    }
}

ZRMainMenu::~ZRMainMenu() = default;

int ZRMainMenu::EntryContentWidth() const
{
    // The labels must take the size of their current text before their widths are read. At ratio
    // 1, labels of 60 and 80 with an icon of 10 give 80 + 10 + 42 = 132.
    ui->setting_label->adjustSize();
    ui->about_label->adjustSize();
    const int widest = std::max(ui->setting_label->width(), ui->about_label->width()) + ui->about_icon->width();
    return static_cast<int>(widest + 42 * DPIHelper::GetDevicePixelRatio());
}

void ZRMainMenu::UpdateMenuWidth()
{
    const double ratio = DPIHelper::GetDevicePixelRatio();
    const int content = std::max(EntryContentWidth(), kMinimumContentWidth);
    // isHidden reads the badge's own state, whereas isVisible would be false whenever the menu is
    // closed. At ratio 1, content of 150 gives 170 without the badge and 210 with one 40 wide.
    if (ui->about_update->isHidden())
        setFixedWidth(content + 20);
    else
        setFixedWidth(static_cast<int>(ui->about_update->width() / ratio + content + 20));
}

void ZRMainMenu::SetUpgradeBadgeVisible(bool visible)
{
    ui->about_update->setVisible(visible);
    UpdateMenuWidth();
}

bool ZRMainMenu::IsUpgradeBadgeVisible() const { return !ui->about_update->isHidden(); }

bool ZRMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->action_settings) {
            emit SettingsSgl();
            OrbiskReport::SettingsUse();
            hide();
        } else if (watched == ui->action_about) {
            emit AboutSgl();
            OrbiskReport::AboutUse();
            hide();
        }
    }
    // The press is not consumed; it still reaches the entry after the menu has hidden.
    return QDialog::eventFilter(watched, event);
}

void ZRMainMenu::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // New texts change the label widths, so the menu is measured again afterwards.
        ui->retranslateUi(this);
        UpdateMenuWidth();
    }
}

void ZRMainMenu::showEvent(QShowEvent* event)
{
    // Forces the pending layout, because UpdateShape reads child geometry that may not be set
    // before the first show.
    if (layout())
        layout()->activate();
    UpdateShape();
    QDialog::showEvent(event);
}

void ZRMainMenu::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    UpdateShape();
}

void ZRMainMenu::UpdateShape()
{
    if (translucent)
        return;
    // The arrow: a triangle standing on the panel, its tip at the top of
    // the arrow's picture.
    const QRect arrow = ui->label->geometry();
    // QRect's bottom() and right() lie one short of the edge, hence the + 1. A 20 by 10 picture at
    // (10, 0) gives the points (10, 10), (19, 0) and (30, 10).
    const QPolygon tip({QPoint(arrow.left(), arrow.bottom() + 1), QPoint(arrow.center().x(), arrow.top()),
                        QPoint(arrow.right() + 1, arrow.bottom() + 1)});
    setMask(RoundedRegion(ui->shadowFrame->geometry(), kPanelRadius, true, true) + QRegion(tip));
}

#include "moc_ZRMainMenu.cpp"
