#pragma once

#include <compare>
#include <map>
#include <set>
#include <string_view>

#include "bake/audio/Wave.h"

class Workbench;

struct Instrument {
  std::string_view name;
  int program = 0;
  int bank = 0;
};

// Null for a name that recipes cannot use.
const Instrument* FindInstrument(std::string_view name);

struct Note {
  const Instrument* instrument = nullptr;
  int key = 0;
  float hold = 0;  // Seconds until the key is let go.
  float ring = 0;  // Seconds after that until it has faded away.

  auto operator<=>(const Note&) const = default;
};

// Each note alone, in mono and at a peak of 1. Starting the synthesiser is slow, so they are all played in one go.
std::map<Note, Wave> PlayNotes(const std::set<Note>& notes, Workbench& workbench);
