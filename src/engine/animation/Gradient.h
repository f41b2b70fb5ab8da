#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/documents/Node.h"
#include "engine/base/maths/Color.h"

// A colour that changes from 0 to 1, and stays at its ends beyond. Content writes one colour, a list of colours spread
// evenly, or stops: `{0: "#FFD95E", 0.8: "#FF9E8A", 1: "#FF9E8A00"}`.
class Gradient {
 public:
  struct Stop {
    float position = 0;
    Color color;
  };

  Gradient(Color constant = Color::WHITE) : stops{{0, constant}} {}
  Gradient(Color start, Color end) : stops{{0, start}, {1, end}} {}
  // At least one, in order.
  explicit Gradient(std::vector<Stop> stops) : stops(std::move(stops)) {}
  static Gradient Blend(const Gradient& from, const Gradient& to, float t);

  Color Evaluate(float position) const;
  const std::vector<Stop>& Stops() const { return stops; }

  void Read(const Node& node);

 private:
  std::vector<Stop> stops;
};
