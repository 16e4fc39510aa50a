/*
 * Turns the JSON text of a remote configuration into a RemoteConfig with two degrees of
 * strictness. Parse refuses the whole document for its size, its syntax, a root that is no object,
 * or a status or messages member of the wrong type. Inside the list ReadMessage judges each notice
 * alone, so a bad one costs only itself. The Read helpers share one contract: a missing or null
 * member succeeds and leaves the output untouched, so defaults come from the freshly constructed
 * structs they are given.
 */
#include "platform/YFFirebase/RemoteConfigJson.h"

#include "platform/logging/Logger.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

namespace RemoteConfigJson {

namespace {

// Reads one member into `out`; false when it is there with the wrong type
// or too long.
bool ReadString(const Json::Value& object, const char* key, std::string* out)
{
    // The const lookup yields a null value for a missing key, so an absent member and an explicit
    // null are treated alike.
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    if (!value.isString())
        return false;
    *out = value.asString();
    // The text is stored before its length is judged, so after false the output must be thrown
    // away. 16384 bytes pass, 16385 fail.
    return out->size() <= kMostTextBytes;
}

bool ReadInt(const Json::Value& object, const char* key, int* out)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    // isInt also checks the range, so asInt cannot fail below: 2147483648 is refused, as is the
    // text "3".
    if (!value.isInt())
        return false;
    *out = value.asInt();
    return true;
}

bool ReadBool(const Json::Value& object, const char* key, bool* out)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    if (!value.isBool())
        return false;
    *out = value.asBool();
    return true;
}

bool ReadList(const Json::Value& object, const char* key, std::vector<std::string>* out)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    if (!value.isArray() || value.size() > kMostListEntries)
        return false;
    for (const Json::Value& entry : value) {
        if (!entry.isString() || entry.asString().size() > kMostTextBytes)
            return false;
        out->push_back(entry.asString());
    }
    return true;
}

bool ReadAction(const Json::Value& object, const char* key, FirebaseConfig::ActionButton* out)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    // The isObject test has to come first, because jsoncpp throws when a member is looked up in a
    // number or a string.
    return value.isObject() && ReadInt(value, "id", &out->id) && ReadString(value, "value", &out->value);
}

bool ReadMessage(const Json::Value& object, FirebaseConfig::RemoteMessage* message)
{
    return object.isObject() && ReadString(object, "id", &message->messageId) &&
           ReadString(object, "title", &message->title) && ReadString(object, "text", &message->text) &&
           ReadString(object, "positiveText", &message->positiveText) &&
           ReadString(object, "negativeText", &message->negativeText) &&
           ReadAction(object, "positiveAction", &message->positiveAction) &&
           ReadAction(object, "negativeAction", &message->negativeAction) &&
           ReadBool(object, "showOnce", &message->showOnce) && ReadList(object, "flavors", &message->flavors) &&
           ReadList(object, "clientVersions", &message->clientVersions) &&
           ReadList(object, "languages", &message->languages) && ReadInt(object, "priority", &message->priority);
}

}  // namespace

bool Parse(const std::string& document, FirebaseConfig::RemoteConfig* config, std::string* error)
{
    *config = FirebaseConfig::RemoteConfig();
    if (document.size() > kMostBytes) {
        *error = "document too big";
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Bounds the parser's recursion, so that a long run of opening brackets cannot use up the
    // thread's stack.
    builder["stackLimit"] = 64;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string reason;
    bool parsed = false;
    try {
        parsed = reader->parse(document.data(), document.data() + document.size(), &root, &reason);
    } catch (const Json::Exception& failure) {
        // jsoncpp throws past its nesting limit.
        reason = failure.what();
    }
    if (!parsed) {
        *error = "not JSON: " + reason;
        return false;
    }
    if (!root.isObject()) {
        *error = "not a JSON object";
        return false;
    }
    if (!ReadInt(root, "status", &config->status)) {
        *error = "status is not a number";
        return false;
    }
    const Json::Value& messages = root["messages"];
    if (messages.isNull())
        return true;
    if (!messages.isArray()) {
        *error = "messages is not a list";
        return false;
    }
    for (Json::ArrayIndex i = 0; i < messages.size(); ++i) {
        // Counts the notices kept, not the list positions, so dropped ones take no place. Of 100
        // good notices 64 are kept and the loop ends at i = 64.
        if (config->messages.size() == kMostMessages) {
            ZRLOG(2, "RemoteConfigJson::Parse") << "more than " << kMostMessages << " notices, the rest dropped";
            break;
        }
        // A new message for each entry, since a failed ReadMessage leaves one half filled.
        FirebaseConfig::RemoteMessage message;
        if (ReadMessage(messages[i], &message))
            config->messages.push_back(std::move(message));
        else
            ZRLOG(2, "RemoteConfigJson::Parse") << "notice " << i << " dropped: a member has the wrong type or size";
    }
    return true;
}

}  // namespace RemoteConfigJson
