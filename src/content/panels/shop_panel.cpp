/*
 * Builds the weapon shop once, hidden among the scene's popups, and keeps it current while it is
 * open. Each offer's row holds a hidden display for every pair of weapon kind and element, which
 * CommodityCards can pick from. While the rows are built, ShopWindow gathers references to the
 * parts that change, and a copy of it goes into the callback that calls Refresh. Refresh writes to
 * the game's shopMoneyText, which is set last, so building has to finish before the shop is shown.
 */
#include "content/panels/panels.h"

#include "board/game_manager.h"
#include "board/panels/commodity_cards.h"
#include "content/cards/card_id.h"
#include "content/home_scene.h"
#include "content/kit/dialog.h"
#include "content/kit/live.h"
#include "creatures/hero/hero_card.h"
#include "tables/cards_info.h"

namespace {

constexpr int kOffers = 3;
constexpr float kOfferHeight = 124;
constexpr float kTextLeft = 124;
constexpr float kTextWidth = 196;

constexpr Tr kTitle{"武器商店", "武器商店", "Weapon Shop"};
constexpr Tr kLeave{"离开", "離開", "Leave"};
constexpr Tr kUnarmed{"你现在没有武器", "你現在沒有武器", "You carry no weapon"};
constexpr Tr kArmed{"将替换你手中的武器（攻击力{0}）", "將替換你手中的武器（攻擊力{0}）",
                    "Replaces the weapon you carry (power {0})"};

struct ElementLook {
    const char* name;
    Color color;
    Tr effect;
};

// In the order in which the offers keep their pictures.
constexpr std::array kKindNames{"Sword", "Bow", "Wand", "DHSpear", "Hammer"};
// Shares its index with CommodityCards::kElements, so a new order in one needs the same in the
// other, or a weapon gets another element's effect and colour.
constexpr std::array<ElementLook, 3> kElementLooks{{
    {"Poison", kit::kGreen, {"使敌人中毒", "使敵人中毒", "Poisons enemies"}},
    {"Fire", Color::Hex(0xff9a4a), {"使敌人燃烧", "使敵人燃燒", "Burns enemies"}},
    {"Ice", Color::Hex(0x8fdcff), {"冰冻敌人", "冰凍敵人", "Freezes enemies"}},
}};

// Shows what the player has to pay with, and which offers that is enough for.
struct ShopWindow {
    std::vector<Ref<CommodityCards>> offers;
    std::vector<Ref<Image>> currencyIcons;
    Ref<Text> carried;

