/*
 * Answers the game's questions about a Linux desktop: the language from the environment, the time
 * from the system clock, and the screen through the window it was given. The only state that
 * changes here is the frame rate, from which StepsPerFrame works out how seldom to draw.
 */
#include "platform/desktop_device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/scene/time.h"
#include "platform/window/window.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Ticks count from the beginning of the year 1.
constexpr std::chrono::seconds kUntil1970{62'135'596'800};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Cuts "zh_TW.UTF-8" to "zh_TW". Of a list such as "zh_TW:en" only the first name counts.
    const std::string_view name = locale.substr(0, locale.find_first_of(":.@"));
    if (name.substr(0, name.find_first_of("_-")) != "zh") return SystemLanguage::Other;
    const auto mentions = [name](auto... parts) { return ((name.find(parts) != name.npos) || ...); };
    // The script outranks the territory, so "zh_Hans_HK" is simplified.
    if (mentions("Hans")) return SystemLanguage::ChineseSimplified;
    if (mentions("Hant", "TW", "HK", "MO")) return SystemLanguage::ChineseTraditional;
    return mentions("CN", "SG") ? SystemLanguage::ChineseSimplified : SystemLanguage::Chinese;
}

SystemLanguage DesktopLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset; the first filled one decides, even if it yields
        // Other.
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return SystemLanguage::Other;
}

std::string DesktopDevice::GameVersion() {
    return SIXTEEN_VERSION;
}

Vec2 DesktopDevice::ScreenSize() const {
    return window.ScreenSize();
}

LocalTime DesktopDevice::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The clock counts in UTC, so the zone's offset is added to match the local fields.
    const Ticks ticks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()) + kUntil1970 +
                        std::chrono::seconds(local.tm_gmtoff);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     ticks.count()};
}

void DesktopDevice::SetSleepTimeout(int seconds) {
    window.KeepAwake(seconds < 0);
}

int DesktopDevice::StepsPerFrame() const {
    // A rate above kStepsPerSecond divides to 0, which is raised to 1.
    return frameRate > 0 ? std::max(1, kStepsPerSecond / frameRate) : 1;
}
