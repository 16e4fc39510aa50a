/*
 * Does nothing, so repeated calls and their order do not matter.
 */
#include "platform/ZRUtils/ZRMachineHelper.h"

void ZRMachineHelper::EnableDwmScale() {}
