#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths/Math.h"

namespace Playtest {

// How a play names a place or an object: `0.5,0.25`, `Shop/Close`, `@Class`, `@Class[field=VALUE]`, `@Class.field`,
// or several of these at once, as in `Shop@Shelf[open=true].items.0`.
struct Target {
  struct Filter {
    std::string field;
    std::string value;
  };

  // As the play has it.
  std::string text;
  // Fractions of the screen from its top left. A point has none of the parts below.
  std::optional<Vec2> point;
  std::string pathEnd;
  std::string className;
  std::vector<Filter> filters;
  // With dots between a field and its members; empty for the object itself.
  std::string field;

  static Target Parse(const std::string& text);
};

}  // namespace Playtest
