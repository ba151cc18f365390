/*
 * Gives the device a sleep time-out of 180 seconds, which is three minutes.
 */
#include "framework/modules/root_module_extern.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"

void RVGame::RootModule_Extern::InitModules(RootModule&) {
    constexpr int kSleepTimeoutSeconds = 180;
    CurrentPorts().device.SetSleepTimeout(kSleepTimeoutSeconds);
}
