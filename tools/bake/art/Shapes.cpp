/*
 * Writes the path data for three shorthand shapes and separates an element's outline from its
 * other attributes. ConvertToPath picks a builder by the element's name, and each builder reads
 * the attributes and returns the text for "d". The old outline attributes are then stripped, and
 * the element becomes a path in place. Puffs and stars both place their points by turning around
 * an Oval.
 */
#include "bake/art/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>
#include <sstream>

namespace Art {

namespace {

constexpr std::array PLAIN_SHAPES = {"path", "rect", "circle", "ellipse", "polygon"};
constexpr std::array GEOMETRY = {"d", "x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "points"};

// The radius r stands in for whichever of rx and ry is not given. A radius of zero or less is an
// error.
struct Oval {
  glm::vec2 centre;
  glm::vec2 radii;

  explicit Oval(const XmlElement& element)
      : centre(element.Number("cx", 0), element.Number("cy", 0)),
        radii(element.Number("rx", element.Number("r", 0)), element.Number("ry", element.Number("r", 0))) {
    if (radii.x <= 0 || radii.y <= 0) element.Fail(fmt::format("<{}> needs r, or rx and ry", element.name));
  }

  // `turn` runs clockwise from the top; `reach` is 1 on the oval itself.
  glm::vec2 At(float turn, float reach = 1) const {
    // Turn 0 gives (0, -1), the top as y runs down, and 0.25 gives (1, 0), the right.
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    return centre + radii * reach * glm::vec2(std::sin(angle), -std::cos(angle));
  }
};

// The trailing space lets points be strung together without separators.
std::string Text(glm::vec2 point) { return fmt::format("{:.2f} {:.2f} ", point.x, point.y); }

// Rounds to a whole number, so 7.5 counts as 8 while 2.4 becomes 2 and fails. It stays a float
// because callers divide by it.
float CountOf(const XmlElement& element, const char* attribute, float fallback) {
  const float count = std::round(element.Number(attribute, fallback));
  if (count < 3) element.Fail(fmt::format("{} must be at least 3", attribute));
  return count;
}

std::string PuffPath(const XmlElement& element) {
  const Oval oval(element);
  const float bumps = CountOf(element, "bumps", 8);
  const float depth = element.Number("depth", 0.3f);
  // Starting half a bump early centres the first bump on the top.
  std::string path = "M" + Text(oval.At(-0.5f / bumps));
  for (float bump = 0; bump < bumps; ++bump) {
    const glm::vec2 from = oval.At((bump - 0.5f) / bumps);
    const glm::vec2 to = oval.At((bump + 0.5f) / bumps);
    const glm::vec2 along = to - from;
    // At right angles to the chord and, going clockwise, away from the centre. A cubic curve rises
    // to three quarters of the height of its control points, which 1.33 makes up for: a chord of
    // 10 with depth 0.3 bulges by about 3.
    const glm::vec2 out = glm::vec2(along.y, -along.x) * depth * 1.33f;
    path += "C" + Text(from + along * 0.12f + out) + Text(to - along * 0.12f + out) + Text(to);
  }
  return path + "Z";
}

std::string StarPath(const XmlElement& element) {
  const Oval oval(element);
  const float tips = CountOf(element, "tips", 5);
  const float inner = element.Number("inner", 0.55f);
  const float round = element.Number("round", 0.25f);
  std::string path = "M";
  for (float tip = 0; tip < tips; ++tip) {
    const glm::vec2 before = oval.At((tip - 0.5f) / tips, inner);
    const glm::vec2 point = oval.At(tip / tips);
    const glm::vec2 after = oval.At((tip + 0.5f) / tips, inner);
    // The line stops short of the tip, and a curve with the tip as its control point rounds the
    // corner. With round at 0.25 the curve begins a quarter of the way back to the notch; 0 leaves
    // the tip sharp.
    path += (tip > 0 ? "L" : "") + Text(before) + "L" + Text(point + (before - point) * round);
    path += "Q" + Text(point) + Text(point + (after - point) * round);
  }
  return path + "Z";
}

// The path runs down one side from x = 0 back to x = 0; its mirror image leads home.
std::string SymmetricPath(const XmlElement& element) {
  const std::string half = element.Get("d");
  std::string spaced;
  // Sets letters and numbers apart so that the stream can read them one by one: "M0,-5L3-4" is
  // read as M, 0, -5, L, 3, -4.
  for (const char letter : half) {
    if (std::isalpha(letter) || letter == '-') spaced += ' ';
    spaced += letter == ',' ? ' ' : letter;
    if (std::isalpha(letter)) spaced += ' ';
  }
  std::istringstream words(spaced);
  std::string back;
  glm::vec2 last{};
  for (char command = 0; words >> command;) {
    const size_t count = command == 'C' ? 3 : command == 'Q' ? 2 : command == 'L' || command == 'M' ? 1 : 0;
    std::vector<glm::vec2> points(count);
    for (glm::vec2& point : points) words >> point.x >> point.y;
    // A zero count also catches lowercase letters and numbers that follow without a letter of
    // their own. It must be ruled out before points.back() is used.
    if (count == 0 || !words) element.Fail("<symmetric> takes only M, L, Q and C, each with its letter and points");
    // Now `last` is where this segment ends, and the final slot holds where it began, which is
    // where the way back has to arrive. From 0 0, "Q 4 1 6 3" turns into a Q with the control
    // point -4 1 that ends at 0 0.
    std::swap(last, points.back());
    if (command == 'M') continue;
    std::reverse(points.begin(), points.end() - 1);
    std::string segment(1, command);
    for (const glm::vec2& point : points) segment += Text({-point.x, point.y});
    // The way back meets the last segment first, so each one goes in front of those before it.
    back.insert(0, segment);
  }
  return half + "L" + Text({-last.x, last.y}) + back + "Z";
}

}  // namespace

void ConvertToPath(XmlElement& element) {
  std::string path;
  if (element.name == "puff") path = PuffPath(element);
  if (element.name == "star") path = StarPath(element);
  if (element.name == "symmetric") path = SymmetricPath(element);
  if (path.empty()) return;
  // Has to run before "d" is set, as it would take the new path away too. The geometry it returns
  // is not needed here.
  TakeGeometry(element);
  element.name = "path";
  element.Set("d", std::move(path));
}

bool IsPlainShape(const XmlElement& element) { return std::ranges::count(PLAIN_SHAPES, element.name) > 0; }

XmlElement TakeGeometry(XmlElement& element) {
  // Only the name and the outline go along, not the children.
  XmlElement geometry{.name = element.name};
  for (const char* attribute : GEOMETRY) {
    if (element.Has(attribute)) geometry.Set(attribute, element.Take(attribute));
  }
  return geometry;
}

}  // namespace Art
