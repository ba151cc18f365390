// The colours that a figure takes under each status.
#pragma once

#include "engine/base/color.h"

constexpr Color kPoisonTint = Color::Hex(0xec19a2);
constexpr Color kBurnTint = Color::Hex(0xff4331);
constexpr Color kFreezeTint = Color::Hex(0x70f8ff);
