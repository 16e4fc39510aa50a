/*
 * Builds the pages of the dongle window in code and turns link and stream events into page
 * changes. Most event slots call one of the Show methods, which sends a status code to the shared
 * Dongle instance and then selects the outer page, the picture and the text below it. The pages
 * are selected by index, so the order in which setupUi adds them has to match the enums of the
 * class. Tips and dialogs come from MainWindow and are opened or closed after the page has
 * changed.
 */
#include "zrktwinclient/windows/DongleClient.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/dongle/Dongle.h"
#include "zrktwinclient/stream/DongleStreamControlPanel.h"
#include "zrktwinclient/stream/ExtendScreenStart.h"
#include "zrktwinclient/windows/DongleStateWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char kContext[] = "DongleClient";
const QString kTitleSheet = QStringLiteral("font: 22pt ;\ncolor:#666666;");

// When no translation is found, translate() returns the key itself, so a missing text shows up as
// its key.
QString Tr(const char* key) { return QCoreApplication::translate(kContext, key); }

QLabel* NewLabel(QWidget* parent, const char* name, const QString& sheet)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(sheet);
    return label;
}

QLabel* Icon(QWidget* parent, const char* name, const char* picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The fixed size and the scaled contents go together: a picture of any resolution is fitted
    // into 24 by 24.
    label->setFixedSize(24, 24);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QStringLiteral(":/ZRKTWinClient/Resources/") + QLatin1String(picture)));
    return label;
}

// An icon and a title side by side, centred.
QHBoxLayout* TitleRow(QLabel* icon, QLabel* title)
{
    // The row has no parent yet; the addLayout call of the caller takes it over. The equal
    // expanding spacers at both ends keep the pair in the middle.
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(icon);
    row->addWidget(title);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

}  // namespace

