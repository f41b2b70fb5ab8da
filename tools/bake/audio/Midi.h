#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The length of a MIDI file's music to the nearest whole bar: where a loop of it starts again. The score keeps one
// tempo and one metre. 0 when the bytes are no such file.
double MidiLoopSeconds(std::string_view bytes);

// Writes a MIDI file of one track whose ticks are milliseconds.
class MidiWriter {
 public:
  // Events are added in the order of their times.
  void Add(int millisecond, std::initializer_list<int> event);
  std::string Finish(int millisecond);

 private:
  std::string track;
  int now = 0;
};
