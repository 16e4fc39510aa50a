// ZRKTRemoteControlService: the hidden update and input host. It runs
// once per user, serves the GUI program's control channel and announces
// the channel's port to it over the window-message bus.
#include "ZRKTRemoteControlService/RemoteControlServiceWindow.h"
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
