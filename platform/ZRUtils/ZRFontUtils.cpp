/*
 * Returns true from each font step and keeps no state between them.
 */
#include "platform/ZRUtils/ZRFontUtils.h"

bool ZRFontUtils::SaveFontManager() { return true; }

bool ZRFontUtils::ShowMicrosoftYaHei() { return true; }

bool ZRFontUtils::RecoverFontManager() { return true; }
