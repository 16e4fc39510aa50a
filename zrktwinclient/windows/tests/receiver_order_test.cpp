/*
 * Receivers found on the network must come out in a fixed order, and a typed code must match its
 * digest. The table test gives Sort a list of records and a lookup from id to last link time, then
 * compares the resulting names. LastLinkSeconds and the DiscoveryCode functions are tested
 * directly with single values.
 */
#include "zrktwinclient/windows/DiscoveryCode.h"
#include "zrktwinclient/windows/ServiceRecordOrder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace {

// Only the name and the id vary, since the tests order by name and look up times by id.
SSDPRecord Receiver(const std::string& name, const std::string& id)
{
    return SSDPRecord(name, "192.0.2.10", 7000, id, "60", "1", "");
}

std::vector<std::string> Names(const std::vector<ServiceRecordOrder::Entry>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.first.name);
    return names;
}

TEST(ReceiverOrder, LastLinkTimeIsMonthDayYearLocal)
{
    // std::tm counts months from 0 and years from 1900, so month 2 is March and "3/4/2021" means 4
    // March. mktime reads the fields as local time.
    std::tm expected{};
    expected.tm_year = 2021 - 1900;
    expected.tm_mon = 2;
    expected.tm_mday = 4;
    expected.tm_hour = 9;
    expected.tm_min = 5;
    expected.tm_isdst = 0;
    EXPECT_EQ(ServiceRecordOrder::LastLinkSeconds("3/4/2021 9:05"), static_cast<long long>(std::mktime(&expected)));
    // Anything without a usable time gives -1: empty or free text, a year before 1970, other
    // separators or a missing clock time.
    for (const char* noTime : {"", "yesterday", "3/4/1969 9:05", "3-4-2021 9:05", "3/4/2021"})
        EXPECT_EQ(ServiceRecordOrder::LastLinkSeconds(noTime), -1) << noTime;
}

struct OrderCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> receivers;  // name, last link
    std::vector<std::string> expected;
};

class ReceiverOrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReceiverOrderTable, ListOrder)
{
    const OrderCase& c = GetParam();
    std::vector<SSDPRecord> records;
    std::map<std::string, std::string> times;
    for (const auto& [name, time] : c.receivers) {
        // The id differs from the name, so a lookup made by name instead of id would find no time.
        records.push_back(Receiver(name, "id-" + name));
        times["id-" + name] = time;
    }
    const auto entries = ServiceRecordOrder::Sort(records, [&](const std::string& id) { return times[id]; });
    EXPECT_EQ(Names(entries), c.expected) << c.what;
    // The library's own list comes back ordered by name.
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_LE(records[i - 1].name, records[i].name);
    // An entry carries its time text unchanged, even one that could not be read, such as "not a
    // time".
    for (const auto& entry : entries)
        EXPECT_EQ(entry.second, times[entry.first.id]);
}

// Beta at 10:00 comes before Delta at 9:59 on the same day, so times are compared as numbers; as
// text, "9:59" would count as later. In the last case the bytes decide: 0x42 for B, 0x62 for b,
// then 0xc3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiverOrderTable,
    ::testing::Values(
        OrderCase{"never linked: by name", {{"Room B", ""}, {"Room A", ""}, {"Hall", ""}}, {"Hall", "Room A", "Room B"}},
        OrderCase{"linked first, newest first",
                  {{"Alpha", ""}, {"Beta", "1/2/2022 10:00"}, {"Gamma", "12/31/2023 23:59"}, {"Delta", "1/2/2022 9:59"}},
                  {"Gamma", "Beta", "Delta", "Alpha"}},
        OrderCase{"equal times keep name order", {{"Zed", "5/5/2025 5:05"}, {"Amy", "5/5/2025 5:05"}}, {"Amy", "Zed"}},
        OrderCase{"a bad time counts as none", {{"Bad", "not a time"}, {"Good", "7/1/2020 8:00"}, {"Also", ""}},
                  {"Good", "Also", "Bad"}},
        OrderCase{"byte order of names", {{"b", ""}, {"B", ""}, {"\xc3\xa4", ""}}, {"B", "b", "\xc3\xa4"}}));

// The digest is 16 of the 32 hex digits, leaving out the first and last 8. Upper-case hex does not
// match, and an empty digest matches nothing, not even an empty code.
TEST(DiscoveryCode, DigestIsTheMiddleOfTheMd5)
{
    // MD5("1234") = 81dc9bdb 52d04dc20036dbd8 313ed055
    EXPECT_EQ(DiscoveryCode::Digest("1234"), "52d04dc20036dbd8");
    EXPECT_TRUE(DiscoveryCode::Matches("1234", "52d04dc20036dbd8"));
    EXPECT_FALSE(DiscoveryCode::Matches("1235", "52d04dc20036dbd8"));
    EXPECT_FALSE(DiscoveryCode::Matches("1234", "52D04DC20036DBD8"));
    EXPECT_FALSE(DiscoveryCode::Matches("", ""));
    EXPECT_FALSE(DiscoveryCode::Matches("1234", ""));
}

}  // namespace
