/*
 * Keeps a list of receivers up to date from datagrams and from the passing of search cycles.
 * HandleDatagram splits and classifies the bytes, then hands the lines to the answer, alive or bye
 * path; the first two share Announce and differ in their line positions and in whether a repeat
 * counts. Announce parses a new receiver's datagram between two short holds of the lock, and so
 * looks the id up again before adding it. Records leave by a bye, by Clear, or when Age brings
 * their counter to 0. Each change of the list raises the generation that Snapshot hands out with
 * its copy.
 */
#include "ZRServiceDiscovery/SSDPRecordTable.h"

#include "ZRServiceDiscovery/SSDPDatagram.h"
#include "platform/logging/Logger.h"

#include <arpa/inet.h>
#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <utility>

namespace {

// Leading decimal digits as atoi reads them (spaces, a sign), without
// atoi's undefined overflow: anything beyond the int range reads as -1.
long LeadingNumber(const std::string& text)
{
    // Reading stops at the first character that is no digit: "8080/x" gives 8080, and text without
    // digits gives 0.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 0x7fffffffL) {
            return -1;
        }
    }
    return negative ? -value : value;
}

// "address:port"; without a colon the whole value is both. The receiver's
// address and port are later linked to, so a value that is not an IPv4
// address or not a port is refused rather than listed.
bool ReadLocation(const std::string& value, std::string& ip, int& port)
{
    const std::size_t colon = value.find(':');
    ip = value.substr(0, colon);
    const long number = LeadingNumber(colon == std::string::npos ? value : value.substr(colon + 1));
    in_addr parsed{};
    if (inet_pton(AF_INET, ip.c_str(), &parsed) != 1 || number < 0 || number > 65535) {
        return false;
    }
    port = static_cast<int>(number);
    return true;
}

std::string MemberText(const Json::Value& body, const char* key)
{
    // The const operator[] yields a null value for a missing key instead of adding the key, so the
    // tests below fail and the text stays empty.
    const Json::Value& member = body[key];
    if (member.isString() || member.isNumeric() || member.isBool()) {
        return member.asString();
    }
    return {};
}

// One reader a thread, made once: building a reader costs more than most
// bodies take to parse.
Json::CharReader& BodyReader()
{
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        // A body nested deeper than this makes the parser throw, which ReadBody catches.
        builder["stackLimit"] = 64;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    return *reader;
}

// A body that is not a JSON object leaves the three values empty; the
// record is listed all the same.
void ReadBody(const std::string& text, SSDPRecord& record)
{
    Json::Value body;
    std::string errors;
    try {
        if (!BodyReader().parse(text.data(), text.data() + text.size(), &body, &errors) ||
            !body.isObject()) {
            return;
        }
        record.pv = MemberText(body, "pv");
        record.dv = MemberText(body, "dv");
        record.ps = MemberText(body, "ps");
    } catch (const std::exception&) {
        record.pv.clear();
        record.dv.clear();
        record.ps.clear();
    }
}

std::string AddressText(uint32_t address)
{
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = address;
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

}  // namespace

// The flag is held by reference, so it must outlive the table.
SSDPRecordTable::SSDPRecordTable(std::string serviceType, const std::atomic<bool>& paused)
    : serviceType_(std::move(serviceType)), paused_(paused)
{
}

bool SSDPRecordTable::HandleDatagram(const char* data,
                                                                      std::size_t size,
                                                                      uint32_t source)
{
    std::vector<std::string> lines = SSDPDatagram::SplitLines(data, size);
    switch (SSDPDatagram::Classify(lines)) {
    case SSDPDatagram::Kind::Search:
        return false;
    case SSDPDatagram::Kind::SearchResponse:
        return SearchResponseMessage(std::move(lines), source);
    case SSDPDatagram::Kind::Alive:
        return AliveMessage(std::move(lines), source);
    case SSDPDatagram::Kind::Bye:
        return ByeMessage(std::move(lines), source);
    case SSDPDatagram::Kind::Unreadable:
        break;
    }
    // Only an unreadable datagram gets here: the cases that move the lines away have returned, so
    // the size logged is still the real one.
    ZRLOG(1, "SSDP::SearchServiceBack")
        << "Dropped a datagram of " << lines.size() << " lines from " << AddressText(source);
    return false;
}

bool SSDPRecordTable::SearchResponseMessage(
    std::vector<std::string> lines, uint32_t source)
{
    return Announce(lines, LinePositions{3, 4, 2, 5, 6}, true, source,
                    "SSDP::SearchResponseMessage", "Search response service name: ");
}

bool SSDPRecordTable::AliveMessage(
    std::vector<std::string> lines, uint32_t source)
{
    // All but the location sit one line further down than in an answer. A repeated alive notice
    // leaves the counter alone, so only search answers keep a record from aging out.
    return Announce(lines, LinePositions{4, 5, 2, 6, 7}, false, source, "SSDP::AliveMessage",
                    "Alive service name: ");
}

