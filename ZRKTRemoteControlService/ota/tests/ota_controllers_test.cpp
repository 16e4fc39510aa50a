/*
 * Drives the host's update controller end to end from the GUI program's side of a real pipe. SetUp
 * points the environment and settings at a private folder, copies the scripts there, starts the
 * pipe server and only then the host. Each fixture test sends the start configuration before its
 * requests, and judges by the messages coming back, the file server's log, the files left and the
 * lines the downloaded installer writes when it runs.
 */
#include "ZRKTRemoteControlService/ota/OtaControllers.h"
#include "ZRKTRemoteControlService/ota/OtaPaths.h"
#include "platform/ZRTools/PipeServer.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "tests/support/HttpsStandIns.h"
#include "tests/support/PipeRecorder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::HttpsStandIns;
using testsupport::ReadWholeFile;
using testsupport::WriteWholeFile;

std::string Md5(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::string Announcement(const std::string& url, const std::string& bytes, bool force)
{
    Json::Value data(Json::objectValue);
    data["hasUpdate"] = true;
    data["isForceUpdate"] = force;
    data["fileMd5"] = Md5(bytes);
    data["downloadUrl"] = url;
    data["fileSize"] = static_cast<Json::Int64>(bytes.size());
    data["policyId"] = "policy-3";
    data["versionCode"] = "3.0.0.1";
    data["updateDesc"] = "New";
    Json::Value root(Json::objectValue);
    root["status"] = "1";
    root["data"] = data;
    return Json::FastWriter().write(root);
}

// The GUI program's side of the pipe, with the host's update client as
// its peer, the stand-ins as the network and the real installer scripts
// in a folder whose name has blanks and an ampersand.
class OtaControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string dir = stand.Folder();
        mkdir((dir + "/run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (dir + "/run").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        mkdir((dir + "/config").c_str(), 0700);
        mkdir((dir + "/config/QuorvelDorud").c_str(), 0700);
        WriteWholeFile(dir + "/config/QuorvelDorud/config.ini",
                       "[General]\nOtaTestBaseUrl=" + stand.GatewayUrl() + "\nOtaTestSecret=" +
                           testsupport::kGatewaySecret + "\nOtaCaFile=" + stand.CaFile() + "\n");
        // Called after the file is written, so that settings read from here on come from this
        // test's config.ini and not from an earlier one.
        ZRConfigSys::Unload();
        installFolder = dir + "/Quorvel Dorud & Co";
        mkdir(installFolder.c_str(), 0755);
        for (const char* script : {"SetupNormal.sh", "Setup.sh"}) {
            const std::string target = installFolder + "/" + script;
            WriteWholeFile(target, ReadWholeFile(testsupport::SourceDir() + "/ZRKTRemoteControlService/install/" + script));
            chmod(target.c_str(), 0755);
        }
        record = dir + "/installer-ran.txt";
        // The served installer is a shell script that appends its working folder, own path and
        // argument count to `record`, so each run leaves one line to count.
        installer = "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$PWD\" \"$0\" \"$#\" >> '" + record + "'\n";
        stand.Serve("update.bin", installer);

        gui.Register(&guiSide);
        gui.SetType(0);
        // The pipe has to be open and the host connected before a test sends, and the recorder is
        // registered before the start so that no message is missed.
        ASSERT_TRUE(gui.Start(kOtaPipeName));
        host = std::make_unique<OtaControllers>(installFolder, [this] { return online.load(); });
        host->Start();
        ASSERT_TRUE(guiSide.WaitForConnections(1));
    }
    void TearDown() override
    {
        // The host ends first, while the pipe, the test servers and the `online` flag its threads
        // may use still exist.
        host.reset();
        ZRConfigSys::Unload();
    }

    void Send(DataKey key, const std::string& payload = {}) { gui.InsertData(packer.PackageData(key, payload)); }

    void Configure()
    {
        Send(DataKey::StartConfig, packer.PackageStartConfigResponse({"0", "", "policy-1", "1.2.3.4"}));
        // DeviceInfo is the host's reply to the start configuration; waiting for it keeps later
        // requests from being sent too early. WaitForKey gives the message's index, or a negative
        // number when none comes.
        const int info = guiSide.WaitForKey(DataKey::DeviceInfo);
        ASSERT_GE(info, 0);
        EXPECT_EQ(guiSide.Messages()[static_cast<size_t>(info)].payload.substr(0, 2), "0,");
    }

    PQMOtaCheckDataResponse Check(size_t& from)
    {
        Send(DataKey::CheckRequest);
        const int at = guiSide.WaitForKey(DataKey::CheckResponse, from);
        EXPECT_GE(at, 0);
        // `from` moves past the answer just read, so an answer at index 7 sets it to 8 and the
        // next wait cannot take an old answer for a new one.
        from = static_cast<size_t>(at) + 1;
        return packer.UnPackagePQMOtaCheckResponse(guiSide.Messages()[static_cast<size_t>(at)].payload);
    }

    // Waits for the final progress record after index `from`.
    PQMOtaDownLoadDataResponse WaitForFinal(size_t& from)
    {
        // Progress records before the end are skipped, and the 30 seconds start anew with each of
        // them, so only a stall gives the default record.
        for (;;) {
            const int at = guiSide.WaitForKey(DataKey::DownloadResponse, from, 30s);
            if (at < 0)
                return {};
            from = static_cast<size_t>(at) + 1;
            const auto record = packer.UnPackagePQMOtaDownLoadDataResponse(guiSide.Messages()[static_cast<size_t>(at)].payload);
            if (record.finished)
                return record;
        }
    }

    std::vector<std::string> InstallerRuns(size_t count)
    {
        std::vector<std::string> runs;
        // The script runs in its own process, so the file is polled, up to 200 x 50 ms = 10 s.
        // Asking for one run more than expected waits the whole time and so shows that no further
        // run came; asking for 0 returns at once.
        for (int i = 0; i < 200; ++i) {
            std::istringstream lines(ReadWholeFile(record));
            runs.clear();
            std::string line;
            while (std::getline(lines, line))
                runs.push_back(line);
            if (runs.size() >= count)
                break;
            std::this_thread::sleep_for(50ms);
        }
        return runs;
    }

    HttpsStandIns stand;
    std::string installFolder, record, installer;
    std::atomic<bool> online{true};
    PipeServer gui;
    PipeRecorder guiSide;
    PipeDataMoudle packer;
    std::unique_ptr<OtaControllers> host;
};

TEST_F(OtaControllersTest, AnsweredCheckDownloadsInstallsAndRefusesAnAlteredInstaller)
{
    Configure();
    stand.SetAnswer(200, Announcement(stand.FileUrl("update.bin"), installer, false));
    Send(DataKey::DownloadAuto);
    size_t from = 0;
    int at = guiSide.WaitForKey(DataKey::CheckResponse);
    ASSERT_GE(at, 0);
    auto answer = packer.UnPackagePQMOtaCheckResponse(guiSide.Messages()[static_cast<size_t>(at)].payload);
    EXPECT_TRUE(answer.hasUpdate);
    EXPECT_FALSE(answer.existFile);
    EXPECT_EQ(answer.versionCode, "3.0.0.1");
    from = static_cast<size_t>(at) + 1;
    // Nothing downloads by itself for an update that is not forced.
    EXPECT_TRUE(stand.AccessLog().empty());

    // A request while one download runs starts no second transfer.
    Send(DataKey::DownloadRequest);
    Send(DataKey::DownloadRequest);
    const auto final = WaitForFinal(from);
    EXPECT_TRUE(final.finished);
    EXPECT_TRUE(final.success);
    EXPECT_EQ(final.percent, 100);
    auto runs = InstallerRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], installFolder + "|" + ReadDownloadPath() + "|0");
    EXPECT_EQ(stand.AccessLog().size(), 1u);

    // The downloaded file now matches the announced digest, so the answer says it is ready and
    // InstallRequest runs it without a second transfer.
    EXPECT_TRUE(Check(from).existFile);
    Send(DataKey::InstallRequest);
    EXPECT_EQ(InstallerRuns(2).size(), 2u);

    // Altered, then missing: refused, and a fresh answer says not ready.
    for (bool remove : {false, true}) {
        // Even the altered file would still add a line to `record` if run, so the unchanged count
        // below shows that it was refused.
        if (remove)
            unlink(ReadDownloadPath().c_str());
        else
            WriteWholeFile(ReadDownloadPath(), installer + "echo altered\n");
        Send(DataKey::InstallRequest);
        at = guiSide.WaitForKey(DataKey::CheckResponse, from);
        ASSERT_GE(at, 0);
        from = static_cast<size_t>(at) + 1;
        answer = packer.UnPackagePQMOtaCheckResponse(guiSide.Messages()[static_cast<size_t>(at)].payload);
        EXPECT_TRUE(answer.hasUpdate);
        EXPECT_FALSE(answer.existFile);
    }
    EXPECT_EQ(InstallerRuns(3).size(), 2u);
}

