#pragma once

#include <string>
#include <vector>

namespace zr::tools {

// The virtual monitor program as a child of this process. The child is
// only ever signalled while it is still our unreaped child, so its process
// id cannot belong to anybody else by then.
class ExtendScreenProcess {
public:
    // Starts `program` with `arguments` (no shell) unless the child started
    // before still runs. True when a child runs afterwards.
    static bool Start(const std::string& program, const std::vector<std::string>& arguments);
    // Asks the child to end (SIGTERM), waits up to two seconds, then ends
    // it (SIGKILL) and reaps it. Nothing when no child was started or it
    // ended already.
    static void Close();
    // The running child's process id, or 0.
    static int RunningPid();
};

}  // namespace zr::tools
