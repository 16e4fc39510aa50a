// The download's rate cap and the installer check, each beside a baseline
// measured in the same run. Run inside a network namespace:
//   scripts/netns-run build/default/bin/ota_download_benchmark
#include "ZRKTRemoteControlService/ota/OtaBase.h"
#include "ZRKTRemoteControlService/ota/OtaController.h"
#include "tests/support/HttpsStandIns.h"

#include <QCryptographicHash>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

namespace {

// The steady clock keeps a change of the system time out of the measured span.
double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fixed seed gives the same bytes on each run, so timings compare like with like. Values are
// copied in groups of eight; a size of 20 gives 16 random bytes and 4 zero bytes at the end.
std::string Bytes(size_t size)
{
    std::mt19937_64 random(7);
    std::string bytes(size, '\0');
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const uint64_t value = random();
        std::memcpy(&bytes[i], &value, 8);
    }
    return bytes;
}

}  // namespace

int main()
{
    // The last argument 0 keeps a value that the environment already has.
    setenv("ZR_SOURCE_DIR", ZR_PROJECT_SOURCE_DIR, 0);
    testsupport::HttpsStandIns stand;
    const std::string file = Bytes(16u << 20);
    stand.Serve("update.bin", file);
    const std::string md5 = QCryptographicHash::hash(QByteArray::fromStdString(file), QCryptographicHash::Md5)
                                .toHex()
                                .toStdString();
    OtaController controller;
    OtaBaseInfo server;
    server.caFile = stand.CaFile();
    controller.SetConfig(server, {});
    const std::string path = stand.Folder() + "/update.exe";
    const double mib = 1048576.0;

    std::printf("download of 16 MiB from nginx on loopback\n");
    // The pass with cap 0 is the baseline. At 1048576 B/s the 16 MiB should take about 16 s.
    for (long long cap : {0LL, 1048576LL}) {
        OtaController::SetRateLimit(cap);
        std::remove(path.c_str());
        int result = -1;
        const double seconds = Seconds([&] { result = controller.DownloadFile(stand.FileUrl("update.bin"), path, md5, file.size()); });
        const double rate = file.size() / seconds;
        // The cap is exactly one MiB/s, so the same quotient serves as speed and as ratio: 16 MiB
        // in 16 s prints 1.0 and 1.000.
        std::printf("  %-9s %6.2f s  %8.1f MiB/s  ratio to 1048576 B/s: %6.3f%s\n", cap ? "capped" : "uncapped",
                    seconds, rate / mib, rate / mib, result == 0 ? "" : "  (FAILED)");
    }

    const std::string big = stand.Folder() + "/big.bin";
    {
        const std::string chunk = Bytes(8u << 20);
        FILE* out = std::fopen(big.c_str(), "wb");
        for (int i = 0; i < 25; ++i)
            std::fwrite(chunk.data(), 1, chunk.size(), out);
        std::fclose(out);
    }
    std::string ours, theirs;
    const std::string command = "md5sum '" + big + "'";
    // Warm the page cache once so both read from memory.
    (void)FileMd5(big);
    const double tool = Seconds([&] {
        FILE* pipe = popen(command.c_str(), "r");
        char line[128] = {};
        // The line from md5sum starts with 32 hex digits, then the file name; the digits alone are
        // kept. If nothing could be read, the string stays empty and the digests are reported as
        // different.
        if (pipe && std::fgets(line, sizeof(line), pipe))
            theirs.assign(line, 32);
        if (pipe)
            pclose(pipe);
    });
    const double own = Seconds([&] { ours = FileMd5(big); });
    // A ratio below 1 means FileMd5 was faster. The md5sum time includes starting the process.
    std::printf("digest of a 200 MiB file\n  md5sum %.3f s, ours %.3f s, ratio %.2f%s\n", tool, own, own / tool,
                ours == theirs ? "" : "  (DIGESTS DIFFER)");
    return 0;
}
