/*
 * Runs the prompt's input: it sizes the card for the chosen page, steers the focus through the
 * four code cells, tracks whether the sure text may answer, and turns clicks and Return into one
 * signal. The cells are chained by connections made in the constructor, and both they and the name
 * field end in SetSureEnabled, whose flag the event filter and the key handler read. Dialog type
 * and page are separate: the type decides whether an answer is reported, the page what is shown,
 * so an owner sets both.
 */
#include "zrktwinclient/windows/ZRNotifyMsgDialog.h"

#include "ui_ZRNotifyMsgDialog.h"

#include "platform/Formkit/DPIHelper.h"
#include "zrktwinclient/windows/DigitValidator.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

ZRNotifyMsgDialog::ZRNotifyMsgDialog(QWidget* parent) : QWidget(parent), ui(new Ui::ZRNotifyMsgDialog)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(TextPage);

    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // The cancel and sure texts are labels, which have no clicked signal, so their mouse releases
    // are caught in eventFilter.
    ui->label_cancel->installEventFilter(this);
    ui->label_sure->installEventFilter(this);
    ui->discovery_code_page->installEventFilter(this);

    codeCells = {ui->lineEdit, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4};
    // One validator serves all four cells. A line edit does not own its validator, so this widget
    // is the parent that deletes it.
    codeValidator = new DigitValidator(this);

    for (PinCodeLineEdit* cell : codeCells) {
        SetCodeStatus("normal");
        cell->setValidator(codeValidator);
        QFont font = cell->font();
        font.setHintingPreference(QFont::PreferNoHinting);
        cell->setFont(font);
        cell->DisableMouseEdit();
        cell->setAlignment(Qt::AlignCenter);
        connect(cell, &PinCodeLineEdit::ClickFocus, this, &ZRNotifyMsgDialog::OnSetNumberFoucs);
        connect(cell, &PinCodeLineEdit::FoucsOutSignal, this, &ZRNotifyMsgDialog::OnSetNumberFoucs);
        connect(cell, &PinCodeLineEdit::FoucsInSignal, this, &ZRNotifyMsgDialog::OnSetNumberFoucs);
    }

    // Direct connections make the next cell's ClearAndFocus run inside the emitting call.
    // SetDiscoveryCode relies on this: a delayed clear could wipe a digit it had already put in
    // the next cell.
    for (size_t i = 0; i + 1 < codeCells.size(); ++i) {
        connect(codeCells[i], &PinCodeLineEdit::TextFinishSgl, codeCells[i + 1],
                &PinCodeLineEdit::ClearAndFocus, Qt::DirectConnection);
    }
    // Only the two middle cells step back this way: the first has no predecessor, and the fourth
    // goes through OnInputing, which also withdraws the sure text.
    for (size_t i = 1; i + 1 < codeCells.size(); ++i) {
        connect(codeCells[i], &PinCodeLineEdit::TextDeleteSgl, codeCells[i - 1],
                &PinCodeLineEdit::ClearAndFocus, Qt::DirectConnection);
    }
    connect(codeCells[3], &PinCodeLineEdit::TextFinishSgl, this, &ZRNotifyMsgDialog::OnInputFinish,
            Qt::DirectConnection);
    connect(codeCells[3], &PinCodeLineEdit::TextDeleteSgl, this, &ZRNotifyMsgDialog::OnInputing,
            Qt::DirectConnection);

    // textEdited reports the user's edits but not setText, so a name prefilled by SetInputName
    // does not run OnTextEdited.
    connect(ui->lineEdit_5, &QLineEdit::textEdited, this, &ZRNotifyMsgDialog::OnTextEdited);
}

ZRNotifyMsgDialog::~ZRNotifyMsgDialog() = default;

void ZRNotifyMsgDialog::SetMessage(const QString& title, const QString& tip, const QString& cancelText,
                                   const QString& sureText)
{
    ui->label_title->setText(title);
    ui->label_tip->setText(tip);
    ui->label_cancel->setText(cancelText);
    ui->label_sure->setText(sureText);
}

