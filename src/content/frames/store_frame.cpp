/*
 * Builds the store, where diamonds are traded for coins. BuildStoreFrame makes a row for each
 * entry of kOffers, and BuildOffer fills it with pictures, labels and a pay button, which it hands
 * to a GiftBox on that row. Names and amounts are left blank here; the price comes from the store
 * table.
 */
#include <array>

#include "board/game_manager.h"
#include "content/frames/frames.h"
#include "content/home/home.h"
#include "content/kit/dialog.h"
#include "screens/store/gift_box.h"
#include "screens/store/store_ui.h"
#include "tables/store_data.h"

namespace {

constexpr Tr kExplanation{"用钻石兑换金币", "用鑽石兌換金幣", "Trade diamonds for coins"};
constexpr Tr kNoDiamonds{
    "钻石无法在游戏中获得。\n金币来自关卡、宝箱和成就。",
    "鑽石無法在遊戲中獲得。\n金幣來自關卡、寶箱和成就。",
    "Diamonds cannot be earned in play.\nCoins come from levels, chests and achievements."};

struct Offer {
    int id;  // in the store table
    const char* picture;
};

// Each id needs a row in the store table, since BuildOffer reads its price there.
constexpr std::array<Offer, 3> kOffers{{{4, "store/small_bag"}, {5, "store/bag"}, {6, "store/bucket"}}};

GiftBox& BuildOffer(SceneObject& row, const Offer& offer) {
    // Takes its size from the row, so the row must have been laid out before this is called.
    kit::Plate(row, kit::Surface::Row, {.size = row.size});
    kit::Picture(row, offer.picture, {{58, 2}, Vec2(96), kit::kLeft});
    kit::Picture(row, "icons/coin", {{132, -16}, Vec2(36), kit::kLeft});

    auto& box = row.Add<GiftBox>();
    box.giftID = offer.id;
    box.nameText =
        kit::Label(row, "", {{214, 24}, {196, 30}, kit::kLeft}, {.size = 20, .align = Align::Left});
    box.countText = kit::Label(row, "", {{230, -16}, {150, 42}, kit::kLeft},
                               {.size = 30, .color = kit::kPaleGold, .align = Align::Left});
    box.PayButton =
        kit::TextButton(row, "PayButton", "", kit::Buy, {{-80, 0}, {132, 64}, kit::kRight}, "icons/diamond");
    const int price = StoreData::GetData(offer.id)->PayCount;
    // The price is fixed when the frame is built, while the diamonds are read anew at each check.
    // Having exactly the price is enough: at a price of 6, the button is grey with 5 diamonds and
    // not with 6.
    kit::GreyWhile(*box.PayButton, [price] { return GameManager::instance->diamond < price; });
    box.payCountText = kit::LabelOf(*box.PayButton);
    return box;
}

}  // namespace

void BuildStoreFrame(SceneObject& root) {
    root.layer = kBelowPursesLayer;
    auto& frame = root.Add<StoreUI>();
    kit::Dialog dialog(root, Key("商店"), kit::Dialog::kWide);
    dialog.Paragraph(kExplanation, 1, {.size = 20, .color = kit::kSteel});
    for (const Offer& offer : kOffers) {
        // The id goes into the name, so the rows are called Offer4, Offer5 and Offer6.
        frame.giftBoxes.emplace_back(BuildOffer(dialog.Row(112, fmt::format("Offer{}", offer.id)), offer));
    }
    dialog.Paragraph(kNoDiamonds, 2, {.size = 18, .color = kit::kPaleGold});
    frame.closeButton = dialog.CloseButton();
}
