/*
 * Keeps taken items as keys with the value 1, saving after each change.
 */
#include "framework/accounts/record_store_module.h"

namespace RVGame {

void RecordStoreModule::AddStoreRecord(int id) {
    dic.try_emplace(id, 1);
    SaveMessage();
}

void RecordStoreModule::ClearAll() {
    dic.clear();
    SaveMessage();
}

}  // namespace RVGame
