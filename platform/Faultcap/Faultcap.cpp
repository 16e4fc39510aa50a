#include "platform/Faultcap/Faultcap.h"

#include "platform/os/AppPaths.h"

#include <glog/logging.h>

#include <csignal>
#include <cstring>
#include <cwchar>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything the signal handler needs is prepared here, so that the
// handler itself only formats into fixed buffers and writes.
struct CrashState {
    char path[4096] = {};
    CrashReportConfig config{};
    // The callback's text, taken once at start-up: a crash inside malloc
    // must not call code that allocates.
    char log[16384] = {};
    bool hasLog = false;
    int fd = -1;
};

CrashState state;

// UTF-8 of a wide text into `out` without allocating; stops at `size` - 1.
size_t EncodeUtf8(const wchar_t* text, char* out, size_t size)
{
    size_t used = 0;
    for (; text && *text; ++text) {
        const unsigned long c = static_cast<unsigned long>(*text);
        char bytes[4];
        size_t n;
        if (c < 0x80) {
            bytes[0] = static_cast<char>(c);
            n = 1;
        } else if (c < 0x800) {
            bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
            n = 2;
        } else if (c < 0x10000) {
            bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
            n = 3;
        } else {
            bytes[0] = static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
            n = 4;
        }
        if (used + n >= size)
            break;
        std::memcpy(out + used, bytes, n);
        used += n;
    }
    out[used] = '\0';
    return used;
}

void WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

void WriteField(int fd, const char* label, const wchar_t* value)
{
    char buffer[4 * CrashReportConfig::kFieldLength];
    EncodeUtf8(value, buffer, sizeof(buffer));
    WriteText(fd, label);
    WriteText(fd, buffer);
    WriteText(fd, "\n");
}

void OpenReport()
{
    state.fd = ::open(state.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (state.fd < 0)
        return;
    WriteText(state.fd, "Crash report\n");
    WriteField(state.fd, "appKey: ", state.config.appKey);
    WriteField(state.fd, "version: ", state.config.version);
    WriteField(state.fd, "deviceId: ", state.config.deviceId);
    if (state.hasLog) {
        WriteText(state.fd, "log:\n");
        WriteText(state.fd, state.log);
        WriteText(state.fd, "\n");
    }
    WriteText(state.fd, "dump:\n");
}

// glog calls this with the pieces of its dump, from the signal handler.
void WriteDump(const char* data, size_t size)
{
    if (state.fd < 0)
        OpenReport();
    if (state.fd >= 0)
        WriteAll(state.fd, data, size);
}

void CopyField(wchar_t (&to)[CrashReportConfig::kFieldLength], const wchar_t (&from)[CrashReportConfig::kFieldLength])
{
    std::wcsncpy(to, from, CrashReportConfig::kFieldLength - 1);
    to[CrashReportConfig::kFieldLength - 1] = L'\0';
}

}  // namespace

int InitSDK(const wchar_t* folder, CrashReportConfig config, CrashLogCallback callback)
{
    char folderUtf8[sizeof(state.path)];
    if (!folder || EncodeUtf8(folder, folderUtf8, sizeof(folderUtf8)) == 0)
        return -1;
    if (!zr::os::MakeFolders(folderUtf8))
        return -1;
    const std::string path = std::string(folderUtf8) + "/crash-" + std::to_string(::getpid()) + ".txt";
    if (path.size() >= sizeof(state.path))
        return -1;
    std::memcpy(state.path, path.c_str(), path.size() + 1);
    CopyField(state.config.appKey, config.appKey);
    CopyField(state.config.version, config.version);
    CopyField(state.config.deviceId, config.deviceId);
    state.hasLog = callback != nullptr;
    if (callback)
        EncodeUtf8(callback(), state.log, sizeof(state.log));
    state.fd = -1;
    google::InstallFailureSignalHandler();
    google::InstallFailureWriter(&WriteDump);
    // glog counts SIGTERM as a failure; here it is a request to quit (a
    // logout), which writes no report.
    std::signal(SIGTERM, SIG_DFL);
    return 0;
}
