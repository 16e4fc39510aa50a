// ZRKTRemoteControlService: the hidden update and input host. It runs
// once per user, serves the GUI program's control channel and announces
// the channel's port to it over the window-message bus; its update
// client serves the GUI program's update pipe.
#include "ZRKTRemoteControlService/RemoteControlServiceWindow.h"
#include "ZRKTRemoteControlService/ota/OtaControllers.h"
#include "ZRKTRemoteControlTool/RemoteControlServer.h"
#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"
#include "platform/os/NamedLock.h"
#include "shared/HostLinkNames.h"

#include <cerrno>

namespace {

void InitLog()
{
    InitLogger(zr::os::ExecutableName(), zr::os::LogFolder(), 10, 10);
}

int Run()
{
    zr::os::NamedLock instance(kRemoteControlServiceInstanceName);
    if (!instance.TryLock()) {
        ZRLOG(3, "wmain") << "Instance exist, quit now";
        return -1;
    }
    RemoteControlServer server;
    RemoteControlServiceWindow window(server);
    if (!window.Create()) {
        ZRLOG(3, "wmain") << "Create window failed, Error = " << errno;
        return -1;
    }
    server.StartServer();
    server.Start();
    PostPortNotifyMessage(server.GetPort());
    OtaControllers updates;
    updates.Start();
    return window.RunMessageLoop();
}

}  // namespace

int main()
{
    InitLog();
    const int result = Run();
    ReleaseLogger();
    return result;
}
