// ServiceDiscovery against a real Bonjour service: avahi-daemon with its
// own D-Bus in private namespaces (avahi-netns-run), services published by
// avahi-publish, browsed and resolved through the system's libdns_sd.so.1.
//
// Host names: avahi names this host "<hostname>.local". Run with
// ZR_MDNS_HOST_LOOKUP=1, the namespace's nsswitch.conf asks avahi
// (libnss-mdns) and the record's ip is the loopback address avahi
// announces; with 0, names resolve from files only and ip stays empty.
#include "ZRServiceDiscovery/ServiceDiscovery.h"
#include "ZRServiceDiscovery/tests/RecordingBonjourListener.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One avahi-publish process, ended when this goes.
class Publication {
public:
    explicit Publication(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"/usr/bin/avahi-publish", "-s"});
        std::vector<char*> argv;
        for (std::string& a : arguments) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
    }
    ~Publication() { End(); }

    bool Started() const { return pid_ > 0; }

    void End()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

const BonjourRecord* Find(const std::vector<BonjourRecord>& records, const std::string& name)
{
    auto found = std::find_if(records.begin(), records.end(),
                              [&](const BonjourRecord& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

bool ResolvedHas(const std::vector<BonjourCalls::Call>& calls, const std::string& name)
{
    return !calls.empty() && Find(calls.back().resolved, name);
}

TEST(BonjourWithAvahi, PublishedServicesAreResolvedSortedAndRemoved)
{
    const char* lookup = std::getenv("ZR_MDNS_HOST_LOOKUP");
    ASSERT_NE(lookup, nullptr) << "run through avahi-netns-run";
    const bool mdnsLookup = std::string(lookup) == "1";

    Publication room({"Room 1", "_pqmcast._tcp", "7000", "id=abc", "pv=60", "dv=3", "ps=9f"});
    ASSERT_TRUE(room.Started());
    auto calls = std::make_shared<BonjourCalls>();
    auto discovery = std::make_unique<ServiceDiscovery>();
    discovery->RegisterBonjourService(new RecordingBonjourListener(calls));
    discovery->DiscoveryDevice("_pqmcast._tcp");

    ASSERT_TRUE(calls->WaitFor([](const auto& c) { return ResolvedHas(c, "Room 1"); }));
    const BonjourRecord r = *Find(calls->Calls().back().resolved, "Room 1");
    EXPECT_EQ(r.type, "_pqmcast._tcp.");
    EXPECT_EQ(r.domain, "local.");
    EXPECT_EQ(r.port, 7000);
    EXPECT_EQ(std::tie(r.id, r.pv, r.dv, r.ps), std::make_tuple("abc", "60", "3", "9f"));
    EXPECT_EQ(r.ip, mdnsLookup ? "127.0.0.1" : "");

    Publication kitchen({"Kitchen", "_pqmcast._tcp", "7001", "id=k1", "dv=2"});
    ASSERT_TRUE(calls->WaitFor([](const auto& c) { return ResolvedHas(c, "Kitchen"); }));
    const auto both = calls->Calls().back().resolved;
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].name, "Kitchen");
    EXPECT_EQ(both[0].pv, "");
    EXPECT_EQ(both[1].name, "Room 1");

    room.End();
    ASSERT_TRUE(calls->WaitFor([](const auto& c) {
        return !c.empty() && !Find(c.back().resolved, "Room 1") &&
               !Find(c.back().browsed, "Room 1");
    }));
    EXPECT_TRUE(Find(calls->Calls().back().resolved, "Kitchen"));

    discovery.reset();  // with a browse running
    EXPECT_TRUE(calls->listenerDeleted);
}

}  // namespace
