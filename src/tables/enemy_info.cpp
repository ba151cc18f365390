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

}  // namespace

// Older than Table, this reader only finds rows: it has no keys, count or texts of a row to give.
class EnemyInfo::EnemyInfoReader {
public:
    static const EnemyInfoReader& Instance() {
        static const EnemyInfoReader instance;
        return instance;
    }

    const EnemyInfo* GetReadData(int ID) const { return FindOrLog(root, ID); }

private:
    EnemyInfoReader() {
        for (const IdRun& run : kRuns) {
            for (int id = run.firstId; id <= run.lastId; ++id) {
                const CardsInfo& card = *CardsInfo::GetData(run.firstCardId + id - run.firstId);
                root[id] = {id, card.CardName, card.CardMessage};
            }
        }
    }

    std::map<int, EnemyInfo> root;
};

const EnemyInfo* EnemyInfo::GetData(int ID) {
    return EnemyInfoReader::Instance().GetReadData(ID);
}
