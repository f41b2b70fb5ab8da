/*
 * Reads notes and frequencies into one scale of MIDI keys, where 12 make an octave and 69 is 440
 * hertz, and moves them by steps of C major. Both kinds share the fractional key; isNote only
 * decides how Raised moves it.
 */
#include "bake/audio/Pitch.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int OCTAVE_KEYS = 12;
constexpr int OCTAVE_STEPS = 7;
constexpr float CONCERT_A_KEY = 69;
constexpr float CONCERT_A_HERTZ = 440;
constexpr float MAX_HERTZ = 12000;
// An octave of the keyboard from C: the scale's notes have letters, the black keys are blank.
constexpr std::string_view KEYBOARD = "C D EF G A B";

// The second remainder brings negative keys into range: -1 becomes 11, a B.
bool IsInScale(int key) { return KEYBOARD[(key % OCTAVE_KEYS + OCTAVE_KEYS) % OCTAVE_KEYS] != ' '; }

std::optional<int> ParseWhole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Pitch> Pitch::Parse(std::string_view text) {
  Pitch pitch;
  if (const auto hertz = ParseWhole(text)) {
    if (*hertz <= 0 || *hertz > MAX_HERTZ) return std::nullopt;
    // 880 hertz is one octave above 440, so 69 + 12 = 81.
    pitch.key = CONCERT_A_KEY + OCTAVE_KEYS * std::log2(*hertz / CONCERT_A_HERTZ);
    return pitch;
  }
  if (text.size() < 2) return std::nullopt;
  const size_t letter = KEYBOARD.find(text[0]);
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  const auto octave = ParseWhole(text.substr(accidental == 0 ? 1 : 2));
  if (letter == std::string_view::npos || !octave || *octave < 0 || *octave > 8) return std::nullopt;
  // A letter's place in KEYBOARD is its distance from C, so "F#3" is 4 * 12 + 5 + 1 = 54.
  pitch.key = static_cast<float>((*octave + 1) * OCTAVE_KEYS + static_cast<int>(letter) + accidental);
  pitch.isNote = true;
  return pitch;
}

Pitch Pitch::Raised(float steps) const {
  Pitch raised = *this;
  if (!isNote) {
    raised.key += steps * OCTAVE_KEYS / OCTAVE_STEPS;
    return raised;
  }
  // Walks key by key and counts only those in the scale: two steps up from C5 (72) pass 73 and 75
  // and end on 76, an E. Steps are rounded first, so 0.4 moves nothing.
  for (long left = std::lround(std::abs(steps)); left > 0;) {
    raised.key += steps > 0 ? 1 : -1;
    if (IsInScale(raised.MidiKey())) --left;
  }
  return raised;
}

float Pitch::Hertz() const { return CONCERT_A_HERTZ * std::exp2((key - CONCERT_A_KEY) / OCTAVE_KEYS); }

int Pitch::MidiKey() const { return static_cast<int>(std::lround(key)); }
