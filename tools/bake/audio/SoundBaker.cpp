// Bakes a file of recipes into one mono clip for each take.
#include <fmt/core.h>

#include <algorithm>

#include "bake/Baker.h"
#include "bake/audio/Recipe.h"
#include "bake/audio/SoundFont.h"
#include "bake/audio/Synth.h"
#include "bake/audio/Workbench.h"

namespace {

constexpr float LOUDNESS_DECIBELS = -17;
// About as long as the ear adds loudness up.
constexpr double LOUDNESS_WINDOW_SECONDS = 0.15;
constexpr float MAX_PEAK = 0.75f;
constexpr double FADE_IN_SECONDS = 0.002;
constexpr double FADE_OUT_SECONDS = 0.01;
// The encoder smears a sharp sound a little; this leaves the smear room to die away.
constexpr double END_SILENCE_SECONDS = 0.02;
constexpr int HIGHEST_KEY = 127;

// A take before its notes have been played.
struct Arrangement {
  struct PlacedNote {
    Note note;
    // Where the note begins in the take, counted in frames.
    size_t frame;
    float gain;
  };

  // Synthesised layers are mixed in here at once, while instrument notes wait in the list until
  // PlayNotes has rendered them.
  Wave wave;
  std::vector<PlacedNote> notes;
};

void PlacePhrase(const SoundLayer& layer, float start, float raise, float gain, Arrangement& arrangement) {
  for (const std::vector<Pitch>& chord : layer.chords) {
    for (const Pitch& pitch : chord) {
      const int key = std::clamp(pitch.Raised(raise).MidiKey(), 0, HIGHEST_KEY);
      // Dividing by the root of the number of notes keeps a chord about as loud as a single note:
      // each of four gets half the gain.
      const float share = gain / std::sqrt(static_cast<float>(chord.size()));
      arrangement.notes.push_back({{layer.instrument, key, layer.hold, layer.ring}, FramesIn(start), share});
    }
    // Rests move the time on too, as this stands outside the loop over the chord's notes.
    start += layer.step;
  }
}

Arrangement Arrange(const Recipe& recipe) {
  // The seed comes from the take's name, so a take gets the same random numbers at each bake and
  // differs from its siblings. Renaming a sound changes its scatter, spread and noise.
  std::seed_seq seed(recipe.name.begin(), recipe.name.end());
  std::mt19937 chance(seed);
  Arrangement arrangement;
  for (const SoundLayer& layer : recipe.layers) {
    for (int stroke = 0; stroke < layer.times; ++stroke) {
      // Scatter only ever delays a stroke, because the sign is dropped. Both random draws happen
      // even when scatter and spread are 0, and Synthesize draws from the same generator, so
      // reordering layers or calls changes the result.
      const float start = layer.start + stroke * layer.every + layer.scatter * std::abs(SignedChance(chance));
      const float raise = recipe.transpose + stroke * layer.rise + layer.spread * SignedChance(chance);
      // A fade of 0.5 gives strokes of 1, 0.5 and 0.25 times the layer's gain.
      const float gain = layer.gain * std::pow(layer.fade, static_cast<float>(stroke));
      if (layer.source == SoundLayer::Source::Instrument) {
        PlacePhrase(layer, start, raise, gain, arrangement);
      } else {
        arrangement.wave.Mix(Synthesize(layer, raise, recipe.loop, chance), FramesIn(start), gain);
      }
    }
  }
  return arrangement;
}

Wave Finish(const Recipe& recipe, Arrangement arrangement, const std::map<Note, Wave>& notes) {
  Wave& wave = arrangement.wave;
  // The lookup finds each note because BakeSounds gathered them from these same arrangements.
  for (const auto& placed : arrangement.notes) wave.Mix(notes.at(placed.note), placed.frame, placed.gain);
  if (wave.Peak() == 0) throw BadContent(recipe.name + " is silent");
  if (recipe.loop > 0) {
    // A loop is neither trimmed nor faded, since either would break its seam.
    wave.FoldIntoLoop(FramesIn(recipe.loop));
  } else {
    // Trimming comes first so that the fade falls on the end that is kept, and the silence is
    // added last so that it is not trimmed away.
    wave.TrimQuietEnd();
    wave.FadeIn(FADE_IN_SECONDS);
    wave.FadeOut(FADE_OUT_SECONDS);
    wave.samples.resize(wave.samples.size() + FramesIn(END_SILENCE_SECONDS));
  }
  wave.Normalize(DecibelsToFactor(LOUDNESS_DECIBELS), LOUDNESS_WINDOW_SECONDS, MAX_PEAK);
  // The recipe's level has to follow Normalize, which would otherwise even it out again.
  wave.Scale(DecibelsToFactor(recipe.level));
  // The move is needed because wave is a reference into the arrangement and would be copied.
  return std::move(wave);
}

Node BakeSounds(BakeJob& job) {
  const std::vector<Recipe> recipes = ParseRecipes(job.ReadSource(), job.Source());
  std::vector<Arrangement> arrangements;
  // A set, so that a note shared by several strokes or takes is rendered once.
  std::set<Note> wanted;
  for (const Recipe& recipe : recipes) {
    for (const auto& placed : arrangements.emplace_back(Arrange(recipe)).notes) wanted.insert(placed.note);
  }

  Workbench workbench(job);
  const std::map<Note, Wave> notes = PlayNotes(wanted, workbench);
  Node clips = Node::Map();
  for (size_t i = 0; i < recipes.size(); ++i) {
    const Recipe& recipe = recipes[i];
    // Recipes and arrangements run in step by index. The arrangement is moved away here and cannot
    // be used again.
    const Wave wave = Finish(recipe, std::move(arrangements[i]), notes);
    Node clip = workbench.WriteClip(wave, fmt::format("{}/{}.ogg", job.AssetPath(), recipe.name));
    clip.Set("seamless", recipe.loop > 0);
    clips.Set(recipe.name, std::move(clip));
  }
  Node document = Node::Map();
  document.Set("type", "AudioClip");
  document.Set("each", std::move(clips));
  return document;
}

}  // namespace

BAKER(".sounds", BakeSounds)
