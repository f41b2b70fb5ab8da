#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/audio/Pitch.h"

struct Instrument;

// One line of a recipe: a glide of the synthesiser or a phrase on an instrument. docs/audio.md explains each setting.
struct SoundLayer {
  enum class Source { Tone, Buzz, Voice, Noise, Instrument };
  enum class Shape { Pluck, Hump, Arch, Swell };
  struct Wobble {
    float rate = 0;
    float depth = 0;
  };

  Source source = Source::Tone;
  float start = 0;
  float gain = 1;

  std::vector<Pitch> glide;
  float length = 0;  // 0: a drone that fills the whole loop
  Shape shape = Shape::Pluck;
  Wobble vibrato;
  Wobble tremolo;
  float q = 1;
  std::string vowels = "a";

  const Instrument* instrument = nullptr;
  std::vector<std::vector<Pitch>> chords;  // an empty chord is a rest
  float step = 0.1f;
  float hold = 0.15f;
  float ring = 0.8f;

  int times = 1;
  float every = 0.1f;
  float rise = 0;
  float fade = 1;
  float scatter = 0;
  float spread = 0;
};

// One take of a sound.
struct Recipe {
  std::string name;     // the sound's name and the take's number: "Pop1"
  float transpose = 0;  // steps of the scale
  float loop = 0;       // seconds; 0 for a sound that plays once
  float level = 0;      // decibels from the common loudness
  std::vector<SoundLayer> layers;
};

// Reads a .sounds file into its takes, in order. Throws BadContent with the file and the line.
std::vector<Recipe> ParseRecipes(std::string_view text, const std::string& file);