void Ui_DongleClient::setupUi(QStackedWidget* stack)
{
    if (stack->objectName().isEmpty())
        stack->setObjectName(QStringLiteral("DongleClient"));
    stack->resize(800, 570);
    // The selectors go by object name, so the two pages have to keep the names set below or they
    // lose their white background.
    stack->setStyleSheet(QStringLiteral("QWidget#page_state{background:#ffffff;}\nQWidget#page_control{background:#ffffff;}"));

    // Made without a parent; adding it to the stack further down hands it over.
    page_state = new QWidget();
    page_state->setObjectName(QStringLiteral("page_state"));
    page_state->setAttribute(Qt::WA_StyledBackground);
    verticalLayout = new QVBoxLayout(page_state);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    stateWidget = new DongleStateWidget(page_state);
    stateWidget->setObjectName(QStringLiteral("stateWidget"));
    verticalLayout->addWidget(stateWidget);
    connectTextStackedWidget = new QStackedWidget(page_state);
    connectTextStackedWidget->setObjectName(QStringLiteral("connectTextStackedWidget"));
    // The limit keeps the text area low and leaves the rest of the height to the picture above it.
    connectTextStackedWidget->setMaximumHeight(180);
    verticalLayout->addWidget(connectTextStackedWidget);

    // The four text pages are added in the order of the Text enum: connecting 0, connected 1,
    // failed 2, reconnecting 3. Adding one in between would shift the numbers that ShowPages
    // selects by.
    connectingPage = new QWidget();
    connectingPage->setObjectName(QStringLiteral("connectingPage"));
    auto* connectingLayout = new QVBoxLayout(connectingPage);
    connectingLayout->setContentsMargins(0, 0, 0, 110);
    connectInfoLabel = NewLabel(connectingPage, "connectInfoLabel", kTitleSheet);
    connectInfoLabel->setAlignment(Qt::AlignCenter);
    connectingLayout->addWidget(connectInfoLabel);
    connectTextStackedWidget->addWidget(connectingPage);

    connectedPage = new QWidget();
    connectedPage->setObjectName(QStringLiteral("connectedPage"));
    auto* connectedLayout = new QVBoxLayout(connectedPage);
    label_2 = Icon(connectedPage, "label_2", "dongle_successful.png");
    label = NewLabel(connectedPage, "label", QStringLiteral("font: 22pt ;\ncolor:#666666;"));
    connectedLayout->addLayout(TitleRow(label_2, label));
    label_3 = NewLabel(connectedPage, "label_3", QStringLiteral("font: 16pt ;\ncolor:#999999;\nbackground: transparent;"));
    label_3->setWordWrap(true);
    label_3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connectedLayout->addWidget(label_3);
    connectTextStackedWidget->addWidget(connectedPage);

    connectedFailedPage = new QWidget();
    connectedFailedPage->setObjectName(QStringLiteral("connectedFailedPage"));
    auto* failedLayout = new QVBoxLayout(connectedFailedPage);
    failedLayout->setSpacing(18);
    failedLayout->setContentsMargins(0, 0, 0, 82);
    label_4 = Icon(connectedFailedPage, "label_4", "dongle_failed#2x.png");
    failedTitleLabel = NewLabel(connectedFailedPage, "failedTitleLabel", QStringLiteral("font: 22pt ;\ncolor:#666666;"));
    failedLayout->addLayout(TitleRow(label_4, failedTitleLabel));
    failedInfoLabel = NewLabel(connectedFailedPage, "failedInfoLabel", QStringLiteral("font: 16pt ;\ncolor:#999999;"));
    failedInfoLabel->setAlignment(Qt::AlignCenter);
    failedInfoLabel->setWordWrap(true);
    failedLayout->addWidget(failedInfoLabel);
    connectTextStackedWidget->addWidget(connectedFailedPage);

    reconnectingPage = new QWidget();
    reconnectingPage->setObjectName(QStringLiteral("reconnectingPage"));
    auto* reconnectingLayout = new QVBoxLayout(reconnectingPage);
    // This page alone carries a button, so a reconnection can be cancelled only while its text is
    // showing.
    connectInfoLabel_2 = NewLabel(reconnectingPage, "connectInfoLabel_2", kTitleSheet);
    connectInfoLabel_2->setAlignment(Qt::AlignCenter);
    reconnectingLayout->addWidget(connectInfoLabel_2);
    btn_cancel_reconnect = new QPushButton(reconnectingPage);
    btn_cancel_reconnect->setObjectName(QStringLiteral("btn_cancel_reconnect"));
    btn_cancel_reconnect->setFixedSize(90, 37);
    btn_cancel_reconnect->setCursor(Qt::PointingHandCursor);
    btn_cancel_reconnect->setStyleSheet(QStringLiteral(
        "QPushButton#btn_cancel_reconnect{font: 13.5pt;color:#666666;border:1px solid #dddddd;"
        "border-radius:4px;background:#ffffff;}"));
    reconnectingLayout->addWidget(btn_cancel_reconnect, 0, Qt::AlignHCenter);
    connectTextStackedWidget->addWidget(reconnectingPage);
    // First in the outer stack and so StackState, 0; the control page added at the end becomes
    // StackControl, 1.
    stack->addWidget(page_state);

    page_control = new QWidget();
    page_control->setObjectName(QStringLiteral("page_control"));
    page_control->setAttribute(Qt::WA_StyledBackground);
    verticalLayout_control = new QVBoxLayout(page_control);
    verticalLayout_control->setSpacing(0);
    verticalLayout_control->setContentsMargins(0, 0, 0, 0);
    streamControlPanel = new DongleStreamControlPanel(page_control);
    streamControlPanel->setObjectName(QStringLiteral("streamControlPanel"));
    verticalLayout_control->addWidget(streamControlPanel);
    stack->addWidget(page_control);

    // Comes last because it writes to labels of all the text pages, which must exist by then.
    retranslateUi(stack);
}

