// The normal-mode window's list of receivers found by the SSDP search.
#include "zrktwinclient/windows/ZRKTWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "ZRServiceDiscovery/SSDP.h"
#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/windows/DiscoveryCode.h"
#include "zrktwinclient/windows/ZRServiceDiscoveryItem.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the receiver list in step with the network search and starts links from it.
// StartServiceDiscovery creates the search once and later moves it to another network; its reports
// come in through UpdateSSDPServiceRecords on a discovery thread and are handed by signal to
// OnUpdateServiceRecords, which rebuilds the rows. A click copies the item's record into
// selectedRecord, which either links at once or waits for the code dialog's answer. That copy,
// with fromList, also serves a later reconnection.
constexpr char kSearchGroup[] = "239.255.255.150";
constexpr char kSearchPort[] = "1990";
constexpr char kServiceType[] = "_pqmcast._tcp";
// Receivers that speak protocol "60" or later (compared as texts) take
// the link option.
constexpr char kLinkOptionProtocol[] = "60";

}  // namespace

void ZRKTWinClient::StartServiceDiscovery(const std::string& localAddress)
{
    if (!ssdp) {
        ZRLOG(1, "ZRKTWinClient::StartServiceDiscovery") << "ServiceDiscovery start";
        ssdp = new SSDP(kSearchGroup, kSearchPort, kServiceType);
        // The window is registered and the group joined before Start, so the first report already
        // has a receiver.
        ssdp->RegisterSSDPService(this);
        ssdp->JoinMulticast(kSearchGroup, localAddress);
        ssdp->Start();
        return;
    }
    ZRLOG(1, "ZRKTWinClient::StartServiceDiscovery") << "ServiceDiscovery restart switch network ";
    // The search is paused while the old network's items go and the group is joined on the new
    // local address.
    ssdp->Pause();
    ClearServiceRecordItems();
    ssdp->JoinMulticast(kSearchGroup, localAddress);
    ssdp->Resume();
}

void ZRKTWinClient::UpdateSSDPServiceRecords(std::vector<SSDPRecord>& list)
{
    // The emit below waits for the GUI thread. While that thread is taking the window down, a
    // waiting discovery thread could block both, so the report is dropped.
    if (closing)
        return;
    ZRLOG(1, "ZRKTWinClient::UpdateSSDPServiceRecords") << "ServiceDiscovery size: " << list.size();
    emit UpdateServiceRecords(list);
}

std::vector<ServiceRecordOrder::Entry> ZRKTWinClient::SortServiceRecords(std::vector<SSDPRecord>& list)
{
    return ServiceRecordOrder::Sort(list, [](const std::string& id) { return ZRConfigSys::GetLastLinkTime(id); });
}

void ZRKTWinClient::EmptyReceiverList()
{
    records.clear();
    ui->discovery_items->setCurrentIndex(0);
    ClearServiceRecordItems();
}

void ZRKTWinClient::ClearServiceRecordItems()
{
    itemCount = 0;
    QWidget* contents = ui->scrollAreaWidgetContents;
    // findChildren returns a list of its own, so deleting children does not disturb the loop.
    for (ZRServiceDiscoveryItem* item : contents->findChildren<ZRServiceDiscoveryItem*>())
        delete item;
    // Rows first, then the column, so that the contents can take a new
    // layout.
    for (QHBoxLayout* row : contents->findChildren<QHBoxLayout*>())
        delete row;
    for (QVBoxLayout* column : contents->findChildren<QVBoxLayout*>())
        delete column;
    // Deleting a widget's top layout resets the widget's layout pointer, so this is normally a
    // delete of null; it catches a layout of another kind.
    delete contents->layout();
}

