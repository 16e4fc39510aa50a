/*
 * Tests the update client from the parsing of an answer up to a finished or refused download. The
 * fixture points an OtaController at a local https gateway and file server and lets Progress
 * record its reports. A download test sets the gateway's answer, has the controller query it,
 * downloads to `path`, then compares the installer, the partial file, the final report and the
 * server's log. The query must come first, because DownLoadNewVersion gets only a path and takes
 * address and digest from the last answer.
 */
#include "ZRKTRemoteControlService/ota/OtaBase.h"
#include "ZRKTRemoteControlService/ota/OtaController.h"
#include "ZRKTRemoteControlService/ota/OtaPaths.h"
#include "tests/support/HttpsStandIns.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace {

using testsupport::HttpsStandIns;
using testsupport::ReadWholeFile;
using testsupport::WriteWholeFile;

std::string Md5(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string RandomBytes(size_t size)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(42);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

std::string Answer(const std::string& url, const std::string& md5, int64_t size, bool force = false)
{
    Json::Value data(Json::objectValue);
    data["hasUpdate"] = true;
    data["isForceUpdate"] = force;
    data["isSilentDownload"] = false;
    data["fileMd5"] = md5;
    data["downloadUrl"] = url;
    data["fileSize"] = static_cast<Json::Int64>(size);
    data["name"] = "QuorvelDorud";
    data["policyId"] = "policy-9";
    data["versionCode"] = "2.1.0.7";
    data["updateDesc"] = "Faster casting\nFixes";
    Json::Value root(Json::objectValue);
    root["status"] = "1";
    root["data"] = data;
    return Json::FastWriter().write(root);
}

// Keeps what the controller reports, under a mutex because a download may run on another thread.
// Nothing is reset between downloads: `finished` stays true after the first end, while `success`
// and `finalPercent` take the newest end.
class Progress : public OtaServerCallback {
public:
    void CallbackProgress(bool finished, bool success, int percent, double total, double received) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (finished) {
            this->finished = true;
            this->success = success;
            finalPercent = percent;
        } else {
            // The start value -1 marks that no report has come, so only the first one is kept;
            // after a resume from 100000 it shows that the count did not restart at 0.
            if (firstReceived < 0)
                firstReceived = received;
            lastPercent = percent;
            lastTotal = total;
            ++reports;
        }
        changed.notify_all();
    }
    void CallbackLog(LogType, std::string) override {}
    bool WaitForReports(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return reports >= count || finished; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false, success = false;
    int finalPercent = -1, lastPercent = -1, reports = 0;
    double firstReceived = -1, lastTotal = 0;
};

class OtaClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // XDG_DATA_HOME must be set before ReadDownloadPath runs below, so that the update folder
        // is made under the test's own folder and not in the user's data.
        setenv("XDG_DATA_HOME", (stand.Folder() + "/data").c_str(), 1);
        server.baseUrl = stand.GatewayUrl();
        server.appKey = "wqz-ubr-kex";
        server.secret = testsupport::kGatewaySecret;
        server.caFile = stand.CaFile();
        app.appKey = "0123456789abcdef0123456789abcdef01234567";
        app.platform = "android_rom";
        app.versionCode = "1.2.3.4";
        app.deviceMac = "00:1A:2B:3C:4D:5E";
        controller.SetCallbackProgress(&progress);
        controller.SetConfig(server, app);
        path = ReadDownloadPath();
        // The cancel state belongs to the class, not to one controller, so a cancel left by an
        // earlier test would stop this test's download.
        OtaController::ResetCancel();
    }

    // Makes the gateway announce `name` as served by nginx.
    void Announce(const std::string& url, const std::string& bytes)
    {
        stand.SetAnswer(200, Answer(url, Md5(bytes), static_cast<int64_t>(bytes.size())));
        ASSERT_TRUE(controller.GetUpdateVersion().hasUpdate);
    }

    HttpsStandIns stand;
    OtaBaseInfo server;
    CurrentAppInfo app;
    OtaController controller;
    // Declared after the controller and so destroyed before it: a download must have ended, and
    // its thread be joined, before a test returns.
    Progress progress;
    std::string path;
};

