/*
 * Builds a frameless modal dialog around a card that holds a title, a text and two buttons. The
 * constructor puts the card straight into the dialog or centres it on a shade of the parent's
 * size, and ties the buttons to reject and accept, which end exec(). The labels and buttons start
 * empty: SetConfirmMessage fills them and can be called again with other texts.
 */
#include "platform/Formkit/ZRNotifyDialog.h"

#include "platform/Formkit/DPIAwareStyleSheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The selectors match the object names set in the constructor, so a name must change in both
// places. A button's radius is half its height, which gives round ends. The shade's colour begins
// with its alpha, 80 hex, about half opaque.
constexpr char kStyle[] =
    "QFrame#ZRNotifyDialogCard{background:#FFFFFF;border-radius:10px;}"
    "QLabel#ZRNotifyDialogTitle{color:#212224;font-size:18px;}"
    "QLabel#ZRNotifyDialogText{color:#52555A;font-size:14px;}"
    "QPushButton{height:40px;min-width:96px;border-radius:20px;font-size:15px;}"
    "QPushButton#ZRNotifyDialogCancel{background:#F0F2F5;color:#52555A;border:none;}"
    "QPushButton#ZRNotifyDialogConfirm{background:#2A73FF;color:#FFFFFF;border:none;}"
    "QWidget#ZRNotifyDialogShade{background:#80212224;}";

}  // namespace

ZRNotifyDialog::ZRNotifyDialog(QWidget* parent, int backgroundMode) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setModal(true);
    setStyleSheet(DPIAwareStyleSheet::UpdateStyleSheetSizeMeasureByPx(QString::fromLatin1(kStyle)));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = this;
    // Without a parent there is nothing to darken, so mode 1 then falls back to the plain card.
    if (backgroundMode == 1 && parent) {
        // Lets the parent show through the half-opaque shade.
        setAttribute(Qt::WA_TranslucentBackground);
        auto* shade = new QWidget(this);
        shade->setObjectName(QStringLiteral("ZRNotifyDialogShade"));
        shade->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(shade);
        holder = shade;
        resize(parent->size());
    }
    auto* card = new QFrame(holder);
    card->setObjectName(QStringLiteral("ZRNotifyDialogCard"));
    card->setFixedWidth(360);
    if (holder == this) {
        outer->addWidget(card);
    } else {
        auto* centre = new QVBoxLayout(holder);
        // The alignment keeps the card at its own height; without it the layout would stretch the
        // card over the shade.
        centre->addWidget(card, 0, Qt::AlignCenter);
    }

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(16);
    title_ = new QLabel(card);
    title_->setObjectName(QStringLiteral("ZRNotifyDialogTitle"));
    // QLabel guesses the format by default; plain text shows a tag such as <b> as typed.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignCenter);
    text_ = new QLabel(card);
    text_->setObjectName(QStringLiteral("ZRNotifyDialogText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    column->addWidget(text_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    cancelButton_ = new QPushButton(card);
    cancelButton_->setObjectName(QStringLiteral("ZRNotifyDialogCancel"));
    confirmButton_ = new QPushButton(card);
    confirmButton_->setObjectName(QStringLiteral("ZRNotifyDialogConfirm"));
    cancelButton_->setCursor(Qt::PointingHandCursor);
    confirmButton_->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(confirmButton_);
    column->addLayout(buttons);

    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirmButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void ZRNotifyDialog::SetConfirmMessage(const QString& title, const QString& text, const QString& cancelText,
                                       const QString& confirmText)
{
    title_->setText(title);
    // A hidden label takes no room in the layout, so an empty title leaves no gap above the text.
    title_->setVisible(!title.isEmpty());
    text_->setText(text);
    text_->setVisible(!text.isEmpty());
    cancelButton_->setText(cancelText);
    cancelButton_->setVisible(!cancelText.isEmpty());
    confirmButton_->setText(confirmText);
}
