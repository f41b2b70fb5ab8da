/*
 * Renders instrument notes by putting them all into one MIDI file, having the Workbench play it
 * once and cutting the notes out again. PlayNotes lays them end to end and remembers where each
 * starts, and CutOut relies on those times to find the samples, so the spacing and the cutting
 * have to agree.
 */
#include "bake/audio/SoundFont.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/audio/Midi.h"
#include "bake/audio/Workbench.h"

namespace {

// FindInstrument hands out pointers into this table and Note sorts by them first, so a set of
// notes is grouped by instrument.
constexpr Instrument INSTRUMENTS[] = {
    {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},       {"ukulele", 24, 8}, {"pizzicato", 45},  {"harp", 46},
    {"trumpet", 56},   {"tuba", 58},        {"horn", 60},       {"bassoon", 70},    {"clarinet", 71},
    {"flute", 73},     {"ocarina", 79},     {"kalimba", 108},   {"steeldrum", 114}, {"woodblock", 115},
};

constexpr int NOTE_OFF = 0x80;
constexpr int NOTE_ON = 0x90;
constexpr int CONTROL = 0xB0;
constexpr int PROGRAM_CHANGE = 0xC0;
constexpr int BANK_SELECT = 0;
constexpr int ALL_SOUND_OFF = 120;
constexpr int VELOCITY = 88;
constexpr int GAP_MILLISECONDS = 50;

int Milliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

Wave CutOut(const Wave& played, int startMillisecond, const Note& note) {
  const size_t start = FramesIn(startMillisecond / 1000.0);
  const size_t end = std::min(start + FramesIn(note.hold + note.ring), played.Frames());
  Wave wave;
  for (size_t frame = start; frame < end; ++frame) {
    // Left and right alternate in the samples. Their sum needs no halving, since the peak is
    // scaled to 1 below.
    wave.samples.push_back(played.samples[2 * frame] + played.samples[2 * frame + 1]);
  }
  const float peak = wave.Peak();
  // Near silence means that the instrument did not sound this key; scaling it up would yield noise
  // or divide by zero.
  if (peak < DecibelsToFactor(-70))
    throw BadContent(fmt::format("the {} has no key {}", note.instrument->name, note.key));
  wave.Scale(1 / peak);
  wave.FadeOut(note.ring);
  return wave;
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const Instrument* found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
  return found != std::end(INSTRUMENTS) ? found : nullptr;
}

std::map<Note, Wave> PlayNotes(const std::set<Note>& notes, Workbench& workbench) {
  if (notes.empty()) return {};
  MidiWriter midi;
  std::map<Note, int> starts;
  const Instrument* instrument = nullptr;
  int now = 0;
  for (const Note& note : notes) {
    // The exchange returns the previous instrument, so the program changes once per group. The
    // bank goes first because it takes effect with the next program change.
    if (std::exchange(instrument, note.instrument) != note.instrument) {
      midi.Add(now, {CONTROL, BANK_SELECT, instrument->bank});
      midi.Add(now, {PROGRAM_CHANGE, instrument->program});
    }
    // With a hold of 0.15 and a ring of 0.8 the first note starts at 50, is released at 200 and is
    // cut out up to 1000. All sound stops at 1050, outside the cut, and the next note starts at
    // 1100.
    now += GAP_MILLISECONDS;
    starts[note] = now;
    midi.Add(now, {NOTE_ON, note.key, VELOCITY});
    midi.Add(now + Milliseconds(note.hold), {NOTE_OFF, note.key, 0});
    now += Milliseconds(note.hold + note.ring) + GAP_MILLISECONDS;
    midi.Add(now, {CONTROL, ALL_SOUND_OFF, 0});
  }

  const Wave played = workbench.PlayMidi(midi.Finish(now), Workbench::Room::Dry);
  std::map<Note, Wave> waves;
  for (const auto& [note, start] : starts) waves[note] = CutOut(played, start, note);
  return waves;
}
