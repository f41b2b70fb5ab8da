#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/documents/Node.h"

// A number that changes over time, and stays at its ends outside its keys. Content writes a constant, the name of an
// ease (from 0 to 1 in one second), a list of values spread evenly over 0..1, or keys:
//
//   {0: 0, 0.3 easeOutBack: 1.2, 1: 1}
//
// A key is reached by its ease. Without one the curve runs smoothly through it, and never beyond its neighbours.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<EaseType> ease = std::nullopt;
  };

  Curve(float constant = 0) : keys{{0, constant}} { FindFlat(); }
  Curve(std::initializer_list<Key> keys) : keys(keys) { FindFlat(); }
  // At least one, in order of time.
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) { FindFlat(); }

  float Evaluate(float time) const { return flat ? flatValue : Evaluate(keys, time); }
  float EndTime() const { return keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }

  // The same for keys kept elsewhere, at least one, in order of time.
  static float Evaluate(std::span<const Key> keys, float time);
  // The value that every key holds, when they all hold the same.
  static std::optional<float> FlatValue(std::span<const Key> keys);

  void Read(const Node& node);
  // The times and eases of a map of keys, whatever their values are.
  static std::vector<Key> ReadTimes(const Node& map);

 private:
  static float SlopeAt(std::span<const Key> keys, size_t index);
  void FindFlat();

  std::vector<Key> keys;
  // Every key holds the same value, which is then the curve's everywhere. Kept here too, so that a flat curve is read
  // without its keys.
  bool flat = false;
  float flatValue = 0;
};
