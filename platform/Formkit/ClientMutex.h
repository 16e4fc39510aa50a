#pragma once

#include "platform/Formkit/InstanceMutex.h"

// One GUI program per user: the lock named by the program's GUID.
class ClientMutex : public InstanceMutex {
public:
    ClientMutex(const std::string& name, int languageType) : InstanceMutex(name, languageType) {}
};
