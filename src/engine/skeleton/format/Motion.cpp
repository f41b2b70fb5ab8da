/*
 * Turns the text of animation lines into formulas over moments from 0 to 1, and samples formulas
 * into motions. Keys go through ReadKeys, which leaves their values as text for the caller to
 * understand, and then with those values through ThroughKeys, which works out slopes and returns
 * the curve. Oscillations become a formula in one step. A Motion calls its formula only while it
 * is built and afterwards interpolates its samples.
 */
#include "engine/skeleton/format/Motion.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Ease.h"
#include "engine/base/maths/Math.h"

namespace SkeletonFormat {
namespace {

constexpr float FADE_CYCLES = 0.25f;  // how long an oscillation takes to swell and to die away

struct Key {
  float moment = 0;
  float value = 0;
  // How the stretch that ends at this key is eased; unset means the flowing curve.
  std::optional<EaseType> ease{};
  // The previous value holds until this key's moment.
  bool jumps = false;
  float slope = 0;
};

// Puts "ease" in front and a capital after it, so "inQuad" is looked up as "easeInQuad". The word
// must not be empty.
EaseType ReadEase(std::string_view word) {
  if (word == "linear") return EaseType::linear;
  const std::string name = fmt::format("ease{}{}", static_cast<char>(std::toupper(word[0])), word.substr(1));
  if (const auto ease = ParseEnum<EaseType>(name)) return *ease;
  throw BadContent(fmt::format("there is no ease '{}'", word));
}

// Needs keys at different moments, which ReadKeys ensures by refusing any key that is not later
// than the last.
float Rise(const Key& from, const Key& to) { return (to.value - from.value) / (to.moment - from.moment); }

// Flat at a turning point, and elsewhere never so steep that the curve would overshoot.
float FlowingSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

// Rises of 1 and 3 on either side of a key give it a slope of 1.5, and rises of opposite sign give
// 0. The end keys stay flat unless the curve closes a loop.
void SetSlopes(std::vector<Key>& keys) {
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; i++)
    keys[i].slope = FlowingSlope(Rise(keys[i - 1], keys[i]), Rise(keys[i], keys[i + 1]));

  // Where the curve ends at the value it began with, both ends share one slope, so that a loop
  // passes its seam without a kink.
  const bool closesLoop = last > 1 && keys[last].moment == 1 && keys[last].value == keys[0].value;
  if (closesLoop)
    keys[0].slope = keys[last].slope = FlowingSlope(Rise(keys[last - 1], keys[last]), Rise(keys[0], keys[1]));
}

// Without an ease this is a cubic that leaves `from` and reaches `to` with their slopes. The
// slopes are per unit of moment, hence the factor `span`.
float Between(const Key& from, const Key& to, float moment) {
  if (to.jumps) return from.value;
  const float span = to.moment - from.moment;
  const float t = (moment - from.moment) / span;
  if (to.ease) return from.value + (to.value - from.value) * Eased(*to.ease, t);
  const float u = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * u * (from.slope * u - to.slope * t);
}

}  // namespace

// Needs at least one interval. Four intervals make five samples, at 0, 0.25, 0.5, 0.75 and 1.
Motion::Motion(int intervals, const Formula& formula) : samples(intervals + 1) {
  for (int i = 0; i <= intervals; i++) samples[i] = formula(static_cast<float>(i) / intervals);
  // A single sample is what marks a motion as constant.
  if (std::all_of(samples.begin(), samples.end(), [&](float sample) { return sample == samples[0]; }))
    samples.resize(1);
}

float Motion::At(float moment) const {
  if (IsConstant()) return samples[0];
  const int intervals = static_cast<int>(samples.size()) - 1;
  const float position = std::clamp(moment, 0.f, 1.f) * intervals;
  // Moment 1 belongs to the last interval: with four intervals the position is 4, the interval 3
  // and the fraction 1, which gives the last sample without reading past it.
  const int interval = std::min(static_cast<int>(position), intervals - 1);
  return samples[interval] + (samples[interval + 1] - samples[interval]) * (position - interval);
}

