#include "YFProtocol/PayloadText.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

namespace yfprotocol {

std::string WritePayloadText(const Json::Value& payload)
{
    Json::StyledWriter writer;
    return writer.write(payload);
}

bool ParsePayloadText(const std::string& text, Json::Value& root)
{
    // The reader throws instead of failing on nesting deeper than its
    // stack limit: that is text it cannot parse, too.
    try {
        Json::Reader reader;
        return reader.parse(text, root, false);
    } catch (const Json::Exception&) {
        return false;
    }
}

}  // namespace yfprotocol
