#pragma once

#include <optional>
#include <string_view>

// A note such as "C5" or "F#3", or a free pitch in hertz. A note that is moved stays in C major, the key of the music.
class Pitch {
 public:
  static std::optional<Pitch> Parse(std::string_view text);

  // Higher by this many steps of the scale; seven make an octave.
  Pitch Raised(float steps) const;
  float Hertz() const;
  int MidiKey() const;

 private:
  float key = 0;
  bool isNote = false;
};
