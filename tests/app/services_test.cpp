/*
 * Tests services behind the game by playing through it as a player would. Both tests give the
 * player diamonds, walk to the home screen and buy the same offer in the store. One then ends the
 * game and starts another on the same folder, to see that the record of the purchase was kept. The
 * other goes on into a run, then checks which modules exist and that no address was requested.
 */
#include <gmock/gmock.h>

#include "framework/accounts/record_store_module.h"
#include "platform/saves/sqlite_saves.h"
#include "play/journey.h"
#include "support/temporary_folder.h"

using RVGame::RecordStoreModule;
using testing::IsEmpty;

namespace {

// The number in the button's name, Offer5, is also the id under which the purchase is recorded.
constexpr int kBagOfCoins = 5;

void BuyABagOfCoins(Game& game) {
    // The diamonds must be in the save before ReachHome starts the journey, since the purchase
    // spends them.
    game.saves.guarded.SetInt(PlayerKey("diamond"), 120);
    ReachHome(game);
    game.Tap("StoreButton");
    game.Tap("Offer5/PayButton");
}

TEST(Services, AStoreRecordIsStillOnDiskAtTheNextStart) {
    const TemporaryFolder folder;
    {
        SqliteSaves saves(folder.Path());
        Game game({.saves = &saves});
        BuyABagOfCoins(game);
    }
    // The block above has ended, so the first game and then its saves are destroyed, and this
    // object can read only what reached the folder.
    SqliteSaves saves(folder.Path());
    Game game({.saves = &saves});
    TapThroughLogin(game);
    EXPECT_TRUE(RecordStoreModule::Instance().HaveRecorded(kBagOfCoins));
    // The next id was never bought. Without this check, a store that answered yes to everything
    // would pass.
    EXPECT_FALSE(RecordStoreModule::Instance().HaveRecorded(kBagOfCoins + 1));
    EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(Services, PlayingOpensNoConnectionAndMakesOnlyTheFourLiveModules) {
    Game game;
    BuyABagOfCoins(game);
    game.Wait(3);
    game.Tap("Close");
    game.Wait(0.5f);
    EnterRun(game);

    std::vector<std::string> modules;
    // Each module sits on a child object of the root that bears its name, so the children's names
    // list the modules made so far.
    for (const SceneObject* holder : RootModule::Instance().Object().Children()) {
        modules.push_back(holder->name);
    }
    // The match is exact: a fifth module fails the test just as a missing one does.
    EXPECT_THAT(modules, testing::UnorderedElementsAre("LocalModule", "AccountModule", "CacheModule",
                                                       "RecordStoreModule"));
    EXPECT_THAT(game.http.urls, IsEmpty());
}

}  // namespace