void Ui_DongleClient::retranslateUi(QStackedWidget*)
{
    connectInfoLabel->setText(Tr("connect_auto"));
    label->setText(Tr("screen_ready"));
    label_3->setText(Tr("screen_dongletips"));
    failedTitleLabel->setText(Tr("connect_failed"));
    failedInfoLabel->setText(Tr("screen_matchdongle"));
    connectInfoLabel_2->setText(Tr("connect_reconnecting"));
    btn_cancel_reconnect->setText(Tr("cancel"));
}

DongleClient::DongleClient(AppController* controller, QWidget* parent) : MainWindow(controller, parent)
{
    // The form comes first, since InitConnect and ShowPages use its widgets.
    InitUi();
    InitConnect();
    SendStatus(StatusLinking);
    ShowPages(StackState, DongleStateWidget::Connecting, TextConnecting);
}

DongleClient::~DongleClient()
{
    // The form goes while the window is whole.
    delete pageStack;
    // The stream panel sat inside the stack and was deleted with it, so both pointers are cleared
    // and do not point at deleted widgets.
    pageStack = nullptr;
    ui.streamControlPanel = nullptr;
}

void DongleClient::InitUi()
{
    pageStack = new QStackedWidget(this);
    ui.setupUi(pageStack);
    AddContentWidget(pageStack);
    SetCompactTitleBar(true);
}

void DongleClient::InitConnect()
{
    connect(ui.btn_cancel_reconnect, &QPushButton::clicked, this, [this] {
        // The link is stopped before the page changes: the connected page may start the extended
        // screen again, and a stop after that would come too late.
        StopLink();
        OnChangeViewStartPushStream();
    });
    connect(ui.streamControlPanel, &StreamControlPanel::pushingStream, this, &DongleClient::OnPushingStream);
    // Slots run in the order of their connection, so the control page is up before the minimising
    // is set off.
    connect(ui.streamControlPanel, &StreamControlPanel::pushingStream, this, &DongleClient::MinimiseSoon);
    InitStreamControlPanel(ui.streamControlPanel);
}

StreamControlPanel* DongleClient::GetStreamControlPanel() { return ui.streamControlPanel; }

void DongleClient::changeEvent(QEvent* event)
{
    MainWindow::changeEvent(event);
    // The labels exist only while the stack does, so an event that finds no stack is left to the
    // base class.
    if (event->type() == QEvent::LanguageChange && pageStack)
        ui.retranslateUi(pageStack);
}

void DongleClient::SendStatus(int code) { Dongle::GetInstance()->SetStatusCode(code); }

void DongleClient::ShowPages(int stack, int state, int text)
{
    // A negative state or text leaves the picture or the text page as it is. Picture and text are
    // chosen separately, so a stage can combine them: while a cast is requested, the connected
    // picture stands above the connecting text.
    pageStack->setCurrentIndex(stack);
    if (state >= 0)
        ui.stateWidget->SetState(state);
    if (text >= 0)
        ui.connectTextStackedWidget->setCurrentIndex(text);
}

void DongleClient::ShowConnectingPage()
{
    SendStatus(StatusLinking);
    ShowPages(StackState, DongleStateWidget::Connecting, TextConnecting);
}

void DongleClient::ShowConnectedPage()
{
    SendStatus(StatusLinked);
    ShowPages(StackState, DongleStateWidget::Connected, TextConnected);
    // The virtual monitor is gone after a stopped link; with the setting
    // on it comes back for the next cast (it is not started twice).
    if (ZRConfigSys::IsExtendScreen())
        StartExtendScreen();
}

void DongleClient::ShowRequestingPage()
{
    // The link already stands and only the cast is awaited, hence the linked status and picture
    // with the connecting text.
    SendStatus(StatusLinked);
    ShowPages(StackState, DongleStateWidget::Connected, TextConnecting);
    ShowMasterRequestWait(2);
}

