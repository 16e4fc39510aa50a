#pragma once

#include <QWidget>

#include <cstdint>

// One row of a ZRListWidget: a widget with a 64-bit sort priority. Rows
// with a higher priority stand higher; rows of equal priority keep the
// order they were added in.
class ZRListWidgetItem : public QWidget {
    Q_OBJECT
public:
    explicit ZRListWidgetItem(QWidget* parent = nullptr);

    uint64_t priority() const { return priority_; }
    // The list re-sorts its rows when a row's priority changes.
    void setPriority(uint64_t priority);

signals:
    void PriorityChanged();

protected:
    // Rows draw their style-sheet background like any styled widget.
    void paintEvent(QPaintEvent* event) override;

private:
    uint64_t priority_ = 0;
};
