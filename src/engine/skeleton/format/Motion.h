#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/format/Words.h"

namespace SkeletonFormat {

// A number over the course of an animation, as evenly spaced samples. Moments run from 0 to 1.
class Motion {
 public:
  using Formula = std::function<float(float moment)>;

  explicit Motion(float constant = 0) : samples{constant} {}
  Motion(int intervals, const Formula& formula);

  float At(float moment) const;
  bool IsConstant() const { return samples.size() == 1; }

 private:
  std::vector<float> samples;
};

// "TIME VALUE [EASE]", with the value not yet understood: it may be a number, a picture or a pose.
struct WrittenKey {
  float moment = 0;
  std::string_view value;
  std::string_view ease{};
};

// Reads a list of keys. A lone value is a key at 0.
std::vector<WrittenKey> ReadKeys(std::string_view text, float length);

// The curve through the keys, `values` being theirs in order. It starts from `rest` unless there is a key at 0.
Motion::Formula ThroughKeys(const std::vector<WrittenKey>& keys, const std::vector<float>& values, float rest);

// "wave ..." or "bounce ...", as travel from rest.
Motion::Formula ReadOscillation(const Words& words, float length);

// The word after `option`, if the option is there.
std::optional<std::string_view> OptionValue(const Words& words, std::string_view option);

// Throws unless all from `first` on is pairs of one of `options` and its value.
void CheckOptions(const Words& words, size_t first, std::initializer_list<std::string_view> options);

// Into 0..1, as a loop would come round.
float Wrapped(float moment);

}  // namespace SkeletonFormat
