// The island's regions. Each has a map and music of its own for the runs of eight stages.
#pragma once

#include <algorithm>

constexpr int kLastRegion = 4;
constexpr int kTutorialRegion = kLastRegion;

constexpr int RegionOfStage(int stage) {
    constexpr int kStagesPerRegion = 8;
    return std::clamp((stage - 1) / kStagesPerRegion, 0, kLastRegion);
}
