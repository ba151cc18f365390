// Hands calls on to every SDK that SDKMap lists.
#pragma once

#include <string>

#include "framework/modules/root_module.h"

namespace RVFramework {

class OtherSDKsModule : public Module<OtherSDKsModule> {
public:
    void Init() override {}

    void InitSDKs(const std::string& channelID, const std::string& defaultID);
    void SetAccount(const std::string& channel, const std::string& accountID);
};

}  // namespace RVFramework
