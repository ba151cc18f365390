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
    using Entries = std::map<int, int>;

    explicit UserRecord(std::string save) : save(std::move(save)) {}
    ~UserRecord() = default;

    Entries dic;

private:
    const std::string save;
};

}  // namespace RVGame
