// The rows of the card table, one function for each family of cards.
#pragma once

#include <initializer_list>

#include "framework/language/tr.h"
#include "tables/cards_info.h"

namespace CardRows {

struct EnemyNumbers {
    int level = 0;
    int attack = 0;
    int minHp = 0;
    int maxHp = 0;
};

// A row as it is written down; what a family leaves out is zero or empty.
struct Row {
    int id;
    Tr name;
    EnemyNumbers enemy{};
    bool isRare = false;
    Tr message;
};

CardsInfo Make(const Row& row);
std::vector<CardsInfo> Make(std::initializer_list<Row> rows);

std::vector<CardsInfo> Monsters();    // 1001 to 1036
std::vector<CardsInfo> Bosses();      // 1037 to 1046
std::vector<CardsInfo> Weapons();     // 2001 to 2020
std::vector<CardsInfo> BoardCards();  // 2021 to 2035
std::vector<CardsInfo> Relics();      // 3001 to 3016
std::vector<CardsInfo> Skills();      // 4001 to 4016
std::vector<CardsInfo> Masteries();   // 4017 to 4020

}  // namespace CardRows
