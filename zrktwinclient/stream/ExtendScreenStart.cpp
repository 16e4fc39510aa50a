/*
 * Starts the virtual monitor program through ZRConfigSys, unless a test has put in a function to
 * be called instead.
 */
#include "zrktwinclient/stream/ExtendScreenStart.h"

#include "platform/ZRTools/ZRConfigSys.h"

namespace {

std::function<bool()>& TestStart()
{
    static std::function<bool()> start;
    return start;
}

}  // namespace

bool StartExtendScreen() { return TestStart() ? TestStart()() : ZRConfigSys::StartExtendScreenExe(); }

void SetExtendScreenStartForTesting(std::function<bool()> start) { TestStart() = std::move(start); }
