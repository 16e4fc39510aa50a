/*
 * Runs a small always-on-top popup for device notices and for photo or document transfers, with
 * windowType choosing the behaviour. A new notice sets the texts and then only announces that it
 * wants to be seen; the popup appears when ShowAtPosition is called with its place in the stack.
 * Answers go back to the row that sent the request or, after SetFileTransferInfo, out as transfer
 * signals. One timer serves both the six-second notices and the document countdown, so each use
 * must stop or restart it. Hiding drops the current message, so answers must read it first.
 */
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"
#include "zrktwinclient/stream/WidgetRepolish.h"
#include "zrktwinclient/windows/TranslatedPattern.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kNoticeMilliseconds = 6000;
constexpr int kCountdownTickMilliseconds = 1000;
// 600 ticks of 1000 ms make ten minutes. The 10 in the seconds formula of OnTimeOut has to change
// along with it.
constexpr int kCountdownTicks = 600;
constexpr int kShownFileNameWidth = 220;
// Window types for transfers; type 0 is the one that shows device notices.
constexpr int kPhotoWindow = 101;
constexpr int kDocumentWindow = 102;

double Ratio() { return DPIHelper::GetDevicePixelRatio(); }
// Cuts off the fraction: at a ratio of 1.25, 10 becomes 12.
int Scaled(int size) { return static_cast<int>(Ratio() * size); }

QString Common(const char* key) { return QCoreApplication::translate("QObject", key); }

// The last part of a name that may carry folders of either kind.
QString BaseName(const QString& name)
{
    // lastIndexOf gives -1 when a separator is missing, so a bare name starts at 0 and comes back
    // whole. For "a/b\c.txt" the later separator is at 3, which leaves "c.txt".
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(slash + 1);
}

}  // namespace

ZRNotifyWindow::ZRNotifyWindow(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    timer = new QTimer(this);
    QSizePolicy keep = ui.requestCountLabel->sizePolicy();
    // The count label keeps its space while hidden, so the layout does not jump when the count
    // comes and goes.
    keep.setRetainSizeWhenHidden(true);
    ui.requestCountLabel->setSizePolicy(keep);
    connect(timer, &QTimer::timeout, this, &ZRNotifyWindow::OnTimeOut);
    connect(ui.acceptButton, &QPushButton::clicked, this, &ZRNotifyWindow::OnAcceptButtonClick);
    connect(ui.refuseButton, &QPushButton::clicked, this, &ZRNotifyWindow::OnRefuseButtonClick);
    // The window listens to its own signal, which lets the device page deliver a notice by
    // emitting ShowNotifyMsg.
    connect(this, &ZRNotifyWindow::ShowNotifyMsg, this, &ZRNotifyWindow::OnShowNotifyMessage);
    connect(this, &ZRNotifyWindow::CancelFileSgl, this, &ZRNotifyWindow::OnCancelFileSgl);
    countdownLabel = new QLabel(ui.controlFrame);
    countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    countdownLabel->setCursor(Qt::PointingHandCursor);
    countdownLabel->setTextFormat(Qt::RichText);
    countdownLabel->hide();
    // A QLabel has no clicked signal, so clicks on the countdown are caught in eventFilter.
    countdownLabel->installEventFilter(this);
    ui.displayFrame->installEventFilter(this);
}

ZRNotifyWindow::~ZRNotifyWindow() = default;

// Stops whatever the timer was doing for the previous type and takes back the red text of a
// cancelled transfer.
void ZRNotifyWindow::SetWindowType(int windowtype)
{
    timer->stop();
    windowType = windowtype;
    if (windowType == kPhotoWindow || windowType == kDocumentWindow)
        ui.deviceIconLabel->setStyleSheet(
            QStringLiteral("border-image:url(:/ZRKTWinClient/Resources/device/device_roz.png)"));
    ui.requestTipLabel->setStyleSheet(QStringLiteral("color: #666666;"));
}

void ZRNotifyWindow::SetMaxNumberOfWindow(int number) { maxNumberOfWindow = number; }

// Empty while no device notice is held, so it matches no listed device after a hide.
std::string ZRNotifyWindow::CurrentDeviceId() const
{
    return currentMessage ? currentMessage->deviceInfo.identity : std::string();
}

// Qt does not apply a style sheet again when a dynamic property changes, so the icon must be
// repolished after "device" is set.
void ZRNotifyWindow::RepolishIcon() { RepolishWidget(ui.deviceIconLabel); }

void ZRNotifyWindow::HideAndAnnounce()
{
    hide();
    emit VisibelNotifyWindowSgl(false, windowType);
    // The timer repeats, so without this it would fire again and announce the hiding a second
    // time.
    timer->stop();
}

