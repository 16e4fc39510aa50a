#pragma once

#include <string>

namespace ZRUtils {

// UTF-8 to wide text (one wchar_t a code point); a malformed byte becomes
// U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
// Wide text (one wchar_t a code point) to UTF-8; a value that is no code
// point becomes U+FFFD.
std::string WideToUtf8(const std::wstring& text);

}  // namespace ZRUtils
