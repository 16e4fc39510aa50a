/*
 * Drives the controller singleton through a scripted configuration source and checks two rules: a
 * delivery replaces the earlier result entirely, and a read made during deliveries does not mix
 * two of them. The suite set-up hands the library a factory that returns the one shared source;
 * the tests push configurations into it and read them back through GetConfigResult. The singleton
 * outlives a test, so the first test, which expects an empty result at its start, has to run
 * before anything is pushed.
 */
#include "platform/YFFirebase/ScriptedRemoteConfigSource.h"
#include "platform/YFFirebase/YFFirebase.h"
#include "zrktwinclient/Controller/YFFirebaseConrtoller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

FirebaseConfig::RemoteMessage Notice(const std::string& title, std::vector<std::string> flavors = {})
{
    FirebaseConfig::RemoteMessage notice;
    notice.title = title;
    notice.text = title + " text";
    notice.positiveText = "Open";
    notice.positiveAction = {3, "https://example.org/" + title};
    notice.flavors = std::move(flavors);
    return notice;
}

// A configuration whose parts agree with each other: status n and n
// notices titled n, so a read that mixes two deliveries shows.
FirebaseConfig::RemoteConfig Numbered(int n)
{
    // The count is n % 7, so neighbours differ in length: 10 gives three notices titled "10", and
    // 399 gives none.
    FirebaseConfig::RemoteConfig config;
    config.status = n;
    for (int i = 0; i < n % 7; ++i)
        config.messages.push_back(Notice(std::to_string(n)));
    return config;
}

// The count alone cannot tell 10 from 17, which both carry three notices, so the titles are
// compared with the status too.
bool IsWhole(const FirebaseConfig::RemoteConfig& config)
{
    if (static_cast<int>(config.messages.size()) != config.status % 7)
        return false;
    for (const auto& notice : config.messages) {
        if (notice.title != std::to_string(config.status))
            return false;
    }
    return true;
}

// The controller is a process-wide singleton: one source for the whole
// program, installed before the first GetInstance.
std::shared_ptr<ScriptedRemoteConfigSource> source = std::make_shared<ScriptedRemoteConfigSource>();
std::atomic<int> sourcesMade{0};

class RemoteConfigControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        YFFirebase::SetSourceFactory([] {
            ++sourcesMade;
            return source;
        });
    }
};

TEST_F(RemoteConfigControllerTest, DeliveriesReplaceTheWholeResult)
{
    const auto controller = YFFirebaseConrtoller::GetInstance();
    EXPECT_EQ(controller, YFFirebaseConrtoller::GetInstance());

    const FirebaseConfig::RemoteConfig nothing = controller->GetConfigResult();
    EXPECT_EQ(nothing.status, 0);
    EXPECT_TRUE(nothing.messages.empty());

    FirebaseConfig::RemoteConfig first;
    first.status = 1;
    first.messages = {Notice("welcome"), Notice("rooms", {"board-65", "board-86"})};
    source->Push(first);
    source->WaitUntilDelivered();
    FirebaseConfig::RemoteConfig got = controller->GetConfigResult();
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.messages, first.messages);

    FirebaseConfig::RemoteConfig second;
    second.status = 2;
    // A merge with the first delivery would leave three notices here instead of one.
    second.messages = {Notice("update")};
    source->Push(second);
    source->WaitUntilDelivered();
    got = controller->GetConfigResult();
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.messages, second.messages);

    // A second controller made by hand finds the library made already.
    { YFFirebaseConrtoller another; }
    EXPECT_EQ(sourcesMade.load(), 1);
    // The handmade controller is gone by now, and its end must not have cut the first one off from
    // deliveries.
    source->Push(Numbered(3));
    source->WaitUntilDelivered();
    EXPECT_EQ(controller->GetConfigResult().status, 3);
}

TEST_F(RemoteConfigControllerTest, ReadsStayWholeWhileDeliveriesArrive)
{
    const auto controller = YFFirebaseConrtoller::GetInstance();
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            if (!IsWhole(controller->GetConfigResult()))
                ++torn;
        }
    });
    for (int n = 10; n < 400; ++n)
        source->Push(Numbered(n));
    source->WaitUntilDelivered();
    // The reader is stopped only after the last delivery, and joined before torn is judged and
    // before the locals it captured by reference go away.
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(controller->GetConfigResult().status, 399);
}

}  // namespace
