// The user's relic levels by card id, and three slots that last until the game closes.
#pragma once

#include "framework/accounts/user_record.h"
#include "framework/modules/root_module.h"

namespace RVGame {

class RelicsModule : public Module<RelicsModule>, public UserRecord {
public:
    static constexpr const char* save1 = "RELICSSLOT1";
    static constexpr const char* save2 = "RELICSSLOT2";
    static constexpr const char* save3 = "RELICSSLOT3";

    RelicsModule() : UserRecord("RELICSDIC") {}

    void Init() override { LoadMessage(); }

    void AddRelics(int key);
    int GetRelicsLevel(int key) const;
    // The card's base power plus the level; 0 for a relic that the user lacks.
    int GetRelicsPower(int key) const;

    void ChangeRelicsSlot1(int id) { ChangeSlot(relicsSlot1, id); }
    void ChangeRelicsSlot12(int id) { ChangeSlot(relicsSlot2, id); }
    void ChangeRelicsSlot3(int id) { ChangeSlot(relicsSlot3, id); }
    // In memory only, until the next save.
    void ClearAll() { dic.clear(); }

    int relicsSlot1 = 0;
    int relicsSlot2 = 0;
    int relicsSlot3 = 0;

private:
    void ChangeSlot(int& slot, int id);
};

}  // namespace RVGame
