/*
 * Small stateless helpers that pass work on to the notice broadcast, the formatter, the random
 * source and the device clock.
 */
#include "framework/tools/my_tool.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "framework/events/notice_tool.h"
#include "tables/frame_data.h"

namespace MyTool {

void ShowMessage(std::string message) {
    RVFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, {FrameEnum::UI_Message, std::move(message)});
}

std::string TimeFormat(int seconds) {
    // Hours do not roll over into days: 90061 seconds give "25:01:01".
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

bool RandomSucess_100(int rate) {
    // The draw starts at 1, so a rate of 0 or less never succeeds, while 100 or more always does.
    return Random::Int(1, 100) <= rate;
}

int ToIntMidpointRounding(float num) {
    return static_cast<int>(std::lround(num));
}

bool HasCommonElements(const std::vector<int>& list1, const std::vector<int>& list2) {
    // The set spares a scan of the first list for each element of the second; if either list is
    // empty, the answer is false.
    const std::unordered_set<int> first(list1.begin(), list1.end());
    return std::ranges::any_of(list2, [&](int element) { return first.contains(element); });
}

SeededRandom ClockSeededRandom() {
    return SeededRandom(static_cast<std::uint64_t>(CurrentPorts().device.Now().ticks));
}

}  // namespace MyTool
