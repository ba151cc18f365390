// Names the outside SDKs that this build uses: none.
#pragma once

#include <vector>

#include "framework/sdk/contracts.h"

namespace RVFramework {

struct SDKMap {
    static iAccount* Account() { return nullptr; }
    static iAd* Ad() { return nullptr; }
    static std::vector<iSDK*> SDKs() { return {}; }
};

}  // namespace RVFramework
