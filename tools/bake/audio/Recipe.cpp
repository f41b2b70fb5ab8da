/*
 * Reads recipe text line by line into takes and their layers. ParseRecipes wraps each line in a
 * Line, passes it to ReadHeading or ReadLayer, and then rejects the settings that these did not
 * take. The helpers throw a Mistake that knows no position; ParseRecipes alone turns it into
 * BadContent, so they must be called inside its try block.
 */
#include "bake/audio/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

#include "bake/audio/SoundFont.h"
#include "bake/audio/Synth.h"
#include "engine/base/documents/Node.h"

namespace {

using Source = SoundLayer::Source;
using Shape = SoundLayer::Shape;

constexpr float MAX_SECONDS = 30;
constexpr float MIN_SECONDS = 0.005f;
constexpr float MAX_STEPS = 14;

const std::map<std::string, Source> SYNTH_SOURCES = {
    {"tone", Source::Tone}, {"buzz", Source::Buzz}, {"voice", Source::Voice}, {"noise", Source::Noise}};
const std::map<std::string, Shape> SHAPES = {
    {"pluck", Shape::Pluck}, {"hump", Shape::Hump}, {"arch", Shape::Arch}, {"swell", Shape::Swell}};

// ParseRecipes adds the file and the line.
struct Mistake : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A separator at the very end opens no further part, and empty text gives no parts at all. One in
// the middle can leave an empty part, as in "1,,2".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

float ToNumber(const std::string& text, float min, float max) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text. The range test is negated as a whole so that NaN, which
  // from_chars accepts, fails too.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
    throw Mistake(fmt::format("'{}' is not a number from {} to {}", text, min, max));
  }
  return value;
}

Pitch ToPitch(const std::string& text) {
  if (const auto pitch = Pitch::Parse(text)) return *pitch;
  throw Mistake(fmt::format("'{}' is neither a note nor a pitch in hertz", text));
}

// A line's plain words and its name=value settings. Reading a setting takes it, so that any left over is unknown.
class Line {
 public:
  explicit Line(const std::string& text) {
    std::istringstream stream(text);
    // Only a '#' at the start of a word begins a comment, so the note "F#3" survives.
    for (std::string word; stream >> word && !word.starts_with('#');) {
      const size_t equals = word.find('=');
      if (equals == std::string::npos) {
        words.push_back(word);
      } else if (!settings.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
        throw Mistake(fmt::format("'{}' is set twice", word.substr(0, equals)));
      }
    }
  }

  std::optional<std::string> Take(const std::string& name) {
    // Extracting removes the entry from the map, which is what lets RejectLeftOvers find the
    // unknown ones.
    auto setting = settings.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
  }

  template <typename Number>
  void Take(const std::string& name, Number& value, float min, float max) {
    // Without the setting the value keeps its default. For a whole-number field the cast drops the
    // fraction, so 2.7 becomes 2.
    if (const auto text = Take(name)) value = static_cast<Number>(ToNumber(*text, min, max));
  }

  void Take(const std::string& name, SoundLayer::Wobble& wobble, float maxDepth) {
    const auto text = Take(name);
    if (!text) return;
    const auto parts = Split(*text, ':');
    if (parts.size() != 2) throw Mistake(fmt::format("'{}' needs RATE:DEPTH", name));
    wobble = {ToNumber(parts[0], 0, 200), ToNumber(parts[1], 0, maxDepth)};
  }

