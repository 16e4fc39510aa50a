#pragma once

#include <QLabel>

// A one-line label that shows its text as plain text, cut with an ellipsis
// at its width; the whole text is its tool tip when cut. For names that
// come from other devices.
class TextTruncLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextTruncLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString FullText() const { return fullText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString fullText_;
};
