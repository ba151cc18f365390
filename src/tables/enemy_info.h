// The older enemy table: simplified-Chinese names and descriptions. From 1032 on its ids differ from those
// of CardsInfo, which is the table that the board uses.
#pragma once

#include <string>

struct EnemyInfo {
    int enemyID = 0;
    std::string enemyName;
    std::string enemyMessage;

    // Null, after logging an error, if there is no such row.
    static const EnemyInfo* GetData(int ID);

private:
    class EnemyInfoReader;
};
