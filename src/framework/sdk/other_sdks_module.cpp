/*
 * Passes initialization and account changes to the SDKs in SDKMap's order. That list is empty in
 * this build, so the loops do nothing and only SetAccount's log line remains.
 */
#include "framework/sdk/other_sdks_module.h"

#include "engine/base/log.h"
#include "framework/sdk/sdk_map.h"

namespace RVFramework {

void OtherSDKsModule::InitSDKs(const std::string& channelID, const std::string& defaultID) {
    for (iSDK* sdk : SDKMap::SDKs()) {
        sdk->InitSDK(channelID, defaultID);
    }
}

// The channel is ignored, since iSDK::SetAccount takes an account ID alone.
void OtherSDKsModule::SetAccount(const std::string&, const std::string& accountID) {
    Log::Info("OtherSDKsModule SetAccount " + accountID);
    for (iSDK* sdk : SDKMap::SDKs()) {
        sdk->SetAccount(accountID);
    }
}

}  // namespace RVFramework
