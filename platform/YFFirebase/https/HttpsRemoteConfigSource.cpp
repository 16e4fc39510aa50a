/*
 * Fetches the configuration with one blocking libcurl request on the thread that calls Run. During
 * the transfer curl calls Collect for each piece of the body and Progress for the stop flag; both
 * reach Run's state through a Transfer on its stack. The body is parsed only after curl reports
 * success and the status is 200, and each failure is logged and ends Run without a delivery.
 */
#include "platform/YFFirebase/https/HttpsRemoteConfigSource.h"

#include "platform/YFFirebase/RemoteConfigJson.h"
#include "platform/logging/Logger.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Transfer {
    std::string body;
    bool tooBig = false;
    const std::atomic<bool>* stop = nullptr;
};

size_t Collect(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > RemoteConfigJson::kMostBytes) {
        transfer->tooBig = true;
        // Taking fewer bytes than offered makes curl abort with a general write error; tooBig
        // keeps the real cause for the log.
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than zero makes curl abort the transfer.
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

}  // namespace

void HttpsRemoteConfigSource::Run(const Deliver& deliver, const std::atomic<bool>& stop)
{
    static std::once_flag curlReady;
    // Sources may run on several threads, and curl's global setup must be done once, before the
    // first handle.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    if (address_.rfind("https://", 0) != 0) {
        ZRLOG(2, "HttpsRemoteConfigSource::Run") << "refused: the address is not https";
        return;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        ZRLOG(3, "HttpsRemoteConfigSource::Run") << "curl_easy_init failed";
        return;
    }
    Transfer transfer;
    transfer.stop = &stop;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, 20000L);
    // Keeps curl from using signals for its timeouts, which does not suit a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // curl leaves the progress callback off by default; without this line `stop` would go
    // unnoticed until the transfer ends.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        ZRLOG(2, "HttpsRemoteConfigSource::Run")
            << "request failed: " << (transfer.tooBig ? "answer too big" : curl_easy_strerror(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // curl counts a 404 page as a successful transfer, so the status needs its own check.
    if (status != 200) {
        ZRLOG(2, "HttpsRemoteConfigSource::Run") << "answer status " << status;
        return;
    }
    FirebaseConfig::RemoteConfig config;
    std::string error;
    if (!RemoteConfigJson::Parse(transfer.body, &config, &error)) {
        ZRLOG(2, "HttpsRemoteConfigSource::Run") << "answer refused: " << error;
        return;
    }
    // `stop` may have been set after the last Progress call.
    if (!stop)
        deliver(config);
}
