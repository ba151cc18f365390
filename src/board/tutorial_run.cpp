// The tutorial's board: sixteen fixed cards, of which only the next one on a scripted path can be tapped.
#include "board/cards/cards.h"
#include "board/game_manager.h"
#include "board/music_manager.h"
#include "board/regions.h"
#include "board/tutorial_texts.h"
#include "engine/scene/collider.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/language/language_manager.h"
#include "screens/ui_manager.h"

namespace {

// The hero starts on the first cell.
constexpr Cell kPath[]{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};

constexpr Vec3 kMapPosition{0, 0, 1};
constexpr float kSmallestChineseText = 140;
constexpr float kSmallestEnglishText = 110;

// Neither a press nor the probe finds a card whose press area is off.
void SetPressable(const Cards& card, bool pressable) {
    card.Object().Get<Collider>().SetEnabled(pressable);
}

// The templates go from the last cell back to the first.
void LayOutBoard(const std::vector<Template>& cards, SceneObject& parent) {
    auto next = cards.begin();
    for (auto cell = kAllCells.rbegin(); cell != kAllCells.rend(); ++cell) {
        // An occupied cell is skipped without using up a template, so the next template goes to
        // the next free cell. `cards` needs one entry for each free cell.
        if (!Cards::FindCard(*cell)) Instantiate(*next++, {Cards::GridToWorld(*cell), 0}, &parent);
    }
}

// Keeps the order of kPath: index 0 is the hero's cell, index 9 the last one. The cards must
// already lie on the board, because the entries are dereferenced later.
std::vector<Ref<Cards>> CardsOnPath() {
    std::vector<Ref<Cards>> cards;
    for (const Cell cell : kPath)
        cards.emplace_back(Cards::FindCard(cell));
    return cards;
}

float SmallestText() {
    const bool english = LanguageManager::GetLanguageType() == LanguageManager::LanguageType::English;
    return english ? kSmallestEnglishText : kSmallestChineseText;
}

}  // namespace

void GameManager::Tutorial() {
    hero = Hero::Warrior;
    level = kTutorialLevel;
    UIManager::instance->GameStart();
}

void GameManager::GameStart_Tutorial() {
    map = Instantiate(maps.at(kTutorialRegion), kMapPosition);
    MusicManager::Music_Map5();

    ResetRunState();
    isInTutorial = true;
    goal = 1;
    floor = 1;
    levelSlider->SetValue(0);
    ModifymoneyInLevel(0);
    SetFloorText();

    LayOutBoard(tutorialPrefabs, *cavePrefabs);
    nextTutorialPrefabs = CardsOnPath();
    for (const Cards* card : GetAllCards())
        SetPressable(*card, false);
    // The loop above also switched off the hero's card, which would keep it hidden from the probe.
    SetPressable(*nextTutorialPrefabs.front(), true);
    tutorialShadow->Show();
    // Entry 0 is the hero's, so the first target is entry 1, on cell {2, 1}; the call below leaves
    // the counter at 2.
    tutorialListNum = 1;
    ActiveNextTutorialPrefab();

    tutorialString = TutorialTexts();
    tutorialText->style.minFontSize = SmallestText();
    tutorialMessage->Show();
    tutorialNum = 0;
    AdvanceTutorialText();
}

// Unlocks one more card and locks none of the earlier ones. The counter moves with each call, so
// the ten entries allow nine calls, the one at the start included.
void GameManager::ActiveNextTutorialPrefab() {
    const Cards& card = *nextTutorialPrefabs.at(tutorialListNum++);
    SetPressable(card, true);
    tutorialShadow->SetPosition(card.Position());
}

// Unlike InsBlankCards, this enters the card in no registry, and it switches the press area off so
// that a blank opens no way off the scripted path.
Cards& GameManager::InsBlankCards_Tutorial(Vec2 insPos, const Ref<SceneObject>& parent) {
    Cards& blank = Instantiate(blankCard_Tutorial, {insPos, 0}, parent.Get()).Get<Cards>();
    SetPressable(blank, false);
    return blank;
}

void GameManager::ShowTutorialText() {
    tutorialText->SetText(tutorialString.at(tutorialNum));
}

// Shows first and counts afterwards: after the opening call text 0 is on screen while tutorialNum
// is 1, so a later ShowTutorialText shows text 1.
void GameManager::AdvanceTutorialText() {
    ShowTutorialText();
    ++tutorialNum;
}

Sequence GameManager::TuAnim() {
    Tutorial();
    co_await NextFrame();
}

Sequence GameManager::TutorialUpAnim() {
    tutorialMessage->Hide();
    levelUpText->SetText("游戏正式开始");
    levelUpPanel->Show();
    ismoving.HoldWhileShown(*levelUpPanel);
    co_await Seconds(kBannerSeconds);
    levelUpPanel->Hide();
}