void ZRNotifyMsgDialog::SetDialogType(int type)
{
    dialogType = type;
    ui->label_sure->setProperty("status", "normal");
    Repolish(ui->label_sure);
}

// Estimates the line count from the text's unwrapped width, so word breaks are not considered. At
// ratio 1, a 700 pixel text wrapped at 298 gives 700 / 298 + 1 = 3.35, cut to 3 lines; with a font
// height of 20 and padding 58 the result is 118. An empty text, or a widget that is no label,
// counts as one line.
int ZRNotifyMsgDialog::WrappedLabelHeight(const QWidget* label, double wrapWidth, double padding)
{
    const double ratio = DPIHelper::GetDevicePixelRatio();
    const QFontMetrics metrics(label->font());
    const auto* asLabel = qobject_cast<const QLabel*>(label);
    const double textWidth = asLabel ? metrics.horizontalAdvance(asLabel->text()) : 0;
    const int lines = static_cast<int>(textWidth / (ratio * wrapWidth) + 1);
    return static_cast<int>(metrics.height() * lines + ratio * padding);
}

void ZRNotifyMsgDialog::ShowPage(int page)
{
    // The pages have fixed design heights; the stack takes the one shown.
    switch (page) {
    case DeviceNamePage:
        ui->lineEdit_5->setFocus(Qt::OtherFocusReason);
        ui->lineEdit_5->setPlaceholderText(tr("settings_name_character_limit").arg(QString::number(kDeviceNameLimit)));
        ui->stackedWidget->setFixedHeight(ui->device_name_page->minimumHeight());
        break;
    case DiscoveryCodePage:
        codeCells[0]->setFocus(Qt::OtherFocusReason);
        // Reopening the page goes through the same path as a deletion: one cell is cleared, the
        // warning is removed and the sure text is disabled until the fourth cell finishes again.
        OnInputing();
        for (PinCodeLineEdit* cell : codeCells)
            cell->setEnabled(true);
        ui->input_error_tip->adjustSize();
        ui->stackedWidget->setFixedHeight(ui->discovery_code_page->minimumHeight());
        break;
    case TextPage: {
        const int height = WrappedLabelHeight(ui->label_tip, 298, 58);
        ui->label_tip->setFixedHeight(height);
        ui->stackedWidget->setFixedHeight(height);
        break;
    }
    default:
        break;
    }
    // The heights build on each other, so the order matters: the title and the stack, already
    // sized in the switch, give the frame, and the frame plus the button row gives the whole card.
    ui->label_title->setFixedHeight(WrappedLabelHeight(ui->label_title, 318, 36));
    ui->frame->setFixedHeight(ui->label_title->height() + ui->stackedWidget->height());
    ui->frame_main->setFixedHeight(ui->button_frame->height() + ui->frame->height());
    ui->stackedWidget->setCurrentIndex(page);
}

void ZRNotifyMsgDialog::SetInputName(const QString& name) { ui->lineEdit_5->setText(name); }

QString ZRNotifyMsgDialog::GetInputName() const { return ui->lineEdit_5->text(); }

void ZRNotifyMsgDialog::SetDiscoveryCode(const std::string& code)
{
    if (code.empty())
        return;
    // Each filled cell focuses (and clears) the next one through the chain,
    // so the cells are filled in order.
    for (size_t i = 0; i < codeCells.size() && i < code.size(); ++i)
        codeCells[i]->setText(QString(QChar::fromLatin1(code[i])));
    codeCells[3]->setFocus(Qt::OtherFocusReason);
}

// Empty cells add nothing, so an incomplete code comes back shorter than four characters and does
// not tell which cell was empty.
std::string ZRNotifyMsgDialog::GetDiscoveryCode() const
{
    QString code;
    for (const PinCodeLineEdit* cell : codeCells)
        code += cell->text();
    return code.toStdString();
}

