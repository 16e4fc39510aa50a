#pragma once

#include "zrktwinclient/Controller/PinCodeCandidate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class NetworkMonitor;

// Turns a typed connection code into the places where the receiver may
// listen, in trying order. The coding itself is the decoders'; this class
// combines the code with the PC's own address, maps port indices to ports
// and puts a candidate in the PC's own subnet first.
class ZRPinCodeController {
public:
    // A decoder takes the code, the address (in: the PC's own, network
    // order; out: the receiver's) and the port index (in: 0; out: 0..3, or
    // 4 and more when nothing decoded). `type` is only given to Parse.
    using ParseDecoder = std::function<void(const char* code, uint32_t* ip, uint32_t* portIndex, int type)>;
    using ParsePinCodeDecoder = std::function<void(const char* code, uint32_t* ip, uint32_t* portIndex)>;

    // The utility and tools libraries' decoders.
    ZRPinCodeController();
    // Other decoders, for tests.
    ZRPinCodeController(ParseDecoder parse, ParsePinCodeDecoder parsePinCode);
    ~ZRPinCodeController();

    void SetNetworkMonitor(std::shared_ptr<NetworkMonitor> monitor);

    // An empty list when nothing decoded. Keeps no state between calls.
    std::vector<PinCodeCandidate> GetPinCode(std::string code);

    // The port of a port index; 0 for an index of 4 or more.
    static uint16_t PortOfIndex(uint32_t portIndex);

private:
    ParseDecoder parse_;
    ParsePinCodeDecoder parsePinCode_;
    std::shared_ptr<NetworkMonitor> networkMonitor_;
};
