/*
 * Plays the host's side of the control channel so that a test can check what a client sent and
 * when it hung up. A background thread accepts and reads, while the test calls query the same
 * connections_ list under mutex_ and sleep on changed_ until the thread reports news. Connections
 * are numbered from 0 in the order they were accepted.
 */
#pragma once

#include "platform/ZRControlMessage/ControlFrameReader.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A bare host for client tests: listens on loopback, accepts every
// connection and records the message types each one sent, in order.
class LoopbackHost {
public:
    LoopbackHost()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0, so the system picks a free one; getsockname then tells which.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 8);
        // Started last, when the socket is listening and all members exist, since Run uses members
        // declared after thread_.
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackHost()
    {
        stop_ = true;
        // Run sees the flag after at most about one 20 ms poll. Only after the join can the
        // descriptors be closed without the lock.
        thread_.join();
        for (auto& connection : connections_)
            if (connection.fd >= 0)
                close(connection.fd);
        close(listener_);
    }

    int Port() const { return port_; }

    // Types received on connection `index`; waits until `count` arrived or
    // the connection closed.
    std::vector<int> Types(size_t index, size_t count = 0,
                           std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A count of 0 waits only for the connection to exist. On a timeout the types received so
        // far are returned, or an empty list if there is no such connection.
        changed_.wait_for(lock, timeout, [&] {
            return index < connections_.size() &&
                   (connections_[index].types.size() >= count || connections_[index].closedByPeer);
        });
        return index < connections_.size() ? connections_[index].types : std::vector<int>{};
    }
    bool WaitClosedByPeer(size_t index, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // False means the timeout passed first. A connection ended by CloseConnection does not
        // count as closed by the peer.
        return changed_.wait_for(lock, timeout, [&] {
            return index < connections_.size() && connections_[index].closedByPeer;
        });
    }
    size_t ConnectionCount()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return connections_.size();
    }
    bool WaitConnections(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return connections_.size() >= count; });
    }
    // Ends connection `index` from the host's side.
    void CloseConnection(size_t index)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (index < connections_.size() && connections_[index].fd >= 0) {
            close(connections_[index].fd);
            // The -1 makes Run leave this entry out of its next poll and keeps the destructor from
            // closing it again.
            connections_[index].fd = -1;
        }
    }
    // Sends bytes the client is to read and drop.
    void SendTo(size_t index, const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (index < connections_.size() && connections_[index].fd >= 0)
            (void)::send(connections_[index].fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

private:
    // Entries stay in the list after closing, so indexes remain valid and the recorded types can
    // still be read.
    struct Connection {
        int fd = -1;
        ControlFrameReader reader;
        std::vector<int> types;
        bool closedByPeer = false;
    };

    void Run()
    {
        while (!stop_) {
            // Built anew on each pass, with the listener in slot 0 and the open connections after
            // it.
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (auto& connection : connections_)
                    if (connection.fd >= 0)
                        fds.push_back({connection.fd, POLLIN, 0});
            }
            // Polls without the lock, so test calls are not held up during the wait.
            if (poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            std::lock_guard<std::mutex> lock(mutex_);
            if (fds[0].revents & POLLIN) {
                Connection connection;
                connection.fd = accept(listener_, nullptr, nullptr);
                connections_.push_back(std::move(connection));
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                for (auto& connection : connections_) {
                    // Matched by descriptor, not by position: a connection closed by the test
                    // during the poll now has -1 and is passed over.
                    if (connection.fd != fds[i].fd)
                        continue;
                    char buffer[2048];
                    const ssize_t n = recv(connection.fd, buffer, sizeof(buffer), 0);
                    if (n <= 0) {
                        close(connection.fd);
                        connection.fd = -1;
                        connection.closedByPeer = true;
                    } else {
                        // Each connection has its own reader, so a frame split over two reads is
                        // not mixed with another client's bytes.
                        for (const auto& record : connection.reader.Feed(buffer, static_cast<size_t>(n)))
                            connection.types.push_back(record->type);
                    }
                }
            }
            // One wake-up per pass with activity; the waiting calls test their own conditions
            // again.
            changed_.notify_all();
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Connection> connections_;
};