// Type 4 takes the current notice down and shows nothing. Type 3 is a request and stays until it
// is answered or replaced; the other types leave after six seconds.
void ZRNotifyWindow::OnShowNotifyMessage(NotifyMsgPtr msg)
{
    if (!msg)
        return;
    if (msg->notifyType == 4) {
        emit VisibelNotifyWindowSgl(false, windowType);
        hide();
        return;
    }
    currentMessage = msg;
    if (msg->notifyType == 3) {
        // The buttons appear for exactly one answerable request. Three waiting requests show "3"
        // and no buttons, as one click could not answer them all; one request at the window limit
        // shows neither.
        if (!msg->windowLimitReached && msg->requestCount <= 1) {
            ui.controlFrame->show();
            ui.requestCountLabel->hide();
        } else {
            if (msg->windowLimitReached)
                ui.controlFrame->hide();
            if (msg->requestCount > 1) {
                ui.controlFrame->hide();
                ui.requestCountLabel->show();
                ui.requestCountLabel->setText(QString::number(msg->requestCount));
            } else {
                // One request at the window limit: no count to show.
                ui.requestCountLabel->hide();
            }
        }
        // Otherwise the six seconds of an earlier notice would take this request down.
        timer->stop();
    } else {
        ui.controlFrame->hide();
        ui.requestCountLabel->hide();
        // Replaces the device type left by an earlier request, so its icon does not stay on a
        // plain notice.
        ui.deviceIconLabel->setProperty("device", QStringLiteral("-1"));
        RepolishIcon();
        timer->start(kNoticeMilliseconds);
    }
    // Reads currentMessage, so it has to come after the assignment above.
    UpdateTexts();
    RequestShow();
}

// Also runs on a language change, so it must be repeatable and leave timer and visibility alone.
// Transfer windows take their text from windowType and transferCancelled; type 0 needs a current
// message. An unknown notifyType keeps the texts already there.
void ZRNotifyWindow::UpdateTexts()
{
    if (windowType == kPhotoWindow || windowType == kDocumentWindow) {
        const bool photo = windowType == kPhotoWindow;
        if (!transferCancelled) {
            ui.requestTipLabel->setText(photo ? tr("photo_transfer_notify") : tr("document_transfer_notify"));
            ui.acceptButton->setText(tr("common_string_receive"));
        } else {
            ui.requestTipLabel->setText(photo ? tr("photo_transfer_cancel") : tr("document_transfer_cancel"));
        }
        return;
    }
    if (windowType != 0 || !currentMessage)
        return;
    const NotifyMessage& msg = *currentMessage;
    const QString deviceName = QString::fromStdString(msg.deviceInfo.name);
    switch (msg.notifyType) {
    case 0:
        ui.deviceNameLabel->setText(FillPattern(Common("mirror_maxdevice"), QString::number(maxNumberOfWindow)));
        ui.requestTipLabel->setText(tr("max_support_screen_content"));
        break;
    case 2:
        ui.deviceNameLabel->setText(FillPattern(tr("connect_mastering_mode_error"), deviceName));
        ui.requestTipLabel->setText(tr("client_version_too_old"));
        break;
    case 3:
        ui.deviceNameLabel->setText(deviceName);
        ui.requestTipLabel->setText(ZRRequestFrame::GetRequestText(msg.deviceInfo.type, msg.functionType, 1));
        ui.deviceIconLabel->setProperty("device", QString::number(msg.deviceInfo.type));
        RepolishIcon();
        break;
    case 5:
        ui.deviceNameLabel->setText(tr("remote_refused_title"));
        ui.requestTipLabel->setText(tr("remote_refused_content"));
        break;
    case 6:
        ui.deviceNameLabel->setText(tr("client_canceled_title"));
        ui.requestTipLabel->setText(tr("client_canceled_content"));
        break;
    case 7:
        ui.deviceNameLabel->setText(tr("remote_refused_title"));
        ui.requestTipLabel->setText(tr("client_version_too_old"));
        break;
    case 8:
        ui.deviceNameLabel->setText(tr("system_not_support_title"));
        ui.requestTipLabel->setText(tr("system_not_support_content"));
        break;
    default:
        break;
    }
    ui.deviceNameLabel->adjustSize();
    ui.requestTipLabel->adjustSize();
}

