// The real assets, typeface and renderer, made once for all the games of a process.
#pragma once

#include "platform/asset_files.h"
#include "platform/render/renderer.h"
#include "platform/text/typeface.h"

struct Shipped {
    static Shipped& Get() {
        static Shipped shipped;
        return shipped;
    }

    AssetFiles assets{FindAssetFolder()};
    Typeface typeface;
    Renderer renderer{assets, typeface};
};