void ZRKTWinClient::OnUpdateServiceRecords(std::vector<SSDPRecord>& list)
{
    if (list.empty()) {
        EmptyReceiverList();
        return;
    }
    ui->discovery_items->setCurrentIndex(1);
    // Copied before the sort below reorders the list. SelectedRecordStillListed searches this
    // copy.
    records = list;

    const std::vector<ServiceRecordOrder::Entry> entries = SortServiceRecords(list);
    ClearServiceRecordItems();
    const size_t count = entries.size();
    itemCount = static_cast<double>(count);

    const int spacing = static_cast<int>(12 * DPIHelper::GetDevicePixelRatio());
    auto* column = new QVBoxLayout;
    // Half the count, rounded up, gives the rows: 5 receivers make 2.5, so 3 rows, and the inner
    // loop's bound leaves the last row with one item.
    for (size_t row = 0; std::round(count * 0.5) > row; ++row) {
        auto* line = new QHBoxLayout;
        for (size_t c = 0; c < 2 && 2 * row + c < count; ++c) {
            const ServiceRecordOrder::Entry& entry = entries[2 * row + c];
            auto* item = new ZRServiceDiscoveryItem(entry.first, this);
            connect(item, &ZRServiceDiscoveryItem::Click, this, &ZRKTWinClient::OnClickServiceRecords);
            DPIHelper::ResizeWidgetByDPI(item);
            // An empty last-link time marks a receiver with no remembered link.
            if (entry.second.empty()) {
                item->SetItemKind("new");
            } else {
                item->SetLastLinkTime(QString::fromStdString(entry.second));
                item->SetItemKind("history");
            }
            line->addWidget(item, 0);
        }
        // The stretch takes the spare width, so a single item in the last row stays on the left.
        line->addStretch(0);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(spacing);
        column->addLayout(line, 0);
    }
    column->addStretch(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // setLayout also makes the items children of the contents widget, though they were created
    // with the window as parent; ClearServiceRecordItems relies on that to find them. Qt refuses a
    // second layout, so the old one must be gone by now.
    ui->scrollAreaWidgetContents->setLayout(column);
}

void ZRKTWinClient::LinkToSelectedRecord()
{
    // Tells OnReconnection to use the record's address instead of a typed code.
    fromList = true;
    ChangeViewLinking();
    ChooseLinkOption(selectedRecord.pv >= kLinkOptionProtocol);
    LinkByAddress(selectedRecord.ip, static_cast<uint16_t>(selectedRecord.port), false, true);
}

void ZRKTWinClient::OnClickServiceRecords()
{
    // sender() names the clicked item only while the slot runs from its signal; for any other
    // caller the cast gives null and nothing happens.
    auto* item = qobject_cast<ZRServiceDiscoveryItem*>(sender());
    if (!item)
        return;
    discoveryCode.clear();
    reconnectPending = false;
    // A copy, because a new report may delete the item while the code dialog is still open.
    selectedRecord = item->GetRecord();

    if (selectedRecord.ps.empty()) {
        LinkToSelectedRecord();
        return;
    }
    // The getter makes the dialog on first use, which lets the lines below use the member
    // directly.
    if (!DiscoveryCodeDialog()->isHidden())
        return;
    discoveryCodeDialog->SetMessage(tr("notify_servicediscovery_title"), QString(), tr("cancel"), tr("confirm"));
    discoveryCodeDialog->SetCodeStatus("normal");
    discoveryCodeDialog->ShowPage(ZRNotifyMsgDialog::DiscoveryCodePage);
    const std::string remembered = ZRConfigSys::GetDiscoveryPassword(selectedRecord.id);
    if (!remembered.empty())
        discoveryCodeDialog->SetDiscoveryCode(remembered);
    discoveryCodeDialog->show();
}

bool ZRKTWinClient::SelectedRecordStillListed() const
{
    // Compares ids alone; a record whose other fields have changed still counts as listed.
    return std::any_of(records.begin(), records.end(),
                       [this](const SSDPRecord& record) { return record.id == selectedRecord.id; });
}

void ZRKTWinClient::OnServiceDiscoveryCallBackSgl(ZRNotifyMsgDialog::ClickType cbtype)
{
    if (cbtype == ZRNotifyMsgDialog::Cancel) {
        discoveryCodeDialog->ClearDiscoveryCode();
        discoveryCodeDialog->hide();
        return;
    }
    discoveryCode = discoveryCodeDialog->GetDiscoveryCode();
    // A matching code is not enough: if the receiver left the list while the dialog was open, the
    // warning appears as for a wrong code, and the dialog stays open for another try.
    if (SelectedRecordStillListed() && DiscoveryCode::Matches(discoveryCode, selectedRecord.ps)) {
        LinkToSelectedRecord();
        discoveryCodeDialog->ClearDiscoveryCode();
        discoveryCodeDialog->hide();
        return;
    }
    discoveryCodeDialog->SetCodeStatus("warning");
    discoveryCodeDialog->FocusLastCodeCell();
}