void ZRNotifyWindow::ShowAtPosition(int windowtype, int position)
{
    if (position == -1) {
        timer->stop();
        hide();
        return;
    }
    // Fixed at the first placement of any window, as the stack was laid
    // out for it.
    static const int base = Scaled(160);
    // Measured from the texts rather than the labels' widths, and at least 180, so short notices
    // share one width.
    const int textWidth = std::max({180, ui.deviceNameLabel->fontMetrics().horizontalAdvance(ui.deviceNameLabel->text()),
                                    ui.requestTipLabel->fontMetrics().horizontalAdvance(ui.requestTipLabel->text())});
    // isHidden reports an explicit hide; isVisible would be false for the frame whenever the
    // window itself is not shown yet. With a ratio of 1, a frame of 128 and short texts this gives
    // 160 + 128 + 180 = 468.
    const int width = base + (ui.controlFrame->isHidden() ? 0 : ui.controlFrame->width()) + textWidth;
    const int height = this->height();
    setFixedSize(width, height);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int x = area.right() - 30 - width;
    const int y = static_cast<int>(area.bottom() - 0.2 * area.height()) - height * position;
    move(x, y);
    showNormal();
    // The native handle may not exist before the first show, so the flag is set after showNormal.
    if (QWindow* native = windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, true);
    // A running timer is left alone, so moving the window in the stack does not restart the
    // countdown, nor replace the six seconds of a cancelled transfer.
    if (!timer->isActive() && windowtype == kDocumentWindow) {
        countdownTicks = 0;
        ui.refuseButton->setText(tr("reject"));
        timer->start(kCountdownTickMilliseconds);
    }
}

// Clears the old countdown and asks for a place; the window is not shown here.
void ZRNotifyWindow::RequestShow()
{
    if (windowType == kDocumentWindow) {
        ui.refuseButton->lower();
        ui.refuseButton->setText(QString());
        countdownLabel->setText(QString());
    }
    emit VisibelNotifyWindowSgl(true, windowType);
}

void ZRNotifyWindow::HideIfSessionLost(bool sessionAlive)
{
    if (!sessionAlive && isVisible())
        HideAndAnnounce();
}

void ZRNotifyWindow::SetFileTransferInfo(const std::string& fileName)
{
    // From here on both buttons answer the transfer instead of a device row.
    fileTransferMode = true;
    transferCancelled = false;
    if (windowType == kPhotoWindow) {
        ui.requestTipLabel->setText(tr("photo_transfer_notify"));
        ui.acceptButton->setText(tr("common_string_receive"));
    } else if (windowType == kDocumentWindow) {
        ui.requestTipLabel->setText(tr("document_transfer_notify"));
        ui.acceptButton->setText(tr("common_string_receive"));
    } else {
        ui.requestTipLabel->setText(QCoreApplication::translate("ZRRequestFrame", "request_file"));
    }
    const QString shown = BaseName(QString::fromStdString(fileName));
    ui.deviceNameLabel->setText(
        ui.deviceNameLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, Scaled(kShownFileNameWidth)));
    ui.deviceNameLabel->setToolTip(QString());
    ui.requestCountLabel->hide();
    ui.deviceNameLabel->adjustSize();
    ui.requestTipLabel->adjustSize();
    RequestShow();
}

// A cancelled transfer turns red, loses its buttons and stays for six more seconds. Restarting the
// timer also replaces the one-second countdown ticks, and OnTimeOut then sees transferCancelled
// and hides.
void ZRNotifyWindow::OnCancelFileSgl(bool cancle)
{
    transferCancelled = cancle;
    if (cancle) {
        ui.requestTipLabel->setText(windowType == kPhotoWindow ? tr("photo_transfer_cancel")
                                                               : tr("document_transfer_cancel"));
        ui.requestTipLabel->setStyleSheet(QStringLiteral("color: #FB4A39;"));
        // The frame is narrowed rather than hidden, so it adds 0 to the width worked out in
        // ShowAtPosition. The other branch gives it its width back.
        ui.controlFrame->setFixedWidth(0);
        timer->start(kNoticeMilliseconds);
        // Announced again so that the window can be placed with its new width.
        emit VisibelNotifyWindowSgl(true, windowType);
    } else {
        ui.controlFrame->setFixedWidth(Scaled(128));
        ui.requestTipLabel->setStyleSheet(QStringLiteral("color: #666666;"));
    }
}

// Rich text gives the word and the time different sizes and colours in one label. It uses the last
// countdownText, so a language change can rebuild it between ticks.
void ZRNotifyWindow::BuildCountdownLabelText()
{
    countdownLabelText = QStringLiteral("<font color=#666666 style='font-size:20px'>%1</font>").arg(tr("reject")) +
                         QStringLiteral("  ") +
                         QStringLiteral("<font color=#999999 style='font-size:12px'>%1</font>").arg(countdownText);
}

