/*
 * Building the class here makes the certificates, writes the configuration, starts both servers as
 * child processes and returns once both accept connections. From then on a test steers and
 * observes them through files in the shared folder: what it serves or sets as an answer is written
 * there, and the servers' logs are read back from there. The free functions carry the file, port
 * and process work beneath this. Ports differ from run to run, so addresses must come from the URL
 * methods. Destroying the object ends both processes.
 */
#pragma once

// HTTPS stand-ins on 127.0.0.1 for tests of the update client, each in a
// folder of its own made at test time: a certificate authority made by
// openssl, nginx serving the files of www/ (with Range, "/slow/" at a
// limited rate, "/to-http" redirecting to plain http), and the scripted
// update gateway (update_gateway.py). Run inside a network namespace.

#include "tests/support/TemporaryFolder.h"

#include <json/json.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Without the variable, paths are relative, so the test must then run from the top of the source
// tree.
inline std::string SourceDir()
{
    const char* dir = std::getenv("ZR_SOURCE_DIR");
    return dir ? dir : ".";
}

// A file that does not exist gives an empty string, not an error. The wait for gateway.port and
// both log readers rely on this.
inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what was there. The stream closes on return, so a process started afterwards can read
// all the bytes.
inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The port in the address is 0, which lets the kernel pick a free one; getsockname then tells
// which. The socket is closed again so that nginx can bind the number itself.
inline int FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Returns the child's pid even if the program cannot be run, because that shows only in the child.
// Callers notice it when the server never answers.
inline pid_t Spawn(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        // Reached only when execvp failed. _exit skips the exit handlers and stream buffers copied
        // from the test process, which exit would run and flush a second time.
        _exit(127);
    }
    return child;
}

