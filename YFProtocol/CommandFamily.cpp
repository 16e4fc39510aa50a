/*
 * Turns a command type into its family's command table by array index, the first of the two
 * lookups that both encoding and decoding make before the family is searched for the command
 * number.
 */
#include "YFProtocol/CommandFamily.h"

#include "YFProtocol/FamilyTables.h"

namespace yfprotocol {

namespace {

// Indexed by command type; type 2 belongs to no family.
const CommandFamily* const kFamiliesByType[] = {
    &kSessionHeaderOnlyFamily,  // 0
    &kSessionFamily,            // 1
    nullptr,                    // 2
    &kControlFamily,            // 3
    &kDesktopFamily,            // 4
    &kAirPlayFamily,            // 5
    &kAVStreamFamily,           // 6
    &kAVStreamFamily,           // 7
    &kAVFileFamily,             // 8
    &kPictureFamily,            // 9
    &kWebRTCFamily,             // 10
    &kDocFileFamily,            // 11
    &kDesktopCastFamily,        // 12
    &kQuizFamily,               // 13
    &kMultiPictureFamily,       // 14
};

}  // namespace

const CommandFamily* FamilyForType(int32_t cmdType)
{
    constexpr int32_t kTypeCount = sizeof(kFamiliesByType) / sizeof(kFamiliesByType[0]);
    // cmdType is signed, so both ends need a test: -1 would index before the array, and 15 is the
    // first value past it.
    if (cmdType < 0 || cmdType >= kTypeCount)
        return nullptr;
    return kFamiliesByType[cmdType];
}

}  // namespace yfprotocol
