/*
 * CurrentTimeTest copies the device's local time into its fields at each update and logs twice
 * their sum; the other two log a fixed text when called.
 */
#include "screens/widgets/debug_behaviours.h"

#include "engine/base/log.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"

void CurrentTimeTest::Update() {
    const LocalTime now = CurrentPorts().device.Now();
    hour = now.hour;
    minute = now.minute;
    second = now.second;
    year = now.year;
    month = now.month;
    day = now.day;
    Log::Debug(std::to_string(2 * (hour + minute + second + year + month + day)));
}

void testBox::OnPress(const PointerEvent&) {
    Log::Debug("QAQ");
}

void tttttttt::SetAccount() {
    Log::Debug("Ss");
}
