// The game's event bus: the login, relic draws and strengthening picks.
#pragma once

#include "framework/events/event_bus.h"

namespace RVGame {

enum class NoticeID {
    NONE = 0,
    EXITGAME = 1,
    LOGINSUCCESS = 3,  // true, then the user id
    LOGINFAIL = 4,
    UPDATESHOWRELICS = 161,
    CLOSESTUI = 162,
    ADDSTRENGTHENMESSAGE = 163,  // int: the picked strengthening
    CLEARSTRENGTHENMESSAGE = 164,
    SETLOGINBUTTON = 169,
};

class NoticeUI : public EventBus<NoticeUI> {
public:
    template <class Id>
    static constexpr bool kCarries = std::same_as<Id, NoticeID>;
};

}  // namespace RVGame
