/*
 * Moves the whole dictionary between memory and the current account under the key `save`, so a
 * save replaces the earlier record entirely.
 */
#include "framework/accounts/user_record.h"

#include "framework/accounts/account_module.h"

namespace RVGame {

void UserRecord::LoadMessage() {
    AccountModule& account = AccountModule::Instance();
    if (!account.HasStruct(save)) account.SaveStruct(save, Entries());
    dic = account.LoadStruct<Entries>(save);
}

void UserRecord::SaveMessage() const {
    AccountModule::Instance().SaveStruct(save, dic);
}

}  // namespace RVGame
