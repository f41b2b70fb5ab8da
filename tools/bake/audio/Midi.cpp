/*
 * Measures a MIDI score in whole bars and writes simple MIDI files. To measure, MidiLoopSeconds
 * cuts the bytes into chunks, and ReadTrack steps over each chunk's events just to add up their
 * ticks, leaving tempo, metre and the latest tick in one Timing that the tracks share. MidiWriter
 * goes the other way: Add appends events to a single track, and Finish closes it and puts the
 * headers in front.
 */
#include "bake/audio/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int META_EVENT = 0xFF;
constexpr int META_END_OF_TRACK = 0x2F;
constexpr int META_TEMPO = 0x51;
constexpr int META_METRE = 0x58;
constexpr int SYSTEM_EXCLUSIVE = 0xF0;
constexpr int PROGRAM_CHANGE = 0xC0;
constexpr int PITCH_BEND = 0xE0;
constexpr int HIGH_BIT = 0x80;
constexpr int DEFAULT_MICROSECONDS_PER_QUARTER = 500'000;

// Reads zeros past the end.
struct Reader {
  std::string_view bytes;

  // A count beyond the end takes what is left, so the loops that run until the bytes are empty
  // come to an end.
  std::string_view Take(size_t count) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
  }

  uint32_t Fixed(size_t size) {
    uint32_t value = 0;
    for (unsigned char byte : Take(size)) value = value << 8 | byte;
    return value;
  }

  // Seven bits to a byte, with the high bit set on all but the last: 83 60 in hex is 3 * 128 + 96
  // = 480. A zero read past the end also stops it.
  uint32_t Variable() {
    uint32_t value = 0;
    for (uint32_t byte = HIGH_BIT; byte & HIGH_BIT;) {
      byte = Fixed(1);
      value = value << 7 | (byte & ~HIGH_BIT);
    }
    return value;
  }

  Reader Chunk() {
    Take(4);
    return {Take(Fixed(4))};
  }
};

struct Timing {
  double microsecondsPerQuarter = DEFAULT_MICROSECONDS_PER_QUARTER;
  double quartersPerBar = 4;
  uint32_t lastTick = 0;
};

void ReadMeta(Reader& track, Timing& timing) {
  const int type = track.Fixed(1);
  // Cutting the data out by its length leaves the track at the next event, whatever the type.
  Reader data{track.Take(track.Variable())};
  if (type == META_TEMPO) timing.microsecondsPerQuarter = data.Fixed(3);
  if (type == META_METRE) {
    const double beats = data.Fixed(1);
    // The second byte is a power of two: 6/8 is stored as 6 and 3, giving 6 * 4 / 8 = 3 quarters.
    timing.quartersPerBar = beats * 4 / std::exp2(data.Fixed(1));
  }
}

void ReadTrack(Reader track, Timing& timing) {
  uint32_t tick = 0;
  int status = 0;
  while (!track.bytes.empty()) {
    tick += track.Variable();
    // An event may leave out its status byte, and then the one before still holds.
    if (!track.bytes.empty() && track.bytes.front() & HIGH_BIT) status = track.Fixed(1);
    if (status == META_EVENT) {
      ReadMeta(track, timing);
    } else if (status >= SYSTEM_EXCLUSIVE) {
      track.Take(track.Variable());
    } else {
      track.Take(status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2);
    }
  }
  timing.lastTick = std::max(timing.lastTick, tick);
}

std::string BigEndian(size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
  return bytes;
}

}  // namespace

double MidiLoopSeconds(std::string_view bytes) {
  if (!bytes.starts_with("MThd")) return 0;
  Reader file{bytes};
  Reader header = file.Chunk();
  header.Take(4);
  const double ticksPerQuarter = header.Fixed(2);
  Timing timing;
  while (!file.bytes.empty()) ReadTrack(file.Chunk(), timing);
  if (ticksPerQuarter == 0 || timing.quartersPerBar == 0) return 0;
  // With 480 ticks to a quarter and 4 quarters to a bar, a last note ending at tick 7600 gives
  // 3.96 bars, rounded to 4.
  const double bars = std::round(timing.lastTick / ticksPerQuarter / timing.quartersPerBar);
  return bars * timing.quartersPerBar * timing.microsecondsPerQuarter / 1e6;
}

void MidiWriter::Add(int millisecond, std::initializer_list<int> event) {
  const int wait = millisecond - now;
  now = millisecond;
  // The wait is written in the form that Variable reads, without leading empty groups: 200 becomes
  // 81 48 in hex. It must not be negative.
  for (int shift = 21; shift > 0; shift -= 7) {
    if (wait >> shift) track += static_cast<char>(wait >> shift | HIGH_BIT);
  }
  track += static_cast<char>(wait & (HIGH_BIT - 1));
  for (int byte : event) track += static_cast<char>(byte);
}

std::string MidiWriter::Finish(int millisecond) {
  Add(millisecond, {META_EVENT, META_END_OF_TRACK, 0});
  // The file names no tempo, so the standard 500,000 microseconds per quarter applies, and 500
  // ticks make each one a millisecond.
  const int ticksPerQuarter = DEFAULT_MICROSECONDS_PER_QUARTER / 1000;
  const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(ticksPerQuarter, 2);
  return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}
