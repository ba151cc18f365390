// The game's colours, and the layers that decide what covers what.
#pragma once

#include "engine/base/color.h"

namespace kit {

constexpr Color kInk = Color::Hex(0x241a33);
constexpr Color kGold = Color::Hex(0xffc94a);
constexpr Color kPaleGold = Color::Hex(0xffe9a3);
constexpr Color kRed = Color::Hex(0xf0455a);
constexpr Color kGreen = Color::Hex(0x6fd65c);
constexpr Color kBlue = Color::Hex(0x4f86d9);
constexpr Color kSteel = Color::Hex(0xc9d6e8);
constexpr Color kBone = Color::Hex(0xf2ead8);
constexpr Color kPanel = Color::Hex(0x403659);

}  // namespace kit

namespace layer {

constexpr int kBackdrop = -20;
constexpr int kTray = -10;
constexpr int kCards = 0;
constexpr int kFigures = 10;  // above every card, so that a lunge reaches over the neighbour
constexpr int kStatuses = 15;
constexpr int kBadges = 20;
constexpr int kMarkers = 30;
constexpr int kEffects = 40;
constexpr int kNumbers = 50;
constexpr int kInterface = 100;
constexpr int kMessages = 150;
constexpr int kPopups = 200;  // up to 299, for popups that lie over other popups
constexpr int kTutorial = 300;
constexpr int kCovers = 400;
constexpr int kFrames = 500;
constexpr int kToasts = 600;  // and whatever else flies over every panel

}  // namespace layer
