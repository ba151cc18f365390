/*
 * Deals different picks to the cards of a panel and closes it when one is taken. Start listens for
 * the closing notice that a confirmed card broadcasts; CloseSTUI answers it by asking for the next
 * panel if more are owed and then removing this one.
 */
#include "progression/picks/strengthen_manager.h"

#include <numeric>

#include "board/game_manager.h"
#include "engine/ports/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "framework/language/tr.h"
#include "progression/picks/picks.h"
#include "progression/picks/strengthen_card.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

namespace {

constexpr Tr kOffersLeft{"剩余选择次数:{0}", "剩餘選擇次數:{0}", "emaining selection times:{0}"};

// The count includes the panel on show, so 2 means one more follows. Starting from 3, two closings
// each lower it by one and the third panel is the last.
bool MoreOffersFollow() {
    return GameManager::instance->strengthenCount >= 2;
}

}  // namespace

void StrengthenManager::Awake() {
    GameManager::instance->ismoving.HoldWhileShown(Object());
}

void StrengthenManager::Start() {
    NoticeUI::RegisterNotice(NoticeID::CLOSESTUI, this, &StrengthenManager::CloseSTUI);
    // The upper bound is exclusive, hence the + 1 to reach pick 15.
    const std::vector<int> ids = GetNum(static_cast<int>(strengthenCards.size()), Picks::kCount + 1);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        strengthenCards[i]->Get<StrengthenCard>().Set(ids[i]);
    }
    if (MoreOffersFollow()) {
        timeText->Object().Show();
        timeText->SetText(kOffersLeft.Format(GameManager::instance->strengthenCount));
    }
}

std::vector<int> StrengthenManager::GetNum(int count, int max) {
    std::vector<int> pool(max - 1);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> drawn;
    // Stops early when the pool runs out, so the result can be shorter than count.
    while (std::ssize(drawn) < count && !pool.empty()) {
        drawn.push_back(Random::Pick(pool));
        // Removing the drawn number keeps it from coming up twice.
        std::erase(pool, drawn.back());
    }
    return drawn;
}

void StrengthenManager::CloseSTUI() {
    if (MoreOffersFollow()) {
        GameManager::instance->OfferStrengthening();
        --GameManager::instance->strengthenCount;
    }
    // Must come before Destroy, so that no registration points at a panel that is gone.
    NoticeUI::UnRegisterNotice(NoticeID::CLOSESTUI, this, &StrengthenManager::CloseSTUI);
    Object().Destroy();
}
