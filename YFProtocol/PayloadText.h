#pragma once

#include <string>

#include <json/value.h>

// The JSON text of payloads. Receivers expect the classic styled layout
// (three-space indent, keys sorted, "\uXXXX" for non-ASCII, a closing line
// end), which is Json::StyledWriter's; Debian's toStyledString indents with
// a tab and would not match.
namespace yfprotocol {

std::string WritePayloadText(const Json::Value& payload);

// False when text is not JSON; root is then unspecified.
bool ParsePayloadText(const std::string& text, Json::Value& root);

}  // namespace yfprotocol
