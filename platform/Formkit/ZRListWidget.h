#pragma once

#include "platform/Formkit/ZRListWidgetItem.h"

#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

// A vertical list of rows kept in priority order (ZRListWidgetItem). The
// rows are owned by their callers through shared pointers; the list only
// shares them while they are in it and never lets Qt delete them.
class ZRListWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZRListWidget(QWidget* parent = nullptr);
    ~ZRListWidget() override;

    void setMargins(int left, int top, int right, int bottom);
    void setSpacing(int spacing);
    void addItem(const std::shared_ptr<ZRListWidgetItem>& item);
    void removeItem(const std::shared_ptr<ZRListWidgetItem>& item);
    void removeAll();

    int count() const { return static_cast<int>(items_.size()); }
    // The rows from top to bottom.
    std::vector<std::shared_ptr<ZRListWidgetItem>> items() const { return items_; }

private:
    void Sort();
    void Release(ZRListWidgetItem* item);

    QVBoxLayout* layout_;
    std::vector<std::shared_ptr<ZRListWidgetItem>> items_;
};
