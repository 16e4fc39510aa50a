#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zr::os {

// One HID interface of a USB device, as its reports go in and out: open,
// write one output report, read one input report within a time limit,
// close. A device that vanished under a call reads as "gone"; the next
// Open looks for it again.
class HidPort {
public:
    enum class OpenResult { Opened, NotFound, NoAccess };
    enum class IoResult { Ok, Timeout, Gone, Failed };

    virtual ~HidPort() = default;

    virtual OpenResult Open() = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // Writes one whole report; `written` gets the bytes the device took.
    virtual IoResult Write(const uint8_t* data, size_t size, int timeoutMs, size_t& written) = 0;
    // Reads one report into `buffer`; `got` gets its size (a buffer larger
    // than the expected report shows a report of the wrong size as such).
    virtual IoResult Read(uint8_t* buffer, size_t capacity, int timeoutMs, size_t& got) = 0;
};

// The I/O of a port whose device is a file descriptor (a hidraw node, or
// one end of a socket pair in tests): poll, then write or read. Hang-up,
// ENODEV, EIO, EPIPE and end of file mean the device is gone.
class FdHidPort : public HidPort {
public:
    ~FdHidPort() override;

    OpenResult Open() override;
    bool IsOpen() const override;
    void Close() override;
    IoResult Write(const uint8_t* data, size_t size, int timeoutMs, size_t& written) override;
    IoResult Read(uint8_t* buffer, size_t capacity, int timeoutMs, size_t& got) override;

protected:
    // Finds and opens the device: an open descriptor (O_CLOEXEC), or -1
    // with the reason in `result`.
    virtual int OpenDescriptor(OpenResult& result) = 0;

private:
    int fd_ = -1;
};

// The dongle's node among the hidraw devices: the last enumerated entry
// for vendor:product whose USB interface number is `interfaceNumber`.
struct HidrawNode {
    std::string path;
    uint16_t releaseNumber = 0;  // the device's bcdDevice
};
bool FindHidrawNode(uint16_t vendor, uint16_t product, int interfaceNumber, HidrawNode& node);

// The hidraw port of vendor:product, interface `interfaceNumber`, found
// through hidapi's enumeration at every Open. A node that is there but
// cannot be opened is logged once per path as "no access to <path>".
class HidrawPort : public FdHidPort {
public:
    HidrawPort(uint16_t vendor, uint16_t product, int interfaceNumber);

protected:
    int OpenDescriptor(OpenResult& result) override;

private:
    uint16_t vendor_;
    uint16_t product_;
    int interfaceNumber_;
    std::string refusedPath_;
};

}  // namespace zr::os
