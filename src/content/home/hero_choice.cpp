/*
 * Builds the hidden popup in which the player picks one of four heroes, with the panel that leads
 * into the run and the dialog that unlocks a hero. One table holds what differs between the
 * heroes, and a loop turns its entries into cards. Pressing a card fills the unlock dialog with
 * that hero and calls the hero's own UIManager method. Small components on the cards watch whether
 * the start panel and the lock are active, so showing or hiding those objects is enough to set off
 * the motion.
 */
#include <array>

#include "board/game_manager.h"
#include "content/effects/effects.h"
#include "content/home/hero_looks.h"
#include "content/home/home.h"
#include "content/home_scene.h"
#include "content/kit/dialog.h"
#include "engine/motion/particles.h"
#include "screens/home/role_unlock_manager.h"
#include "screens/ui_manager.h"
#include "tables/hero_info.h"

namespace {

constexpr Tr kTitle{"选择英雄", "選擇英雄", "Choose a hero"};
constexpr Tr kWornRelics{"出战遗物", "出戰遺物", "Relics to take along"};
constexpr Tr kBack{"返回", "返回", "Back"};
constexpr Tr kGo{"出发", "出發", "Set out"};

constexpr Tr kUnlockTitle{"解锁英雄", "解鎖英雄", "Unlock hero"};
constexpr Tr kUnlockOffer{"支付金币或观看广告，\n即可永久解锁这位英雄。",
                          "支付金幣或觀看廣告，\n即可永久解鎖這位英雄。",
                          "Pay coins or watch an ad, and this hero joins you for good."};
constexpr Tr kWatchAd{"观看广告", "觀看廣告", "Watch ad"};

constexpr Vec2 kCardSize{226, 252};
// The centres lie 238 apart across and 264 up and down; less the card's 226 by 252, that leaves a
// gap of 12 both ways.
constexpr Vec2 kCardOffset{119, 132};  // of each card from the middle of the four

struct Choice {
    const char* name;
    HeroLook look;
    int tableId;
    Vec2 corner;
    void (UIManager::*press)();

    // The hero table must be loaded before the cards are built and must hold a row for each
    // tableId, since the result is dereferenced straight away.
    int Price() const { return HeroInfo::GetData(tableId)->UnLockMoney; }
};

// UIManager::buttonAv receives the cards in this order, which is not the order of the ids: 5004
// stands before 5003.
constexpr std::array<Choice, 4> kChoices{{
    {"WarriorButton", kWarriorLook, 5001, {-1, 1}, &UIManager::GameStart_WaH},
    {"AssassinButton", kAssassinLook, 5002, {1, 1}, &UIManager::GameStart_AsH},
    {"FireButton", kFireLook, 5004, {1, -1}, &UIManager::GameStart_FiH},
    {"PharmacistButton", kPharmacistLook, 5003, {-1, -1}, &UIManager::GameStart_PhH},
}};

// The chosen hero's card glides to the top, to make room for the start panel.
class MakeWayFor : public Component {
public:
    MakeWayFor(SceneObject& startPanel, Vec2 rest) : startPanel(startPanel), rest(rest, 0) {}

private:
    static constexpr Vec3 kChosenPlace{0, kCardOffset.y, 0};
    static constexpr float kPixelsPerStep = 32;

    // A card hidden in mid-glide goes back to its place, so that it does not reappear halfway.
    void OnDisable() override { Object().localPosition = rest; }

    void LateUpdate() override {
        Vec3& position = Object().localPosition;
        // A card from the lower row has about 290 pixels to go and arrives on the tenth step, one
        // from the upper row has 119 and arrives on the fourth. Once the panel is gone the card
        // jumps back without gliding.
        position = startPanel->IsActive() ? MoveTowards(position, kChosenPlace, kPixelsPerStep) : rest;
    }

    Ref<SceneObject> startPanel;
    Vec3 rest;
};

// Shows the hero whose card was pressed last.
class UnlockOffer : public Component {
public:
    void Present(const Choice* choice) {
        picture->sprite = choice->look.Splash();
        name->SetText(choice->look.name.Text());
        // Kept here so that the pay button can compare it with the purse without knowing the hero.
        price = choice->Price();
    }

    Ref<Image> picture;
    Ref<Text> name;
    int price = 0;
};

UnlockOffer& BuildUnlockOffer(const HomeScene& scene) {
    auto& unlock = scene.gameScripts.AddChild("RoleUnlockManager").Add<RoleUnlockManager>();
    unlock.unlockUI = kit::Hidden(kit::Screen(scene.popups, "unlockUI", kBelowPursesLayer));
    auto& offer = unlock.unlockUI->Add<UnlockOffer>();
    kit::Dialog dialog(*unlock.unlockUI, kUnlockTitle);
    offer.picture = dialog.Illustration({}, 176);
    offer.name = dialog.Paragraph("", 1, {.size = 28, .color = kit::kPaleGold});
    dialog.Paragraph(kUnlockOffer, 2, {.size = 21});

    auto buttons = dialog.ButtonRow();
    Button& pay = buttons.Add("PayButton", "", kit::Buy, "icons/coin");
    pay.onClick.Add(Bind(unlock, &RoleUnlockManager::Unlock_Money));
    // The price is read through the offer, not copied: it is still 0 while the dialog is built and
    // changes with the hero presented. A purse holding exactly the price is enough, so the button
    // is not grey then.
    kit::GreyWhile(pay, [offer = Ref(offer)] { return GameManager::instance->moneyInGame < offer->price; });
    unlock.moneyText = kit::LabelOf(pay);
    buttons.Add("AdButton", kWatchAd, kit::Video).onClick.Add(Bind(unlock, &RoleUnlockManager::Unlock_AD));
    dialog.CloseButton().onClick.Add(Bind(unlock, &RoleUnlockManager::UnlockUI_Close));
    return offer;
}

// Plays when the lock comes off before the player's eyes.
class SparkleOnUnlock : public Component {
public:
    SparkleOnUnlock(SceneObject& lock, ParticleSystem& sparkles) : lock(lock), sparkles(sparkles) {}

private:
    // Forgets what was seen before the card was hidden. A lock taken off in the meantime sets off
    // nothing, because the first LateUpdate after this merely records the state.
    void OnEnable() override { wasLocked = false; }

