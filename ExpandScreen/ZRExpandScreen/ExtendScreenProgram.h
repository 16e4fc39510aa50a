#pragma once

#include "ExpandScreen/ZRExpandScreen/VMonitor.h"

#include <memory>
#include <string>

namespace zr::extendscreen {

// The virtual monitor program's modes: it makes the virtual monitor, places
// it right above the primary one and ends itself (putting the layout back)
// when the GUI program is gone or a stop signal arrives.
class ExtendScreenProgram {
public:
    explicit ExtendScreenProgram(int windowsMajor) : windowsMajor_(windowsMajor) {}

    void RunDefaultMode();
    void RunOnlyMode();
    void InstallDriverMode();

    // Ends the virtual monitor, so the layout is back.
    void Release();

    static constexpr const char* kNameFile = "DorudMemory_PQMName";
    static constexpr size_t kNameSize = 2056;

private:
    bool CheckInstallDriver();
    int RunInstallBatch();
    void OpenLoop();
    // False when the program must end.
    bool WatchdogTick();
    void ReadMainProgramName();
    void ArrangeDisplays();

    bool IsWindows10() const { return windowsMajor_ >= 10; }

    int windowsMajor_;
    std::string mainProgramName_;
    int missingNameRounds_ = 0;
    int singleMonitorRounds_ = 0;
    bool arranged_ = false;
    std::shared_ptr<VDevUtils::VMonitor> monitor_;
};

}  // namespace zr::extendscreen