// Tries 200 times with 50 ms between, so about 10 s before it gives up. Each try needs a new
// socket, since one whose connect failed cannot portably be used again. Only the TCP connection is
// checked, not TLS.
inline bool WaitForTcp(int port)
{
    for (int i = 0; i < 200; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        if (up)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The signing secret the gateway checks requests against.
constexpr char kGatewaySecret[] = "0f8c2a44-7d1e-4b6a-9c3e-5a7b1d2e3f40";

class HttpsStandIns {
public:
    HttpsStandIns() : folder_("https-standins")
    {
        const std::string dir = folder_.Path();
        // Run twice for two unrelated authorities. Both servers use the certificate from ca/; none
        // uses other-ca/, so a client that trusts only that one should refuse them.
        const std::string ca = SourceDir() + "/tests/support/make-test-ca";
        if (std::system(("'" + ca + "' '" + dir + "/ca'").c_str()) != 0 ||
            std::system(("'" + ca + "' '" + dir + "/other-ca'").c_str()) != 0)
            throw std::runtime_error("openssl failed");
        mkdir((dir + "/www").c_str(), 0755);
        // Written before the gateway starts, so that an answer file exists from its first request
        // on.
        SetAnswer(200, "{}");
        // Both ports must be known before NginxConfig runs, as it writes them into the text.
        nginxPort_ = FreeLoopbackPort();
        plainPort_ = FreeLoopbackPort();
        WriteWholeFile(dir + "/nginx.conf", NginxConfig());
        nginx_ = Spawn({"/usr/sbin/nginx", "-p", dir, "-c", dir + "/nginx.conf"});
        gateway_ = Spawn({"/usr/bin/python3", SourceDir() + "/tests/support/update_gateway.py", "--cert",
                          dir + "/ca/server.pem", "--key", dir + "/ca/server.key", "--answer", dir + "/answer.json",
                          "--record", dir + "/requests.jsonl", "--port-file", dir + "/gateway.port",
                          "--secret", kGatewaySecret});
        if (!WaitForTcp(nginxPort_))
            throw std::runtime_error("nginx did not start: " + ReadWholeFile(dir + "/error.log"));
        // The gateway reports its port through the file. A missing or empty file reads as 0, which
        // means "not yet"; the wait lasts about 10 s at most.
        for (int i = 0; i < 200 && gatewayPort_ == 0; ++i) {
            gatewayPort_ = std::atoi(ReadWholeFile(dir + "/gateway.port").c_str());
            if (gatewayPort_ == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (gatewayPort_ == 0 || !WaitForTcp(gatewayPort_))
            throw std::runtime_error("gateway did not start");
    }
    ~HttpsStandIns()
    {
        for (pid_t child : {nginx_, gateway_}) {
            if (child > 0) {
                kill(child, SIGTERM);
                // Waits until the child has ended, so that no zombie stays behind and the folder
                // is not removed under a running server.
                waitpid(child, nullptr, 0);
            }
        }
    }

    const std::string& Folder() const { return folder_.Path(); }
    std::string CaFile() const { return Folder() + "/ca/ca.pem"; }
    std::string OtherCaFile() const { return Folder() + "/other-ca/ca.pem"; }
    std::string GatewayUrl() const { return "https://127.0.0.1:" + std::to_string(gatewayPort_) + "/"; }
    std::string FileUrl(const std::string& name) const
    {
        return "https://127.0.0.1:" + std::to_string(nginxPort_) + "/" + name;
    }
    std::string PlainFileUrl(const std::string& name) const
    {
        return "http://127.0.0.1:" + std::to_string(plainPort_) + "/" + name;
    }
    // Puts a file into what nginx serves.
    void Serve(const std::string& name, const std::string& bytes) const
    {
        // No folders are created, so a name with a slash needs its folder to exist. The file
        // "a.bin" is also reachable as "slow/a.bin", at the limited rate.
        WriteWholeFile(Folder() + "/www/" + name, bytes);
    }

    void SetAnswer(int code, const std::string& body, bool gzip = false, const std::string& location = {}) const
    {
        Json::Value answer(Json::objectValue);
        answer["code"] = code;
        answer["body"] = body;
        answer["gzip"] = gzip;
        if (!location.empty())
            answer["location"] = location;
        // Written beside the real file and then renamed over it, so that the gateway reads either
        // the old answer or the new one, never half of one.
        WriteWholeFile(Folder() + "/answer.json.tmp", Json::FastWriter().write(answer));
        std::rename((Folder() + "/answer.json.tmp").c_str(), (Folder() + "/answer.json").c_str());
    }

    // The requests the gateway recorded, oldest first.
    std::vector<Json::Value> GatewayRequests() const
    {
        std::vector<Json::Value> requests;
        std::istringstream lines(ReadWholeFile(Folder() + "/requests.jsonl"));
        std::string line;
        Json::Reader reader;
        while (std::getline(lines, line)) {
            Json::Value value;
            // A line that does not parse, such as one still being written, is left out.
            if (reader.parse(line, value))
                requests.push_back(value);
        }
        return requests;
    }

    // nginx's access log: one line per request, "uri status range bytes".
    std::vector<std::string> AccessLog() const
    {
        // A ranged request looks like: /update.bin 206 "bytes=0-99" 100. Without a Range header
        // nginx writes "-" between the quotes.
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(Folder() + "/access.log"));
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

private:
    std::string NginxConfig() const
    {
        const std::string dir = folder_.Path();
        std::ostringstream conf;
        // With the daemon and master process off, nginx stays the very process Spawn started, so
        // its pid is the one to signal and wait for. The temporary paths keep its writes inside
        // the folder. The limit of 65536 bytes a second makes 1 MiB from /slow/ take about 16 s.
        // The redirect leads to update.bin, which a test must serve first.
        conf << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
             << "pid " << dir << "/nginx.pid;\nerror_log " << dir << "/error.log;\n"
             << "events { worker_connections 64; }\n"
             << "http {\n default_type application/octet-stream;\n"
             << " client_body_temp_path " << dir << "/tmp-body;\n"
             << " proxy_temp_path " << dir << "/tmp-proxy;\n"
             << " fastcgi_temp_path " << dir << "/tmp-fcgi;\n"
             << " uwsgi_temp_path " << dir << "/tmp-uwsgi;\n"
             << " scgi_temp_path " << dir << "/tmp-scgi;\n"
             << " log_format witness '$uri $status \"$http_range\" $body_bytes_sent';\n"
             << " access_log " << dir << "/access.log witness;\n"
             << " server {\n  listen 127.0.0.1:" << nginxPort_ << " ssl;\n"
             << "  ssl_certificate " << dir << "/ca/server.pem;\n  ssl_certificate_key " << dir << "/ca/server.key;\n"
             << "  root " << dir << "/www;\n"
             << "  location /slow/ { alias " << dir << "/www/; limit_rate 65536; }\n"
             << "  location = /to-http { return 302 " << PlainFileUrl("update.bin") << "; }\n"
             << " }\n"
             << " server {\n  listen 127.0.0.1:" << plainPort_ << ";\n  root " << dir << "/www;\n }\n"
             << "}\n";
        return conf.str();
    }

    // Declared first, so it is destroyed last, after the destructor has ended both servers.
    zr::test::TemporaryFolder folder_;
    int nginxPort_ = 0;
    int plainPort_ = 0;
    int gatewayPort_ = 0;
    // -1 means not started. The destructor must skip it, as kill with -1 would signal every
    // process it may reach.
    pid_t nginx_ = -1;
    pid_t gateway_ = -1;
};

}  // namespace testsupport
