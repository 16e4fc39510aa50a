/*
 * Decodes a typed code into at most two candidates. GetPinCode takes the PC's address from the
 * network monitor, hands it with the code to one or both decoders, turns a port index below 4 into
 * a port and then orders the candidates by subnet. The decoders' results come back only through
 * the address and index passed to them. SetNetworkMonitor has to be called before GetPinCode for
 * the PC's address to count.
 */
#include "zrktwinclient/Controller/ZRPinCodeController.h"

#include "platform/os/Ipv4Text.h"

#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ParsePinCode.h"
#include "platform/ZRUtils/Singleton.h"
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"
#include "platform/logging/Logger.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace {

// PortOfIndex and the check in GetPinCode both use the literal 4, so a port added here needs both
// changed.
constexpr uint16_t kPortTable[] = {7385, 29736, 2067, 39458};

// The first three non-empty parts of a dotted address, each followed by a
// point; empty when there are fewer than three.
std::string SubnetPrefix(const std::string& dotted)
{
    std::string prefix;
    int parts = 0;
    size_t begin = 0;
    while (begin <= dotted.size() && parts < 3) {
        size_t end = dotted.find('.', begin);
        if (end == std::string::npos)
            end = dotted.size();
        if (end > begin) {
            prefix += dotted.substr(begin, end - begin) + ".";
            ++parts;
        }
        begin = end + 1;
    }
    return parts == 3 ? prefix : std::string();
}

}  // namespace

ZRPinCodeController::ZRPinCodeController()
    : ZRPinCodeController(
          [](const char* code, uint32_t* ip, uint32_t* portIndex, int type) {
              ZR::Singleton<ZRPinCodeGenerateService>::GetInstance()->Parse(
                  code, ip, portIndex, static_cast<ZRPinCodeGenerateService::PinCodeType>(type));
          },
          [](const char* code, uint32_t* ip, uint32_t* portIndex) { ParsePinCode(code, ip, portIndex); })
{
}

ZRPinCodeController::ZRPinCodeController(ParseDecoder parse, ParsePinCodeDecoder parsePinCode)
    : parse_(std::move(parse)), parsePinCode_(std::move(parsePinCode))
{
}

ZRPinCodeController::~ZRPinCodeController() = default;

void ZRPinCodeController::SetNetworkMonitor(std::shared_ptr<NetworkMonitor> monitor)
{
    networkMonitor_ = std::move(monitor);
}

uint16_t ZRPinCodeController::PortOfIndex(uint32_t portIndex)
{
    return portIndex < 4 ? kPortTable[portIndex] : 0;
}

std::vector<PinCodeCandidate> ZRPinCodeController::GetPinCode(std::string code)
{
    ZRLOG(1, "ZRPinCodeController::GetPinCode") << "input code:" << code;
    std::vector<PinCodeCandidate> result;
    INetworkMonitor::NetInfoPack info;
    if (networkMonitor_)
        networkMonitor_->GetNewestNetInfoByPrior(info);

    uint32_t address = inet_addr(info.ip.c_str());
    uint32_t portIndex = 0;
    auto append = [&](bool type) {
        if (portIndex < 4)
            result.push_back({address, PortOfIndex(portIndex), type});
    };

    // Nine characters select Parse with type 1 alone, even when they are all digits; ParsePinCode
    // is not asked.
    if (code.size() == 9) {
        parse_(code.c_str(), &address, &portIndex, 1);
        append(false);
        return result;
    }
    // The parameter is unsigned char because isdigit is undefined for negative values. An empty
    // code counts as all digits.
    const bool allDigits =
        std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (allDigits) {
        parse_(code.c_str(), &address, &portIndex, 0);
        append(false);
    }
    parsePinCode_(code.c_str(), &address, &portIndex);
    append(true);

    if (result.size() >= 2 && !info.ip.empty()) {
        const std::string own = SubnetPrefix(info.ip);
        if (!own.empty()) {
            int lastMatch = -1;
            for (size_t i = 0; i < result.size(); ++i) {
                if (SubnetPrefix(zr::os::Ipv4Text(result[i].ip)) == own)
                    lastMatch = static_cast<int>(i);
            }
            if (lastMatch == 1) {
                const PinCodeCandidate first = result.front();
                result.erase(result.begin());
                result.push_back(first);
            }
        }
    }
    return result;
}
