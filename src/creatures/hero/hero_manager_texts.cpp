// What a hero's page of the upgrade panel says.
#include <array>

#include "creatures/hero/hero_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "progression/basic_manager.h"
#include "progression/level_text.h"
#include "tables/cards_info.h"

namespace {

// The figure that a skill's description names at a level, and the line that announces the next one.
struct SkillFigure {
    // Turns a level into the number shown. SetSkillMessage calls it with the current level for the
    // description and with level + 1 for the next line.
    int (*atLevel)(int level);
    Tr nextLine;
};

// Level 1 gives 20 and level 15 gives 6. HeroCard::CooldownAt computes the same difference on its
// own, so a change to one needs the same change in the other.
constexpr int Cooldown(int level) {
    return 21 - level;
}
constexpr int OneAboveLevel(int level) {
    return level + 1;
}
constexpr int Level(int level) {
    return level;
}

constexpr SkillFigure kCooldown{Cooldown, {"冷却{0}", "冷卻{0}", "CD{0}"}};
constexpr SkillFigure kExtraDamage{Level, {"伤害+{0}", "傷害+ {0}", "Damage+{0}"}};
// WarriorHero::Skill forges with skillLevel + 1, hence OneAboveLevel here.
constexpr SkillFigure kSwordPower{OneAboveLevel, {"伤害+{0}", "傷害+{0}", "Damage+{0}"}};
constexpr SkillFigure kExplosion{OneAboveLevel, {"爆炸伤害为{0}", "爆炸傷害為{0}", "Damage{0}"}};
constexpr SkillFigure kExtraHealing{Level, {"增加{0}", "增加{0}", "Improve{0}"}};

struct HeroSkills {
    // Skills 1 to 4 take consecutive IDs from here: 4009 stands for 4009 to 4012.
    int firstCardID;
    std::array<SkillFigure, HeroManager::kLevelledSkills> figures;
};

// In the order of HeroCode. The Fate hero has no rows in the card table.
constexpr std::array<HeroSkills, 4> kHeroSkills{{
    {4013, {kSwordPower, kCooldown, kExtraDamage}},
    {4001, {kCooldown, kCooldown, kExtraDamage}},
    {4009, {kExplosion, kCooldown, kExtraHealing}},
    {4005, {kCooldown, kCooldown, kExtraDamage}},
}};

constexpr std::array kFateSkillNames{"神击", "复活", "神视", "改命"};
constexpr int kFateStrikePerLevel = 28;

// HeroCode::FaH would be index 4 of a table with four rows, and at() throws, so callers must
// branch off for that hero first.
const HeroSkills& SkillsOf(HeroCode code) {
    return kHeroSkills.at(static_cast<std::size_t>(code));
}

// `number` counts from 1, so skill 2 of the row that starts at 4013 reads card 4014. The card is
// dereferenced at once and must exist in the table.
const CardsInfo& SkillCard(HeroCode code, int number) {
    return *CardsInfo::GetData(SkillsOf(code).firstCardID + number - 1);
}

}  // namespace

std::string HeroManager::SkillName(int number) const {
    return code == HeroCode::FaH ? kFateSkillNames.at(number - 1) : SkillCard(code, number).Name();
}

void HeroManager::SetTextMessage() {
    lockPanel->SetActive(state == 0);
    skill4UnlockButton->SetActive(skill4State == 0);
    UnlockMoneyText->SetNumber(UnlockMoney);
    // Each level of BasicManager adds one hit point to the hero's own.
    hpText->SetNumber(hp + BasicManager::instance->hpLevel);

    for (int number = 1; number <= kLevelledSkills; ++number) {
        const SkillFields skill = Skill(number);
        skill.levelText->SetText(kLevelLine.Format(skill.level));
        if (skill.level < skill.maxLevel) {
            skill.moneyText->SetNumber(GetLevelUpMoney(skill.level));
        } else {
            // At the top level there is no next price, so moneyText is left as it was and only the
            // button goes.
            skill.up->Hide();
        }
    }
    SetSkillMessage();
}

void HeroManager::SetSkillMessage() {
    for (int number = 1; number <= kLevelledSkills; ++number) {
        Skill(number).nameText->SetText(SkillName(number));
    }
    // Skill 4 has no level and therefore no SkillFields, which is why it stays outside the loops.
    skill4NameText->SetText(SkillName(4));
    // Has to come before the loop below, because SkillsOf has no row for this hero.
    if (code == HeroCode::FaH) return SetFateSkillMessage();

    for (int number = 1; number <= kLevelledSkills; ++number) {
        const SkillFields skill = Skill(number);
        const SkillFigure& figure = SkillsOf(code).figures.at(number - 1);
        skill.messageText->SetText(SkillCard(code, number).Message(figure.atLevel(skill.level)));
        // With kSwordPower at level 3 the description says 4 and this line says 5. At maxLevel it
        // says that the maximum is reached, so no figure beyond the table of levels is ever
        // announced.
        skill.nextText->SetText(skill.level < skill.maxLevel
                                    ? figure.nextLine.Format(figure.atLevel(skill.level + 1))
                                    : kMaxLevel.Text());
    }
    skill4MessageText->SetText(SkillCard(code, 4).Message());
}

void HeroManager::SetFateSkillMessage() {
    skill1MessageText->SetText(
        Format("对所有敌人造成({0}{1})的伤害", skill1Level, kFateStrikePerLevel * skill1Level));
    skill2MessageText->SetText(Format("重新生成其它卡牌,CD({0})", Cooldown(skill2Level)));
    skill3MessageText->SetText(Format("进入新楼层时有几率显示钥匙位置{0}", skill3Level));
    skill4MessageText->SetText("免疫负面命运卡牌");
}
