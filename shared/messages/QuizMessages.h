#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "shared/messages/MessageHeader.h"

// Quiz family (command type 13): a classroom quiz.
namespace SDK_Quiz {

struct Student {
    std::string id;
    std::string name;
};

// The command number (101 to 104) tells the change.
class ModeStateChangeMessage : public SDK_Message::MessageHeader {
public:
    int32_t mode = 0;
    int32_t count = 0;
};

class ResultSubmitMessage : public SDK_Message::MessageHeader {
public:
    std::string id;
    int32_t mode = 0;
    int32_t index = 0;
    std::string answer;
};

class ResultAnnounceMessage : public SDK_Message::MessageHeader {
public:
    int32_t mode = 0;
    int32_t index = 0;
    std::string answer;
};

class StuSelectResultMessage : public SDK_Message::MessageHeader {
public:
    int32_t mode = 0;
    std::list<Student> students;
};

}  // namespace SDK_Quiz
