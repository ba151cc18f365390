// A whole number that the tamper-resistant store keeps for the user who is logged in.
#pragma once

#include <string>
#include <string_view>

// The value's name, the user id and the suffix, with nothing between them.
std::string UserKey(std::string_view name, std::string_view suffix = {});

class UserValue {
public:
    explicit UserValue(std::string_view name, std::string_view suffix = {}) : key(UserKey(name, suffix)) {}
    UserValue(std::string_view name, int number) : UserValue(name, std::to_string(number)) {}

    bool Exists() const;
    // 0 when missing.
    int Load() const;
    // Stores `initial` first when missing.
    int LoadOrCreate(int initial) const;
    void Save(int value) const;

private:
    std::string key;
};
