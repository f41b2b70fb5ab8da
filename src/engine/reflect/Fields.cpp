/*
 * Does the work on a list of fields whose types are forgotten: filling it from a node, showing it,
 * copying it and remapping its references. Each field carries a name, a pointer to its value and a
 * table of functions for its type, and the loops here only call through that table. A clone needs
 * CopyFrom before Remap, since copied references still point at the original's targets.
 */
#include "engine/reflect/Fields.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/reflect/TypeInfo.h"

// Shortens `names` as it goes, so repeated calls pair names with values in order. "State(), b"
// gives "State" and leaves " b", which the next call trims. The split is at every comma, so a
// listed expression must not contain one.
std::string_view TakeFieldName(std::string_view& names) {
  const size_t comma = std::min(names.find(','), names.size());
  std::string_view name = Strings::Trim(names.substr(0, comma));
  names.remove_prefix(std::min(comma + 1, names.size()));
  if (name.ends_with("()")) name.remove_suffix(2);
  // Drops a qualifier, "&Door::Knock" giving "Knock". With no colon, npos + 1 wraps to 0 and the
  // whole name stays.
  return name.substr(name.rfind(':') + 1);
}

// Reached when ReadAs or ReadField is called without a context.
Tracked& FieldContext::FindReference(const Node& path, bool (*)(Tracked&), const std::type_info&) const {
  path.Fail("only a scene or a template can refer to an object");
}

ActionCall FieldContext::FindAction(const Node& call) const {
  call.Fail("only a scene or a template can call an action");
}

void FieldList::Read(const Node& node, const FieldContext& context) const {
  const auto read = [&](const Field& field, const Node& value) {
    value.Blame([&] { field.operations->read(value, field.value, context); });
  };
  if (node.IsMap() || node.IsNull()) {
    for (const Node& entry : node.Entries()) read(Named(entry), entry);
  } else if ((node.IsList() ? node.Items().size() : 1) > fields.size()) {
    node.Fail(fmt::format("expected at most {} values, found {}", fields.size(), node.ToString()));
  } else if (node.IsList()) {
    for (size_t i = 0; i < node.Items().size(); ++i) read(fields[i], node.Items()[i]);
  } else {
    read(fields.front(), node);
  }
  // Looks at the values, not at the keys given, so a reference that was set beforehand passes.
  if (const Field* unbound = FirstUnbound()) node.Fail(fmt::format("'{}' is required", unbound->name));
}

const FieldList::Field& FieldList::Named(const Node& entry) const {
  const auto found = std::ranges::find(fields, entry.Key(), &Field::name);
  if (found != fields.end()) return *found;
  std::vector<std::string> names;
  for (const Field& field : fields) names.emplace_back(field.name);
  entry.Fail(fmt::format("unknown key '{}' (known: {})", entry.Key(), Strings::Join(names, ", ")));
}

const FieldList::Field* FieldList::FirstUnbound() const {
  for (const Field& field : fields) {
    if (field.operations->lacksRequired(field.value)) return &field;
  }
  return nullptr;
}

Node FieldList::Show() const {
  Node map = Node::Map();
  for (const Field& field : fields) map.Set(std::string(field.name), field.operations->show(field.value));
  return map;
}

void FieldList::CopyFrom(const FieldList& original) const {
  // Fields are paired by position and cast without a check, so both lists must come from the same
  // type.
  for (size_t i = 0; i < fields.size(); ++i) fields[i].operations->copy(fields[i].value, original.fields[i].value);
}

void FieldList::Remap(const CloneMap& copies) const {
  for (const Field& field : fields) field.operations->remap(field.value, copies);
}
