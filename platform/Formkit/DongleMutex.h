#pragma once

#include "platform/Formkit/InstanceMutex.h"

// Marks that a program runs in dongle mode: taken when made, released when
// destroyed. Other programs may test the mark with their own DongleMutex.
class DongleMutex : public InstanceMutex {
public:
    static constexpr char kName[] = "DongleMutex";

    DongleMutex() : InstanceMutex(kName, 0) { TryLock(); }
};
