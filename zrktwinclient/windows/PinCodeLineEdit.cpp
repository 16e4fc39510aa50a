/*
 * A one-character line edit that reports to its owner by signals and paints its own caret. Key
 * presses go on to QLineEdit, letters as capitals, and a text change that fills the cell emits
 * TextFinishSgl. Gaining the focus or releasing a key other than Return or Enter restarts
 * blinkTimer_, whose ticks flip caretVisiblePhase_; paintEvent reads both through IsCaretShown.
 */
#include "zrktwinclient/windows/PinCodeLineEdit.h"

#include "zrktwinclient/windows/ZRCaretStyle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyleHints>

PinCodeLineEdit::PinCodeLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(1);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    auto* caretStyle = new ZRCaretStyle;
    // setStyle does not take ownership, so the parent is what deletes the style along with the
    // cell.
    caretStyle->setParent(this);
    setStyle(caretStyle);

    QGuiApplication::styleHints()->setCursorFlashTime(-1);

    connect(this, &QLineEdit::textChanged, this, &PinCodeLineEdit::OnTextChanged);
    connect(&blinkTimer_, &QTimer::timeout, this, &PinCodeLineEdit::BlinkStep);
}

PinCodeLineEdit::~PinCodeLineEdit() { blinkTimer_.stop(); }

void PinCodeLineEdit::setCaretColor(const QColor& color)
{
    caretColor_ = color;
    update();
}

void PinCodeLineEdit::setCaretWidth(int width)
{
    caretWidth_ = width;
    update();
}

void PinCodeLineEdit::DisableMouseEdit() { mouseEditEnabled_ = false; }

bool PinCodeLineEdit::IsCaretShown() const
{
    return hasFocus() && (!blinkTimer_.isActive() || caretVisiblePhase_);
}

QLine PinCodeLineEdit::CaretLine() const
{
    // The bar spans the middle half of the cell: a height of 40 gives a quarter of 10 and a line
    // from y 10 to y 31.
    const int x = cursorRect().x() + 5;
    const int quarter = height() / 4;
    return QLine(x, quarter, x, 3 * quarter + 1);
}

void PinCodeLineEdit::ClearAndFocus()
{
    clear();
    setFocus(Qt::OtherFocusReason);
}

void PinCodeLineEdit::OnTextChanged()
{
    // Clearing the cell changes the text too; the test keeps ClearAndFocus from being reported as
    // a filled cell.
    if (!text().isEmpty())
        emit TextFinishSgl();
}

void PinCodeLineEdit::RestartBlink()
{
    // Starting a running timer begins its interval anew, so the bar stays visible for a full 530
    // ms after the latest key release.
    blinkTimer_.start(kBlinkMilliseconds);
    caretVisiblePhase_ = true;
    update();
}

void PinCodeLineEdit::BlinkStep()
{
    caretVisiblePhase_ = !caretVisiblePhase_;
    update();
}

void PinCodeLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit ClickFocus();
}

void PinCodeLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!mouseEditEnabled_) {
        event->ignore();
        return;
    }
    setFocusPolicy(Qt::NoFocus);
    QLineEdit::mouseDoubleClickEvent(event);
    emit ClickFocus();
}

void PinCodeLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (mouseEditEnabled_)
        QLineEdit::mouseMoveEvent(event);
}

void PinCodeLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The original stays unaccepted so that the owner windows see the
        // key too; the editor gets the same key with a capital letter.
        event->ignore();
        QKeyEvent capital(event->type(), key, event->modifiers(), event->text().toUpper(),
                          event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&capital);
        return;
    }
    // Emitted before the base class deletes anything, so a directly connected owner still finds
    // the old text in the cell.
    if (key == Qt::Key_Backspace)
        emit TextDeleteSgl();
    QLineEdit::keyPressEvent(event);
}

void PinCodeLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit FoucsOutSignal();
        return;
    }
    RestartBlink();
}

void PinCodeLineEdit::focusInEvent(QFocusEvent*)
{
    // QLineEdit's own focus handlers are not called, here or in focusOutEvent: tabbing in does not
    // select the text, and losing the focus does not emit editingFinished.
    RestartBlink();
    emit FoucsInSignal();
}

void PinCodeLineEdit::focusOutEvent(QFocusEvent*)
{
    blinkTimer_.stop();
    update();
    emit FoucsOutSignal();
}

void PinCodeLineEdit::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the bar lies on top of the text and background.
    QLineEdit::paintEvent(event);
    if (!IsCaretShown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(caretColor_, caretWidth_));
    painter.drawLine(CaretLine());
}

void PinCodeLineEdit::inputMethodEvent(QInputMethodEvent* event) { QLineEdit::inputMethodEvent(event); }

#include "moc_PinCodeLineEdit.cpp"
