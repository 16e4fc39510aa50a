/*
 * Tests the path from JSON text to callback in two parts. The first calls Parse directly, with a
 * table of good and bad documents and one document that sets every member. The second writes
 * settings into a temporary folder, lets YFFirebase choose its source from them and watches a
 * Recorder for deliveries. Deliveries come from the library's thread, so these tests either wait
 * on the Recorder or destroy the library, which joins that thread, before they count.
 */
#include "platform/YFFirebase/RemoteConfigJson.h"
#include "platform/YFFirebase/YFFirebase.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/TemporaryFolder.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

struct ParseCase {
    const char* name;
    std::string document;
    bool parses;
    // The notices expected in the result after Parse, also when it refuses. Parse empties the
    // result first and fills the list last, so a refused document leaves 0.
    size_t notices;
};

// Joins copies with commas, as a JSON list needs: "{}" three times gives "{},{},{}". A count of 0
// gives an empty text.
std::string Repeat(const std::string& item, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += (i ? "," : "") + item;
    return out;
}

class RemoteConfigJsonTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RemoteConfigJsonTest, ParsesOrRefuses)
{
    const ParseCase& c = GetParam();
    FirebaseConfig::RemoteConfig config;
    std::string error;
    EXPECT_EQ(RemoteConfigJson::Parse(c.document, &config, &error), c.parses) << error;
    EXPECT_EQ(config.messages.size(), c.notices);
}

// A fault inside a notice still parses with fewer notices, while a fault in the document's frame
// refuses it all. In flavor_not_text the number 2 fails ReadList, which drops the only notice:
// true with 0. In text_too_long 20000 bytes exceed the limit of 16384, so only the empty second
// notice stays. The 100 notices of too_many_notices are cut to 64, and the 5000 brackets of
// deep_nesting go past the parser's stackLimit of 64.
INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteConfigJsonTest,
    ::testing::Values(
        ParseCase{"empty_object", "{}", true, 0},
        ParseCase{"two_notices", R"({"status":3,"messages":[{"title":"a"},{"text":"b"}]})", true, 2},
        ParseCase{"wrong_member_drops_that_notice", R"({"messages":[{"title":5},{"title":"ok"}]})", true, 1},
        ParseCase{"wrong_action_drops_that_notice", R"({"messages":[{"positiveAction":{"id":"3"}},{}]})", true, 1},
        ParseCase{"flavor_not_text", R"({"messages":[{"flavors":["a",2]}]})", true, 0},
        ParseCase{"notice_not_object", R"({"messages":[7,"x",{}]})", true, 1},
        ParseCase{"messages_not_list", R"({"messages":{}})", false, 0},
        ParseCase{"status_not_number", R"({"status":"0"})", false, 0},
        ParseCase{"top_level_list", "[]", false, 0},
        ParseCase{"not_json", "{\"messages\":[", false, 0},
        ParseCase{"empty_document", "", false, 0},
        ParseCase{"too_many_notices", "{\"messages\":[" + Repeat("{}", 100) + "]}", true,
                  RemoteConfigJson::kMostMessages},
        ParseCase{"text_too_long", "{\"messages\":[{\"text\":\"" + std::string(20000, 'x') + "\"},{}]}", true, 1},
        ParseCase{"deep_nesting", std::string(5000, '[') + std::string(5000, ']'), false, 0}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(RemoteConfigJson, ReadsEveryMember)
{
    const std::string document = R"({"status": 4, "messages": [{
        "id": "n1", "title": "New", "text": "<b>Hi</b>", "positiveText": "Open", "negativeText": "Later",
        "positiveAction": {"id": 3, "value": "https://example.org"}, "negativeAction": {"id": 1, "value": "about"},
        "showOnce": true, "flavors": ["f1", "f2"], "clientVersions": ["1.0"], "languages": ["en"], "priority": 9}]})";
    FirebaseConfig::RemoteConfig config;
    std::string error;
    ASSERT_TRUE(RemoteConfigJson::Parse(document, &config, &error)) << error;
    ASSERT_EQ(config.messages.size(), 1u);
    const FirebaseConfig::RemoteMessage& m = config.messages[0];
    EXPECT_EQ(config.status, 4);
    EXPECT_EQ(m.messageId, "n1");
    EXPECT_EQ(m.title, "New");
    EXPECT_EQ(m.text, "<b>Hi</b>");
    EXPECT_EQ(m.positiveText, "Open");
    EXPECT_EQ(m.negativeText, "Later");
    EXPECT_EQ(m.positiveAction, (FirebaseConfig::ActionButton{3, "https://example.org"}));
    EXPECT_EQ(m.negativeAction, (FirebaseConfig::ActionButton{1, "about"}));
    EXPECT_TRUE(m.showOnce);
    EXPECT_EQ(m.flavors, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(m.priority, 9);

    // Missing members keep the defaults: no actions.
    ASSERT_TRUE(RemoteConfigJson::Parse(R"({"messages":[{}]})", &config, &error));
    // The same config was filled above with the ids 3 and 1. Finding -1 here also shows that Parse
    // resets its output.
    EXPECT_EQ(config.messages[0].positiveAction.id, -1);
    EXPECT_EQ(config.messages[0].negativeAction.id, -1);
}

