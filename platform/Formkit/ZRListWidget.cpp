/*
 * Keeps a vector of shared rows and a vertical layout in step, the vector deciding the order.
 * Adding a row or changing its priority sorts the vector and refills the layout from it. A row is
 * a child widget of the list while it is in it, and Release undoes that tie.
 */
#include "platform/Formkit/ZRListWidget.h"

#include <QVBoxLayout>

#include <algorithm>

ZRListWidget::ZRListWidget(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setAlignment(Qt::AlignTop);
}

// Rows are detached here because QWidget's destructor deletes its children, which the shared
// pointers would then delete again.
ZRListWidget::~ZRListWidget() { removeAll(); }

void ZRListWidget::setMargins(int left, int top, int right, int bottom)
{
    layout_->setContentsMargins(left, top, right, bottom);
}

void ZRListWidget::setSpacing(int spacing) { layout_->setSpacing(spacing); }

void ZRListWidget::addItem(const std::shared_ptr<ZRListWidgetItem>& item)
{
    if (!item || std::find(items_.begin(), items_.end(), item) != items_.end())
        return;
    items_.push_back(item);
    item->setParent(this);
    connect(item.get(), &ZRListWidgetItem::PriorityChanged, this, &ZRListWidget::Sort);
    Sort();
    item->show();
}

void ZRListWidget::removeItem(const std::shared_ptr<ZRListWidgetItem>& item)
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    Release(item.get());
    items_.erase(it);
}

void ZRListWidget::removeAll()
{
    for (const auto& item : items_)
        Release(item.get());
    items_.clear();
}

void ZRListWidget::Release(ZRListWidgetItem* item)
{
    // A row that has left can change its priority without sorting this list.
    disconnect(item, nullptr, this, nullptr);
    layout_->removeWidget(item);
    item->hide();
    item->setParent(nullptr);
}

void ZRListWidget::Sort()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
    // addWidget appends, so the rows are taken out first and put back in sorted order.
    for (const auto& item : items_)
        layout_->removeWidget(item.get());
    for (const auto& item : items_)
        layout_->addWidget(item.get());
}
