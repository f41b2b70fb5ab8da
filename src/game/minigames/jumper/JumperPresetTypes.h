/*
 * Tells the two kinds of climb apart; JumperGrid picks another goal platform for Portal.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(JumperPresetTypes, Normal, Portal)
