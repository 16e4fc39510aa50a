/*
 * Shows a translucent speech bubble with a title, a text and a close button, its arrow pointing
 * up. Emitting ShowSgl runs RefreshTexts, which measures the labels and empties the bubble path;
 * the next paint finds it empty and has BuildBubble lay out the shape and window mask. While
 * visible, the hint filters the application's events so that a press elsewhere hides it. The arrow
 * and offset sizes are shared by all hints of the process.
 */
#include "zrktwinclient/windows/ZRGrantHints.h"

#include "platform/Formkit/DPIHelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Both stay 0 until the first bubble is built and are then kept for the life of the process, so a
// later change of the pixel ratio does not alter them.
int arrowHeight = 0;
int topOffset = 0;

}  // namespace

void Ui_ZRGrantHints::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ZRGrantHints"));
    dialog->resize(263, 136);
    dialog->setStyleSheet(QStringLiteral("border: none;\nbackground: transparent;"));
    verticalLayout_3 = new QVBoxLayout(dialog);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    shadowFrame = new QFrame(dialog);
    shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    shadowFrame->setFrameShape(QFrame::StyledPanel);
    shadowFrame->setFrameShadow(QFrame::Raised);
    verticalLayout_3->addWidget(shadowFrame);
    verticalLayout_2 = new QVBoxLayout(shadowFrame);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(15, 32, 15, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(8);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    label = new QLabel(shadowFrame);
    label->setObjectName(QStringLiteral("label"));
    // With the width fixed and word wrap on, a longer translation grows in height, which
    // RefreshTexts then measures.
    label->setFixedWidth(215);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    horizontalLayout->addWidget(label);
    pushButton = new QPushButton(shadowFrame);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(14, 14);
    pushButton->setCursor(Qt::PointingHandCursor);
    pushButton->setStyleSheet(QStringLiteral("border-image: url(:/ZRKTWinClient/Resources/grant_close.png);"));
    horizontalLayout->addWidget(pushButton);
    verticalLayout->addLayout(horizontalLayout);
    label_2 = new QLabel(shadowFrame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFixedWidth(230);
    label_2->setStyleSheet(QStringLiteral("color: #B3FFFFFF;"));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setWordWrap(true);
    verticalLayout->addWidget(label_2, 1);
    verticalLayout_2->addLayout(verticalLayout, 1);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi(dialog);
}

void Ui_ZRGrantHints::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QStringLiteral("ZRGrantHints"));
    label->setText(QCoreApplication::translate("ZRGrantHints", "been_granted_title"));
    pushButton->setText(QString());
    label_2->setText(QCoreApplication::translate("ZRGrantHints", "been_granted_content"));
}

ZRGrantHints::ZRGrantHints(QWidget* parent) : QDialog(parent), bubble(std::make_unique<QPainterPath>())
{
    ui.setupUi(this);
    // A tool tip window rather than a popup: a popup takes the mouse, so a
    // click on the device button under it would only close it. The hint
    // closes itself on a click elsewhere in the program instead.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Keeps the window that had the focus active when the hint appears, so showing it does not
    // interrupt typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.shadowFrame->setAttribute(Qt::WA_TranslucentBackground);
    // Geometry depends on this signal: margin and textHeight are set in RefreshTexts, so it has to
    // run before the first paint.
    connect(this, &ZRGrantHints::ShowSgl, this, &ZRGrantHints::RefreshTexts);
    connect(ui.pushButton, &QPushButton::clicked, this, &QDialog::close);
    // Another program taking the focus closes the hint too.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && isVisible())
            hide();
    });
}

ZRGrantHints::~ZRGrantHints() = default;

void ZRGrantHints::showEvent(QShowEvent* event)
{
    // Installed only while the hint is visible, since an application-wide filter is called for the
    // events of all objects in the GUI thread; hideEvent takes it off again.
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

void ZRGrantHints::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool ZRGrantHints::eventFilter(QObject* watched, QEvent* event)
{
    // A press outside the hint closes it and still reaches its target.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() != this)
        hide();
    // The press is not swallowed here: the result is the base class's, so the clicked widget still
    // handles it.
    return QDialog::eventFilter(watched, event);
}

// This and TopOffset return 0 until a hint has been painted once, so a caller placing the window
// before that gets no offset.
int ZRGrantHints::ArrowHeight() { return arrowHeight; }
int ZRGrantHints::TopOffset() { return topOffset; }
// The bubble without its arrow, in the hint's coordinates, as the last BuildBubble left it.
QRectF ZRGrantHints::BodyRect() const { return body; }

void ZRGrantHints::RefreshTexts()
{
    ui.label->setText(tr("been_granted_title"));
    ui.label_2->setText(tr("been_granted_content"));
    // The labels must take the size of their new texts before the heights are added up; otherwise
    // the bubble would be sized for the previous texts.
    ui.label->adjustSize();
    ui.label_2->adjustSize();
    margin = 20;
    // Title height, text height and the gap between them: 20 + 48 + 8 = 76.
    textHeight = ui.label->height() + ui.label_2->height() + ui.verticalLayout->spacing();
    // An empty path is the mark for paintEvent to build the shape again. Without it a changed text
    // would keep the old outline.
    bubble = std::make_unique<QPainterPath>();
}

// Lays out the body below topOffset, joins the arrow to it and cuts the window to the result. It
// adds to the existing path, so it must start from an empty one.
void ZRGrantHints::BuildBubble()
{
    // At a ratio of 1.5 the arrow becomes 15 high and the body starts at y 24, which leaves 9
    // pixels above the arrow's tip.
    if (arrowHeight == 0) {
        const double ratio = DPIHelper::GetDevicePixelRatio();
        arrowHeight = static_cast<int>(ratio * 10);
        topOffset = static_cast<int>(ratio * 16);
    }
    QRectF area = rect();
    area.setTop(area.top() + topOffset);
    // This is a coordinate, not a height: with an offset of 16, a margin of 20 and a text height
    // of 76 the body runs from y 16 to y 132, 116 high.
    area.setBottom(topOffset + 2 * margin + textHeight);
    body = area;
    bubble->addRoundedRect(area, 8, 8, Qt::AbsoluteSize);
    const double centre = area.x() + area.width() / 2;
    const double top = area.top();
    QPainterPath arrow;
    // The base is about 24 wide around the centre and lies on the body's top edge, so that uniting
    // the two leaves one outline without a seam.
    arrow.moveTo(static_cast<int>(centre - 12), top);
    arrow.lineTo(static_cast<int>(centre), top - arrowHeight);
    arrow.lineTo(static_cast<int>(centre + 12), top);
    arrow.closeSubpath();
    *bubble = bubble->united(arrow);
    // Without a compositing manager the translucent corners would show
    // black: the window takes the bubble's shape.
    setMask(QRegion(bubble->toFillPolygon().toPolygon()));
}

void ZRGrantHints::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Built at paint time, when the window has its final width; later paints reuse the path until
    // RefreshTexts replaces it.
    if (bubble->isEmpty())
        BuildBubble();
    painter.fillPath(*bubble, QBrush(QColor(7, 27, 67, 230), Qt::SolidPattern));
}
