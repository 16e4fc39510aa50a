/*
 * Runs update queries and file downloads over libcurl and reports their course through a callback.
 * GetUpdateVersion signs and posts a query and keeps the parsed answer in last_;
 * DownLoadNewVersion then fetches what last_ announces, so a successful check has to come first.
 * SingleUpdate skips the check and takes its address and digest from the caller. Both downloads go
 * through DownloadFile, which fills a partial file, verifies it and renames it. The mutex guards
 * the fields and is released before network work and callbacks, while the cancel flag and the rate
 * cap are shared by all controllers in the process.
 */
#include "ZRKTRemoteControlService/ota/OtaController.h"

#include "ZRKTRemoteControlService/ota/OtaPaths.h"
#include "platform/logging/Logger.h"

#include <curl/curl.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// Process-wide, so a cancel reaches transfers of every controller. It stays set until ResetCancel,
// and a transfer started before that is aborted at its first progress call.
std::atomic<bool> cancelRequested{false};
std::atomic<long long> rateLimit{0x100000};

// libcurl's global state, made once and kept until the process ends.
void InitCurlOnce()
{
    // The static's initializer runs once even when several threads construct controllers together,
    // as C++ guarantees for local statics.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; }();
    (void)done;
}

// Collects the answer in the std::string given as `user`. Returning fewer bytes than were offered
// makes libcurl end the transfer with a write error, so an answer above 8 MiB fails the whole
// query.
size_t AppendText(char* data, size_t size, size_t count, void* user)
{
    auto* text = static_cast<std::string*>(user);
    // An answer beyond this is not an update answer.
    if (text->size() + size * count > (8u << 20))
        return 0;
    text->append(data, size * count);
    return size * count;
}

// What WriteFile and OnDownloadProgress share during one transfer. `offset` is what an earlier try
// left on disk, while `written` counts the bytes of this run alone; mixing the two would distort
// the pacing or the percentage.
struct Transfer {
    OtaServerCallback* callback = nullptr;
    curl_off_t offset = 0;
    FILE* file = nullptr;
    long long cap = 0;
    long long written = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// libcurl's own limit lets the first seconds run over the cap (it measures
// in periods of a few seconds); holding each block until its share of time
// has passed keeps the whole transfer at the cap.
size_t WriteFile(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t done = std::fwrite(data, size, count, transfer->file);
    transfer->written += static_cast<long long>(done * size);
    if (transfer->cap > 0 && !cancelRequested) {
        // The moment by which this many bytes are allowed. With a cap of 1048576 and 524288 bytes
        // written, that is 500000 microseconds after the start, so a block that came sooner waits
        // for the rest of the half second.
        const auto due = transfer->start + std::chrono::microseconds(transfer->written * 1000000 / transfer->cap);
        const auto now = std::chrono::steady_clock::now();
        // One wait lasts a second at most, so control returns to libcurl and a cancel is noticed;
        // a remaining lead is waited off with later blocks.
        if (due > now)
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(due - now, std::chrono::seconds(1)));
    }
    // On a full disk this is less than `count`, which makes libcurl abort instead of leaving a
    // hole in the file.
    return done;
}

// Called by libcurl during the transfer; a non-zero result aborts it. The cancel test comes first
// so that it also works while the total is still unknown, when nothing is reported.
int OnDownloadProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
{
    if (cancelRequested)
        return 1;
    if (dltotal <= 0)
        return 0;
    const auto* transfer = static_cast<const Transfer*>(user);
    // After a resume libcurl counts just the remaining bytes, so the offset is added to both
    // figures: offset 500, 500 to come and 250 received give 750 of 1000, 75 percent.
    const double total = static_cast<double>(transfer->offset + dltotal);
    const double received = static_cast<double>(transfer->offset + dlnow);
    const int percent = static_cast<int>(received / total * 100.0);
    if (transfer->callback)
        transfer->callback->CallbackProgress(false, false, percent, total, received);
    return 0;
}

void SetVerification(CURL* handle, const std::string& caFile)
{
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // IsHttpsUrl sees just the first address; this keeps redirects on https as well.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    // Transfers run on worker threads, where libcurl's signal-based timeouts must not be used.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
}

// Tells which download the bytes of a partial file belong to. It is stored beside that file, and a
// size of -1 means the size was not announced.
struct PartRecord {
    std::string url;
    std::string md5;
    int64_t size = -1;
};

// Fills `record` after all three members have passed their type check. A missing, damaged or
// incomplete record gives false, and DownloadFile then starts from the beginning.
bool ReadPartRecord(const std::string& path, PartRecord& record)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    const std::string bytes = text.str();
    if (!reader->parse(bytes.data(), bytes.data() + bytes.size(), &root, nullptr) || !root.isObject() ||
        !root["url"].isString() || !root["md5"].isString() || !root["size"].isIntegral())
        return false;
    record.url = root["url"].asString();
    record.md5 = root["md5"].asString();
    record.size = root["size"].asInt64();
    return true;
}

