/*
 * Forwards to the platform's path functions, converting only the log folder, from UTF-8 to wide
 * text.
 */
#include "platform/ZRUtils/PathUtils.h"

#include "platform/os/AppPaths.h"

#include "platform/ZRUtils/WideText.h"

namespace ZRUtils {

std::wstring PathUtils::GetKessaAppWPath() { return Utf8ToWide(zr::os::LogFolder()); }

std::string PathUtils::GetAppExecuteName() { return zr::os::ExecutableName(); }

std::string PathUtils::GetAppDataPath() { return zr::os::ApplicationDataFolder(); }

}  // namespace ZRUtils