void ZRNotifyMsgDialog::ClearDiscoveryCode()
{
    for (PinCodeLineEdit* cell : codeCells)
        cell->clear();
}

void ZRNotifyMsgDialog::SetCodeStatus(const std::string& status)
{
    for (PinCodeLineEdit* cell : codeCells) {
        cell->setProperty("status", QString::fromStdString(status));
        Repolish(cell);
    }
    // Any status other than "warning" empties the tip, so returning to "normal" needs no separate
    // call.
    ui->input_error_tip->setText(status == "warning" ? tr("notify_servicediscovery_wrong_tip") : QString());
}

void ZRNotifyMsgDialog::FocusLastCodeCell() { codeCells[3]->setFocus(Qt::OtherFocusReason); }

void ZRNotifyMsgDialog::OnInputFinish() { SetSureEnabled(true); }

void ZRNotifyMsgDialog::OnInputing()
{
    // An empty fourth cell means the deletion moves back to the third; otherwise the fourth is
    // cleared in place.
    if (codeCells[3]->text().isEmpty())
        codeCells[2]->ClearAndFocus();
    else
        codeCells[3]->ClearAndFocus();
    SetCodeStatus("normal");
    SetSureEnabled(false);
}

void ZRNotifyMsgDialog::OnSetNumberFoucs()
{
    // Focus signals can also arrive while the overlay is hidden, and then it must not pull the
    // focus to its cells.
    if (isHidden())
        return;
    // The focus always goes to the first empty cell; filled cells refuse
    // the user's focus from then on.
    for (size_t i = 0; i + 1 < codeCells.size(); ++i) {
        // With "12" entered, cells 0 and 1 are set to refuse focus and cell 2 receives it. The
        // last cell is outside the loop because it is the fallback once the first three are
        // filled.
        if (codeCells[i]->text().isEmpty()) {
            codeCells[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
        codeCells[i]->setFocusPolicy(Qt::NoFocus);
    }
    codeCells[3]->setFocus(Qt::OtherFocusReason);
}

void ZRNotifyMsgDialog::OnTextEdited() { SetSureEnabled(!ui->lineEdit_5->text().isEmpty()); }

// The "able" property changes only the look. The label still receives clicks, so each place that
// emits Sure has to test sureEnabled itself.
void ZRNotifyMsgDialog::SetSureEnabled(bool enabled)
{
    sureEnabled = enabled;
    ui->label_sure->setProperty("able", enabled);
    Repolish(ui->label_sure);
}

// Style sheet rules that select on a dynamic property are not evaluated again when the property
// changes; removing and reapplying the style makes the new value visible.
void ZRNotifyMsgDialog::Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool ZRNotifyMsgDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->discovery_code_page
        && (type == QEvent::Show || type == QEvent::Enter || type == QEvent::WindowActivate
            || type == QEvent::MouseButtonPress)) {
        OnSetNumberFoucs();
    }
    if (type == QEvent::MouseButtonRelease
        && (dialogType == DiscoveryCodeDialog || dialogType == DeviceNameDialog)) {
        if (watched == ui->label_cancel)
            emit NotifyCallBackSgl(Cancel);
        else if (watched == ui->label_sure && sureEnabled)
            emit NotifyCallBackSgl(Sure);
    }
    // The base filter returns false, so the watched widgets still handle the events seen here.
    return QWidget::eventFilter(watched, event);
}

void ZRNotifyMsgDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return
        && (dialogType == DiscoveryCodeDialog || dialogType == DeviceNameDialog) && sureEnabled) {
        emit NotifyCallBackSgl(Sure);
    }
    QWidget::keyPressEvent(event);
}

void ZRNotifyMsgDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The size is taken from the parent at each show; a parent resized while the overlay is up is
    // not followed.
    if (parentWidget())
        setFixedSize(parentWidget()->size());
}

void ZRNotifyMsgDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // No copy of the SetMessage texts is kept, so the owner has to pass them again in the new
    // language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

#include "moc_ZRNotifyMsgDialog.cpp"
