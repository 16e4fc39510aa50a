/*
 * Keeps the whole text aside and works out the visible part again when the text, width, font or
 * style changes.
 */
#include "platform/Formkit/TextTruncLabel.h"

#include <QEvent>
#include <QFontMetrics>

TextTruncLabel::TextTruncLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TextTruncLabel::setText(const QString& text)
{
    fullText_ = text;
    Elide();
}

void TextTruncLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void TextTruncLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Elide();
}

void TextTruncLabel::Elide()
{
    const int room = contentsRect().width();
    const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, room > 0 ? room : 0);
    // The base class call is needed: this class's own setText would store the cut text as the full
    // one and call Elide again without end.
    QLabel::setText(shown);
    setToolTip(shown == fullText_ ? QString() : fullText_);
}
