// The frame that shows a short message and closes by itself.
#pragma once

#include "screens/frames/rv_frame.h"

class MessageUI : public RVFrame {
public:
    static constexpr float showTime = 2;

    // Its argument is the message.
    void Init(const NoticeArgs& objects) override;
    void DelFrame() { Close(); }

    Ref<Text> messageText;

private:
    void Update() override;

    float timeNow = 0;
    bool isDelFrameCalled = false;
};
