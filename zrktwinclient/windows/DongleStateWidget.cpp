/*
 * Builds a stack of three picture pages and keeps one endless animation in step with the page on
 * show. The constructor has setupUi create the pages first, because the hop animation needs the
 * hand label made there. SetState then switches the page and starts or stops the hop. After each
 * loop the animation calls OnLoopChanged, which swaps the background by the loop's parity, or ends
 * the animation once the connected page is no longer visible.
 */
#include "zrktwinclient/windows/DongleStateWidget.h"

#include "platform/Formkit/AnimationLabel.h"
#include "platform/Formkit/DPIHelper.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

constexpr char kResources[] = ":/ZRKTWinClient/Resources/";
constexpr int kHopDurationMs = 4000;
constexpr int kFrameIntervalMs = 250;

QString Resource(const char* name) { return QString::fromLatin1(kResources) + QString::fromLatin1(name); }

// The selector names one object, so the picture is not inherited by child widgets such as the hand
// label. `object` must equal the page's objectName, otherwise the rule matches nothing.
QString BorderImage(const char* object, const char* picture)
{
    return QStringLiteral("QWidget#%1 { border-image: url(%2)}").arg(QLatin1String(object), Resource(picture));
}

// Both products are cut toward zero: at a ratio of 1.25, (380, 280) becomes (475, 350).
QPoint Scaled(int x, int y, double ratio) { return QPoint(int(x * ratio), int(y * ratio)); }

}  // namespace

void Ui_DongleStateWidget::setupUi(QStackedWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("DongleStateWidget"));
    widget->resize(800, 400);

    connectingPage = new QWidget();
    connectingPage->setObjectName(QStringLiteral("connectingPage"));
    connectingPage->setStyleSheet(BorderImage("connectingPage", "dongle_main_background.png"));
    verticalLayout = new QVBoxLayout(connectingPage);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // At the 800 pixel width set above, this margin holds the right edge of the picture at 800 -
    // 334 = 466.
    verticalLayout->setContentsMargins(0, 0, 334, 0);
    connectingAnimation = new AnimationLabel(connectingPage);
    connectingAnimation->setObjectName(QStringLiteral("connectingAnimation"));
    connectingAnimation->setPixmap(QPixmap(Resource("connecting_stage4.png")));
    connectingAnimation->setText(QString());
    verticalLayout->addWidget(connectingAnimation, 0, Qt::AlignRight | Qt::AlignVCenter);
    // The order of the three addWidget calls gives the page indexes 0, 1 and 2, which must match
    // the Page enum. Each page is made without a parent, and the stack becomes its owner here.
    widget->addWidget(connectingPage);

    connectedPage = new QWidget();
    connectedPage->setObjectName(QStringLiteral("connectedPage"));
    connectedPage->setStyleSheet(BorderImage("connectedPage", "dongle_connected1.png"));
    hand = new QLabel(connectedPage);
    hand->setObjectName(QStringLiteral("hand"));
    // The hand sits in no layout, so nothing moves it back while the animation changes its "pos".
    hand->setGeometry(380, 270, 115, 132);
    hand->setFixedSize(115, 132);
    hand->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(Resource("hand#2x.png")));
    hand->setText(QString());
    widget->addWidget(connectedPage);

    failedPage = new QWidget();
    failedPage->setObjectName(QStringLiteral("failedPage"));
    failedPage->setStyleSheet(BorderImage("failedPage", "dongle_main_background.png"));
    verticalLayout_3 = new QVBoxLayout(failedPage);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 336, 0);
    label_2 = new QLabel(failedPage);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setPixmap(QPixmap(Resource("connecting_failed.png")));
    label_2->setText(QString());
    verticalLayout_3->addWidget(label_2, 0, Qt::AlignRight);
    widget->addWidget(failedPage);
}

struct DongleStateWidget::Private {
    Ui_DongleStateWidget ui;
    QPropertyAnimation* hop = nullptr;
};

DongleStateWidget::DongleStateWidget(QWidget* parent) : QStackedWidget(parent), d_(new Private())
{
    d_->ui.setupUi(this);
    d_->ui.connectingAnimation->Init(Resource("connecting_stage.png"), kFrameIntervalMs);

    const double r = DPIHelper::GetDevicePixelRatio();
    d_->hop = new QPropertyAnimation(d_->ui.hand, "pos", this);
    d_->hop->setDuration(kHopDurationMs);
    d_->hop->setEasingCurve(QEasingCurve::Linear);
    d_->hop->setLoopCount(-1);
    // Of each 4000 ms loop the hand rests until 3360 ms (0.84), moves to its far point by 3680 ms
    // (0.92) and is back at 4000 ms. Start and end are the same point, so the next loop begins
    // without a jump.
    d_->hop->setStartValue(Scaled(380, 280, r));
    d_->hop->setKeyValueAt(0.84, Scaled(380, 280, r));
    d_->hop->setKeyValueAt(0.92, Scaled(356, 200, r));
    d_->hop->setEndValue(Scaled(380, 280, r));
    connect(d_->hop, &QPropertyAnimation::currentLoopChanged, this, &DongleStateWidget::OnLoopChanged);

    setCurrentIndex(Connecting);
    d_->hop->stop();
}

DongleStateWidget::~DongleStateWidget()
{
    // This frees only the struct with its raw pointers. The pages and the animation are children
    // of this widget, and Qt deletes them afterwards.
    delete d_;
}

void DongleStateWidget::SetState(int page)
{
    // The page is switched first, because OnLoopChanged below tests whether the connected page is
    // visible.
    setCurrentIndex(page);
    if (page == Connected) {
        // The first picture at once, also while the window is hidden.
        d_->ui.connectedPage->setStyleSheet(BorderImage("connectedPage", "dongle_connected1.png"));
        OnLoopChanged(0);
        // A running hop goes on; a stopped one starts from the beginning.
        d_->hop->start();
    } else {
        d_->hop->stop();
    }
}

void DongleStateWidget::OnLoopChanged(int currentLoop)
{
    // A hop started while the window is hidden ends here at its first loop change. Showing the
    // window does not resume it; it takes another SetState(Connected).
    if (!d_->ui.connectedPage->isVisible()) {
        d_->hop->stop();
        return;
    }
    // Loops 0, 2, 4 show the first picture, loops 1, 3, 5 the second.
    d_->ui.connectedPage->setStyleSheet(
        BorderImage("connectedPage", currentLoop % 2 ? "dongle_connected2.png" : "dongle_connected1.png"));
}

QPropertyAnimation* DongleStateWidget::HopAnimation() const { return d_->hop; }
QLabel* DongleStateWidget::Hand() const { return d_->ui.hand; }
AnimationLabel* DongleStateWidget::ConnectingAnimation() const { return d_->ui.connectingAnimation; }