// For device notices, photos and cancelled transfers a timeout means the time is up. A live
// document offer takes it as one countdown tick.
void ZRNotifyWindow::OnTimeOut()
{
    if (windowType != kDocumentWindow || transferCancelled) {
        HideAndAnnounce();
        return;
    }
    ui.refuseButton->lower();
    ui.refuseButton->setText(QString());
    ++countdownTicks;
    if (countdownTicks >= kCountdownTicks) {
        countdownTicks = 0;
        // When the time runs out, a document offer still on screen counts as refused.
        if (isVisible()) {
            hide();
            emit VisibelNotifyWindowSgl(false, kDocumentWindow);
            emit RefuseDocumentFileTransferSgl(kDocumentWindow);
            timer->stop();
        }
    }
    const int minutes = std::max(0, (kCountdownTicks - countdownTicks) / 60);
    // Tick 1 gives 599 / 60 = 9 minutes and 60 - 1 = 59 seconds, shown as 9'59''. Tick 60 gives
    // 9'00'' and tick 61 gives 8'59''.
    const int seconds = std::max(0, (10 - minutes) * 60 - countdownTicks);
    countdownText = seconds < 10 ? QStringLiteral("%1'0%2''").arg(minutes).arg(seconds)
                                 : QStringLiteral("%1'%2''").arg(minutes).arg(seconds);
    const QString rejectText = tr("reject") + QStringLiteral("  ") + countdownText;
    // Wide enough for the word and the time, but not below the scaled 128. Both buttons and the
    // frame take this width, so they stay aligned as the text changes.
    const int width = std::max(ui.refuseButton->fontMetrics().horizontalAdvance(rejectText) + Scaled(10), Scaled(128));
    const QRect place = ui.refuseButton->geometry();
    // The label lies over the refuse button, whose own text is blanked so that it does not show
    // through.
    countdownLabel->setGeometry(place.x(), place.y(), width, ui.acceptButton->height());
    BuildCountdownLabelText();
    countdownLabel->setText(countdownLabelText);
    countdownLabel->setAlignment(Qt::AlignCenter);
    countdownLabel->show();
    countdownLabel->raise();
    ui.controlFrame->setFixedWidth(width);
    ui.acceptButton->setFixedWidth(width);
    ui.refuseButton->setFixedWidth(width);
    ui.refuseButton->setText(QString());
}

void ZRNotifyWindow::OnAcceptButtonClick()
{
    ZRLOG(1, "ZRNotifyWindow::OnAcceptButtonClick") << "NotifyWindow click accept";
    if (fileTransferMode) {
        emit AcceptDocumentFileTransferSgl(windowType);
    } else if (const NotifyMsgPtr msg = currentMessage) {
        OrbiskReport::NotifyWindowSourceAndResult(msg->deviceInfo.type, msg->functionType, true);
        // The row is held weakly: if its device has left, nothing is answered and the window just
        // closes.
        if (const std::shared_ptr<ZRDeviceItem> row = msg->sourceItem.lock())
            emit row->AccpetSgl(msg->functionType);
    }
    emit VisibelNotifyWindowSgl(false, windowType);
    hide();
}

// Mirrors the accept path. It is also called for clicks on the countdown label, which covers the
// refuse button.
void ZRNotifyWindow::OnRefuseButtonClick()
{
    ZRLOG(1, "ZRNotifyWindow::OnRefuseButtonClick") << "NotifyWindow click refuse";
    if (fileTransferMode) {
        emit RefuseDocumentFileTransferSgl(windowType);
    } else if (const NotifyMsgPtr msg = currentMessage) {
        OrbiskReport::NotifyWindowSourceAndResult(msg->deviceInfo.type, msg->functionType, false);
        if (const std::shared_ptr<ZRDeviceItem> row = msg->sourceItem.lock())
            emit row->RefuseSgl(msg->functionType);
    }
    emit VisibelNotifyWindowSgl(false, windowType);
    hide();
}

bool ZRNotifyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == countdownLabel) {
            OnRefuseButtonClick();
        } else if (watched == ui.displayFrame && windowType == 0) {
            emit ShowDevicesSgl();
            HideAndAnnounce();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ZRNotifyWindow::hideEvent(QHideEvent* event)
{
    // After this a late click finds no message to answer, and CurrentDeviceId is empty.
    currentMessage.reset();
    countdownLabel->hide();
    QDialog::hideEvent(event);
}

void ZRNotifyWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui.retranslateUi(this);
    if (windowType == kDocumentWindow) {
        // retranslateUi gives the refuse button its text back, which would show under the
        // countdown label, so it is blanked and the label rebuilt in the new language.
        ui.refuseButton->setText(QString());
        BuildCountdownLabelText();
        countdownLabel->setText(countdownLabelText);
    }
    UpdateTexts();
}
