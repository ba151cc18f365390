// The bottom of the run's screen: two skills to use, two that work by themselves, and the hero's avatar.
#include <array>

#include "board/game_manager.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "content/kit/widgets.h"
#include "content/run/run.h"
#include "creatures/hero/hero_card.h"
#include "creatures/hero/hero_manager.h"
#include "screens/run/skill_manager.h"
#include "screens/ui_manager.h"

namespace {

// Slots, pictures and handlers are indexed from 0 to kSkills - 1, although the handlers' names
// count from 1.
constexpr int kSkills = SkillManager::kSkillCount;
constexpr float kBarHeight = 184;
constexpr float kOverhang = 30;  // the panel's sides and lower edge lie off the screen
constexpr float kPitch = 126;
constexpr float kButtonRow = 114;
constexpr kit::Place kFace{.size = Vec2(96)};
constexpr Color kShade = kit::kInk.WithAlpha(0.62f);

// Ties one hero's skill pictures to the UI manager's list that receives them. The list is a member
// pointer, so the table can be constant and is applied to a manager later.
struct HeroSkills {
    UIManager::Objects UIManager::*images;
    std::array<const char*, kSkills> pictures;
};

// The order within a row matters, as a picture's position is its skill's index. The order of the
// rows does not, because each names its own list.
constexpr std::array<HeroSkills, 4> kHeroSkills{{
    {&UIManager::waHSkillImage, {"forge", "bandage", "divine_weapon", "physical_enhancement"}},
    {&UIManager::asHSkillImage, {"jump", "start", "assault", "flexibility"}},
    {&UIManager::fiHSkillImage, {"quenching", "fire_ring", "divine_fire", "leech"}},
    {&UIManager::phHSkillImage, {"mix", "poison", "excitement", "detoxify"}},
}};

// Indexed by skill like kOnClick below; an entry out of place would describe a different skill
// from the one that the button uses.
constexpr std::array kOnPress{&SkillManager::ShowSKill1Message, &SkillManager::ShowSKill2Message,
                              &SkillManager::ShowSKill3Message, &SkillManager::ShowSKill4Message};
constexpr std::array kOnClick{&SkillManager::UseSkill1, &SkillManager::UseSkill2, &SkillManager::UseSkill3,
                              &SkillManager::UseSkill4};

// What AddSlot hands back, so that AddSkills can put the labels into the game manager's fields and
// add cooldowns to the first two faces.
struct SkillSlot {
    Ref<SceneObject> face;
    Ref<Text> name;
    Ref<Text> level;
};

// The hero is dereferenced only after the check that a run is under way. A skill is ready when its
// counter equals its target: 3 of 3 is ready, 2 of 3 is not, and neither would 4 of 3 be. A sealed
// hero has no ready skill.
bool IsReady(int HeroCard::*counter, int HeroCard::*target) {
    if (!GameManager::instance->IsRunUnderWay()) return false;
    const HeroCard& hero = *HeroCard::instance;
    return !hero.isSealing && hero.*counter == hero.*target;
}

// The hero's number is the index into this list, so a new hero needs an entry at the matching
// place; at() throws for a number beyond the end. State 0 counts as not having the skill.
bool LacksFourthSkill() {
    // In the order of GameManager::Hero.
    const std::array managers{WaHManager::instance, AsHManager::instance, FiHManager::instance,
                              PhHManager::instance, FaHManager::instance};
    return managers.at(static_cast<std::size_t>(GameManager::instance->hero))->skill4State == 0;
}

// Skills that the player uses get another card face than those that work by themselves.
Sprite FaceOf(int skill) {
    return skill < HeroManager::kActiveSkills ? "cards/card_hero" : "cards/card_path";
}

// Subtracting 1.5 centres the four columns on the screen: skills 0 to 3 stand at -189, -63, 63 and
// 189. The y is measured from the bottom edge.
kit::Place InColumn(int skill, float y, Vec2 size) {
    return {{(static_cast<float>(skill) - 1.5f) * kPitch, y}, size, kit::kBottom};
}

// The bar must already carry its SkillManager, which the handlers are bound to. Slots have to be
// added in skill order, since each call appends one picture to every hero's list and the position
// there is the skill's index.
SkillSlot AddSlot(SceneObject& bar, UIManager& ui, int skill) {
    Button& button =
        kit::BareButton(bar, Format("Skill{0}", skill + 1), InColumn(skill, kButtonRow, kFace.size));
    auto& skills = bar.Get<SkillManager>();
    // A press opens the description and a release ends the press, while using the skill hangs on
    // the click.
    button.onPress.Add(Bind(skills, kOnPress[skill]));
    button.onRelease.Add(Bind(skills, &SkillManager::EndPress));
    button.onClick.Add(Bind(skills, kOnClick[skill]));

    SceneObject& face = *button.face;
    kit::Picture(face, FaceOf(skill), kFace);
    for (const HeroSkills& hero : kHeroSkills) {
        // Every hero's picture is made here and hidden; which one shows is decided through the UI
        // manager's lists.
        const Sprite picture = std::string("skills/") + hero.pictures[skill];
        (ui.*hero.images).emplace_back(kit::Hidden(kit::Picture(face, picture, {{0, 4}, Vec2(74)}).Object()));
    }

    // The last skill has no levels, and its longer names may take the room.
    const bool hasLevels = skill < kSkills - 1;
    // Both rooms end at height 60 (49 + 11 and 38 + 22), so with the text aligned to the top all
    // names start level. The last one reaches down to 16, over the place of the level.
    const kit::Place nameRoom = InColumn(skill, hasLevels ? 49 : 38, {kPitch - 6, hasLevels ? 22 : 44});
    Text& name = kit::Label(bar, {}, nameRoom, {.size = 16, .wraps = !hasLevels});
    name.style.verticalAlign = VerticalAlign::Top;
    // The last skill gets this label too, left empty, so that its level field in the game manager
    // refers to a real object.
    Text& level =
        kit::Label(bar, {}, InColumn(skill, 28, {kPitch - 6, 20}), {.size = 14, .color = kit::kPaleGold});
    return {face, name, level};
}

// A shade that sinks as the skill charges, the count of turns, and a glow when it is ready.
void AddCooldown(SceneObject& face, Ref<Image>& shade, Ref<Text>& count, Ref<SceneObject>& ready,
                 Ref<SceneObject>& flash) {
    shade = kit::Picture(face, FaceOf(0), kFace);
    shade->color = kShade;
    shade->fillFrom = Image::FillFrom::Top;
    // Eight pixels larger than the face, so a rim of 4 shows on each side.
    ready = kit::Hidden(kit::Plate(face, kit::Surface::Highlight, {.size = kFace.size + 8.f}).Object());
    kit::Glow(*ready, 0.55f);
    count = kit::Label(face, {}, {{0, -30}, {84, 26}}, {.size = 20});

    // Added last, to lie over the picture, the shade and the count.
    Image& white = kit::Picture(face, FaceOf(0), kFace);
    white.material = Material::Flash;
    flash = kit::Hidden(white.Object());
}

// Fills the game manager's skill fields. The names and levels are listed by address in skill
// order, so the loop can assign them by index.
void AddSkills(SceneObject& bar, GameManager& game, UIManager& ui) {
    const std::array names{&game.skill1NameText, &game.skill2NameText, &game.skill3NameText,
                           &game.skill4NameText};
    const std::array levels{&game.skill1LevelText, &game.skill2LevelText, &game.skill3LevelText,
                            &game.skill4LevelText};
    std::array<SkillSlot, kSkills> slots;
    for (int skill = 0; skill < kSkills; ++skill) {
        slots[skill] = AddSlot(bar, ui, skill);
        *names[skill] = slots[skill].name;
        *levels[skill] = slots[skill].level;
    }
    // This must come before the conditions below, which dereference the ready signs that
    // AddCooldown stores. Only the first two skills have a cooldown.
    AddCooldown(*slots[0].face, game.skillCDProgressBar, game.skillCDText, game.skillReady,
                game.skillToWhite);
    AddCooldown(*slots[1].face, game.secondSkillCDProgressBar, game.secondSkillCDText, game.secondSkillReady,
                game.secondSkillToWhite);
    kit::ShowWhile(*game.skillReady, [] { return IsReady(&HeroCard::skillCD, &HeroCard::skillCD_Set); });
    kit::ShowWhile(*game.secondSkillReady,
                   [] { return IsReady(&HeroCard::secondSkillCD, &HeroCard::skill2CD_Set); });
}

// A sign on a dimmed skill.
void AddCover(SceneObject& cover, int skill, Sprite sign, float size) {
    // The group has the button's own column and size, so the shade covers the face exactly.
    SceneObject& spot = kit::Group(cover, "Cover", InColumn(skill, kButtonRow, kFace.size));
    kit::Picture(spot, FaceOf(skill), kFace).color = kShade;
    kit::Picture(spot, sign, {{0, 4}, Vec2(size)});
}

// The seal covers the active skills as one object, which the game manager gets to switch. The lock
// on the last skill is not handed out, since its own condition shows and hides it.
void AddCovers(SceneObject& bar, GameManager& game) {
    game.sealSign = kit::Hidden(kit::Screen(bar, "sealSign"));
    for (int skill = 0; skill < HeroManager::kActiveSkills; ++skill) {
        AddCover(*game.sealSign, skill, "signs/seal", 70);
    }
    SceneObject& lock = kit::Screen(bar, "FourthSkillLock");
    AddCover(lock, kSkills - 1, "icons/lock", 40);
    kit::ShowWhile(lock, LacksFourthSkill);
}

void AddAvatars(SceneObject& bar, GameManager& game) {
    // A tab that rises from behind the panel.
    Image& tab = kit::Plate(bar, kit::Surface::Panel, {{36, kBarHeight + 14}, {124, 124}, kit::kBottomLeft});
    tab.blocksPointer = false;
    SceneObject& frame = kit::Picture(tab.Object(), "cards/card_hero", {{11, 17}, Vec2(62)}).Object();
    // The order here becomes the index in heroAV, so code that picks an avatar by number depends
    // on it.
    for (const std::string hero : {"assassin", "fire", "pharmacist", "warrior"}) {
        SceneObject& avatar = kit::Picture(frame, "heroes/" + hero + "_avatar", {{0, 2}, Vec2(52)}).Object();
        avatar.SetActive(hero == "warrior");  // the tutorial's hero is never chosen
        game.heroAV.emplace_back(avatar);
    }
}

}  // namespace

// The order matters. SkillManager has to be there before AddSkills asks for it, the avatar's tab
// comes before the panel to lie behind it, and the covers come after the buttons to lie on top.
void BuildSkillBar(const HomeScene& scene) {
    GameManager& game = scene.game;
    SceneObject& bar = kit::Screen(scene.gamingUI, "SkillBar");
    bar.Add<SkillManager>();
    AddAvatars(bar, game);
    // The panel is 214 tall and centred at 184 - 107 = 77, so its top is at 184 and its lower edge
    // 30 below the screen. The extra width puts 15 off each side.
    const Vec2 size{kit::kReferenceScreen.x + kOverhang, kBarHeight + kOverhang};
    // Thumbs swipe here too.
    kit::Plate(bar, kit::Surface::Panel, {{0, kBarHeight - size.y / 2}, size, kit::kBottom}).blocksPointer =
        false;
    AddSkills(bar, game, scene.ui);
    AddCovers(bar, game);
}
