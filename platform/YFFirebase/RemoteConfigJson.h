#pragma once

#include "platform/YFFirebase/FirebaseConfig.h"

#include <string>

// The remote configuration as JSON, the form both the HTTPS address and a
// local file give:
//
//   {"status": 0,
//    "messages": [{"id": "n1", "title": "...", "text": "...",
//                  "positiveText": "...", "negativeText": "...",
//                  "positiveAction": {"id": 3, "value": "https://..."},
//                  "negativeAction": {"id": -1, "value": ""},
//                  "showOnce": false, "flavors": ["..."],
//                  "clientVersions": [], "languages": [], "priority": 0}]}
//
// Every member may be missing (its default is kept). A notice with a
// member of the wrong type or beyond the size limits is dropped and
// logged; the others stay.
namespace RemoteConfigJson {

constexpr size_t kMostBytes = 1 << 20;
constexpr size_t kMostMessages = 64;
constexpr size_t kMostTextBytes = 16 * 1024;
constexpr size_t kMostListEntries = 64;

// False (with the reason) when the document is no JSON object or too big.
bool Parse(const std::string& document, FirebaseConfig::RemoteConfig* config, std::string* error);

}  // namespace RemoteConfigJson
