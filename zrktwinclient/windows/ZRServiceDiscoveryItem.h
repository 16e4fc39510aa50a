#pragma once

#include "shared/SSDPRecord.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ZRServiceDiscoveryItem;
}

// One receiver in the normal-mode window's list: its icon, its name and,
// for receivers linked before, the time of the last link. A press reports
// Click; the owner reads the record back with GetRecord.
class ZRServiceDiscoveryItem : public QWidget {
    Q_OBJECT

public:
    ZRServiceDiscoveryItem(SSDPRecord record, QWidget* parent);
    ~ZRServiceDiscoveryItem() override;

    SSDPRecord GetRecord() const { return record; }
    void SetLastLinkTime(const QString& time);
    // "new" hides the last-link time (never linked); any other kind shows it.
    void SetItemKind(const QString& kind);

    QString ShownName() const;
    QString ShownLastLinkTime() const;
    bool IsLastLinkTimeShown() const;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::ZRServiceDiscoveryItem> ui;
    SSDPRecord record;
};
