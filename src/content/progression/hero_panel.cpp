// The upgrade panel: a page of skills for each hero, above the four masteries that they share.
#include <array>

#include "content/effects/effects.h"
#include "content/home/hero_looks.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/progression/panel_pieces.h"
#include "content/progression/sections.h"
#include "creatures/hero/hero_manager.h"
#include "engine/motion/particles.h"
#include "progression/basic_manager.h"
#include "progression/level_text.h"
#include "screens/ui_manager.h"
#include "screens/widgets/hero_message_ui_event.h"

using namespace kit;

namespace {

constexpr float kHeaderTop = 14;
constexpr Vec2 kHeaderSize{Sheet::kInnerWidth, 100};
constexpr float kSkillsTop = 118;
constexpr float kSkillPitch = 98;
constexpr Vec2 kSkillSize{Sheet::kInnerWidth, 94};
// The four skill rows end at 118 + 3 * 98 + 94 = 506 and the title takes 511 to 541, so taller or
// further rows must push this down.
constexpr float kMasteriesTop = 544;
constexpr Vec2 kMasteryPitch{250, 128};
constexpr Vec2 kMasterySize{246, 124};

// Within a skill's row.
constexpr Place kSkillIcon{{42, 0}, {68, 68}, kLeft};
// Shared by the price button and the tick beneath it, so that the tick stands exactly where the
// button was.
constexpr Place kSkillPrice{{-59, -13}, {104, 48}, kRight};
constexpr Place kSkillNote{{-59, 25}, {108, 20}, kRight};

constexpr Tr kMasteriesTitle{"所有英雄通用的精通", "所有英雄通用的精通", "Masteries for every hero"};
constexpr Tr kUnlockHero{"解锁英雄", "解鎖英雄", "Unlock this hero"};
constexpr Tr kActive{"主动技能", "主動技能", "Active"};
constexpr Tr kPassive{"被动技能", "被動技能", "Passive"};
constexpr Tr kLearn{"解锁技能", "解鎖技能", "Unlock"};

constexpr HeroLook kFateLook{.art = "fate", .name = {"命运", "命運", "Fate"}};

// What sets one hero's page apart. `code` begins the names of the page and its tab, such as
// WaHPage and WaHTab.
struct PageLook {
    const char* code;
    HeroLook hero;
    std::array<const char*, 4> skills;
};

// In the order of HeroCode.
constexpr std::array<PageLook, 5> kPageLooks{{
    {"WaH", kWarriorLook, {"forge", "bandage", "divine_weapon", "physical_enhancement"}},
    {"AsH", kAssassinLook, {"jump", "start", "assault", "flexibility"}},
    {"PhH", kPharmacistLook, {"mix", "poison", "excitement", "detoxify"}},
    {"FiH", kFireLook, {"quenching", "fire_ring", "divine_fire", "leech"}},
    {"FaH", kFateLook, {"quenching", "fire_ring", "divine_fire", "leech"}},
}};

// Relies on the values of HeroCode matching the places in kPageLooks; a code beyond the table
// throws std::out_of_range.
const PageLook& LookOf(const HeroManager& hero) {
    return kPageLooks.at(static_cast<std::size_t>(hero.code));
}

// Numbers count from 1: skill 3 starts at 118 + 98 * 2 = 314. Rows, lock covers and sparkles all
// take their place from here, which keeps them aligned.
Place SkillPlace(int number) {
    return FromTop(kSkillsTop + kSkillPitch * static_cast<float>(number - 1), kSkillSize);
}

// The parts of a row that its caller must still hand to the hero, as levelled skills and the
// fourth one keep them in different fields.
struct SkillRow {
    SceneObject& object;
    Text& name;
    Text& message;
};

// Makes what all four rows have in common. The name and message stay empty here, for the hero to
// fill through the fields that the callers set.
SkillRow AddSkillRow(SceneObject& page, const HeroManager& hero, int number) {
    SceneObject& row = Plate(page, Surface::Row, SkillPlace(number)).Object();
    const Place icon{kSkillIcon.at + Vec2(0, 8), Vec2(62), kLeft};
    // Skill numbers start at 1 and the array at 0, so skill 1 of the first hero shows
    // "skills/forge".
    Picture(row, Format("skills/{0}", LookOf(hero).skills.at(number - 1)), icon);
    Label(row, number <= HeroManager::kActiveSkills ? kActive : kPassive,
          {{kSkillIcon.at.x, -31}, {70, 18}, kLeft}, {.size = 13, .color = kSteel});

    Text& name = Label(row, "", FromCorner(84, 7, {220, 26}), {.size = 19, .align = Align::Left});
    Text& message = Label(row, "", FromCorner(84, 33, {294, 54}), DescriptionLook());
    message.style.verticalAlign = VerticalAlign::Top;
    // Comes to light when there is nothing more to buy and the button goes.
    Picture(row, "icons/check", {kSkillPrice.at, Vec2(34), kRight});
    return {row, name, message};
}

void AddLevelledSkill(SceneObject& page, HeroManager& hero, int number) {
    const SkillRow row = AddSkillRow(page, hero, number);
    // A bundle that refers to the hero's own fields: it is a const local, yet what is assigned
    // through it stays with the hero.
    const HeroManager::SkillFields skill = hero.Skill(number);
    skill.nameText = row.name;
    skill.messageText = row.message;
    skill.levelText = Label(row.object, "", FromCorner(300, 8, {68, 24}),
                            {.size = 17, .color = kGold, .align = Align::Right});
    // What the next level gives.
    skill.nextText =
        Label(row.object, "", {kSkillNote.at + Vec2(9, 0), {90, 20}, kRight}, {.size = 15, .color = kGreen});

    // Looks up the level at each call instead of keeping a price, so that after an upgrade the
    // button is judged by the cost of the next level.
    const auto price = [hero = Ref(hero), number] {
        return hero->GetLevelUpMoney(hero->Skill(number).level);
    };
    Button& up = PriceButton(row.object, Format("skill{0}Up", number), kSkillPrice, price);
    up.onClick.Add(Bind(hero, &HeroManager::SkillLevelUp, number));
    // The arrow belongs to the offer of a next level, so it disappears together with the button.
    ShowWhile(LeadingIcon(*skill.nextText, "icons/arrow_up", 16).Object(),
              [up = Ref(up.Object())] { return up->IsActive(); });
    skill.up = up.Object();
    skill.moneyText = LabelOf(up);
}

// Unlike the other three, this skill has no levels: it is bought once at a fixed price, so it gets
// a lock and an unlock button in place of level, next value and upgrade.
void AddFourthSkill(SceneObject& page, HeroManager& hero) {
    const SkillRow row = AddSkillRow(page, hero, 4);
    hero.skill4NameText = row.name;
    hero.skill4MessageText = row.message;

    SceneObject& lock = Screen(row.object, "skill4Lock");
    Picture(lock, "icons/lock", {kSkillIcon.at + Vec2(20, -8), Vec2(32), kLeft});
    Label(lock, kLearn, kSkillNote, {.size = 15, .color = kGreen});
    hero.skill4Lock = lock;

    Button& buy =
        PriceButton(row.object, "skill4UnlockButton", kSkillPrice, [] { return HeroManager::kSkill4Price; });
    // The price never changes, so the label can be set once here. PriceButton itself leaves it
    // empty.
    LabelOf(buy).SetNumber(HeroManager::kSkill4Price);
    buy.onClick.Add(Bind(hero, &HeroManager::UnlockSkill4));
    hero.skill4UnlockButton = buy.Object();
}

void AddHeader(SceneObject& page, HeroManager& hero) {
    SceneObject& header = Plate(page, Surface::Inset, FromTop(kHeaderTop, kHeaderSize)).Object();
    const HeroLook& look = LookOf(hero).hero;
    Picture(header, "effects/glow", {{62, 0}, {120, 92}, kLeft}).color = look.color;
    Bob(Picture(header, look.Figure(), {{62, 0}, Vec2(94), kLeft}).Object(), 0.03f);
    Label(header, look.name, FromCorner(124, 12, {190, 40}), {.size = 30, .align = Align::Left});
    Picture(header, "signs/heart", FromCorner(124, 55, Vec2(32)));
    hero.hpText = Label(header, "", FromCorner(162, 55, {80, 32}), {.size = 24, .align = Align::Left});
    // The motto shares the header's right side with the offer to unlock the hero, so it waits
    // until the state is no longer 0, the value for a locked hero.
    ShowWhile(Label(header, look.motto, {{-104, 0}, {170, 60}, kRight}, kHint).Object(),
              [hero = Ref(hero)] { return hero->state != 0; });
}

// It covers only the prices, so that the player can read what a hero does before paying for them.
void AddLockPanel(SceneObject& page, HeroManager& hero) {
    SceneObject& lock = Screen(page, "lockPanel");
    for (int number = 1; number <= 4; ++number) {
        SceneObject& row = Group(lock, "Row", SkillPlace(number));
        // Being 82 high around the row's middle, the cover reaches from -41 to 41, which hides the
        // price (-37 to 11) as well as the note under it (15 to 35).
        SceneObject& cover = Plate(row, Surface::Inset, {{kSkillPrice.at.x, 0}, {110, 82}, kRight}).Object();
        Picture(cover, "icons/lock", {.size = Vec2(38)});
    }
    // Has the same place and size as the header, so the offer lines up with the hero's name and
    // picture although it belongs to the lock.
    SceneObject& header = Group(lock, "Offer", FromTop(kHeaderTop, kHeaderSize));
    Label(header, kUnlockHero, {{-88, 28}, {156, 24}, kRight}, {.size = 17, .color = kPaleGold});
    Button& unlock = PriceButton(header, "UnlockHero", {{-88, -14}, {152, 54}, kRight},
                                 [hero = Ref(hero)] { return hero->UnlockMoney; });
    unlock.onClick.Add(Bind(hero, &HeroManager::UnlockCharater_Coin));
    hero.UnlockMoneyText = LabelOf(unlock);
    hero.lockPanel = lock;
}

// Builds one hero's page, hidden, and connects it to the manager. The lock panel is added after
// the rows because it has to lie over their prices.
SceneObject& AddHeroPage(SceneObject& panel, HeroManager& hero) {
    SceneObject& page = Hidden(Screen(panel, Format("{0}Page", LookOf(hero).code)));
    AddHeader(page, hero);
    for (int number = 1; number <= HeroManager::kLevelledSkills; ++number) {
        AddLevelledSkill(page, hero, number);
    }
    AddFourthSkill(page, hero);
    AddLockPanel(page, hero);

    hero.skill1Name = hero.SkillName(1);
    hero.skill2Name = hero.SkillName(2);
    hero.skill3Name = hero.SkillName(3);
    hero.skill4Name = hero.SkillName(4);
    return page;
}

// `choice` is the hero's place among the buttons of the hero choice.
void OfferHero(const HomeScene& scene, Sheet& sheet, HeroManager& hero, void (UIManager::*open)(),
               int choice) {
    SceneObject& page = AddHeroPage(sheet.panel, hero);
    scene.ui.heroMessage.emplace_back(page);
    // The hero choice must be built before this panel, since its buttons are looked up here to
    // give the hero the lock on its avatar.
    hero.lockInChatChooseUI = scene.ui.buttonAv.at(choice)->FindChild("Lock");

    // The tab keeps no state of its own: it looks open while its page is active, however that page
    // was opened.
    Button& tab =
        sheet.AddTab(Format("{0}Tab", LookOf(hero).code), [page = Ref(page)] { return page->IsActive(); });
    tab.onClick.Add(Bind(scene.ui, open));
    Picture(*tab.face, Format("heroes/{0}_avatar", LookOf(hero).hero.art), {{0, 1}, Vec2(52)});
    ShowWhile(Picture(*tab.face, "icons/lock", {{30, -10}, Vec2(26)}).Object(),
              [hero = Ref(hero)] { return hero->state == 0; });
}

void AddMastery(SceneObject& panel, BasicManager& basic, Mastery mastery) {
    constexpr std::array kButtonNames{"nAUp", "rAUp", "bloodUp", "hpUp"};
    constexpr std::array kIcons{"masteries/melee", "masteries/ranged", "masteries/potion", "masteries/hp"};
    constexpr Place kPrice{{-68, 31}, {120, 46}, kBottomRight};
    // The value of the mastery picks the button's name, the icon and the tile's place, so the
    // arrays above must follow the order of Mastery.
    const int index = static_cast<int>(mastery);
    // Fills two columns row by row, measured from the panel's middle: index 0 gives (-125, 0),
    // index 3 gives (0.5, 1) * (250, 128) = (125, 128), the right tile of the second row.
    const Vec2 corner = (Vec2(index % 2, index / 2) - Vec2(0.5f, 0)) * kMasteryPitch;
    SceneObject& tile =
        Plate(panel, Surface::Row, FromTop(kMasteriesTop + corner.y, kMasterySize, corner.x)).Object();

    // Like a hero's SkillFields, these refer to the manager's own members, so the assignments
    // below last.
    const BasicManager::MasteryFields fields = basic.Fields(mastery);
    Image& icon = Picture(tile, kIcons.at(index), FromCorner(8, 10, Vec2(58)));
    fields.nameText = Label(tile, "", FromCorner(72, 7, {166, 26}), {.size = 19, .align = Align::Left});
    fields.messageText = Label(tile, "", FromCorner(72, 32, {168, 36}), DescriptionLook());
    fields.messageText->style.verticalAlign = VerticalAlign::Top;
    fields.levelText = Label(tile, "", {{62, 32}, {92, 30}, kBottomLeft},
                             {.size = 21, .color = kGold, .align = Align::Left});

    // Comes to light at the highest level, when the button goes.
    Label(tile, kMaxLevel, kPrice, {.size = 20, .color = kGreen});
    // Asks for the current level each time, as the skills' prices do.
    const auto price = [basic = Ref(basic), mastery] {
        return basic->GetLevelUpMoney(basic->Fields(mastery).level);
    };
    Button& up = PriceButton(tile, kButtonNames.at(index), kPrice, price);
    up.onClick.Add(Bind(basic, &BasicManager::LevelUp, mastery));
    fields.up = up.Object();
    fields.moneyText = LabelOf(up);
    fields.levelUpEffect = LevelUpSparkles(icon.Object(), {0, 0}).Object();
}

void AddMasteries(const HomeScene& scene, SceneObject& panel) {
    auto& basic = AddManager<BasicManager>(scene, "BasicManager");
    Label(panel, kMasteriesTitle, FromTop(kMasteriesTop - 33, {Sheet::kInnerWidth, 30}),
          {.size = 20, .color = kPaleGold});
    for (const Mastery mastery : kMasteries) {
        AddMastery(panel, basic, mastery);
    }
    // One set of sparkles for each levelled skill is enough for all heroes: it hangs on the panel,
    // not on a page, and the rows are in the same places on every page.
    for (int number = 1; number <= HeroManager::kLevelledSkills; ++number) {
        SceneObject& row = Group(panel, "SkillSparkles", SkillPlace(number));
        // The icon's x counts from the row's left edge but the sparkles' from its middle, so half
        // the row's width is taken off.
        basic.SkillLevelUpEffect(number) =
            LevelUpSparkles(row, {kSkillIcon.at.x - kSkillSize.x / 2, 0}).Object();
    }
}

}  // namespace