    void LateUpdate() override {
        if (wasLocked && !lock->IsActive()) sparkles->Play();
        wasLocked = lock->IsActive();
    }

    Ref<SceneObject> lock;
    Ref<ParticleSystem> sparkles;
    bool wasLocked = false;
};

void BuildLock(SceneObject& card, int price) {
    SceneObject& lock = kit::Screen(card, "Lock");
    kit::Veil(lock, 0.4f);
    kit::Picture(lock, "icons/lock", {{-32, -32}, Vec2(52), kit::kTopRight});
    kit::AddPurse(lock, "Price", "icons/coin", {{4, -34}, {136, 38}}).amount.SetNumber(price);

    // The sparkles and their watcher belong to the card, because anything under the lock would
    // vanish with it at the very moment they are needed.
    ParticleSystem& sparkles = LevelUpSparkles(card, {0, 30});
    sparkles.Object().localScale = {2, 2, 1};
    card.Add<SparkleOnUnlock>(lock, sparkles);
}

Button& BuildCard(SceneObject& grid, const Choice& choice) {
    Button& card = kit::BareButton(grid, choice.name, {choice.corner * kCardOffset, kCardSize});
    SceneObject& face = *card.face;
    kit::Plate(face, kit::Surface::Row, {.size = kCardSize});
    kit::Picture(face, "ui/rays", {{0, 30}, Vec2(190)}).color = choice.look.color;
    kit::Picture(face, choice.look.Splash(), {{0, 32}, Vec2(176)});
    BuildLock(card.Object(), choice.Price());

    // Over the lock, so that a locked hero's name can be read.
    kit::Label(card.Object(), choice.look.name, {{0, -72}, {200, 34}}, {.size = 25, .color = kit::kPaleGold});
    kit::Label(card.Object(), choice.look.motto, {{0, -101}, {200, 24}}, {.size = 16});
    return card;
}

// Everything here lies below the chosen card, whose lower edge is at 132 - 126 = 6. The two
// buttons span -232 to 232 with a gap of 14, and their lower edge, -224 - 34 = -258, meets that of
// the 516 high row.
void BuildStartPanel(SceneObject& panel, UIManager& ui) {
    kit::Label(panel, kWornRelics, {{0, -22}, {400, 28}}, {.size = 20, .color = kit::kSteel});
    kit::Group(panel, "RelicSlots", {{0, -108}, {460, 130}});
    kit::TextButton(panel, "BackButton", kBack, kit::Plain, {{-160, -224}, {144, 68}})
        .onClick.Add(Bind(ui, &UIManager::RelicsUI_Exit));
    kit::TextButton(panel, "GoButton", kGo, kit::Primary, {{79, -224}, {306, 68}}, "icons/play")
        .onClick.Add(Bind(ui, &UIManager::GameStart));
}

}  // namespace

void BuildHeroChoice(const HomeScene& scene) {
    UIManager& ui = scene.ui;
    ui.chooseHeroUI = kit::Hidden(kit::Screen(scene.popups, "chooseHeroUI"));
    kit::Dialog dialog(*ui.chooseHeroUI, kTitle, kit::Dialog::kWide);
    SceneObject& grid = dialog.Row(2 * kCardOffset.y + kCardSize.y, "Heroes");

    SceneObject& startPanel = kit::Hidden(kit::Screen(grid, "gameStartandRelicsUI"));
    BuildStartPanel(startPanel, ui);
    ui.gameStartandRelicsUI = startPanel;

    UnlockOffer& offer = BuildUnlockOffer(scene);
    for (const Choice& choice : kChoices) {
        Button& card = BuildCard(grid, choice);
        card.Object().Add<MakeWayFor>(startPanel, choice.corner * kCardOffset);
        // The pointer outlives this loop because it points into the static table; taking the entry
        // by value would leave it dangling. Present is added ahead of the hero's own method, so
        // that the offer is filled before that method can show it.
        card.onClick.Add(Bind(offer, &UnlockOffer::Present, &choice));
        card.onClick.Add(Bind(ui, choice.press));
        ui.buttonAv.emplace_back(card.Object());
    }

    // The hero choice stays open under its start panel, so the cross closes both.
    Button& close = dialog.CloseButton();
    close.onClick.Add(Bind(ui, &UIManager::RelicsUI_Exit));
    close.onClick.Add(Bind(ui, &UIManager::ChatChoose_Exit));
}