TEST(OtaBaseTest, SignatureHeadersAndBadAnswers)
{
    OtaBase base;
    // The signed text drops quotes and white space from the body, even the blank inside "x y", so
    // this body becomes {a:xy}. Names and values follow without separators in the order body,
    // method, module, rpcType, timestamp, and the secret comes last.
    const std::string body = "{\n   \"a\" : \"x y\"\n}\n";
    const std::string text = "body{a:xy}methodgetUpdateDatamoduleifp-ota-platformrpcTypedubbotimestamp1700000000123secret";
    EXPECT_EQ(base.ProduceSign("secret", 1700000000123LL, body),
              QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toUpper().toStdString());
    const auto lines = base.GetHeadList("key", 5, "SIGN", 77);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "POST / HTTP / 1.1");
    EXPECT_EQ(lines[7], "appKey:key");
    EXPECT_EQ(lines[8], "sign:SIGN");
    EXPECT_EQ(lines[12], "Content-Length: 77");

    const std::string good = Answer("https://h/x", std::string(32, 'a'), 10, true);
    const UpdateVersionInfo parsed = base.ParseUpdateVersionInfo(good);
    EXPECT_TRUE(parsed.hasUpdate);
    EXPECT_TRUE(parsed.isForceUpdate);
    EXPECT_EQ(parsed.fileSize, 10);
    EXPECT_EQ(parsed.versionCode, "2.1.0.7");

    const std::string huge(4 << 20, 'n');
    // Each of these must give an empty record: text that is no JSON, a wrong root, status "0", no
    // update, or one field of the wrong type. A string "12" for fileSize is enough to refuse the
    // whole answer, and 100000 open brackets must not exhaust the stack.
    for (const std::string& bad : {
             std::string("not json"), std::string("[]"), std::string("{\"status\":\"0\",\"data\":{\"hasUpdate\":true}}"),
             std::string("{\"status\":\"1\",\"data\":{\"hasUpdate\":false,\"name\":\"x\"}}"),
             std::string("{\"status\":\"1\",\"data\":\"text\"}"),
             std::string("{\"status\":\"1\",\"data\":{\"hasUpdate\":\"true\"}}"),
             std::string("{\"status\":\"1\",\"data\":{\"hasUpdate\":true,\"fileSize\":\"12\"}}"),
             std::string("{\"status\":\"1\",\"data\":{\"hasUpdate\":true,\"name\":{}}}"),
             std::string("{\"status\":[1],\"data\":{\"hasUpdate\":true}}"),
             std::string(100000, '['),
         }) {
        SCOPED_TRACE(bad.substr(0, 60));
        const UpdateVersionInfo info = base.ParseUpdateVersionInfo(bad);
        EXPECT_FALSE(info.hasUpdate);
        EXPECT_TRUE(info.name.empty());
    }
    const UpdateVersionInfo notes =
        base.ParseUpdateVersionInfo("{\"status\":\"1\",\"data\":{\"hasUpdate\":true,\"updateDesc\":\"" + huge + "\"}}");
    EXPECT_EQ(notes.updateDesc.size(), huge.size());
    EXPECT_TRUE(IsMd5Text(std::string(32, 'F')));
    EXPECT_FALSE(IsMd5Text(std::string(31, 'a')));
    EXPECT_FALSE(IsMd5Text(std::string(31, 'a') + "g"));
}

TEST_F(OtaClientTest, QueryIsSignedAsThePeerRecomputesAndAGzipAnswerIsRead)
{
    // The answer is sent gzip-compressed, so the update is only found if the client unpacks it
    // before parsing.
    stand.SetAnswer(200, Answer("https://x/y", std::string(32, 'b'), 5), true);
    const UpdateVersionInfo info = controller.GetUpdateVersion();
    EXPECT_TRUE(info.hasUpdate);
    EXPECT_EQ(info.policyId, "policy-9");
    const auto requests = stand.GatewayRequests();
    ASSERT_EQ(requests.size(), 1u);
    const Json::Value& request = requests[0];
    EXPECT_EQ(request["requestline"].asString(), "POST / HTTP/1.1");
    // The gateway recomputes the signature from what it received, so this fails if the signed body
    // or timestamp differs from the one sent.
    EXPECT_TRUE(request["sign_ok"].asBool());
    std::map<std::string, std::string> headers;
    for (const Json::Value& header : request["headers"])
        headers[header[0].asString()] = header[1].asString();
    // The header carries headerModule, not the signModule that goes into the signed text; the two
    // differ by default.
    EXPECT_EQ(headers["module"], "roz-ota-platform");
    EXPECT_EQ(headers["method"], "getUpdateData");
    EXPECT_EQ(headers["rpcType"], "dubbo");
    EXPECT_EQ(headers["httpMethod"], "POST");
    EXPECT_EQ(headers["appKey"], "wqz-ubr-kex");
    EXPECT_EQ(headers["Cache-Control"], "no-cache");
    EXPECT_EQ(headers["Connection"], "keep-alive");
    EXPECT_EQ(headers["Content-Type"], "application/json");
    EXPECT_EQ(headers["Content-Length"], std::to_string(request["body"].asString().size()));
    EXPECT_NE(headers["Accept-Encoding"].find("gzip"), std::string::npos);
    EXPECT_NE(headers["Accept-Encoding"], "gzip, deflate, br");
    Json::Value body;
    ASSERT_TRUE(Json::Reader().parse(request["body"].asString(), body));
    EXPECT_EQ(body["superParams"][0]["value"]["deviceMac"].asString(), "00:1A:2B:3C:4D:5E");
}

