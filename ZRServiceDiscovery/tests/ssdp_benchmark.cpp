// How fast SSDP turns receivers' answers into listener calls, next to a
// bare recvfrom loop over the same datagrams in the same run. Run it in a
// private network namespace: scripts/netns-run build/default/bin/discovery_ssdp_benchmark
//
//  1. Latency, in two cases: N-1 listed receivers answer and then a new
//     one, and N new receivers answer at once. Each round's answers go in
//     one burst of unicast datagrams over loopback, where a datagram is in
//     the socket when sendto returns. For each new receiver's answer: the time from its sendto to the
//     listener call that first lists it; the baseline is the time to the
//     return of recvfrom in a bare loop. Median and p95 over all answers.
//  2. CPU time of one search cycle with N receivers answering every search
//     (another process answers): the process's CPU time per cycle, next
//     to a bare loop that sends a search, receives the N answers and sleeps
//     until the next cycle.
#include "ZRServiceDiscovery/SSDP.h"
#include "ZRServiceDiscovery/tests/SSDPTestDatagrams.h"

#include <arpa/inet.h>
#include <glog/logging.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <unordered_map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPort = 1990;
constexpr int kBarePort = 1991;
constexpr int kRounds = 40;

int UdpSocket(int port, const char* address = "0.0.0.0")
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address, &local.sin_addr);
    if (bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::perror("bind");
    }
    return s;
}

sockaddr_in Address(const char* ip, int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

std::string Answer(const std::string& id)
{
    ssdptest::Announcement a;
    a.id = id;
    a.name = "Room " + id;
    return ssdptest::SearchAnswer(a);
}

double Micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Figures {
    double median, p95;
};

Figures Percentiles(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[std::min(values.size() - 1, values.size() * 95 / 100)]};
}

// Notes when each id first appears in a reported list.
class TimingListener : public SSDPService {
public:
    void UpdateSSDPServiceRecords(std::vector<SSDPRecord>& records) override
    {
        const auto now = Clock::now();
        std::lock_guard<std::mutex> lock(mutex_);
        for (const SSDPRecord& r : records) {
            seen_.emplace(r.id, now);
        }
        changed_.notify_all();
    }

    std::unordered_map<std::string, Clock::time_point> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return seen_.size() >= count; });
        auto seen = std::move(seen_);
        seen_.clear();
        return seen;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<std::string, Clock::time_point> seen_;
};

// The datagrams of one round: answers of the `known` receivers already
// listed, then of `fresh` receivers answering for the first time.
std::vector<std::string> RoundAnswers(int round, int known, int fresh)
{
    std::vector<std::string> answers;
    for (int i = 0; i < known; ++i) {
        answers.push_back(Answer("known-" + std::to_string(i)));
    }
    for (int i = 0; i < fresh; ++i) {
        answers.push_back(Answer(std::to_string(round) + "-" + std::to_string(i)));
    }
    return answers;
}

// Latencies of the fresh receivers' answers, to the listener call that
// first lists them.
std::vector<double> SSDPLatencies(int known, int fresh)
{
    TimingListener listener;
    SSDP ssdp("239.255.255.150", std::to_string(kPort), ssdptest::kServiceType, 3600s);
    ssdp.RegisterSSDPService(&listener);
    ssdp.Start();
    const int sender = UdpSocket(0, "127.0.0.1");
    const sockaddr_in target = Address("127.0.0.1", kPort);
    auto send = [&](const std::string& datagram) {
        sendto(sender, datagram.data(), datagram.size(), 0,
               reinterpret_cast<const sockaddr*>(&target), sizeof target);
    };
    std::vector<double> latencies;
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& answer : RoundAnswers(round, known, 0)) {
            send(answer);
        }
        listener.WaitFor(known);
        const std::vector<std::string> answers = RoundAnswers(round, known, fresh);
        std::vector<Clock::time_point> sent(answers.size());
        for (std::size_t i = 0; i < answers.size(); ++i) {
            sent[i] = Clock::now();
            send(answers[i]);
        }
        const auto seen = listener.WaitFor(fresh);
        for (int i = 0; i < fresh; ++i) {
            auto found = seen.find(std::to_string(round) + "-" + std::to_string(i));
            if (found != seen.end()) {
                latencies.push_back(Micros(found->second - sent[known + i]));
            }
        }
        ssdp.Pause();  // empties the list for the next round
        ssdp.Resume();
    }
    close(sender);
    return latencies;
}

// The same rounds into a bare recvfrom loop: latencies of the datagrams
// that stand for the fresh receivers.
std::vector<double> BareLatencies(int known, int fresh)
{
    const int receiver = UdpSocket(kBarePort, "127.0.0.1");
    const int sender = UdpSocket(0, "127.0.0.1");
    const sockaddr_in target = Address("127.0.0.1", kBarePort);
    const int perRound = known + fresh;
    const int total = kRounds * perRound;
    std::vector<Clock::time_point> arrived(total);
    std::mutex mutex;
    std::condition_variable changed;
    int received = 0;
    std::thread loop([&] {
        char buffer[512];
        for (int i = 0; i < total; ++i) {
            recvfrom(receiver, buffer, sizeof buffer, 0, nullptr, nullptr);
            arrived[i] = Clock::now();
            std::lock_guard<std::mutex> lock(mutex);
            received = i + 1;
            changed.notify_all();
        }
    });
    std::vector<Clock::time_point> sent(total);
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::string> answers = RoundAnswers(round, known, fresh);
        for (int i = 0; i < perRound; ++i) {
            sent[round * perRound + i] = Clock::now();
            sendto(sender, answers[i].data(), answers[i].size(), 0,
                   reinterpret_cast<const sockaddr*>(&target), sizeof target);
        }
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return received >= (round + 1) * perRound; });
    }
    loop.join();
    std::vector<double> latencies;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = known; i < perRound; ++i) {
            const int at = round * perRound + i;
            latencies.push_back(Micros(arrived[at] - sent[at]));
        }
    }
    close(receiver);
    close(sender);
    return latencies;
}

