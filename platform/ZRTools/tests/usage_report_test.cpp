/*
 * Checks which usage events reach the event file as reporting is initialised, stopped and resumed.
 * The reporting calls are static and write to a file under the data directory, so the test first
 * points the XDG directories at a temporary folder. It then reads the file back as one JSON object
 * per line and compares the fields.
 */
#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <json/reader.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Returns the events in file order, or an empty vector if the file cannot be opened.
std::vector<Json::Value> ReadEvents()
{
    std::vector<Json::Value> events;
    std::ifstream in(OrbiskReport::EventFilePath());
    std::string line;
    Json::CharReaderBuilder builder;
    while (std::getline(in, line)) {
        Json::Value v;
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        // A line that does not parse fails the test but is still added, so the count stays equal
        // to the number of lines.
        EXPECT_TRUE(reader->parse(line.data(), line.data() + line.size(), &v, &errors)) << line;
        events.push_back(v);
    }
    return events;
}

TEST(OrbiskReport, RecordsEventsOnlyWhileReportingRuns)
{
    const zr::test::TemporaryFolder temporary("zr-usage");
    const std::string home = temporary.Path();
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    // Called after the directories change, so that settings loaded earlier in the process are not
    // reused.
    ZRConfigSys::Unload();

    OrbiskReport::MirrorPause();  // before Init: nothing
    OrbiskReport::Init(false);
    OrbiskReport::StopReport(true);
    OrbiskReport::MirrorPause();  // stopped: nothing
    OrbiskReport::StopReport(false);
    OrbiskReport::MirrorSwitch(2);
    OrbiskReport::DevicesRequestControl(3, 19, true);
    OrbiskReport::StopReport(true);
    OrbiskReport::MirrorClose();

    const auto events = ReadEvents();
    // Five events were raised, but just the two between StopReport(false) and the next
    // StopReport(true) may be written.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"].asString(), "MirrorSwitch");
    EXPECT_EQ(events[0]["value"].asInt(), 2);
    EXPECT_EQ(events[1]["event"].asString(), "DevicesRequestControl");
    EXPECT_EQ(events[1]["deviceType"].asInt(), 3);
    EXPECT_EQ(events[1]["requestType"].asInt(), 19);
    EXPECT_TRUE(events[1]["accepted"].asBool());
    // The time differs on each run, so the test just requires that there is one.
    EXPECT_FALSE(events[1]["time"].asString().empty());

    EXPECT_FALSE(OrbiskReport::GetFormStrategyBaseUrl()) << "no report address by default";
    ZRConfigSys::Unload();
}

}  // namespace