TEST_F(OtaClientTest, PlainHttpRedirectsAndUnknownAuthoritiesAreRefused)
{
    const std::string announce = Answer("https://x/y", std::string(32, 'b'), 5);
    // The redirect carries a valid announcement as its body, so a client that ignored the status
    // would wrongly find an update.
    stand.SetAnswer(302, announce, false, "http://127.0.0.1:1/");
    EXPECT_FALSE(controller.GetUpdateVersion().hasUpdate);

    OtaBaseInfo plain = server;
    plain.baseUrl = "http://127.0.0.1:1/";
    controller.SetConfig(plain, app);
    stand.SetAnswer(200, announce);
    EXPECT_FALSE(controller.GetUpdateVersion().hasUpdate);

    OtaBaseInfo stranger = server;
    stranger.caFile = stand.OtherCaFile();
    controller.SetConfig(stranger, app);
    EXPECT_FALSE(controller.GetUpdateVersion().hasUpdate);

    OtaBaseInfo none = server;
    none.baseUrl.clear();
    controller.SetConfig(none, app);
    EXPECT_FALSE(controller.GetUpdateVersion().hasUpdate);
    const size_t before = stand.GatewayRequests().size();
    controller.SetConfig(server, app);
    EXPECT_TRUE(controller.GetUpdateVersion().hasUpdate);
    EXPECT_EQ(stand.GatewayRequests().size(), before + 1);  // only the last one reached it

    // A download address or redirect of plain http is refused too.
    const std::string bytes = RandomBytes(5000);
    stand.Serve("update.bin", bytes);
    // The second address starts as https and redirects to http. Digest and size are right in both
    // cases, so only the scheme can cause the refusal; DownloadFile returns 0 on success.
    for (const std::string& url : {stand.PlainFileUrl("update.bin"), stand.FileUrl("to-http")}) {
        SCOPED_TRACE(url);
        EXPECT_NE(controller.DownloadFile(url, path, Md5(bytes), 5000), 0);
        EXPECT_NE(access(path.c_str(), F_OK), 0);
    }
}

TEST_F(OtaClientTest, MatchingPartialFileResumesOthersStartAfresh)
{
    const std::string bytes = RandomBytes(300000);
    stand.Serve("update.bin", bytes);
    const std::string url = stand.FileUrl("update.bin");
    Announce(url, bytes);

    WriteWholeFile(PartialPath(path), bytes.substr(0, 100000));
    WriteWholeFile(PartialRecordPath(path), "{\"url\":\"" + url + "\",\"md5\":\"" + Md5(bytes) + "\",\"size\":300000}");
    ASSERT_TRUE(controller.DownLoadNewVersion(path.c_str()));
    EXPECT_TRUE(progress.success);
    EXPECT_EQ(progress.finalPercent, 100);
    EXPECT_GE(progress.firstReceived, 100000.0);
    EXPECT_DOUBLE_EQ(progress.lastTotal, 300000.0);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_NE(access(PartialPath(path).c_str(), F_OK), 0);
    ASSERT_FALSE(stand.AccessLog().empty());
    // The server's entry gives status, asked range and bytes sent: 206 from offset 100000, and
    // 300000 - 100000 = 200000 bytes.
    EXPECT_EQ(stand.AccessLog().back(), "/update.bin 206 \"bytes=100000-\" 200000");

    // A partial file of another address, or of another digest, starts at 0.
    for (const std::string& record :
         {"{\"url\":\"https://127.0.0.1:1/other\",\"md5\":\"" + Md5(bytes) + "\",\"size\":300000}",
          "{\"url\":\"" + url + "\",\"md5\":\"" + std::string(32, 'c') + "\",\"size\":300000}"}) {
        unlink(path.c_str());
        // Filled with "z" rather than real data, so a wrongly resumed transfer would give an
        // installer with the wrong content.
        WriteWholeFile(PartialPath(path), std::string(100000, 'z'));
        WriteWholeFile(PartialRecordPath(path), record);
        EXPECT_EQ(controller.DownloadFile(url, path, Md5(bytes), 300000), 0);
        EXPECT_EQ(ReadWholeFile(path), bytes);
        EXPECT_EQ(stand.AccessLog().back(), "/update.bin 200 \"-\" 300000");
    }
}

