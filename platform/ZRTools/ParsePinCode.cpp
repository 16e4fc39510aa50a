/*
 * Both functions bind PinCodeScheme to its Letters form; decoding passes the network-order address
 * straight on, while encoding first turns it into host order.
 */
#include "platform/ZRTools/ParsePinCode.h"

#include "platform/ZRUtils/PinCodeScheme.h"

#include <arpa/inet.h>

extern "C" int ParsePinCode(const char* code, uint32_t* ip, uint32_t* portIndex)
{
    return ZRUtils::PinCodeScheme::DecodeInto(ZRUtils::PinCodeScheme::Form::Letters, code, ip, portIndex) ? 1 : 0;
}

std::string GeneratePinCode(uint32_t ip, uint32_t portIndex)
{
    return ZRUtils::PinCodeScheme::Encode(ZRUtils::PinCodeScheme::Form::Letters, ntohl(ip), portIndex);
}