void BuildHeroPanel(const HomeScene& scene) {
    Sheet sheet(scene, "heroMessageUI", 4);
    scene.ui.heroMessageUI = sheet.root;
    sheet.AddCloseButton("CloseHeroPanel").onClick.Add(Bind(scene.ui, &UIManager::ChooseHero_Exit));

    // The order of these calls is the order of the tabs and of the pages in heroMessage. The last
    // number is separate, the button in the hero choice: the third page belongs to button 3 and
    // the fourth to button 2.
    OfferHero(scene, sheet, AddManager<WaHManager>(scene, "WaHManager"), &UIManager::ChooseWarriorHero, 0);
    OfferHero(scene, sheet, AddManager<AsHManager>(scene, "AsHManager"), &UIManager::ChooseAssassinHero, 1);
    OfferHero(scene, sheet, AddManager<PhHManager>(scene, "PhHManager"), &UIManager::ChoosePharmacistHero, 3);
    OfferHero(scene, sheet, AddManager<FiHManager>(scene, "FiHManager"), &UIManager::ChooseFireHero, 2);
    // No tab leads to this page, but a run takes its skill texts from it.
    AddHeroPage(sheet.panel, AddManager<FaHManager>(scene, "FaHManager"));
    // Added to the panel itself, so the masteries stay in view whichever hero's page is open.
    AddMasteries(scene, sheet.panel);

    auto& opening = sheet.holder.Add<HeroMessageUIEvent>();
    // Needs the holder to have an Animator with a clip called "Idle" once the sheet is
    // constructed. The event at 0 calls ShowMessage as that clip begins.
    sheet.holder.Get<Animator>().FindClip("Idle")->events.push_back(
        {0, Bind(opening, &HeroMessageUIEvent::ShowMessage)});
}
