/*
 * Drives a Python child process over two pipes: one JSON command per line goes in, text events
 * come back. The constructor starts the child and a reader thread, then waits for "ready"; Answer
 * and Send build commands that Command writes, blocking until the matching "done" is counted. The
 * reader thread runs ReadEvents, which updates the shared state under mutex_ and wakes the
 * waiters. Once the child's output ends, ended_ is set so that nobody keeps waiting for it.
 */
#include "ZRServiceDiscovery/tests/SSDPPeer.h"

#include <fcntl.h>
#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace {

std::string ToJson(const Json::Value& value)
{
    // An empty indentation keeps the document on one line, so the newline added at the end can
    // mark where a command stops.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

Json::Value Datagrams(const std::vector<std::string>& datagrams)
{
    // Bytes travel as Latin-1 code points so every byte value survives JSON.
    Json::Value list(Json::arrayValue);
    for (const std::string& d : datagrams) {
        std::string utf8;
        for (unsigned char c : d) {
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else {
                // Two UTF-8 bytes for 0x80 to 0xff: 0xe9 gives 0xc0 | 3 = 0xc3, then 0x80 | 0x29 =
                // 0xa9.
                utf8 += static_cast<char>(0xc0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3f));
            }
        }
        list.append(utf8);
    }
    return list;
}

}  // namespace

SSDPPeer::SSDPPeer()
{
    const char* source = std::getenv("ZR_SOURCE_DIR");
    const std::string script =
        std::string(source ? source : ".") + "/ZRServiceDiscovery/tests/ssdp_peer.py";
    int in[2];
    int out[2];
    // Close-on-exec keeps these descriptors out of the child; the copies that dup2 makes as 0 and
    // 1 lack the flag and stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const char* argv[] = {"/usr/bin/python3", script.c_str(), nullptr};
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends: while it held out[1], read() in ReadEvents would
    // never see the end of the output.
    close(in[0]);
    close(out[1]);
    toPeer_ = in[1];
    fromPeer_ = out[0];
    if (spawned != 0) {
        throw std::runtime_error("cannot start the SSDP peer");
    }
    reader_ = std::thread(&SSDPPeer::ReadEvents, this);
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return ready_ || ended_; }) ||
        !ready_) {
        throw std::runtime_error("the SSDP peer did not start");
    }
}

SSDPPeer::~SSDPPeer()
{
    // The child is told to quit, and its exit ends the reader's loop. fromPeer_ is closed only
    // after the join, because the reader uses it until then.
    const std::string quit = "{\"cmd\":\"quit\"}\n";
    ssize_t written = write(toPeer_, quit.data(), quit.size());
    (void)written;
    close(toPeer_);
    int status = 0;
    waitpid(pid_, &status, 0);
    reader_.join();
    close(fromPeer_);
}

void SSDPPeer::Answer(const std::vector<std::string>& datagrams, int searches,
                      std::chrono::milliseconds delay)
{
    Json::Value command;
    command["cmd"] = "answer";
    command["datagrams"] = Datagrams(datagrams);
    if (searches >= 0) {
        command["searches"] = searches;
    }
    command["delay"] = delay.count() / 1000.0;
    Command(ToJson(command));
}

void SSDPPeer::Send(const std::vector<std::string>& datagrams, const std::string& to,
                    const std::string& from)
{
    Json::Value command;
    command["cmd"] = "send";
    command["datagrams"] = Datagrams(datagrams);
    if (!to.empty()) {
        command["to"] = to;
    }
    if (!from.empty()) {
        command["from"] = from;
    }
    Command(ToJson(command));
}

std::vector<SSDPPeer::Search> SSDPPeer::Searches() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return searches_;
}

bool SSDPPeer::WaitForSearches(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // ended_ also ends the wait, so the count is tested again: a peer that exits after two of
    // three searches gives false at once.
    return changed_.wait_for(lock, timeout, [&] { return searches_.size() >= count || ended_; }) &&
           searches_.size() >= count;
}

void SSDPPeer::Command(const std::string& json)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Taken before the write, since the reader may count this command's "done" before the lock is
    // held again. With 4 done the target is 5. Two callers at once would pick the same target, so
    // commands go one at a time.
    const std::size_t target = commandsDone_ + 1;
    lock.unlock();
    for (std::size_t sent = 0; sent < json.size();) {
        const ssize_t n = write(toPeer_, json.data() + sent, json.size() - sent);
        if (n <= 0) {
            throw std::runtime_error("the SSDP peer is gone");
        }
        sent += static_cast<std::size_t>(n);
    }
    lock.lock();
    if (!changed_.wait_for(lock, std::chrono::seconds(20),
                           [&] { return commandsDone_ >= target || ended_; }) ||
        commandsDone_ < target) {
        throw std::runtime_error("the SSDP peer did not carry out a command");
    }
}

void SSDPPeer::ReadEvents()
{
    std::string pending;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fromPeer_, chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        pending.append(chunk, static_cast<std::size_t>(n));
        // A chunk can hold several lines or half of one; what follows the last newline stays in
        // pending for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            std::lock_guard<std::mutex> lock(mutex_);
            if (line == "ready") {
                ready_ = true;
            } else if (line == "done") {
                ++commandsDone_;
            } else if (line.rfind("search ", 0) == 0) {
                // "search <monotonic seconds> <JSON text>": Python's monotonic
                // clock is the steady clock's CLOCK_MONOTONIC.
                const std::size_t space = line.find(' ', 7);
                const double seconds = std::strtod(line.c_str() + 7, nullptr);
                Json::Value text;
                Json::CharReaderBuilder builder;
                std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
                // In `search 12.5 "M S"` the number starts at 7, the space is at 11 and the JSON
                // at 12; spaces inside the text come later and don't matter.
                const std::string json = line.substr(space + 1);
                reader->parse(json.data(), json.data() + json.size(), &text, nullptr);
                std::string bytes;
                const std::string utf8 = text.asString();
                for (std::size_t i = 0; i < utf8.size(); ++i) {
                    const unsigned char c = utf8[i];
                    // Undoes the encoding in Datagrams: 0xc3 0xa9 gives (3 << 6) | 0x29 = 0xe9.
                    if (c >= 0xc0 && i + 1 < utf8.size()) {
                        bytes += static_cast<char>(((c & 0x1f) << 6) | (utf8[++i] & 0x3f));
                    } else {
                        bytes += static_cast<char>(c);
                    }
                }
                searches_.push_back(
                    Search{std::chrono::steady_clock::time_point(
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(seconds))),
                           bytes});
            }
            changed_.notify_all();
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}
