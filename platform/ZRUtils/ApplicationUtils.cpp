#include "platform/ZRUtils/ApplicationUtils.h"

namespace ZRUtils {

std::string ApplicationUtils::GetAppVersion() { return ZR_APP_VERSION; }

}  // namespace ZRUtils