  void RejectLeftOvers() const {
    if (!settings.empty()) throw Mistake(fmt::format("unknown setting '{}'", settings.begin()->first));
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> settings;
};

void ReadGlide(Line& line, SoundLayer& layer) {
  for (size_t i = 2; i < line.words.size(); ++i) layer.glide.push_back(ToPitch(line.words[i]));
  // The source's own default has to be set before "shape" is taken, so that a written shape wins.
  // Tones and noise keep Pluck.
  if (layer.source == Source::Voice || layer.source == Source::Buzz) layer.shape = Shape::Hump;
  if (const auto shape = line.Take("shape")) {
    if (!SHAPES.contains(*shape)) throw Mistake(fmt::format("unknown shape '{}'", *shape));
    layer.shape = SHAPES.at(*shape);
  }
  line.Take("for", layer.length, MIN_SECONDS, MAX_SECONDS);
  // A vibrato's depth is in semitones, so 12 is an octave; a tremolo's is the share of the
  // loudness it takes away.
  line.Take("vibrato", layer.vibrato, 12);
  line.Take("tremolo", layer.tremolo, 1);
  // "q" and "say" are taken only for the source that uses them. On another source they are left
  // over and rejected as unknown.
  if (layer.source == Source::Noise) line.Take("q", layer.q, 0.3f, 50);
  if (layer.source == Source::Voice) layer.vowels = line.Take("say").value_or(layer.vowels);
  // Timbre looks up its tables by each letter's place in VOWELS, so a letter from outside would
  // index past their end, and no letters at all would leave Along without a point.
  if (layer.vowels.empty() || layer.vowels.find_first_not_of(VOWELS) != std::string::npos) {
    throw Mistake(fmt::format("a voice says only the letters '{}'", VOWELS));
  }
}

void ReadPhrase(Line& line, SoundLayer& layer) {
  layer.source = Source::Instrument;
  layer.instrument = FindInstrument(line.words[1]);
  if (!layer.instrument) throw Mistake(fmt::format("unknown source or instrument '{}'", line.words[1]));
  for (size_t i = 2; i < line.words.size(); ++i) {
    auto& chord = layer.chords.emplace_back();
    // The empty chord stays in the list, because PlacePhrase moves on by one step for it: "C4+E4 -
    // G4" is a chord, a rest and a note.
    if (line.words[i] == "-") continue;
    for (const std::string& note : Split(line.words[i], '+')) chord.push_back(ToPitch(note));
  }
  // A step of 0 is allowed and sounds all the chords together.
  line.Take("step", layer.step, 0, MAX_SECONDS);
  line.Take("hold", layer.hold, MIN_SECONDS, MAX_SECONDS);
  line.Take("ring", layer.ring, MIN_SECONDS, MAX_SECONDS);
}

SoundLayer ReadLayer(Line& line, bool isInLoop) {
  if (line.words.size() < 3) throw Mistake("a layer needs a start time, a source and a pitch");
  SoundLayer layer;
  layer.start = ToNumber(line.words[0], 0, MAX_SECONDS);
  if (const auto source = SYNTH_SOURCES.find(line.words[1]); source != SYNTH_SOURCES.end()) {
    layer.source = source->second;
    ReadGlide(line, layer);
    // "for" cannot be set below MIN_SECONDS, so a length of 0 means that it was left out. Such a
    // drone takes its length from the loop and has none without it.
    if (layer.length == 0 && !isInLoop) throw Mistake("only a layer of a loop may leave out 'for'");
  } else {
    ReadPhrase(line, layer);
  }
  // These settings apply to synthesised and instrument layers alike, so they are read after the
  // two part ways.
  line.Take("gain", layer.gain, 0, 10);
  line.Take("times", layer.times, 1, 200);
  line.Take("every", layer.every, 0, MAX_SECONDS);
  line.Take("rise", layer.rise, -MAX_STEPS, MAX_STEPS);
  line.Take("fade", layer.fade, 0, 2);
  line.Take("scatter", layer.scatter, 0, MAX_SECONDS);
  line.Take("spread", layer.spread, 0, MAX_STEPS);
  return layer;
}

// The takes that a "sound" line opens, still without layers.
std::vector<Recipe> ReadHeading(Line& line, std::map<std::string, int>& takeCounts) {
  if (line.words.size() != 2) throw Mistake("expected 'sound NAME'");
  const std::string& name = line.words[1];
  if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); })) {
    throw Mistake("a sound's name has only letters and digits");
  }
  Recipe recipe;
  // The lower limit keeps 0 free to mean a sound that plays once.
  line.Take("loop", recipe.loop, 0.1f, MAX_SECONDS);
  line.Take("level", recipe.level, -18, 0);
  std::vector<Recipe> takes;
  for (const std::string& transpose : Split(line.Take("takes").value_or("0"), ',')) {
    // The count goes on across headings with the same name: "sound Pop takes=0,2" gives Pop1 and
    // Pop2, and a later "sound Pop" starts at Pop3.
    recipe.name = fmt::format("{}{}", name, ++takeCounts[name]);
    recipe.transpose = ToNumber(transpose, -MAX_STEPS, MAX_STEPS);
    takes.push_back(recipe);
  }
  // Reached with "takes=" and nothing after it. Without a take to receive them, the layers that
  // follow would be lost.
  if (takes.empty()) throw Mistake("'takes' is empty");
  return takes;
}

}  // namespace

std::vector<Recipe> ParseRecipes(std::string_view text, const std::string& file) {
  std::vector<Recipe> recipes;
  std::map<std::string, int> takeCounts;
  // The takes from here to the end belong to the latest heading, and each layer line is added to
  // all of them.
  size_t firstOpenTake = 0;
  int lineNumber = 0;
  const auto requireLayers = [&] {
    // Looking at the last take is enough, since the takes of one heading receive the same layers.
    if (!recipes.empty() && recipes.back().layers.empty()) throw Mistake("the sound above has no layers");
  };
  try {
    for (const std::string& lineText : Split(std::string(text), '\n')) {
      ++lineNumber;
      Line line(lineText);
      if (!line.words.empty() && line.words[0] == "sound") {
        // This has to come before the new takes are added, as it looks at the last one in the
        // list.
        requireLayers();
        firstOpenTake = recipes.size();
        for (Recipe& take : ReadHeading(line, takeCounts)) recipes.push_back(std::move(take));
      } else if (!line.words.empty()) {
        if (recipes.empty()) throw Mistake("expected 'sound NAME'");
        const SoundLayer layer = ReadLayer(line, recipes.back().loop > 0);
        for (size_t i = firstOpenTake; i < recipes.size(); ++i) recipes[i].layers.push_back(layer);
      }
      // Blank lines pass through here as well, so a line that holds settings but no words is
      // refused.
      line.RejectLeftOvers();
    }
    // The last sound has no heading after it to trigger the check. A mistake here is reported at
    // the last line.
    requireLayers();
  } catch (const Mistake& mistake) {
    throw BadContent(fmt::format("{}:{}", file, lineNumber), mistake.what());
  }
  return recipes;
}
