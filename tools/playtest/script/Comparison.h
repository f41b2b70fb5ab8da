#pragma once

#include <string>
#include <string_view>

namespace Playtest {

class Words;

// The `OP VALUE` end of a condition.
struct Comparison {
  enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

  Operator op = Operator::Equal;
  std::string value;

  static Comparison Parse(Words& words);

  // Two numbers compare as numbers, two texts by their letters; a number and a text are unequal and in no order.
  bool HoldsFor(std::string_view actual) const;
};

}  // namespace Playtest
