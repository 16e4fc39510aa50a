/*
 * Turns a receiver's IPv4 address and port index into a short code and back, and checks that
 * malformed codes are refused. Round trips use ZRPinCodeGenerateService for digits and hex, and
 * GeneratePinCode with ParsePinCode for letters; the table of refused codes calls DecodeInto
 * directly. The decoders' address argument is both input and output: it enters holding the PC's
 * own address and leaves holding the receiver's. That argument is in network byte order, while
 * Encode takes host order.
 */
#include "platform/ZRTools/ParsePinCode.h"
#include "platform/ZRUtils/PinCodeScheme.h"
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using ZRUtils::PinCodeScheme::Form;

uint32_t Net(const char* dotted) { return inet_addr(dotted); }

// Generates a code on the receiver side and decodes it on a PC of the same
// network, through the public entry points of both libraries.
struct Decoded {
    bool ok;
    uint32_t ip;
    uint32_t portIndex;
};

// The length checks only report a mismatch and let the trip go on, so the decode result still
// reaches the caller.
Decoded RoundTrip(Form form, uint32_t receiver, uint32_t pc, uint32_t portIndex)
{
    ZRPinCodeGenerateService service;
    // Must hold the PC's address before the decode, because the relative forms read it from here.
    uint32_t ip = pc;
    uint32_t index = 0;
    bool ok = false;
    switch (form) {
    case Form::Digits: {
        const std::string code = service.Generate(receiver, portIndex, ZRPinCodeGenerateService::DigitCode);
        EXPECT_EQ(code.size(), 6u);
        ok = service.Parse(code.c_str(), &ip, &index, ZRPinCodeGenerateService::DigitCode);
        break;
    }
    case Form::Hex: {
        const std::string code = service.Generate(receiver, portIndex, ZRPinCodeGenerateService::HexCode);
        EXPECT_EQ(code.size(), 9u);
        ok = service.Parse(code.c_str(), &ip, &index, ZRPinCodeGenerateService::HexCode);
        break;
    }
    case Form::Letters: {
        const std::string code = GeneratePinCode(receiver, portIndex);
        EXPECT_EQ(code.size(), 6u);
        // ParsePinCode reports success as the integer 1, not as a bool.
        ok = ParsePinCode(code.c_str(), &ip, &index) == 1;
        break;
    }
    }
    return {ok, ip, index};
}

TEST(PinCodeScheme, EveryFormRoundTripsManyAddressesOnAllFourPorts)
{
    std::mt19937 random(20261221);
    std::vector<uint32_t> hosts = {0x0A000001u, 0xC0A80514u, 0xAC1FFFFEu, 0x7F000001u, 0xC0000201u,
                                   0x0A00FF00u, 0xFFFFFF01u};
    for (int i = 0; i < 300; ++i)
        hosts.push_back(random() | 1u);
    for (uint32_t host : hosts) {
        // A PC in the same /24: the relative forms take their upper part from it.
        const uint32_t pc = htonl((host & 0xFFFFFF00u) | ((host & 0xFFu) ^ 0x5Au));
        for (uint32_t port = 0; port < 4; ++port) {
            for (Form form : {Form::Digits, Form::Hex, Form::Letters}) {
                const Decoded decoded = RoundTrip(form, htonl(host), pc, port);
                // Ends the test at the first refused code, since the address and index compared
                // below mean nothing then.
                ASSERT_TRUE(decoded.ok) << std::hex << host << " port " << port << " form " << int(form);
                EXPECT_EQ(decoded.ip, htonl(host));
                EXPECT_EQ(decoded.portIndex, port);
            }
        }
    }
}

TEST(PinCodeScheme, NeighbouringAddressesGiveUnrelatedCodes)
{
    std::set<std::string> codes;
    for (uint32_t last = 1; last < 50; ++last)
        codes.insert(ZRUtils::PinCodeScheme::Encode(Form::Hex, 0xC0A80500u | last, 0).substr(0, 4));
    EXPECT_GT(codes.size(), 40u);
}

