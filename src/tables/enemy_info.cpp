#include "tables/enemy_info.h"

#include "tables/cards_info.h"
#include "tables/older_lookup.h"

namespace {

// The rows are the card table's own texts under the older ids.
struct IdRun {
    int firstId;
    int lastId;
    int firstCardId;
};

constexpr IdRun kRuns[] = {
    {1001, 1031, 1001},  // monsters
    {1037, 1041, 1032},  // the grave and the later monsters
    {1051, 1059, 1037},  // the first nine bosses
};

std::map<int, EnemyInfo> BuildRows() {
    std::map<int, EnemyInfo> rows;
    for (const IdRun& run : kRuns) {
        for (int id = run.firstId; id <= run.lastId; ++id) {
            const CardsInfo& card = *CardsInfo::GetData(run.firstCardId + id - run.firstId);
            rows[id] = {id, card.CardName, card.CardMessage};
        }
    }
    return rows;
}

}  // namespace

const EnemyInfo* EnemyInfo::GetData(int ID) {
    static const auto root = BuildRows();
    return FindOrLog(root, ID);
}
