/*
 * Runs a message card laid over its parent, with a one-button and a two-button page. SetTexts and
 * SetMessage both end in ShowText, which estimates the line count and picks the label or the
 * scrolling browser. A click first finishes the dialog and then emits the matching action from
 * message_, which SetMessage stores. showEvent fits the card to its parent, and the handled keys
 * go through the same button clicks.
 */
#include "zrktwinclient/windows/YFTipDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "ui_YFTipDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QTextDocument>

YFTipDialog::YFTipDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::YFTipDialog>())
{
    ui_->setupUi(this);
    // Without Qt::Dialog in the flags the dialog is a child widget: it
    // draws inside its parent, over the parent's own content.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);

    // Notices keep their rich text, but nothing in them is followed.
    ui_->text->setOpenExternalLinks(false);
    ui_->text->setTextInteractionFlags(Qt::NoTextInteraction);
    ui_->textBrowser->setOpenExternalLinks(false);
    ui_->textBrowser->setOpenLinks(false);
    ui_->stackedWidget->setCurrentIndex(0);

    // Slots run in the order they were connected, so these three come first: the dialog already
    // has its result and is hidden when the action signals below are emitted.
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { emit negativeButton(message_.negativeAction); });
    connect(ui_->confirmButton, &QPushButton::clicked, this, [this] { emit positiveButton(message_.positiveAction); });
    connect(ui_->closeButton, &QPushButton::clicked, this, [this] {
        // The single button stands for whichever action the notice carries: the positive one,
        // unless its id is -1, then the negative one.
        emit closeButton(message_.positiveAction.id != -1 ? message_.positiveAction : message_.negativeAction);
    });
    SetStatus(true);
}

YFTipDialog::~YFTipDialog() = default;

void YFTipDialog::SetButtonTexts(const QString& cancelText, const QString& confirmText)
{
    // Two buttons need both texts: "Cancel" with an empty confirming text selects page2, whose one
    // button then reads "Cancel". With both empty that button has no text.
    if (!cancelText.isEmpty() && !confirmText.isEmpty()) {
        ui_->stackedWidget->setCurrentWidget(ui_->page1);
        ui_->cancelButton->setText(cancelText);
        ui_->confirmButton->setText(confirmText);
        return;
    }
    ui_->stackedWidget->setCurrentWidget(ui_->page2);
    ui_->closeButton->setText(!cancelText.isEmpty() ? cancelText : confirmText);
}

void YFTipDialog::SetTexts(const QString& text, const QString& title)
{
    ui_->title->setText(title);
    ui_->title->setVisible(!title.isEmpty());
    ShowText(text, false);
}

void YFTipDialog::SetStatus(bool normal)
{
    const char* status = normal ? "normal" : "warning";
    ui_->confirmButton->setProperty("status", status);
    ui_->closeButton->setProperty("status", status);
    Repolish(ui_->confirmButton);
    Repolish(ui_->closeButton);
}

void YFTipDialog::SetMessage(const FirebaseConfig::RemoteMessage& message)
{
    // Stored whole because the click handlers read the actions from here later, when the caller's
    // message may be gone.
    message_ = message;
    SetButtonTexts(QString::fromStdString(message.negativeText), QString::fromStdString(message.positiveText));
    const QString title = QString::fromStdString(message.title);
    ui_->title->setText(title);
    ui_->title->setVisible(!title.isEmpty());
    ShowText(QString::fromStdString(message.text), true);
}

// Counts one line per newline-separated piece plus one for each full browser width it fills. At a
// width of 300, a 650-pixel piece counts 1 + 2 = 3 and an empty piece counts 1. Tags in rich text
// are measured like other characters.
int YFTipDialog::EstimateLines(const QString& text) const
{
    const QFontMetrics metrics(ui_->textBrowser->font());
    // The lower bound of 1 keeps the division below from dividing by zero.
    const int width = qMax(1, ui_->textBrowser->width());
    int lines = 0;
    for (const QString& piece : text.split(QLatin1Char('\n')))
        lines += 1 + metrics.horizontalAdvance(piece) / width;
    return lines;
}

void YFTipDialog::ShowText(const QString& text, bool richText)
{
    if (text.isEmpty()) {
        ui_->text->hide();
        ui_->textBrowser->hide();
        return;
    }
    const bool rich = richText && Qt::mightBeRichText(text);
    const int lines = EstimateLines(text);
    // Ten estimated lines still go to the label, eleven to the browser. In the label, three lines
    // are centred and four are aligned left.
    if (lines <= kMostLabelLines) {
        ui_->text->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
        ui_->text->setText(text);
        ui_->text->setAlignment(lines <= kMostCentredLines ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        ui_->text->show();
        ui_->textBrowser->hide();
        return;
    }
    // Design pixels are scaled to the screen: a ratio of 1.5 gives 160 * 1.5 = 240.
    ui_->textBrowser->setFixedHeight(static_cast<int>(kBrowserHeight * DPIHelper::GetDevicePixelRatio()));
    if (rich)
        ui_->textBrowser->setHtml(text);
    else
        ui_->textBrowser->setPlainText(text);
    ui_->textBrowser->show();
    ui_->text->hide();
}

void YFTipDialog::showEvent(QShowEvent* event)
{
    if (QWidget* owner = parentWidget()) {
        // The size is taken at the moment of showing, so the card does not follow a parent resized
        // while it is open.
        setFixedSize(owner->size());
        move(0, 0);
        raise();
    }
    QDialog::showEvent(event);
    // A child dialog gets keys only while it holds the focus: the tip takes
    // it from whatever had it under the tip (an earlier tip, the code cells).
    ui_->stackedWidget->currentWidget() == ui_->page1 ? ui_->confirmButton->setFocus(Qt::OtherFocusReason)
                                                      : ui_->closeButton->setFocus(Qt::OtherFocusReason);
}

void YFTipDialog::keyPressEvent(QKeyEvent* event)
{
    // Return confirms, Escape cancels or closes, as the buttons would.
    const bool twoButtons = ui_->stackedWidget->currentWidget() == ui_->page1;
    // Clicking the button, rather than passing the key on, makes the action signals go out too;
    // QDialog's own Escape handling would reject without them.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        (twoButtons ? ui_->confirmButton : ui_->closeButton)->click();
        return;
    case Qt::Key_Escape:
        (twoButtons ? ui_->cancelButton : ui_->closeButton)->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void YFTipDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(this);
}

// Qt does not reapply style sheet rules when a dynamic property changes, so SetStatus needs this
// for a rule on "status" to take effect.
void YFTipDialog::Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

#include "moc_YFTipDialog.cpp"
