// The advertising service of a game without an ad network: every ad is the same short clip of its own.
#pragma once

#include "engine/ports/ad_service.h"

class BuiltInAds : public AdService {
public:
    std::string Name() const override { return "Built-in"; }
    void Initialize(std::function<void()> done) override { done(); }
    void Load(const std::string& unitId, Loaded loaded) override;
};
