/*
 * Maps the public code types onto PinCodeScheme forms and forwards to its coding.
 */
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"

#include "platform/ZRUtils/PinCodeScheme.h"

#include <arpa/inet.h>

namespace {

ZRUtils::PinCodeScheme::Form FormOf(ZRPinCodeGenerateService::PinCodeType type)
{
    // Any value other than HexCode is treated as digits.
    return type == ZRPinCodeGenerateService::HexCode ? ZRUtils::PinCodeScheme::Form::Hex
                                                     : ZRUtils::PinCodeScheme::Form::Digits;
}

}  // namespace

bool ZRPinCodeGenerateService::Parse(const char* code, uint32_t* ip, uint32_t* portIndex, PinCodeType type)
{
    return ZRUtils::PinCodeScheme::DecodeInto(FormOf(type), code, ip, portIndex);
}

std::string ZRPinCodeGenerateService::Generate(uint32_t ip, uint32_t portIndex, PinCodeType type)
{
    return ZRUtils::PinCodeScheme::Encode(FormOf(type), ntohl(ip), portIndex);
}
