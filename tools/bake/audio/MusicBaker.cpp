// Bakes an ABC score into a streamed stereo clip that loops without a seam.
#include "bake/Baker.h"
#include "bake/audio/Midi.h"
#include "bake/audio/Workbench.h"

namespace {

// Well under the effects as the game plays them, mostly at half volume or less and softer with distance, so that
// each touch is heard over the music's loudest notes; and low enough for layers to add up.
constexpr float LOUDNESS_DECIBELS = -32;
constexpr float MAX_PEAK = 0.6f;

Node BakeMusic(BakeJob& job) {
  Workbench workbench(job);
  const std::string midi = workbench.ScoreToMidi();
  const double seconds = MidiLoopSeconds(midi);
  Wave wave = workbench.PlayMidi(midi, Workbench::Room::Reverberant);
  if (seconds <= 0 || wave.Peak() == 0) job.Fail(1, "the tune has no notes");
  wave.FoldIntoLoop(FramesIn(seconds));
  wave.Normalize(DecibelsToFactor(LOUDNESS_DECIBELS), seconds, MAX_PEAK);

  Node clip = workbench.WriteClip(wave, job.AssetPath() + ".ogg");
  clip.Set("type", "AudioClip");
  clip.Set("streamed", true);
  clip.Set("seamless", true);
  return clip;
}

}  // namespace

BAKER(".abc", BakeMusic)
