#include "zrktwinclient/dongle/DongleHid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A device whose input reports are the fuzzer's bytes: each report is a
// length byte and that many bytes; writes are taken whole. When the bytes
// run out the device is silent (at once, without waiting).
class FuzzedPort : public zr::os::HidPort {
public:
    FuzzedPort(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    OpenResult Open() override
    {
        open_ = true;
        return OpenResult::Opened;
    }
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }
    IoResult Write(const uint8_t*, size_t size, int, size_t& written) override
    {
        written = size;
        return IoResult::Ok;
    }
    IoResult Read(uint8_t* buffer, size_t capacity, int, size_t& got) override
    {
        got = 0;
        if (at_ >= size_)
            return IoResult::Timeout;
        const size_t length = std::min<size_t>(data_[at_++], size_ - at_);
        got = std::min(length, capacity);
        std::memcpy(buffer, data_ + at_, got);
        at_ += length;
        return got == 0 ? IoResult::Gone : IoResult::Ok;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool open_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DongleHid::SetPort(std::make_unique<FuzzedPort>(data, size));
    DongleHid::PollStatus(false);
    DongleHid::SetStatusCode(6);
    DongleHid::ReadFilePart("/data/conf/net.conf", 7);
    const std::vector<uint8_t> packet = DongleHid::SendFileHeader("/data/x", 1);
    DongleHid::SendFilePacket(packet.data(), packet.size(), 10);
    DongleHid::TakeEventWord();
    DongleHid::SetPort(nullptr);
    return 0;
}
