// Every kind of item, hazard and building that the run controller places.
#pragma once

#include "board/cards/arms_cards.h"
#include "board/cards/blank_cards.h"
#include "board/cards/blood_cards.h"
#include "board/cards/boom_card.h"
#include "board/cards/box_cards.h"
#include "board/cards/business_cards.h"
#include "board/cards/casino_cards.h"
#include "board/cards/cave_cards.h"
#include "board/cards/coin_cards.h"
#include "board/cards/fate_cards.h"
#include "board/cards/flamethrower_cards.h"
#include "board/cards/poison_cards.h"
#include "board/cards/rock_cards.h"
#include "board/cards/roll_cards.h"
#include "board/cards/stabs_cards.h"
#include "board/cards/stairs_cards.h"
