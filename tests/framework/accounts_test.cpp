/*
 * Checks how account values, store records, relic levels and privileged ids are kept and looked
 * up. Modules are reached through Instance(), and a restart makes them read again from the saves,
 * which survive it. A test therefore writes, restarts and reads back to tell stored state from
 * state held in memory.
 */
#include <gmock/gmock.h>

#include "framework/accounts/account_module.h"
#include "framework/accounts/id_manager.h"
#include "framework/accounts/record_store_module.h"
#include "framework/accounts/relics_module.h"
#include "support/test_world.h"

using namespace RVGame;

namespace {

struct AccountsTest : testing::Test, TestWorld {
    // The user must be set before a record module is first requested, because the module loads its
    // record at that moment, under a key that ends in the user id.
    void StartAgainAs(const std::string& user) {
        Restart();
        AccountModule::Instance().SetUserID(user);
    }
};

TEST_F(AccountsTest, ValuesAreKeptUnderTheirNameFollowedByTheUserId) {
    AccountModule& account = AccountModule::Instance();
    account.SaveInt("Coins", 1);
    account.SetUserID("Ann");
    // With the user set, the lookup goes to "CoinsAnn", so the value saved under plain "Coins" is
    // out of sight.
    EXPECT_EQ(account.LoadInt("Coins"), 0);
    EXPECT_FALSE(account.HasKey("Coins"));

    account.SaveInt("Coins", 2);
    EXPECT_EQ(saves.plain.GetInt("CoinsAnn"), 2);
    account.RemoveStruct("Coins");
    // Removal also works on a plain integer and takes only the current user's key.
    EXPECT_EQ(saves.plain.All(), (PreferenceStore::Values{{"Coins", 1}}));
}

TEST_F(AccountsTest, AStoreRecordSurvivesStartingAgainAndBelongsToItsUser) {
    StartAgainAs("Ann");
    RecordStoreModule::Instance().AddStoreRecord(5);
    EXPECT_TRUE(saves.plain.HasKey("RECORDSTOREAnn"));

    StartAgainAs("Bob");
    EXPECT_FALSE(RecordStoreModule::Instance().HaveRecorded(5));
    StartAgainAs("Ann");
    EXPECT_TRUE(RecordStoreModule::Instance().HaveRecorded(5));
    EXPECT_FALSE(RecordStoreModule::Instance().HaveRecorded(4));
}

TEST_F(AccountsTest, AnUnreadableRecordFailsOnceAndTheNextSaveReplacesIt) {
    saves.plain.SetString("RECORDSTORE", "not a record");
    // The load fails on the first request, yet the module stays registered, so the next request
    // returns it with an empty record that can be saved over the bad text.
    EXPECT_ANY_THROW(RecordStoreModule::Instance());
    RecordStoreModule::Instance().AddStoreRecord(4);
    Restart();
    EXPECT_TRUE(RecordStoreModule::Instance().HaveRecorded(4));
}

TEST_F(AccountsTest, RelicLevelsAreStoredButClearingThemIsNot) {
    RelicsModule::Instance().AddRelics(3005);
    RelicsModule::Instance().AddRelics(3005);
    RelicsModule::Instance().ClearAll();
    EXPECT_EQ(RelicsModule::Instance().GetRelicsLevel(3005), 0);
    Restart();
    // Two additions stored level 2. ClearAll reset the level in memory alone, so the restart
    // brings it back.
    EXPECT_EQ(RelicsModule::Instance().GetRelicsPower(3005), 2);
    EXPECT_EQ(RelicsModule::Instance().GetRelicsPower(3009), 0);
}

TEST_F(AccountsTest, APrivilegedListHoldsExactlyItsOwnIds) {
    settings.Set("highLevelAccount", std::vector<std::string>{"0@12345678"});
    StartAgainAs("0@12345678");
    EXPECT_TRUE(AccountModule::Instance().IshighLevelAccount());
    EXPECT_FALSE(AccountModule::Instance().IsMidLevelAccount());

    auto& ids = NewObject("ids").Add<IDManager>();
    ids.midLevelID = {"Ann"};
    Step();
    EXPECT_TRUE(IDManager::instance->IsMidLevel("Ann"));
    // Ids are compared with case, and membership of one list does not imply another.
    EXPECT_FALSE(ids.IsMidLevel("ann") || ids.IsHighLevel("Ann") || ids.IsLowLevel("Ann"));
}

TEST_F(AccountsTest, TheReservedRangesIncludeBothEndsAndRefuseWhatIsNoNumber) {
    settings.Set("idRangeStart", 1000);
    settings.Set("minorsRangeStart", 2000);
    const IDManager ids;
    // The first range spans 79 ids, 1000 to 1078, and the second 32, 2000 to 2031. Surrounding
    // spaces and a plus sign are accepted.
    EXPECT_TRUE(ids.IsID(" +1000 ") && ids.IsID("1078") && ids.IsMinors("2000") && ids.IsMinors("2031"));
    EXPECT_FALSE(ids.IsID("999") || ids.IsID("1079") || ids.IsMinors("1999") || ids.IsMinors("2032"));
    EXPECT_THROW(ids.IsID("1000x"), std::invalid_argument);
    // One more than the largest 32-bit int, so it is a number but does not fit.
    EXPECT_THROW(ids.IsID("2147483648"), std::out_of_range);
}

}  // namespace
