// Tells whether a user id is on one of the three lists of privileged accounts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class IDManager : public Component {
public:
    static inline Ref<IDManager> instance;

    // The scene fills them from the settings of the same names.
    std::vector<std::string> highLevelID;
    std::vector<std::string> midLevelID;
    std::vector<std::string> lowLevelID;

    bool IsHighLevel(const std::string& id) const;
    bool IsMidLevel(const std::string& id) const;
    bool IsLowLevel(const std::string& id) const;
    void SetHighLevel(std::string id) { highLevelID.push_back(std::move(id)); }

    // Whether the id, read as a number, lies in a reserved range. Both throw when it is no 32-bit integer.
    bool IsID(const std::string& id) const;
    bool IsMinors(const std::string& id) const;

protected:
    void Start() override { instance = this; }
};
