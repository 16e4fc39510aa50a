/*
 * Orders receivers in two sorts, first by name and then by parsed link time, with the second
 * preserving the first among equal times.
 */
#include "zrktwinclient/windows/ServiceRecordOrder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace ServiceRecordOrder {

long long LastLinkSeconds(const std::string& text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    // All five numbers must be read: "3/5/2024 14:07" is 5 March and gives tm_mon 2 and tm_year
    // 124, while "3/5/2024" yields -1.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d", &month, &day, &year, &hour, &minute) != 5)
        return -1;
    if (year < 1970 || year > 9999)
        return -1;
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_isdst = 0;
    const std::time_t seconds = std::mktime(&calendar);
    return seconds < 0 ? -1 : static_cast<long long>(seconds);
}

std::vector<Entry> Sort(std::vector<SSDPRecord>& records,
                        const std::function<std::string(const std::string& id)>& lastLinkTime)
{
    std::sort(records.begin(), records.end(),
              [](const SSDPRecord& a, const SSDPRecord& b) { return a.name < b.name; });
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (const SSDPRecord& record : records)
        entries.emplace_back(record, lastLinkTime(record.id));
    // Stability keeps the name order among equal times. The comparison is descending, so the -1 of
    // an unlinked receiver falls behind the real times.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return LastLinkSeconds(a.second) > LastLinkSeconds(b.second);
    });
    return entries;
}

}  // namespace ServiceRecordOrder
