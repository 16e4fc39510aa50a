#pragma once

#include <string>
#include <vector>

// The records the remote-configuration library delivers: the notices the
// maker publishes for this client. Plain values, copied wherever they go.
namespace FirebaseConfig {

// What a notice's button does: -1 nothing, 1 open one of the program's own
// windows named by `value` ("setting", "about", "userExp", "device"), 3 open
// `value` as a web address.
struct ActionButton {
    int id = -1;
    std::string value;

    bool operator==(const ActionButton& other) const { return id == other.id && value == other.value; }
};

// One notice; all strings UTF-8.
struct RemoteMessage {
    std::string messageId;  // the publisher's id of the notice
    std::string title;      // empty: no title line
    std::string text;       // may be rich text
    std::string positiveText;
    std::string negativeText;
    ActionButton positiveAction;
    ActionButton negativeAction;
    bool showOnce = false;             // the publisher's hint, not read by the program
    std::vector<std::string> flavors;  // receiver kinds the notice is bound to; empty: any
    std::vector<std::string> clientVersions;  // not read by the program
    std::vector<std::string> languages;       // not read by the program
    int priority = 0;                         // not read by the program

    bool operator==(const RemoteMessage& other) const
    {
        return messageId == other.messageId && title == other.title && text == other.text &&
               positiveText == other.positiveText && negativeText == other.negativeText &&
               positiveAction == other.positiveAction && negativeAction == other.negativeAction &&
               showOnce == other.showOnce && flavors == other.flavors && clientVersions == other.clientVersions &&
               languages == other.languages && priority == other.priority;
    }
};

struct RemoteConfig {
    int status = 0;  // the library's status of the delivery, handed on as it is
    std::vector<RemoteMessage> messages;
};

}  // namespace FirebaseConfig
