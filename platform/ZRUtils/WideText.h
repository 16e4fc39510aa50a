#pragma once

#include <string>

namespace ZRUtils {

// UTF-8 to wide text (one wchar_t a code point); a malformed byte becomes
// U+FFFD.
std::wstring Utf8ToWide(const std::string& text);

}  // namespace ZRUtils
