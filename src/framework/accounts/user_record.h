// A dictionary from id to number that is stored whole for the current user.
#pragma once

#include <map>
#include <string>

namespace RVGame {

class UserRecord {
public:
    // Stores an empty record first if the user has none. An unreadable one throws and changes nothing.
    void LoadMessage();
    void SaveMessage() const;

protected:
    explicit UserRecord(std::string save) : save(std::move(save)) {}
    ~UserRecord() = default;

    std::map<int, int> dic;

private:
    const std::string save;
};

}  // namespace RVGame
