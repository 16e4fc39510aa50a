/*
 * Announces priority changes to the list and paints the style-sheet background, which a QWidget
 * subclass does not draw by itself.
 */
#include "platform/Formkit/ZRListWidgetItem.h"

#include <QPainter>
#include <QStyleOption>

ZRListWidgetItem::ZRListWidgetItem(QWidget* parent) : QWidget(parent) {}

void ZRListWidgetItem::setPriority(uint64_t priority)
{
    // Setting the same value emits nothing and spares the list a sort.
    if (priority == priority_)
        return;
    priority_ = priority;
    emit PriorityChanged();
}

void ZRListWidgetItem::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
