/*
 * The store table is asked for the offer at each refresh and each payment, with `giftID` as the
 * key. Texts are filled at the start and again at every UPDATESTOREUI notice heard while the box
 * is enabled.
 */
#include "screens/store/gift_box.h"

#include "board/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/accounts/record_store_module.h"
#include "framework/events/notice_tool.h"
#include "framework/language/local_module.h"
#include "framework/language/tr.h"
#include "framework/tools/my_tool.h"
#include "tables/store_data.h"

using RVFramework::NoticeTool;
using RVGame::LocalModule;

void GiftBox::OnEnable() {
    PayButton->onClick.Set(Bind(*this, &GiftBox::Pay));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATESTOREUI, this, &GiftBox::UpdateStoreUI);
}

void GiftBox::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATESTOREUI, this, &GiftBox::UpdateStoreUI);
}

void GiftBox::UpdateUI() {
    const StoreData* offer = StoreData::GetData(giftID);
    // An id that the table lacks leaves the texts as they were.
    if (!offer) return;
    if (nameText) nameText->SetText(LocalModule::Local(offer->ItemName));
    // Only the first reward is used, here and in Pay, so an offer needs at least one.
    if (countText) countText->SetNumber(offer->RewardCount.at(0));
    if (payCountText) payCountText->SetNumber(offer->PayCount);
}

void GiftBox::Pay() {
    if (const StoreData* offer = StoreData::GetData(giftID))
        BuyCoin(offer->PayCount, offer->RewardCount.at(0));
}

void GiftBox::BuyCoin(int diamond, int coin) {
    GameManager& game = *GameManager::instance;
    // A refused payment ends here, with a message but no coins and no store record.
    if (!game.PayWithDiamond(diamond)) return MyTool::ShowMessage(LocalModule::Local("资源不足"));
    game.AddMoneyInGame(coin);
    MyTool::ShowMessage(Format(LocalModule::Local("获得金币"), coin));
    RVGame::RecordStoreModule::Instance().AddStoreRecord(giftID);
}