// The keys hold views into `text`, which must outlive them.
std::vector<WrittenKey> ReadKeys(std::string_view text, float length) {
  const Words parts = Split(text, ',');
  if (parts.empty()) throw BadContent("the line is empty");
  std::vector<WrittenKey> keys;
  for (std::string_view part : parts) {
    const Words words = Split(part, ' ');
    if (words.size() == 1 && parts.size() == 1) return {{0, words[0]}};
    if (words.size() < 2 || words.size() > 3) throw BadContent(fmt::format("'{}' is not TIME VALUE [EASE]", part));
    const WrittenKey key{Moment(words[0], length), words[1], words.size() == 3 ? words[2] : ""};
    // Equal moments are refused too, as the curve divides by the time between keys.
    if (!keys.empty() && key.moment <= keys.back().moment) {
      throw BadContent(fmt::format("the key '{}' is not later than the one before it", part));
    }
    keys.push_back(key);
  }
  return keys;
}

// Needs at least one key, and a value for each. The formula keeps its own copy of the keys, so it
// may outlive both lists.
Motion::Formula ThroughKeys(const std::vector<WrittenKey>& written, const std::vector<float>& values, float rest) {
  std::vector<Key> keys;
  if (written[0].moment > 0) keys.push_back({0, rest});
  for (size_t i = 0; i < written.size(); i++) {
    Key key{written[i].moment, values[i]};
    key.jumps = written[i].ease == "step";
    if (!key.jumps && !written[i].ease.empty()) key.ease = ReadEase(written[i].ease);
    keys.push_back(key);
  }
  SetSlopes(keys);
  return [keys](float moment) {
    // The search can start at the second key because the first is at 0. A key at exactly this
    // moment counts as passed, so a step shows its new value at once; after the last key its value
    // stays.
    const auto next = std::find_if(keys.begin() + 1, keys.end(), [&](const Key& key) { return key.moment > moment; });
    return next == keys.end() ? keys.back().value : Between(next[-1], *next, moment);
  };
}

Motion::Formula ReadOscillation(const Words& words, float length) {
  if (words.size() < 2 || length <= 0) throw BadContent(fmt::format("'{}' needs a height, and a length", words[0]));
  const bool hops = words[0] == "bounce";
  const float height = Number(words[1]);
  const bool hasCount = words.size() > 2 && words[2].starts_with('x');
  const float count = hasCount ? Number(words[2].substr(1)) : 1;
  // A count such as "x3" takes up one more word, which the pairs come after.
  CheckOptions(words, 2 + hasCount, {"late", "from", "to"});

  // Only an oscillation with a written edge swells and dies away; one without runs at full height
  // throughout.
  const bool fades = OptionValue(words, "from") || OptionValue(words, "to");
  const float from = Moment(OptionValue(words, "from").value_or("0"), length);
  const float to = Moment(OptionValue(words, "to").value_or("end"), length);
  // Seconds become a share of the length: 0.5 in an animation of 2 seconds is 0.25. It shifts the
  // cycles but not the edges.
  const float late = Number(OptionValue(words, "late").value_or("0")) / length;
  if (to <= from) throw BadContent("'to' must come after 'from'");

  return [=](float moment) {
    if (moment < from || moment > to) return 0.f;
    const float cycles = (moment - from - late) / (to - from) * count;
    // The distance to the nearer edge, in cycles: with two cycles from 0 to 1, moment 0.05 is 0.1
    // cycles in.
    const float fromEdge = std::min(moment - from, to - moment) / (to - from) * count;
    const float swell = fades ? glm::smoothstep(0.f, FADE_CYCLES, fromEdge) : 1;
    // A hop takes one whole cycle and peaks in its middle, while a wave goes up and then down in
    // one.
    return height * swell * (hops ? std::abs(std::sin(Math::PI * cycles)) : std::sin(2 * Math::PI * cycles));
  };
}

std::optional<std::string_view> OptionValue(const Words& words, std::string_view option) {
  // The last word is left out of the search, so an option that is found has a word after it. The
  // list must not be empty.
  const auto found = std::find(words.begin(), words.end() - 1, option);
  if (found == words.end() - 1) return {};
  return found[1];
}

void CheckOptions(const Words& words, size_t first, std::initializer_list<std::string_view> options) {
  for (size_t i = first; i < words.size(); i += 2) {
    if (i + 1 < words.size() && std::find(options.begin(), options.end(), words[i]) != options.end()) continue;
    throw BadContent(fmt::format("at '{}': expected one of {} and a value", words[i], fmt::join(options, ", ")));
  }
}

// Both 0 and 1 stay as they are, while 1.25 becomes 0.25 and -0.25 becomes 0.75.
float Wrapped(float moment) { return moment >= 0 && moment <= 1 ? moment : moment - std::floor(moment); }

}  // namespace SkeletonFormat