struct NotACode {
    const char* code;
    Form form;
    const char* pc;
};

class PinCodeSchemeRefuses : public ::testing::TestWithParam<NotACode> {};

// Whatever does not decode writes port index 4 and leaves the PC's own
// address in place, so the next decoder still gets it.
TEST_P(PinCodeSchemeRefuses, WritesIndexFourAndKeepsTheOwnAddress)
{
    const NotACode& param = GetParam();
    uint32_t ip = Net(param.pc);
    const uint32_t own = ip;
    // Starts as 0, a valid port index, so the 4 checked below must have been written by the
    // decoder.
    uint32_t index = 0;
    EXPECT_FALSE(ZRUtils::PinCodeScheme::DecodeInto(param.form, param.code, &ip, &index));
    EXPECT_EQ(index, 4u);
    EXPECT_EQ(ip, own);
}

// The rows cover wrong lengths and characters outside a form's set. "ZZZZZZ" has the right length
// and only permitted letters, yet must be refused too.
INSTANTIATE_TEST_SUITE_P(
    Table, PinCodeSchemeRefuses,
    ::testing::Values(NotACode{"", Form::Digits, "192.168.5.20"}, NotACode{"12345", Form::Digits, "192.168.5.20"},
                      NotACode{"1234567", Form::Digits, "192.168.5.20"},
                      NotACode{"12a456", Form::Digits, "192.168.5.20"},
                      NotACode{"ABCDEFGHZ", Form::Hex, "192.168.5.20"},
                      NotACode{"12345678", Form::Hex, "192.168.5.20"},
                      NotACode{"AB-12C", Form::Letters, "192.168.5.20"},
                      NotACode{"ABCDEFG", Form::Letters, "192.168.5.20"},
                      NotACode{"ZZZZZZ", Form::Letters, "192.168.5.20"},
                      // The relative forms need an own address.
                      NotACode{"000000", Form::Digits, "0.0.0.0"}, NotACode{"000000", Form::Digits, ""}));

TEST(PinCodeScheme, RelativeCodesNeedTheOwnAddress)
{
    const uint32_t receiver = Net("10.1.2.3");
    // The code itself is genuine, so what gets it refused is the unusable own address and not its
    // text.
    const std::string digits = ZRUtils::PinCodeScheme::Encode(Form::Digits, ntohl(receiver), 2);
    uint32_t ip = INADDR_NONE;  // what inet_addr makes of an empty text
    uint32_t index = 0;
    EXPECT_FALSE(ZRUtils::PinCodeScheme::DecodeInto(Form::Digits, digits.c_str(), &ip, &index));
    EXPECT_EQ(index, 4u);
}

TEST(PinCodeScheme, LettersAreReadInEitherCase)
{
    const std::string code = GeneratePinCode(Net("172.16.9.8"), 3);
    std::string lower = code;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    uint32_t ip = Net("172.16.9.1");
    uint32_t index = 0;
    ASSERT_EQ(ParsePinCode(lower.c_str(), &ip, &index), 1);
    EXPECT_EQ(ip, Net("172.16.9.8"));
    EXPECT_EQ(index, 3u);
}

TEST(PinCodeScheme, FewRandomCodesDecodeAsLetters)
{
    // A typo should rarely land on another receiver: the check bits refuse
    // most six-character texts.
    std::mt19937 random(7);
    // Adds up the return values, which counts successes as long as a refused code answers 0. The
    // limit is 1000 of 20000, or 5 percent, and the fixed seed gives the same texts on each run.
    int decoded = 0;
    const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < 20000; ++i) {
        std::string code(6, '0');
        for (char& c : code)
            c = alphabet[random() % 36];
        uint32_t ip = Net("10.0.0.1");
        uint32_t index = 0;
        decoded += ParsePinCode(code.c_str(), &ip, &index);
    }
    EXPECT_LT(decoded, 20000 / 20);
}

}  // namespace
