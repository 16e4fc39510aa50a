/*
 * Checks how ZRPinCodeController turns a code into an ordered list of candidates, each with an
 * address, a port and a type. The table cases replace both decoders with lambdas that log how they
 * were called and answer from the case, while a scripted network interface supplies the PC's own
 * address. Each case then compares the call log and the candidates in order. The last test uses
 * the controller's default decoders instead and feeds them freshly generated codes.
 */
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ParsePinCode.h"
#include "platform/ZRUtils/ZRPinCodeGenerateService.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "zrktwinclient/Controller/ZRPinCodeController.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the address in network byte order, the form in which the decoders and the candidates are
// compared here.
uint32_t Net(const char* dotted) { return inet_addr(dotted); }

struct DecoderAnswer {
    const char* ip;  // nullptr: the decoder finds nothing (index 4, address untouched)
    // An index, not a port: the controller translates it. The table pairs 0 with 7385, 1 with
    // 29736, 2 with 2067 and 3 with 39458; 4 and 7 yield no candidate.
    uint32_t portIndex;
};

struct Expected {
    const char* ip;
    uint32_t port;
    // False for a candidate that came from Parse, true for one from ParsePinCode.
    bool type;
};

struct Case {
    // Also becomes the last part of the test's name, so it must be unique in the table and contain
    // only letters, digits and underscores.
    const char* name;
    std::string code;
    const char* ownIp;  // "" : no network
    DecoderAnswer parse;
    DecoderAnswer parsePinCode;
    // Calls are joined without a separator, so the string fixes the arguments, the number of calls
    // and their order. An expected "Parse(...)" alone also proves that the second decoder was not
    // asked.
    std::string calls;  // what the decoders were asked, in order
    std::vector<Expected> candidates;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PinCodeControllerTable : public ::testing::TestWithParam<Case> {};

TEST_P(PinCodeControllerTable, TurnsCodesIntoCandidates)
{
    const Case& c = GetParam();
    std::string calls;
    auto answer = [&](const DecoderAnswer& a, uint32_t* ip, uint32_t* index) {
        // Success writes both outputs; failure sets only the index, so whatever address was there
        // before remains.
        if (a.ip) {
            *ip = Net(a.ip);
            *index = a.portIndex;
        } else {
            *index = 4;
        }
    };
    // The lambdas capture calls, answer and c by reference, which works because all three outlive
    // the controller in this test body.
    ZRPinCodeController controller(
        [&](const char* code, uint32_t* ip, uint32_t* index, int type) {
            // Logs the values the variables hold on entry, before answer changes them.
            // "ip=1,index=0" means that the address already held the PC's own and the index was
            // zero.
            calls += "Parse(" + std::string(code) + "," + std::to_string(type) + ",ip=" +
                     std::to_string(*ip == Net(c.ownIp)) + ",index=" + std::to_string(*index) + ")";
            answer(c.parse, ip, index);
        },
        [&](const char* code, uint32_t* ip, uint32_t* index) {
            // The second decoder gets the variables as the first left them.
            const bool sawParseAddress = c.parse.ip && *ip == Net(c.parse.ip);
            // The suffix appears only if Parse succeeded and its address is still in the variable.
            // After a failed Parse the log is plain "ParsePinCode(123456)".
            calls += "ParsePinCode(" + std::string(code) + (sawParseAddress ? ",after Parse" : "") + ")";
            answer(c.parsePinCode, ip, index);
        });
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    // With an empty address the script keeps no interfaces, which stands for a PC without a
    // network.
    if (*c.ownIp)
        script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, c.ownIp)};
    controller.SetNetworkMonitor(
        std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0}, std::make_unique<ScriptedNetworkInterfaces>(script)));

    const std::vector<PinCodeCandidate> found = controller.GetPinCode(c.code);
    EXPECT_EQ(calls, c.calls);
    // Stops the test on a different size, because the loop below indexes the expected list by the
    // position in the found one.
    ASSERT_EQ(found.size(), c.candidates.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].ip, Net(c.candidates[i].ip)) << "candidate " << i;
        EXPECT_EQ(found[i].port, c.candidates[i].port) << "candidate " << i;
        EXPECT_EQ(found[i].type, c.candidates[i].type) << "candidate " << i;
    }
}

const DecoderAnswer kNothing{nullptr, 4};

