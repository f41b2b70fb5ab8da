/*
 * Turns content into keys and evaluates the curve through them. Every way of building a curve ends
 * in FindFlat, which lets a constant one be read without a search. Otherwise Evaluate finds the
 * two keys around the time and either follows the later key's ease or runs a cubic through both,
 * with slopes taken from the neighbouring keys.
 */
#include "engine/animation/Curve.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/base/Strings.h"
#include "engine/reflect/Fields.h"

float Curve::Evaluate(std::span<const Key> keys, float time) {
  // The first key after the time, so a time exactly on a key belongs to the piece that starts
  // there, and the span below is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const size_t index = static_cast<size_t>(next - keys.begin());
  const Key &from = keys[index - 1], &to = keys[index];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return Math::LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
  // Added to the smooth step, which is level at both keys, this gives the cubic its slope at each.
  const float bend = SlopeAt(keys, index - 1) * (1 - t) - SlopeAt(keys, index) * t;
  return Math::SmoothStep(from.value, to.value, t) + bend * span * t * (1 - t);
}

// The harmonic mean of the slopes on both sides, which is what keeps a cubic from overshooting.
float Curve::SlopeAt(std::span<const Key> keys, size_t index) {
  const auto slopeBefore = [keys](size_t i) {
    return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
  };
  // At either end both slopes are that of the only neighbouring piece.
  const float before = slopeBefore(std::max<size_t>(index, 1));
  const float after = slopeBefore(std::min(index + 1, keys.size() - 1));
  // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Where the curve turns or is level on one side, the
  // slope is 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Between equal keys both ways of going from one to the next give that value to the bit, the sign of a zero aside.
std::optional<float> Curve::FlatValue(std::span<const Key> keys) {
  const auto bits = [](const Key& key) { return std::bit_cast<uint32_t>(key.value); };
  const float first = keys.front().value;
  const bool flat = !(first == 0 && std::signbit(first)) &&
                    std::ranges::all_of(keys, [&](const Key& key) { return bits(key) == bits(keys.front()); });
  return flat ? std::optional(first) : std::nullopt;
}

void Curve::FindFlat() {
  const std::optional<float> value = FlatValue(keys);
  flat = value.has_value();
  flatValue = keys.front().value;
}

std::vector<Curve::Key> Curve::ReadTimes(const Node& map) {
  std::vector<Key> keys;
  for (const Node& entry : map.Entries()) {
    const std::vector<std::string_view> words = Strings::Split(entry.Key(), ' ');
    if (words.empty() || words.size() > 2) entry.Fail("expected a time, or a time and an ease");
    const auto word = [&](size_t i) { return Node(std::string(words[i])).SetPlace(entry); };
    Key key{.time = word(0).Float()};
    if (words.size() == 2) key.ease = ReadAs<EaseType>(word(1));
    // Equal times would make Evaluate divide by zero.
    if (!keys.empty() && key.time <= keys.back().time) entry.Fail("the times must rise");
    keys.push_back(key);
  }
  if (keys.empty()) map.Fail("there are no keys");
  return keys;
}

void Curve::Read(const Node& node) {
  if (node.IsMap()) {
    keys = ReadTimes(node);
    for (size_t i = 0; i < keys.size(); ++i) keys[i].value = node.Entries()[i].Float();
  } else if (node.IsList()) {
    const std::vector<Node>& values = node.Items();
    if (values.size() < 2) node.Fail("expected at least two values");
    keys.clear();
    // The size is read before the key is added, so three values land at 0, 0.5 and 1.
    for (const Node& value : values) keys.push_back({float(keys.size()) / float(values.size() - 1), value.Float()});
  } else if (const std::optional<EaseType> ease = ParseEnum<EaseType>(node.Text())) {
    keys = {{0, 0}, {1, 1, ease}};
  } else {
    keys = {{0, node.Float()}};
  }
  FindFlat();
}