void DongleClient::ShowReconnectingPage()
{
    // The dongle is told that the client is linking again, while the picture stays the connected
    // one; only the text shows the reconnection.
    SendStatus(StatusLinking);
    ShowPages(StackState, DongleStateWidget::Connected, TextReconnecting);
    CloseTipDialog();
}

void DongleClient::ShowFailedPage(const QString& info)
{
    SendStatus(StatusLinking);
    ShowPages(StackState, DongleStateWidget::Failed, TextFailed);
    // The title is set on each failure because the DHCP page writes its own title into the same
    // label, and that would otherwise stay.
    ui.failedTitleLabel->setText(Tr("connect_failed"));
    ui.failedInfoLabel->setText(info);
}

void DongleClient::ShowNotSupport5GPage()
{
    ZRLOG(1, "ZRDongleClient") << "Show not support 5G page.";
    ShowFailedPage(Tr("connect_failed_5g_unsupported"));
}

void DongleClient::ShowControlPage()
{
    SendStatus(StatusCasting);
    // Switches the outer page only; the picture and text underneath keep their last state until a
    // stage page is shown again.
    pageStack->setCurrentIndex(StackControl);
}

void DongleClient::OnStreamPlayRespStart()
{
    // The base class handles the start of the stream first, then the page follows.
    MainWindow::OnStreamPlayRespStart();
    ShowControlPage();
}

// Closing this window ends the whole application.
void DongleClient::OnCloseButtonClick() { QCoreApplication::quit(); }

void DongleClient::OnChangeViewLinkError()
{
    ShowFailedPage(Tr("screen_matchdongle"));
    CloseTipDialog();
}

void DongleClient::OnChangeViewNotSupport5G()
{
    ShowNotSupport5GPage();
    CloseTipDialog();
}

void DongleClient::OnChangeViewLinkDHCPError()
{
    ZRLOG(1, "ZRDongleClient") << "Show disabled DHCP error page";
    SendStatus(StatusLinking);
    // Does not go through ShowFailedPage, which would set the general failure title; this failure
    // has its own.
    ShowPages(StackState, DongleStateWidget::Failed, TextFailed);
    ui.failedTitleLabel->setText(Tr("connect_iperror"));
    ui.failedInfoLabel->setText(Tr("connect_setdhcp"));
}

void DongleClient::OnChangeViewLinkLimitExceed() { ShowFailedPage(Tr("connect_maxconnect_fail")); }

void DongleClient::OnChangeViewRetryPushStream()
{
    ShowConnectedPage();
    ShowApplyAgainTip();
}

void DongleClient::OnChangeViewStartPushStream() { ShowConnectedPage(); }

void DongleClient::OnPushingStream()
{
    // Reached from the panel's pushingStream signal. The page changes first, then the tip of the
    // request that led here is closed.
    ShowControlPage();
    CloseMasterRequestTip();
}

void DongleClient::OnChangeViewSessionClosed()
{
    ShowConnectedPage();
    CloseTipDialog();
}

void DongleClient::OnChangeViewLinkSuccess() { ShowConnectedPage(); }

void DongleClient::OnStreamPlayRespRefused()
{
    // The link outlives a refusal, so the window returns to the ready page, from which a new cast
    // can be tried, and the tip is shown over it.
    ShowConnectedPage();
    ShowMasterRefuseTip();
}

void DongleClient::OnChangeViewRequestingPushStream(bool reconnect)
{
    // A reconnection shows its own page with the cancel button; a first request shows the waiting
    // tip instead.
    if (reconnect)
        ShowReconnectingPage();
    else
        ShowRequestingPage();
}

// The form has no place for a receiver name, network details or an input field, so these
// notifications change nothing here.
void DongleClient::OnSetReceiverName(QString) {}
void DongleClient::OnSetNewestNetInfo(INetworkMonitor::NetInfoPack) {}
void DongleClient::OnChangeViewServerAutoDisconect() {}
void DongleClient::SetInputFocus() {}