INSTANTIATE_TEST_SUITE_P(
    Table, PinCodeControllerTable,
    ::testing::Values(
        Case{"NineCharactersOnlyParseWithTypeOne", "ABCDEF123", "192.168.5.20", {"10.9.8.7", 1}, {"1.1.1.1", 0},
             "Parse(ABCDEF123,1,ip=1,index=0)", {{"10.9.8.7", 29736, false}}},
        Case{"NineCharactersThatDoNotDecode", "ZZZZZZZZZ", "192.168.5.20", kNothing, {"1.1.1.1", 0},
             "Parse(ZZZZZZZZZ,1,ip=1,index=0)", {}},
        Case{"SixDigitsBothDecoders", "123456", "192.168.5.20", {"10.0.0.1", 0}, {"10.0.0.2", 2},
             "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"10.0.0.1", 7385, false}, {"10.0.0.2", 2067, true}}},
        Case{"SixCharactersWithALetterOnlyParsePinCode", "12A456", "192.168.5.20", {"10.0.0.1", 0},
             {"192.168.5.9", 3}, "ParsePinCode(12A456)", {{"192.168.5.9", 39458, true}}},
        Case{"OnlyTheSecondInTheOwnSubnetGoesFirst", "123456", "192.168.5.20", {"10.0.0.1", 0},
             {"192.168.5.9", 1}, "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"192.168.5.9", 29736, true}, {"10.0.0.1", 7385, false}}},
        Case{"BothInTheOwnSubnetTheSecondGoesFirst", "123456", "192.168.5.20", {"192.168.5.8", 0},
             {"192.168.5.9", 1}, "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"192.168.5.9", 29736, true}, {"192.168.5.8", 7385, false}}},
        Case{"OnlyTheFirstInTheOwnSubnetOrderKept", "123456", "192.168.5.20", {"192.168.5.8", 0},
             {"10.0.0.2", 1}, "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"192.168.5.8", 7385, false}, {"10.0.0.2", 29736, true}}},
        Case{"NeitherInTheOwnSubnetOrderKept", "123456", "192.168.5.20", {"10.0.0.1", 0}, {"10.0.0.2", 1},
             "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"10.0.0.1", 7385, false}, {"10.0.0.2", 29736, true}}},
        Case{"NoOwnAddressNoReordering", "123456", "", {"10.0.0.1", 0}, {"192.168.5.9", 1},
             "Parse(123456,0,ip=1,index=0)ParsePinCode(123456,after Parse)",
             {{"10.0.0.1", 7385, false}, {"192.168.5.9", 29736, true}}},
        Case{"FailedParseLeavesTheOwnAddressForParsePinCode", "123456", "192.168.5.20", kNothing,
             {"192.168.5.9", 0}, "Parse(123456,0,ip=1,index=0)ParsePinCode(123456)",
             {{"192.168.5.9", 7385, true}}},
        Case{"EmptyCodeCountsAsDigits", "", "192.168.5.20", kNothing, kNothing, "Parse(,0,ip=1,index=0)ParsePinCode()",
             {}},
        Case{"IndexFourGivesNoCandidate", "654321", "192.168.5.20", {"10.0.0.1", 4}, {"10.0.0.2", 7},
             "Parse(654321,0,ip=1,index=0)ParsePinCode(654321,after Parse)", {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PinCodeController, RealDecodersFindTheReceiverOfEachForm)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    // The PC is placed in the same subnet as the receiver's address below, 192.168.5.9.
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, "192.168.5.20")};
    ZRPinCodeController controller;
    controller.SetNetworkMonitor(
        std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0}, std::make_unique<ScriptedNetworkInterfaces>(script)));

    const uint32_t receiver = Net("192.168.5.9");
    ZRPinCodeGenerateService generator;
    // Index 2 is encoded in all three codes, hence the port 2067 expected from each.
    const std::string hex = generator.Generate(receiver, 2, ZRPinCodeGenerateService::HexCode);
    const std::string digits = generator.Generate(receiver, 2, ZRPinCodeGenerateService::DigitCode);
    const std::string letters = GeneratePinCode(receiver, 2);

    for (const std::string& code : {hex, digits, letters}) {
        const std::vector<PinCodeCandidate> found = controller.GetPinCode(code);
        ASSERT_FALSE(found.empty()) << code;
        // Only the first candidate is checked, so a code may produce others after it.
        EXPECT_EQ(found.front().ip, receiver) << code;
        EXPECT_EQ(found.front().port, 2067u) << code;
        // Only the code from GeneratePinCode may be found by the second decoder; the hexadecimal
        // and digit codes must come from the first, with type false.
        EXPECT_EQ(found.front().type, code == letters) << code;
    }
    // Ten characters with spaces fit none of the three forms, and the result is an empty list.
    EXPECT_TRUE(controller.GetPinCode("not a code").empty());
}

}  // namespace
