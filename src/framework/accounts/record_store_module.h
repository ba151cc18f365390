// Remembers which store items the user has taken.
#pragma once

#include "framework/accounts/user_record.h"
#include "framework/modules/root_module.h"

namespace RVGame {

class RecordStoreModule : public Module<RecordStoreModule>, public UserRecord {
public:
    RecordStoreModule() : UserRecord("RECORDSTORE") {}

    void Init() override { LoadMessage(); }

    void AddStoreRecord(int id);
    bool HaveRecorded(int key) const { return dic.contains(key); }
    void ClearAll();
};

}  // namespace RVGame
