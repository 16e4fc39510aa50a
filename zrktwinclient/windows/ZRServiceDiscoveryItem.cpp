/*
 * Shows one discovery record as a row and turns any mouse press on it into Click, keeping its own
 * copy of the record for the owner to read back.
 */
#include "zrktwinclient/windows/ZRServiceDiscoveryItem.h"

#include "ui_ZRServiceDiscoveryItem.h"

ZRServiceDiscoveryItem::ZRServiceDiscoveryItem(SSDPRecord record, QWidget* parent)
    : QWidget(parent), ui(new Ui::ZRServiceDiscoveryItem), record(std::move(record))
{
    ui->setupUi(this);
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The name comes from the receiver: never read as markup.
    ui->hostname->setTextFormat(Qt::PlainText);
    ui->last_link_time->setTextFormat(Qt::PlainText);
    // The parameter hides the member here and has been moved from, so the member is named through
    // this.
    ui->hostname->setText(QString::fromStdString(this->record.name));
}

ZRServiceDiscoveryItem::~ZRServiceDiscoveryItem() = default;

void ZRServiceDiscoveryItem::SetLastLinkTime(const QString& time) { ui->last_link_time->setText(time); }

void ZRServiceDiscoveryItem::SetItemKind(const QString& kind)
{
    ui->last_link_time->setVisible(kind != "new");
}

QString ZRServiceDiscoveryItem::ShownName() const { return ui->hostname->text(); }

QString ZRServiceDiscoveryItem::ShownLastLinkTime() const { return ui->last_link_time->text(); }

// isHidden reflects the label's own setting even while the row's window is not shown, where
// isVisible would be false.
bool ZRServiceDiscoveryItem::IsLastLinkTimeShown() const { return !ui->last_link_time->isHidden(); }

void ZRServiceDiscoveryItem::mousePressEvent(QMouseEvent*) { emit Click(); }

#include "moc_ZRServiceDiscoveryItem.cpp"
