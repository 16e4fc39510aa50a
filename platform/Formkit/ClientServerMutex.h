#pragma once

#include "platform/Formkit/InstanceMutex.h"

// One program per role ("Client", ...) across the editions that share the
// machine's receiver services.
class ClientServerMutex : public InstanceMutex {
public:
    ClientServerMutex(const std::string& role, int languageType)
        : InstanceMutex("ClientServerMutex-" + role, languageType)
    {
    }
};
