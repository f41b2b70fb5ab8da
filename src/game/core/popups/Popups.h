/*
 * Names the kinds by which PopupsManager looks popups up.
 */
#pragma once

#include "engine/base/Enum.h"

/* Counting from 0 makes Map 14, so 15 has no name. */
NAMED_ENUM(Popups, AdSkipEggHatching, BonusCoins, WatchAdGetCoins, PrivacyPolicy, Shop, Games, Win, Lose,
           WatchAdToContinue, Portal, CollectableHints, EggRewardsHints, AdventCalendar, WatchAdToSkipWashing, Map,
           Pause = 16)
