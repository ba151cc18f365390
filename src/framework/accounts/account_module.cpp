/*
 * Answers for the current user in two ways: whether the id stands in a list of accounts read from
 * the settings, and what the preferences hold for it. Each load, save, check and delete builds its
 * key with KeyOf, so the same name leads to separate values for different users.
 */
#include "framework/accounts/account_module.h"

#include <algorithm>

#include "engine/ports/ports.h"
#include "engine/ports/saves.h"
#include "engine/ports/settings.h"

namespace RVGame {

void AccountModule::Init() {
    const Settings& settings = CurrentPorts().settings;
    // Both lists are read just once, here; until then they are empty and both level checks answer
    // false.
    highLevelAccount = settings.Strings("highLevelAccount");
    midLevelAccount = settings.Strings("midLevelAccount");
}

bool AccountModule::IshighLevelAccount() const {
    // Compares whole strings, so an id with a leading zero is a different account.
    return std::ranges::count(highLevelAccount, userID) > 0;
}

bool AccountModule::IsMidLevelAccount() const {
    return std::ranges::count(midLevelAccount, userID) > 0;
}

void AccountModule::SaveInt(const std::string& dataname, int data) {
    PlainPrefs().SetInt(KeyOf(dataname), data);
}

int AccountModule::LoadInt(const std::string& dataname) const {
    return PlainPrefs().GetInt(KeyOf(dataname));
}

void AccountModule::SaveString(const std::string& dataname, std::string data) {
    PlainPrefs().SetString(KeyOf(dataname), std::move(data));
}

std::string AccountModule::LoadString(const std::string& dataname) const {
    return PlainPrefs().GetString(KeyOf(dataname));
}

void AccountModule::SaveFloat(const std::string& dataname, float data) {
    PlainPrefs().SetFloat(KeyOf(dataname), data);
}

float AccountModule::LoadFloat(const std::string& dataname) const {
    return PlainPrefs().GetFloat(KeyOf(dataname));
}

bool AccountModule::HasKey(const std::string& dataname) const {
    return PlainPrefs().HasKey(KeyOf(dataname));
}

void AccountModule::DeleteKey(const std::string& dataname) {
    PlainPrefs().DeleteKey(KeyOf(dataname));
}

}  // namespace RVGame