TEST_F(OtaControllersTest, ForcedUpdateDownloadsByItselfAndRunsTheForcedScript)
{
    Configure();
    stand.SetAnswer(200, Announcement(stand.FileUrl("update.bin"), installer, true));
    Send(DataKey::DownloadAuto);
    // No download or install request is sent: the forced flag in the answer is enough to carry the
    // host from check to running script.
    const auto runs = InstallerRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].substr(0, installFolder.size()), installFolder);
    // Not requested by the GUI: no progress went to it.
    EXPECT_LT(guiSide.WaitForKey(DataKey::DownloadResponse, 0, 200ms), 0);
}

// The repeated automatic check of a forced update starts no second
// transfer while the first one runs.
TEST_F(OtaControllersTest, RepeatedAutomaticChecksStartOneTransferAtATime)
{
    // Set before automatic mode starts, because the setter takes no lock against a worker reading
    // the interval.
    host->SetAutoCheckInterval(200ms);
    Configure();
    const std::string big(1 << 20, 'f');
    stand.Serve("big.bin", big);
    stand.SetAnswer(200, Announcement(stand.FileUrl("slow/big.bin"), big, true));
    Send(DataKey::DownloadAuto);
    // At 200 ms apart, five queries show that several checks have passed while the slow first
    // transfer still runs.
    for (size_t checks = 0; checks < 5;) {
        checks = stand.GatewayRequests().size();
        std::this_thread::sleep_for(50ms);
    }
    host.reset();  // aborts the transfer; nginx logs it when it sees the end
    for (int i = 0; i < 100 && stand.AccessLog().empty(); ++i)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(stand.AccessLog().size(), 1u);
    EXPECT_TRUE(InstallerRuns(0).empty());
}

