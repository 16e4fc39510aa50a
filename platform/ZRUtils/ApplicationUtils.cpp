/*
 * Supplies the program's build-time identity and the machine's id.
 */
#include "platform/ZRUtils/ApplicationUtils.h"

#include "shared/ApplicationName.h"

#include <fstream>

namespace ZRUtils {

std::string ApplicationUtils::GetAppVersion() { return ZR_APP_VERSION; }

std::string ApplicationUtils::GetAppKey() { return kApplicationName; }

std::string ApplicationUtils::GetDeviceID()
{
    std::ifstream file("/etc/machine-id");
    std::string id;
    std::getline(file, id);
    // A missing or empty file leaves the id empty, which fails this length test too.
    return id.size() == 32 ? id : std::string();
}

}  // namespace ZRUtils
