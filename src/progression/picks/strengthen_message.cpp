/*
 * Tallies the picks announced by the cards and lists them on request. The notices only change the
 * tally or clear it; the text is built from it when the player opens the panel.
 */
#include "progression/picks/strengthen_message.h"

#include <algorithm>

#include "board/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/notice_ui.h"
#include "progression/picks/picks.h"

using RVGame::NoticeID;
using RVGame::NoticeUI;

void StrengthenMessage::Start() {
    NoticeUI::RegisterNotice(NoticeID::ADDSTRENGTHENMESSAGE, this, &StrengthenMessage::AddStrengthenMessage);
    NoticeUI::RegisterNotice(NoticeID::CLEARSTRENGTHENMESSAGE, this,
                             &StrengthenMessage::ClearStrengthenMessage);
    messageButton->onClick.Add(Bind(*this, &StrengthenMessage::Open));
    closeButton->onClick.Add(Bind(*messagePanel, &SceneObject::Hide));
}

void StrengthenMessage::Open() {
    // A pick added while the panel is open appears at the next opening.
    LoadText();
    messagePanel->Show();
    GameManager::instance->ismoving.HoldWhileShown(*messagePanel);
}

void StrengthenMessage::AddStrengthenMessage(const NoticeArgs& objects) {
    // The first argument is the id that StrengthenCard::Confirm sends.
    const int id = objects.Get<int>(0);
    // Searching a vector keeps the order of first taking: picks 4, 2, 4 become 4 twice, then 2
    // once.
    const auto taken = std::ranges::find(dic, id, &Taken::id);
    if (taken == dic.end()) {
        dic.push_back({id, 1});
    } else {
        ++taken->count;
    }
}

void StrengthenMessage::ClearStrengthenMessage() {
    dic.clear();
    messagePanel->Hide();
}

void StrengthenMessage::LoadText() {
    std::string summary;
    for (const auto& [id, count] : dic) {
        summary += GetText(id, count);
    }
    messageText->SetText(std::move(summary));
}

// An id without a text adds no blank line. Pick 1 taken twice gives one line naming 10.
std::string StrengthenMessage::GetText(int id, int count) {
    const std::string line = Picks::Describe(id, count);
    return line.empty() ? line : line + "\n";
}