// Records deliveries from the library's thread.
class Recorder : public YFFirebaseCallBack {
public:
    void OnRemoteConfig(const FirebaseConfig::RemoteConfig& config) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        configs_.push_back(config);
        changed_.notify_all();
    }
    bool WaitFor(size_t count, std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is checked before sleeping, so a delivery that came before this call is
        // not missed. The result is false when the limit passes with fewer than `count`
        // deliveries.
        return changed_.wait_for(lock, limit, [&] { return configs_.size() >= count; });
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return configs_.size();
    }
    // Returns a copy, so the caller can use it without the lock while further deliveries arrive.
    FirebaseConfig::RemoteConfig At(size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return configs_.at(i);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<FirebaseConfig::RemoteConfig> configs_;
};

class YFFirebaseSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = temporary_.Path();
        // The XDG base folder for a user's configuration; pointing it at the test's own folder
        // keeps the user's real settings out of the test.
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        ZRConfigSys::Unload();
    }
    void TearDown() override
    {
        ZRConfigSys::Unload();
    }
    void SetSetting(const char* key, const std::string& value)
    {
        ZRConfigSys::Unload();
        QSettings settings(QString::fromStdString(ZRConfigSys::FilePath()), QSettings::IniFormat);
        settings.setValue(key, QString::fromStdString(value));
        // Writes the value to disk at once. QSettings may otherwise hold it back, and the library
        // would read the file without it.
        settings.sync();
        ZRConfigSys::Unload();
    }
    zr::test::TemporaryFolder temporary_{"zr-firebase"};
    std::string folder_;
};

TEST_F(YFFirebaseSettingsTest, NoSourceDeliversNothing)
{
    EXPECT_EQ(YFFirebase::SourceFromSettings(), nullptr);
    Recorder recorder;
    // Declared after the recorder and therefore destroyed before it, so the callback pointer stays
    // valid for as long as the library can use it.
    YFFirebase library;
    library.RegisterCallback(&recorder);
    library.GetRemoteConfig();
    // Success here means that nothing came, so this always takes the full 200 ms.
    EXPECT_FALSE(recorder.WaitFor(1, std::chrono::milliseconds(200)));
}

TEST_F(YFFirebaseSettingsTest, LocalFileDeliversOnce)
{
    const std::string path = folder_ + "/notices.json";
    std::ofstream(path) << R"({"status":1,"messages":[{"title":"From a file","flavors":["x"]}]})";
    SetSetting("RemoteConfigFile", path);
    Recorder recorder;
    {
        YFFirebase library;
        library.RegisterCallback(&recorder);
        library.GetRemoteConfig();
        // Waits before the scope ends, because the library's destructor sets the stop flag and
        // could cut the fetch short.
        ASSERT_TRUE(recorder.WaitFor(1, std::chrono::seconds(5)));
    }
    // The library's thread has been joined by now, so the count is final and a second delivery
    // would show.
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(recorder.At(0).messages.at(0).title, "From a file");
}

TEST_F(YFFirebaseSettingsTest, BrokenFileDeliversNothing)
{
    const std::string path = folder_ + "/notices.json";
    std::ofstream(path) << "{\"messages\": [";
    SetSetting("RemoteConfigFile", path);
    Recorder recorder;
    {
        YFFirebase library;
        library.RegisterCallback(&recorder);
        // No wait is possible for something that must not come; the end of the scope joins the
        // thread instead, and the count below is final.
        library.GetRemoteConfig();
    }
    EXPECT_EQ(recorder.Count(), 0u);
}

TEST_F(YFFirebaseSettingsTest, PlainHttpAddressIsRefused)
{
    SetSetting("RemoteConfigAddress", "http://127.0.0.1:9/notices.json");
    Recorder recorder;
    {
        YFFirebase library;
        library.RegisterCallback(&recorder);
        library.GetRemoteConfig();
    }
    EXPECT_EQ(recorder.Count(), 0u);
}

}  // namespace
