/*
 * Adds up frame time from Init on and asks to be closed after two seconds; the flag keeps later
 * updates from asking again.
 */
#include "screens/frames/message_ui.h"

#include "engine/scene/time.h"
#include "engine/ui/text.h"

void MessageUI::Init(const NoticeArgs& objects) {
    RVFrame::Init(objects);
    messageText->SetText(objects.Get<std::string>(1));
    timeNow = 0;
    isDelFrameCalled = false;
}

void MessageUI::Update() {
    timeNow += Time::Delta();
    if (timeNow >= showTime && !std::exchange(isDelFrameCalled, true)) DelFrame();
}
