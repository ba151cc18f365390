// The current user, and plain preferences kept under a name directly followed by that user's id.
#pragma once

#include <string>
#include <vector>

#include "framework/modules/root_module.h"
#include "framework/serialization/data_tools.h"

namespace RVGame {

// Init has to run before the level checks mean anything, and SetUserID before values are loaded or
// saved, because every key includes the id.
class AccountModule : public Module<AccountModule> {
public:
    void Init() override;

    // Later calls use the new user's keys at once; values stored for the previous user stay under
    // theirs.
    void SetUserID(std::string id) { userID = std::move(id); }
    const std::string& GetUserID() const { return userID; }

    bool IshighLevelAccount() const;
    bool IsMidLevelAccount() const;
    // The lists are fixed by the settings: an account cannot promote itself.
    void SetHighLevel() {}
    void SetMidLevel() {}

    void SaveInt(const std::string& dataname, int data);
    int LoadInt(const std::string& dataname) const;
    void SaveString(const std::string& dataname, std::string data);
    std::string LoadString(const std::string& dataname) const;
    void SaveFloat(const std::string& dataname, float data);
    float LoadFloat(const std::string& dataname) const;
    bool HasKey(const std::string& dataname) const;
    void DeleteKey(const std::string& dataname);

    // Tells only that some value has this key, not that it is a struct; numbers and strings share
    // the same names.
    bool HasStruct(const std::string& dataname) const { return HasKey(dataname); }
    void RemoveStruct(const std::string& dataname) { DeleteKey(dataname); }

    template <class T>
    void SaveStruct(const std::string& dataname, const T& data) {
        // Uses the same key as the plain values, so one name should not serve for both.
        RVFramework::DataTools::SaveStruct(KeyOf(dataname), data);
    }

    template <class T>
    T LoadStruct(const std::string& dataname) const {
        return RVFramework::DataTools::LoadStruct<T>(KeyOf(dataname));
    }

private:
    // "score" for user "42" becomes "score42"; without a user id the key is the bare name.
    std::string KeyOf(const std::string& dataname) const { return dataname + userID; }

    std::string userID;
    std::vector<std::string> highLevelAccount;
    std::vector<std::string> midLevelAccount;
};

}  // namespace RVGame
