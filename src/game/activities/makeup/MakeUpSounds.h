/*
 * Names the sound kinds, each of which MakeUpSoundController requires a clip for.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(MakeUpSounds, ToolSelection, PencilDraw, DryBrush, WetBrush, CleanMakeUp)
