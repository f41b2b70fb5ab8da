/*
 * Lists the kinds of party by which formations and dances are found.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(CelebrationTypes, BirthdayParty, PicnicParty, PoolParty, DanceParty, ChristmasParty, GiftUnwrapParty)