    void Refresh() const {
        const GameManager& game = *GameManager::instance;
        game.shopMoneyText->SetNumber(game.moneyInLevel);
        for (const Ref<Image>& icon : currencyIcons) {
            icon->sprite = RunCurrency();
        }
        for (const Ref<CommodityCards>& offer : offers) {
            // Having exactly the price is enough: with 30 in the purse, an offer at 30 gets the
            // gold button and one at 31 the plain one.
            const bool affordable = offer->price <= game.moneyInLevel;
            // The price is the button's label, so the picture to change is on its parent. Only the
            // look changes here, not whether the button takes clicks.
            offer->priceText->Object().Parent()->Get<Image>().sprite =
                affordable ? "ui/button_gold" : "ui/button_plain";
        }
        const int power = HeroCard::instance->attackPower;
        // A power of 7 is filled into kArmed; 0 or less counts as carrying nothing.
        carried->SetText(power > 0 ? kArmed.Format(power) : kUnarmed.Text());
    }
};

// A weapon's picture, name and element, which are shown and hidden together.
SceneObject& WeaponDisplay(SceneObject& row, std::size_t kind, std::size_t element) {
    const AttackWay way = CommodityCards::kKinds[kind];
    const Property property = CommodityCards::kElements[element];
    const ElementLook& look = kElementLooks[element];
    SceneObject& display = kit::Screen(row, std::string("armsPic_") + kKindNames[kind] + look.name);

    // Places give the middle of a box: 124 + 196 / 2 = 222, so the text runs from 124 to 320.
    constexpr float kTextCentre = kTextLeft + kTextWidth / 2;
    kit::Picture(display, WeaponSprite(way, property), {{63, 4}, Vec2(86), kit::kLeft});
    // The entry is used without a null check, so the cards' table needs one for each pair of kind
    // and element.
    kit::Label(display, CardsInfo::GetData(WeaponId(way, property))->Name(),
               {{kTextCentre, 32}, {kTextWidth, 46}, kit::kLeft},
               {.size = 19, .align = Align::Left, .wraps = true});
    kit::Label(display, look.effect, {{kTextCentre, -4}, {kTextWidth, 24}, kit::kLeft},
               {.size = 17, .color = look.color, .align = Align::Left});
    return kit::Hidden(display);
}

void AddOffer(SceneObject& row, ShopWindow& window) {
    auto& offer = row.Add<CommodityCards>();
    kit::Plate(row, kit::Surface::Row, {.size = row.size});
    kit::Picture(row, "cards/card_item", {{63, 0}, Vec2(102), kit::kLeft});
    for (std::size_t kind = 0; kind < CommodityCards::kKinds.size(); ++kind) {
        for (std::size_t element = 0; element < CommodityCards::kElements.size(); ++element) {
            offer.armsPics[kind][element] = WeaponDisplay(row, kind, element);
        }
    }
    kit::Picture(row, "signs/attack", {{kTextLeft + 13, -36}, Vec2(28), kit::kLeft});
    offer.powerText = kit::Label(row, {}, {{kTextLeft + 72, -36}, {80, 32}, kit::kLeft},
                                 {.size = 25, .color = kit::kGold, .align = Align::Left});

    Button& buy = kit::TextButton(row, "Buy", {}, kit::Buy, {{-74, 0}, {124, 62}, kit::kRight}, "icons/coin");
    buy.onClick.Add(Bind(offer, &CommodityCards::Buy));
    offer.priceText = kit::LabelOf(buy);
    // Looked up by name, so the button's face must have a child called "coin". It keeps that name
    // even while Refresh gives it the gem's picture.
    window.currencyIcons.emplace_back(buy.face->FindChild("coin")->Get<Image>());
    window.offers.emplace_back(offer);
}

}  // namespace

void BuildShopPanel(const HomeScene& scene) {
    SceneObject& root = kit::Hidden(scene.popups.AddChild("shop"));
    // Filled step by step while the dialog is built. The callback below takes a copy, so anything
    // added after that would not reach Refresh.
    ShopWindow window;
    kit::Dialog dialog(root, kTitle, kit::Dialog::kWide);

    // The purse's icon joins those of the three offers, so that all four change together between
    // coin and gem.
    const kit::Purse purse = kit::AddPurse(dialog.Row(44), "ShopPurse", "icons/coin", {.size = {160, 44}});
    window.currencyIcons.emplace_back(purse.icon);
    for (int number = 1; number <= kOffers; ++number) {
        AddOffer(dialog.Row(kOfferHeight, Format("Offer{0}", number)), window);
    }
    window.carried = dialog.Paragraph({}, 1, {.size = 18, .color = kit::kSteel});

    // Whoever leaves empty-handed finds all new offers in the next shop.
    Button& leave = dialog.ButtonRow().Add("LeaveShop", kLeave, kit::Neutral);
    for (const Ref<CommodityCards>& offer : window.offers) {
        // One click on the button reaches all three offers, but the shop should close once: offer
        // 1 gets CloseShop, offers 2 and 3 get ResetCom.
        const bool first = offer == window.offers.front();
        leave.onClick.Add(Bind(*offer, first ? &CommodityCards::CloseShop : &CommodityCards::ResetCom));
    }

    // In every step, since coins may still be flying into the purse.
    kit::WhileShown(root, [window] { window.Refresh(); });
    scene.game.shop = root;
    scene.game.shopMoneyText = purse.amount;
}
