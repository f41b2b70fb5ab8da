/*
 * Reads the engine's small value types, such as vectors, colours and rectangles, out of document
 * nodes and shows them as nodes again. FieldType falls back on these overloads for a type that it
 * has no other way to handle. The vectors share one template, which reads its numbers with ReadAs
 * and so comes back through FieldType and its range check. A node of the wrong shape is reported
 * through Node::Fail.
 */
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/reflect/Fields.h"

namespace PlainFields {
namespace {

// `fewest` lets a list stop early, and the components it leaves out keep what `value` held: [1, 2]
// read into a Vec3 of (0, 0, 5) gives (1, 2, 5).
template <class Vector>
void ReadVector(const Node& node, Vector& value, size_t fewest = Vector::length()) {
  using Number = typename Vector::value_type;
  if (node.IsScalar()) {
    value = Vector(ReadAs<Number>(node));
    return;
  }
  const std::vector<Node>& items = node.Items();
  if (items.size() < fewest || items.size() > static_cast<size_t>(Vector::length())) {
    node.Fail(fmt::format("expected {} numbers, found {}", Vector::length(), node.ToString()));
  }
  for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = ReadAs<Number>(items[i]);
}

}  // namespace

void Read(const Node& node, bool& value) { value = node.Bool(); }
void Read(const Node& node, std::string& value) { value = node.Text(); }
void Read(const Node& node, Vec2& value) { ReadVector(node, value); }
void Read(const Node& node, Vec2i& value) { ReadVector(node, value); }
void Read(const Node& node, Vec3& value) { ReadVector(node, value, 2); }
void Read(const Node& node, Vec4& value) { ReadVector(node, value); }
void Read(const Node& node, Node& value) { value = node; }

void Read(const Node& node, Rect& value) {
  // The array takes exactly four items, so one number cannot fill a rectangle as it does a vector.
  const auto numbers = ReadAs<std::array<float, 4>>(node);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Read(const Node& node, Color& value) {
  if (node.IsList()) {
    // The channels start at 1, so a list of three leaves the colour opaque.
    Vec4 channels(1);
    ReadVector(node, channels, 3);
    value = {channels.r, channels.g, channels.b, channels.a};
  } else if (const std::optional<Color> color = Color::Parse(node.Text())) {
    value = *color;
  } else {
    node.Fail("expected a colour such as \"#FFB3D1\", found " + node.Text());
  }
}

int ReadEnum(const Node& node, const EnumTable& table) {
  if (const std::optional<int> value = table.ValueOf(node.Text())) return *value;
  std::vector<std::string> names;
  for (const EnumTable::Member& member : table.Members()) names.emplace_back(member.name);
  node.Fail(fmt::format("'{}' is none of {}", node.Text(), Strings::Join(names, ", ")));
}

Node Show(Vec2 value) { return Node::List({value.x, value.y}); }
Node Show(Vec2i value) { return Node::List({value.x, value.y}); }
Node Show(Vec3 value) { return Node::List({value.x, value.y, value.z}); }
Node Show(Vec4 value) { return Node::List({value.x, value.y, value.z, value.w}); }
Node Show(const Rect& value) { return Node::List({value.x, value.y, value.width, value.height}); }
Node Show(const Color& value) { return value.ToHex(); }
Node Show(const Tracked* target) { return target ? Node::Reference(*target) : Node(); }

}  // namespace PlainFields
