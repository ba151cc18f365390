// The upgrade panel, the relic panel, the worn relics and the endless mode's picks.
#include "framework/events/notice_ui.h"
#include "play/journey.h"
#include "play/run_fixture.h"
#include "play/tour.h"
#include "progression/achievement_manager.h"
#include "progression/picks/picks.h"
#include "progression/relics/relics.h"
#include "screens/rewards/get_money_in_main_ui.h"
#include "screens/ui_manager.h"

namespace {

// The user id stands between the name and the suffix: "Skill1Level" with "FiH" becomes
// "Skill1Level", the id, "FiH". The stops below save before ReachHome, so that the values are
// there when the program loads.
void Save(Game& game, const std::string& name, int value, const std::string& suffix = {}) {
    game.saves.guarded.SetInt(name + std::string(kTestUser) + suffix, value);
}

// Waits until the button can really be tapped, since a panel or an effect from the step before may
// still cover it, and then gives the new panel 0.4 s to open.
void Open(Game& game, std::string_view button) {
    game.WaitUntil([&] { return game.CanTap(game.Get(button)); });
    game.Tap(button);
    game.Wait(0.4f);
}

void OwnSomeRelics(Game& game) {
    // The remainder spreads the levels from 1 to 3, so the pictures show a mixture: 3002 leaves 2
    // and gets level 3, 3003 leaves 0 and gets level 1, 3004 leaves 1 and gets level 2.
    for (const int id : {3002, 3003, 3004, 3005, 3007, 3012, 3013, 3016}) {
        Save(game, "Relics", id % 3 + 1, std::to_string(id));
    }
}

}  // namespace

TOUR_STOP(progression_heroes) {
    Save(game, "moneyInGame", 640);
    Save(game, "Skill1Level", 15, "FiH");
    Save(game, "Skill2Level", 14, "FiH");
    Save(game, "Skill3Level", 4, "FiH");
    Save(game, "State", 1, "FiH");
    Save(game, "Skill4State", 1, "FiH");
    // Only the first pair spells out its type; the others are converted to it, with the names held
    // as const char*.
    for (const auto& [mastery, level] :
         {std::pair{"NALevel", 1}, {"RALevel", 20}, {"BloodLevel", 12}, {"HPLevel", 3}}) {
        Save(game, mastery, level);
    }
    ReachHome(game);
    Open(game, "HeroButton");
    Open(game, "skill1Up");
    Snap("heroes_warrior");
    game.Wait(1);
    for (const auto& [tab, hero] :
         {std::pair{"AsHTab", "assassin"}, {"PhHTab", "pharmacist"}, {"FiHTab", "fire"}}) {
        Open(game, tab);
        Snap(std::string("heroes_") + hero);
    }
    // The loop ends on the fire hero's tab, so this button belongs to the hero whose second skill
    // was saved at level 14.
    Open(game, "skill2Up");
    Snap("heroes_too_dear");
}

TOUR_STOP(progression_relics) {
    Save(game, "moneyInGame", 640);
    OwnSomeRelics(game);
    ReachHome(game);
    Open(game, "RelicButton");
    Snap("relics_collection");
    Open(game, "extractRelicsButton");
    // Together with the 0.4 s inside Open this makes 1.3 s from the tap, while the reveal is still
    // running. The longer wait after the picture lets it end before a relic is tapped.
    game.Wait(0.9f);
    Snap("relics_reveal");
    game.Wait(2);
    Open(game, "Relic1");
    Snap("relics_information");
    Open(game, "specialRelicsButton");
    Open(game, "Relic14");
    Snap("relics_rare");

    // The counters are raised before the tab is opened, so that its rows already show the new
    // progress.
    AchievementManager::instance->AddKillCount(310);
    AchievementManager::instance->AddCoinCount(1250);
    AchievementManager::instance->AddWinCount(7);
    Open(game, "AchievementsTab");
    // The path picks the button inside this one row; the plain name Claim could match that of
    // another row.
    Open(game, "Achievement1/Claim");
    GetMoneyInMainUI::instance->Comfirm();
    game.Wait(3);
    Snap("relics_achievements");
    game.ScrollTo(game.Get("Achievement21"));
    Snap("relics_achievements_end");
}

TOUR_STOP(progression_slots) {
    OwnSomeRelics(game);
    Save(game, "RelicsBox1", R_MoneyUp);
    ReachHome(game);
    Open(game, "StartButton");
    // This button is reached through the UI manager's list and not by name, so Open can't be used
    // and its wait is repeated here.
    game.Tap(*UIManager::instance->buttonAv[0]);
    game.Wait(0.4f);
    Open(game, "RelicsBox2");
    Snap("relics_list");
    Open(game, "CloseRelicsList");
    Open(game, "RelicsBox3");
    Snap("relics_list_rare");
    Open(game, "RelicsList13/Wear");
    Snap("relics_slots");
}

TOUR_STOP(progression_picks) {
    OwnSomeRelics(game);
    Save(game, "RelicsBox1", R_MoneyUp);
    Save(game, "RelicsBox2", R_FireUp);
    Save(game, "RelicsBox3", R_Revival);
    // The endless floor is kept in the plain store, unlike the guarded values above. Ten floors
    // give two picks on resuming, which are the two taken below.
    game.saves.plain.SetInt("Level99" + std::string(kTestUser), 10);
    ReachHome(game);
    // The draw counts from 0 and pick ids from 1, so 7 brings up pick 8. It has to be rigged
    // before StartRun, which leads to the offer.
    game.random.Rig(0, Picks::kCount - 1, 7);  // the longest text
    // Has to be set before StartRun for the run to go on from the saved floor.
    GameManager::instance->loadLevel99 = true;
    StartRun(game, {.level = 99});
    game.Wait(3);
    Snap("picks_offer");
    Open(game, "TakePick1");
    game.Wait(1);
    Open(game, "TakePick2");
    Snap("relics_in_run");

    // Sends the notice of a taken pick for each id from 1 to kCount, which fills the summary
    // without an offer for each.
    for (int id = 1; id <= Picks::kCount; ++id) {
        RVGame::NoticeUI::Broadcast(RVGame::NoticeID::ADDSTRENGTHENMESSAGE, {id});
    }
    Open(game, "strengthenMessageButton");
    Snap("picks_summary");
}

TOUR_STOP(progression_complete) {
    // The setting holds a list of user ids, hence a vector of one. No relic is saved in this stop,
    // so what the pictures show as owned comes from this entry, which must be there before the
    // launch.
    game.settings.Set("highLevelID", std::vector{std::string(kTestUser)});
    ReachHome(game);
    Open(game, "RelicButton");
    Open(game, "specialRelicsButton");
    Open(game, "Relic15");
    Snap("relics_complete");
    Open(game, "CloseRelicPanel");
    Open(game, "StartButton");
    game.Tap(*UIManager::instance->buttonAv[0]);
    game.Wait(0.4f);
    Open(game, "RelicsBox3");
    Snap("relics_list_rare_complete");
    Open(game, "CloseRelicsList");
    Open(game, "RelicsBox1");
    game.ScrollTo(game.Get("RelicsList12"));
    Snap("relics_list_end");
}
