#pragma once

#include "YFProtocol/CommandFamily.h"

// The command tables of the families, one source file each.
namespace yfprotocol {

extern const CommandFamily kSessionHeaderOnlyFamily;  // type 0
extern const CommandFamily kSessionFamily;            // type 1
extern const CommandFamily kControlFamily;            // type 3
extern const CommandFamily kDesktopFamily;            // type 4
extern const CommandFamily kAirPlayFamily;            // type 5
extern const CommandFamily kAVStreamFamily;           // types 6 and 7
extern const CommandFamily kAVFileFamily;             // type 8
extern const CommandFamily kPictureFamily;            // type 9
extern const CommandFamily kWebRTCFamily;             // type 10
extern const CommandFamily kDocFileFamily;            // type 11
extern const CommandFamily kDesktopCastFamily;        // type 12
extern const CommandFamily kQuizFamily;               // type 13
extern const CommandFamily kMultiPictureFamily;       // type 14

}  // namespace yfprotocol