void PrintLatencies(const char* title, bool allFresh)
{
    std::printf("%s, microseconds (%d rounds)\n", title, kRounds);
    std::printf("%9s | %10s %10s | %10s %10s | %8s %8s\n", "receivers", "SSDP med", "SSDP p95",
                "bare med", "bare p95", "med x", "p95 x");
    for (int receivers : {1, 10, 100}) {
        const int known = allFresh ? 0 : receivers - 1;
        const int fresh = allFresh ? receivers : 1;
        const Figures ssdp = Percentiles(SSDPLatencies(known, fresh));
        const Figures bare = Percentiles(BareLatencies(known, fresh));
        std::printf("%9d | %10.1f %10.1f | %10.1f %10.1f | %8.1f %8.1f\n", receivers, ssdp.median,
                    ssdp.p95, bare.median, bare.p95, ssdp.median / bare.median,
                    ssdp.p95 / bare.p95);
    }
}

// A process of receivers: answers every search with `receivers` answers.
pid_t StartAnsweringProcess(int receivers)
{
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    const int s = UdpSocket(kPort, "239.255.255.150");
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = inet_addr("239.255.255.150");
    membership.imr_interface.s_addr = inet_addr("127.0.0.1");
    setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership);
    const int answering = UdpSocket(0, "127.0.0.1");
    std::vector<std::string> answers;
    for (int i = 0; i < receivers; ++i) {
        answers.push_back(Answer("steady-" + std::to_string(i)));
    }
    char buffer[1024];
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n > 8 && std::string(buffer, 8) == "M-SEARCH") {
            for (const std::string& a : answers) {
                sendto(answering, a.data(), a.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
            }
        }
    }
}

double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

class CountingListener : public SSDPService {
public:
    void UpdateSSDPServiceRecords(std::vector<SSDPRecord>& records) override { size = records.size(); }
    std::atomic<std::size_t> size{0};
};

// CPU microseconds per cycle: SSDP's, then the bare loop's.
std::pair<double, double> CycleCpu(int receivers)
{
    const pid_t child = StartAnsweringProcess(receivers);
    std::this_thread::sleep_for(100ms);
    constexpr int kCycles = 100;
    constexpr auto kInterval = 20ms;
    double ssdpCpu = 0;
    {
        CountingListener listener;
        SSDP ssdp("239.255.255.150", std::to_string(kPort), ssdptest::kServiceType, kInterval);
        ssdp.RegisterSSDPService(&listener);
        ssdp.JoinMulticast("239.255.255.150", "127.0.0.1");
        ssdp.Start();
        for (int i = 0; i < 200 && listener.size < static_cast<std::size_t>(receivers); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        std::this_thread::sleep_for(kCycles * kInterval);
        ssdpCpu = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before) / kCycles * 1e6;
    }
    double bareCpu = 0;
    {
        const int s = UdpSocket(kBarePort, "127.0.0.1");
        const sockaddr_in group = Address("239.255.255.150", kPort);
        const std::string search =
            "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.150:1990\r\nMAN: \"ssdp:discover\"\r\n"
            "ST: _pqmcast._tcp\r\nUSER-AGENT: Windows\r\n\r\n";
        const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        char buffer[512];
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            sendto(s, search.data(), search.size(), 0, reinterpret_cast<const sockaddr*>(&group), sizeof group);
            for (int i = 0; i < receivers; ++i) {
                recvfrom(s, buffer, sizeof buffer, 0, nullptr, nullptr);
            }
            std::this_thread::sleep_for(kInterval);  // a cycle's wake-ups count too
        }
        bareCpu = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) / kCycles * 1e6;
        close(s);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return {ssdpCpu, bareCpu};
}

}  // namespace

int main()
{
    FLAGS_minloglevel = 2;  // the per-answer information lines would dominate
    PrintLatencies("A new receiver's answer to the listener call that lists it: N-1 listed "
                   "receivers answer, then the new one", false);
    PrintLatencies("\nN receivers answer at once, all new (the first search after a start)",
                   true);
    std::printf("\nCPU time of one search cycle, microseconds (every receiver answers each search)\n");
    std::printf("%9s | %10s | %10s | %8s\n", "receivers", "SSDP", "bare loop", "ratio");
    for (int receivers : {1, 10, 100}) {
        const auto [ssdp, bare] = CycleCpu(receivers);
        std::printf("%9d | %10.1f | %10.1f | %8.1f\n", receivers, ssdp, bare, ssdp / bare);
    }
    std::printf("\nGoal: at 100 receivers the listener sees a new receiver within 1000 microseconds "
                "(p95).\n");
    return 0;
}