bool WritePartRecord(const std::string& path, const PartRecord& record)
{
    Json::Value root(Json::objectValue);
    root["url"] = record.url;
    root["md5"] = record.md5;
    root["size"] = static_cast<Json::Int64>(record.size);
    std::ofstream out(path, std::ios::trunc);
    out << Json::FastWriter().write(root);
    return static_cast<bool>(out);
}

int64_t FileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

}  // namespace

OtaController::OtaController() { InitCurlOnce(); }
OtaController::~OtaController() = default;

void OtaController::ResetCancel() { cancelRequested = false; }
void OtaController::SetRateLimit(long long bytesPerSecond) { rateLimit = bytesPerSecond; }

void OtaController::SetConfig(OtaBaseInfo server, CurrentAppInfo app)
{
    std::lock_guard<std::mutex> lock(mutex_);
    server_ = std::move(server);
    app_ = std::move(app);
    // Lets a missing address be logged once more for the new configuration.
    noUrlLogged_ = false;
}

void OtaController::SetCallbackProgress(OtaServerCallback* callback)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The pointer is not owned; the callback object must outlive its use here or be replaced
    // first.
    callback_ = callback;
}

// Copies the callback under the lock and calls it after release, so the callback may call into
// this object. For the same reason callers must not hold mutex_, which is not recursive.
void OtaController::Log(LogType type, const std::string& text)
{
    OtaServerCallback* callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        callback = callback_;
    }
    if (callback)
        callback->CallbackLog(type, text);
}

// Any failure returns last_ with hasUpdate false, though its other members may still stem from an
// earlier answer, so callers must test hasUpdate first.
UpdateVersionInfo OtaController::GetUpdateVersion()
{
    OtaBaseInfo server;
    CurrentAppInfo app;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        server = server_;
        app = app_;
        // Cleared before the query, so that after a failed check DownLoadNewVersion cannot act on
        // an older announcement.
        last_.hasUpdate = false;
        if (server.baseUrl.empty()) {
            if (!noUrlLogged_)
                ZRLOG(2, "OtaController::GetUpdateVersion") << "no update address set: no update check";
            noUrlLogged_ = true;
            return last_;
        }
    }
    if (!IsHttpsUrl(server.baseUrl)) {
        ZRLOG(2, "OtaController::GetUpdateVersion") << "update address refused, not https: " << server.baseUrl;
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }
    // The same string is signed, measured for Content-Length and posted; changing it after this
    // point would break both the sign and the length.
    const std::string body = base_.PackBody(app);
    const int64_t timestamp = base_.GetTimestamp();
    const std::string sign = base_.ProduceSign(server.secret, timestamp, body, server.signModule);
    Log(LogData, "check data:" + body);
    std::vector<std::string> headers = base_.GetHeadList(server.appKey, timestamp, sign,
                                                         static_cast<int>(body.size()), server.headerModule);
    // libcurl decodes what it asks for itself; a hand-written line would
    // leave a compressed answer undecoded.
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [](const std::string& line) { return line.rfind("Accept-Encoding:", 0) == 0; }),
                  headers.end());
    std::string answer;
    if (!Post(body, headers, answer)) {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }
    Log(LogData, "check data response:" + answer);
    const UpdateVersionInfo parsed = base_.ParseUpdateVersionInfo(answer);
    std::lock_guard<std::mutex> lock(mutex_);
    last_ = parsed;
    return last_;
}

// Sends one query and waits for it, 20 seconds at most. True means the transfer itself worked: an
// HTTP error status is not told apart here, and its text goes to the parser.
bool OtaController::Post(const std::string& body, const std::vector<std::string>& headers, std::string& answer)
{
    std::string url, caFile;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        url = server_.baseUrl;
        caFile = server_.caFile;
    }
    CURL* handle = curl_easy_init();
    if (!handle)
        return false;
    curl_slist* list = nullptr;
    for (const std::string& line : headers)
        list = curl_slist_append(list, line.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(handle, CURLOPT_HEADER, 0L);
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // libcurl keeps just the pointer, so `body` must live until the transfer is over; the same
    // holds for the header list, freed after the handle.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    SetVerification(handle, caFile);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendText);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 6L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 20L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(list);
    if (code != CURLE_OK) {
        ZRLOG(2, "OtaController::GetUpdateVersion") << "update query failed: " << curl_easy_strerror(code);
        Log(LogEvent, "response return is fail, code :" + std::to_string(code));
        return false;
    }
    return true;
}

