// Literals chosen by the device's language, for what is shown before the player can have chosen one.
#pragma once

#include "framework/language/tr.h"

std::string InDeviceLanguage(const Tr& literal);

// In the player's language, or in the device's while none is stored.
std::string InStoredOrDeviceLanguage(const Tr& literal);