bool SSDPRecordTable::ByeMessage(std::vector<std::string> lines,
                                                                  uint32_t source)
{
    const char* tag = "SSDP::ByeMessage";
    if (!MatchesServiceType(lines, 3, tag)) {
        return false;
    }
    if (lines.size() <= 4) {
        ZRLOG(1, tag) << "Dropped a notice without an id";
        return false;
    }
    const std::string id = SSDPDatagram::LineValue(lines[4]);
    std::lock_guard<std::mutex> lock(mutex_);
    if (paused_) {
        return false;
    }
    auto entry = Find(id);
    if (entry == entries_.end()) {
        return false;
    }
    // The record's ip comes from its LOCATION value and says nothing about
    // who may end it: only the sender of the datagram that made it can.
    if (entry->source != source) {
        ZRLOG(2, tag) << "Ignored a bye for \"" << entry->record.name << "\" from "
                      << AddressText(source) << ", which did not announce it";
        return false;
    }
    ZRLOG(1, tag) << "Bye service name: " << entry->record.name;
    entries_.erase(entry);
    ++generation_;
    return true;
}

bool SSDPRecordTable::Announce(
    const std::vector<std::string>& lines, const LinePositions& at, bool repeatRaisesCount,
    uint32_t source, const char* tag, const char* logText)
{
    if (!MatchesServiceType(lines, at.serviceType, tag)) {
        return false;
    }
    if (lines.size() <= at.id) {
        ZRLOG(1, tag) << "Dropped a datagram without an id";
        return false;
    }
    const std::string id = SSDPDatagram::LineValue(lines[at.id]);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto known = Find(id);
        // A repeat is settled here, before the location and body are looked at: the stored
        // address, name, values and source stay those of the first datagram.
        if (known != entries_.end()) {
            if (repeatRaisesCount && !paused_) {
                // From a count of 2, three answers before the next Age give 3, 4 and 4.
                known->record.aliveCount =
                    std::min(known->record.aliveCount + 1, kAliveCountCeiling);
            }
            return false;
        }
    }
    // The furthest position read below decides: an answer needs 7 lines, an alive notice 8.
    if (lines.size() <= std::max(at.location, std::max(at.name, at.body))) {
        ZRLOG(1, tag) << "Dropped a datagram of " << lines.size() << " lines from "
                      << AddressText(source);
        return false;
    }
    SSDPRecord record;
    if (!ReadLocation(SSDPDatagram::LineValue(lines[at.location]), record.ip, record.port)) {
        ZRLOG(2, tag) << "Dropped an announcement with the location \""
                      << SSDPDatagram::LineValue(lines[at.location]) << "\"";
        return false;
    }
    record.id = id;
    record.name = SSDPDatagram::LineValue(lines[at.name]);
    ReadBody(SSDPDatagram::LineValue(lines[at.body]), record);
    // A receiver not heard again outlives the first Age (count 1) and leaves at the second (count
    // 0).
    record.aliveCount = kInitialAliveCount;

    std::lock_guard<std::mutex> lock(mutex_);
    // Pause may have come, or another thread may have added the id, while
    // the datagram was read.
    if (paused_ || Find(id) != entries_.end()) {
        return false;
    }
    // Tested under the same lock as the insertion, so threads adding at once cannot push the list
    // past the limit.
    if (entries_.size() >= kMaxRecords) {
        ZRLOG(2, tag) << "Dropped \"" << record.name << "\": the list holds " << kMaxRecords
                      << " receivers already";
        return false;
    }
    // Logged first because the next line moves the record, and its name, away.
    ZRLOG(1, tag) << logText << record.name;
    entries_.push_back(Entry{std::move(record), source});
    ++generation_;
    return true;
}

bool SSDPRecordTable::MatchesServiceType(const std::vector<std::string>& lines, std::size_t at,
                                         const char* tag) const
{
    if (lines.size() <= at) {
        ZRLOG(1, tag) << "Dropped a datagram without a service type";
        return false;
    }
    const std::string type = SSDPDatagram::LineValue(lines[at]);
    if (type != serviceType_) {
        ZRLOG(1, tag) << "Ignored the service type \"" << type << "\"";
        return false;
    }
    return true;
}

bool SSDPRecordTable::Age()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (paused_) {
        return false;
    }
    // Counters going down is in itself no change of the list, so the generation moves only when
    // the size does. remove_if keeps the remaining records in their order.
    const std::size_t before = entries_.size();
    for (Entry& entry : entries_) {
        --entry.record.aliveCount;
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.record.aliveCount <= 0; }),
                   entries_.end());
    if (entries_.size() == before) {
        return false;
    }
    ++generation_;
    return true;
}

bool SSDPRecordTable::SearchCycle(const std::function<void()>& search)
{
    // Age has released the lock by the time search runs, so search may call back into the table. A
    // set pause flag stops only the aging here, not the search.
    const bool changed = Age();
    search();
    return changed;
}

void SSDPRecordTable::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    // Raised even when the list was already empty, so a copy taken earlier carries an older
    // generation than the table.
    ++generation_;
}

uint64_t SSDPRecordTable::Generation() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return generation_;
}

SSDPRecordTable::Change SSDPRecordTable::Snapshot() const
{
    // Copy and generation are taken under one lock, so the number belongs to exactly these
    // records.
    std::lock_guard<std::mutex> lock(mutex_);
    Change change;
    change.generation = generation_;
    change.records.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        change.records.push_back(entry.record);
    }
    return change;
}

std::vector<SSDPRecordTable::Entry>::iterator SSDPRecordTable::Find(const std::string& id)
{
    // The caller must hold mutex_, and the iterator serves only until entries_ next changes.
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return e.record.id == id; });
}
