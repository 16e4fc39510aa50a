#pragma once

#include <QColor>
#include <QLineEdit>
#include <QTimer>

// One cell of a connection code: holds one character, turns letters into
// capitals and draws its own blinking bar in place of the text cursor.
// The cells do not know each other; their owner chains them through the
// signals (a filled cell focuses the next one, Backspace the previous).
class PinCodeLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor caretColor READ caretColor WRITE setCaretColor)
    Q_PROPERTY(int caretWidth READ caretWidth WRITE setCaretWidth)

public:
    static constexpr int kBlinkMilliseconds = 530;

    explicit PinCodeLineEdit(QWidget* parent = nullptr);
    ~PinCodeLineEdit() override;

    QColor caretColor() const { return caretColor_; }
    void setCaretColor(const QColor& color);
    int caretWidth() const { return caretWidth_; }
    void setCaretWidth(int width);

    // From now on double clicks and mouse moves do not reach the editor
    // (no selection by mouse); presses still report ClickFocus.
    void DisableMouseEdit();
    bool IsMouseEditEnabled() const { return mouseEditEnabled_; }

    // Whether the bar is drawn right now (the cell has the focus and the
    // blink is in its visible phase, or not blinking).
    bool IsCaretShown() const;
    bool IsBlinking() const { return blinkTimer_.isActive(); }
    // Where the bar is drawn, in the cell's coordinates.
    QLine CaretLine() const;

public slots:
    void ClearAndFocus();
    void OnTextChanged();

signals:
    void ClickFocus();
    void TextDeleteSgl();
    void TextFinishSgl();
    void FoucsInSignal();
    void FoucsOutSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void RestartBlink();
    void BlinkStep();

    int caretWidth_ = 0;
    bool caretVisiblePhase_ = false;
    bool mouseEditEnabled_ = true;
    QTimer blinkTimer_;
    QColor caretColor_;
};