TEST_F(OtaControllersTest, FailedDownloadDropsThePartOnlineKeepsItOfflineAndACancelKeepsIt)
{
    Configure();
    std::string big(1 << 20, 'x');
    stand.Serve("big.bin", big);
    // Announced with another digest: the whole file fails its check.
    stand.SetAnswer(200, Announcement(stand.FileUrl("slow/big.bin"), big + "?", false));
    size_t from = 0;
    ASSERT_TRUE(Check(from).hasUpdate);
    const std::string part = PartialPath(ReadDownloadPath());

    // A cancel: final record unsuccessful, part kept.
    Send(DataKey::DownloadRequest);
    // The first progress record shows that the transfer runs; `from` stays put, as WaitForFinal
    // skips this record itself.
    ASSERT_GE(guiSide.WaitForKey(DataKey::DownloadResponse, from), 0);
    Send(DataKey::DownloadCancel);
    auto final = WaitForFinal(from);
    EXPECT_TRUE(final.finished);
    EXPECT_FALSE(final.success);
    EXPECT_EQ(final.percent, 100);
    // The final report comes before the host's clean-up, so a pause is needed to notice a part
    // that is wrongly removed.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(access(part.c_str(), F_OK), 0);

    // A failure offline keeps the part (here: a 404), online drops it.
    stand.SetAnswer(200, Announcement(stand.FileUrl("gone.bin"), big, false));
    ASSERT_TRUE(Check(from).hasUpdate);
    for (bool isOnline : {false, true}) {
        online = isOnline;
        // The part is written again in each round, so its presence afterwards depends only on the
        // host. `online` is changed before the request because what happens to the part after the
        // failure depends on it.
        WriteWholeFile(part, "partial");
        Send(DataKey::DownloadRequest);
        final = WaitForFinal(from);
        EXPECT_FALSE(final.success);
        // The host cleans up right after its final report.
        for (int i = 0; i < 100 && isOnline && access(part.c_str(), F_OK) == 0; ++i)
            std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(access(part.c_str(), F_OK) == 0, !isOnline) << "online " << isOnline;
    }
    EXPECT_TRUE(InstallerRuns(1).empty());
}

TEST(OtaAdapterTest, AdaptersLeaveLoopbackOutAndWriteTheMacInUpperCaseHex)
{
    for (const IpAdapterInfo& adapter : OtaControllers::GetMachineAdapterinfo()) {
        EXPECT_NE(adapter.name, "lo");
        // Six pairs and five colons make 6 x 2 + 5 = 17 characters, with the colons at 2, 5, 8, 11
        // and 14, where i % 3 is 2. A machine without adapters passes too.
        ASSERT_EQ(adapter.mac.size(), 17u);
        for (size_t i = 0; i < adapter.mac.size(); ++i) {
            if (i % 3 == 2)
                EXPECT_EQ(adapter.mac[i], ':');
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(adapter.mac[i])) && !std::islower(adapter.mac[i]));
        }
    }
}

}  // namespace
