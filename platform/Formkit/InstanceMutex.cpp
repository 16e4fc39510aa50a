/*
 * Hands the name to the lock and keeps the language number.
 */
#include "platform/Formkit/InstanceMutex.h"

InstanceMutex::InstanceMutex(std::string name, int languageType)
    : lock_(std::move(name)), languageType_(languageType)
{
}
