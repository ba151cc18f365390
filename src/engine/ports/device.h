// Questions about, and controls of, the machine that the game runs on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"

enum class SystemLanguage { Other, ChineseSimplified, ChineseTraditional, Chinese };

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t ticks = 0;  // the same moment in units of 100 ns
};

class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    virtual std::string PlatformName() const = 0;
    virtual std::string Version() const = 0;
    // The pixels that the game draws on, side bars not counted.
    virtual Vec2 ScreenSize() const = 0;
    virtual LocalTime Now() const = 0;
    virtual std::string DataFolder() const = 0;
    virtual std::string AssetFolder() const = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void SetVerticalSync(bool on) = 0;
    virtual void SetSleepTimeout(int seconds) = 0;
};
