#pragma once

#include <random>
#include <string_view>

#include "bake/audio/Recipe.h"
#include "bake/audio/Wave.h"

// What a voice can say; "m" is a hum with the mouth shut.
constexpr std::string_view VOWELS = "aeioum";

// A value from -1 to 1. The standard distributions differ between libraries; this one is the same everywhere.
float SignedChance(std::mt19937& chance);

// One stroke of a tone, buzz, voice or noise layer, raised by some steps of the scale. All come out equally strong.
// A layer with no length fills `loopSeconds` with a drone whose end runs into its start.
Wave Synthesize(const SoundLayer& layer, float raise, float loopSeconds, std::mt19937& chance);