TEST_F(OtaClientTest, ErrorsAndWrongDigestsNeverMakeTheInstaller)
{
    const std::string bytes = RandomBytes(20000);
    stand.Serve("update.bin", bytes);
    Announce(stand.FileUrl("missing.bin"), bytes);
    // True only means an update was known; the 404 shows in the final report, which says 100
    // percent even for a failure.
    ASSERT_TRUE(controller.DownLoadNewVersion(path.c_str()));
    EXPECT_FALSE(progress.success);
    EXPECT_EQ(progress.finalPercent, 100);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    // The server's error page must not end up in the partial file, where a later resume would take
    // it for installer data.
    EXPECT_EQ(ReadWholeFile(PartialPath(path)).find("404"), std::string::npos);

    stand.SetAnswer(200, Answer(stand.FileUrl("update.bin"), Md5("other"), 20000));
    ASSERT_TRUE(controller.GetUpdateVersion().hasUpdate);
    ASSERT_TRUE(controller.DownLoadNewVersion(path.c_str()));
    EXPECT_FALSE(progress.success);
    EXPECT_NE(access(path.c_str(), F_OK), 0);

    // A digest that could never match refuses the download at once.
    const size_t before = stand.AccessLog().size();
    stand.SetAnswer(200, Answer(stand.FileUrl("update.bin"), "abc", 20000));
    // The malformed digest does not spoil the answer itself; it is refused only when the download
    // is asked for, and the unchanged server log shows that nothing was fetched.
    ASSERT_TRUE(controller.GetUpdateVersion().hasUpdate);
    ASSERT_TRUE(controller.DownLoadNewVersion(path.c_str()));
    EXPECT_FALSE(progress.success);
    EXPECT_EQ(stand.AccessLog().size(), before);
}

// A cancel that arrives after the download was asked for but before its
// transfer began still stops it.
TEST_F(OtaClientTest, CancelBeforeTheTransferStartsStopsIt)
{
    const std::string bytes = RandomBytes(50000);
    stand.Serve("update.bin", bytes);
    Announce(stand.FileUrl("update.bin"), bytes);
    OtaController::ResetCancel();
    controller.DownLoadCancel();
    // DownLoadNewVersion does not clear the earlier cancel; whoever starts a new download must
    // call ResetCancel first. The final report still comes, so a waiting caller is released.
    ASSERT_TRUE(controller.DownLoadNewVersion(path.c_str()));
    EXPECT_TRUE(progress.finished);
    EXPECT_FALSE(progress.success);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST_F(OtaClientTest, CancelDuringASlowTransferKeepsThePart)
{
    const std::string bytes = RandomBytes(1 << 20);
    stand.Serve("update.bin", bytes);
    Announce(stand.FileUrl("slow/update.bin"), bytes);
    // DownLoadNewVersion returns only when the download has ended, so it needs a thread of its own
    // to be cancelled midway.
    std::thread download([&] { controller.DownLoadNewVersion(path.c_str()); });
    ASSERT_TRUE(progress.WaitForReports(2));
    controller.DownLoadCancel();
    download.join();
    EXPECT_TRUE(progress.finished);
    EXPECT_FALSE(progress.success);
    EXPECT_EQ(progress.finalPercent, 100);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    const std::string part = ReadWholeFile(PartialPath(path));
    EXPECT_GT(part.size(), 0u);
    EXPECT_LT(part.size(), bytes.size());
    // The part must be an exact prefix of the file, or a later range request from its size would
    // join wrong bytes.
    EXPECT_EQ(part, bytes.substr(0, part.size()));
}

}  // namespace