// False means that no update is known. Once an attempt is made the result is true even if the
// download fails; the outcome reaches the caller through the final CallbackProgress.
bool OtaController::DownLoadNewVersion(const char* path)
{
    UpdateVersionInfo last;
    OtaServerCallback* callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last = last_;
        callback = callback_;
    }
    if (!last.hasUpdate) {
        Log(LogEvent, "can not to download,because of hasupdate is fail. ");
        return false;
    }
    Log(LogEvent, "DownLoadNewVersion");
    const std::string target = path ? path : "";
    bool ok = false;
    if (!IsMd5Text(last.fileMd5)) {
        ZRLOG(2, "OtaController::DownLoadNewVersion") << "announced digest is not 32 hex digits: download refused";
    } else if (!target.empty()) {
        // The return value is not used, because the file at `target` decides: if the announced
        // file already lies there, a failed transfer still ends as a success.
        DownloadFile(last.downloadUrl, target, last.fileMd5, last.fileSize);
        ok = base_.CheckDownLoadFile(last.fileMd5, target.c_str());
    }
    // Also reached when the digest or path was refused, so whoever waits for the end of the
    // download gets it.
    if (callback)
        callback->CallbackProgress(true, ok, 100, 0.0, 0.0);
    if (!ok)
        Log(LogDigest, "download file fail, because of md5");
    Log(LogData, "download md5:" + last.fileMd5);
    return true;
}

// Sets the flag and returns without waiting; the running transfer ends at its next progress call.
void OtaController::DownLoadCancel()
{
    Log(LogEvent, "DownLoadCancel");
    cancelRequested = true;
}

// Unlike DownLoadNewVersion, returns the outcome itself and ignores last_. The size is passed as
// -1, so a partial file of any length may be resumed.
bool OtaController::SingleUpdate(const char* url, std::string md5, const char* path)
{
    const std::string target = path ? path : "";
    bool ok = false;
    if (url && !target.empty() && IsMd5Text(md5)) {
        DownloadFile(url, target, md5, -1);
        ok = base_.CheckDownLoadFile(md5, target.c_str());
    }
    OtaServerCallback* callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        callback = callback_;
    }
    if (callback)
        callback->CallbackProgress(true, ok, 100, 0.0, 0.0);
    if (!ok)
        Log(LogDigest, "download file fail, because of md5");
    return ok;
}

int OtaController::DownloadFile(const std::string& url, const std::string& path, const std::string& md5,
                                int64_t size)
{
    const char* tag = "OtaController::DownloadFile";
    if (!IsHttpsUrl(url)) {
        ZRLOG(2, tag) << "download address refused, not https: " << url;
        return -1;
    }
    std::string caFile;
    Transfer transfer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        caFile = server_.caFile;
        transfer.callback = callback_;
    }
    const std::string part = PartialPath(path);
    const std::string recordPath = PartialRecordPath(path);
    PartRecord record;
    const int64_t held = FileSize(part);
    // Resumes if the record matches and bytes are still missing. With a size of 1000, 400 held
    // bytes continue at offset 400, while 1000 held bytes start over, since there is nothing left
    // to ask for.
    if (held > 0 && ReadPartRecord(recordPath, record) && record.url == url && record.md5 == md5 &&
        record.size == size && (size < 0 || held < size)) {
        transfer.offset = held;
    } else {
        RemovePartialDownload(path);
        // The record is written before any data, so partial bytes do not exist without a note of
        // their origin.
        if (!WritePartRecord(recordPath, PartRecord{url, md5, size})) {
            ZRLOG(3, tag) << "cannot write the download record beside " << part;
            return -1;
        }
    }
    ZRLOG(1, tag) << "start to download " << url << (transfer.offset ? " from byte " : "")
                  << (transfer.offset ? std::to_string(transfer.offset) : std::string());

    // Appending keeps the held bytes that the resume offset counts on; a fresh start truncates.
    FILE* file = std::fopen(part.c_str(), transfer.offset ? "ab" : "wb");
    if (!file) {
        ZRLOG(3, tag) << "download failed: cannot open " << part;
        return -1;
    }
    CURL* handle = curl_easy_init();
    if (!handle) {
        std::fclose(file);
        return -1;
    }
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    transfer.file = file;
    // Read once, so a changed limit takes effect with the next transfer.
    transfer.cap = rateLimit;
    if (transfer.cap > 0)
        curl_easy_setopt(handle, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(transfer.cap));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteFile);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnDownloadProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Without this the text of an HTTP error page would be written into the partial file.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    SetVerification(handle, caFile);
    if (transfer.offset)
        curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, transfer.offset);
    // Set right before the transfer, or the time spent on preparation would count as allowance and
    // let the first blocks exceed the cap.
    transfer.start = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(handle);
    // Buffered bytes may fail to reach the disk as late as here, so the flush result counts as
    // part of the download.
    const bool written = std::fflush(file) == 0;
    std::fclose(file);
    curl_easy_cleanup(handle);
    // The partial file and its record stay, so that the next call can resume.
    if (code != CURLE_OK || !written) {
        ZRLOG(2, tag) << "download failed: " << (code != CURLE_OK ? curl_easy_strerror(code) : "file not written");
        return -1;
    }
    if (FileMd5(part) != md5) {
        // Whole and still wrong: resuming it could never help.
        ZRLOG(2, tag) << "downloaded file does not match its digest; dropped";
        RemovePartialDownload(path);
        return -1;
    }
    // The name `path` appears after the digest has matched, so a reader does not find a
    // half-written file there.
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        ZRLOG(3, tag) << "cannot move the download into place: " << path;
        return -1;
    }
    std::remove(recordPath.c_str());
    ZRLOG(1, tag) << "download end";
    return 0;
}
