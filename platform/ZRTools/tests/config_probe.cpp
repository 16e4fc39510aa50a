// A second process for the configuration tests:
//   config_probe uuid                 prints the device id
//   config_probe get-extend           prints the extended-desktop flag
//   config_probe set-extend 0|1       stores it
//   config_probe get-name             prints the device name (UTF-8)
#include "platform/ZRTools/ZRConfigSys.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    ZRConfigSys::ReadConfig();
    const char* command = argv[1];
    if (!std::strcmp(command, "uuid")) {
        std::printf("%s\n", ZRConfigSys::UUID().c_str());
    } else if (!std::strcmp(command, "get-extend")) {
        std::printf("%d\n", ZRConfigSys::IsExtendScreen() ? 1 : 0);
    } else if (!std::strcmp(command, "set-extend") && argc > 2) {
        ZRConfigSys::SetExtendScreen(argv[2][0] == '1');
    } else if (!std::strcmp(command, "get-name")) {
        std::printf("%s\n", QString::fromStdWString(ZRConfigSys::GetDeviceNameW()).toUtf8().constData());
    } else {
        return 2;
    }
    return 0;
}
