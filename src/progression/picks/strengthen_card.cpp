/*
 * Runs one card from its turning to its choice. Set stores the id and starts the animation, Update
 * reveals text and button when the turn is over, and Confirm applies the pick and sends the
 * notices.
 */
#include "progression/picks/strengthen_card.h"

#include "creatures/hero/hero_card.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "progression/picks/picks.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

void StrengthenCard::Set(int id) {
    strengthenID = id;
    anim->SetTrigger("FateOpen");
    comfirmButton->onClick.Set(Bind(*this, &StrengthenCard::Confirm));
}

void StrengthenCard::Update() {
    // A normalized time above 1 means the state has played through once.
    const bool turned = anim->IsInState("FateCard") && anim->NormalizedTime() > 1;
    // The visible text doubles as the mark that the reveal is done.
    if (!turned || logText->Object().IsActive()) return;
    GetStrengthenMessage(strengthenID);
    logText->Object().Show();
    comfirmButton->Object().Show();
}

void StrengthenCard::GetStrengthenMessage(int id) {
    logText->SetText(Picks::Describe(id));
}

void StrengthenCard::GetStrengthen(int id) {
    Picks::Apply(id, *HeroCard::instance);
}

void StrengthenCard::Confirm() {
    GetStrengthen(strengthenID);
    // Sent before the closing notice, which destroys the panel.
    NoticeUI::Broadcast(NoticeID::ADDSTRENGTHENMESSAGE, {strengthenID});
    NoticeUI::Broadcast(NoticeID::CLOSESTUI);
}
