/*
 * Keeps the classes that content can name and answers questions about an object by walking its
 * chain of TypeInfo from its own class up to its bases. REGISTER fills the registry during static
 * initialisation, before lookups by name can find a class.
 */
#include "engine/reflect/TypeInfo.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/base/Guard.h"

namespace {

std::unordered_map<std::string_view, const TypeInfo*>& Registry() {
  // Made on first use, because the .cpp files that register classes are initialised in no fixed
  // order.
  static std::unordered_map<std::string_view, const TypeInfo*> registry;
  return registry;
}

}  // namespace

void ActionCall::Run(const Node& fallback) const {
  // Does nothing once the target is null.
  if (target) Guard(target, [&] { action.call(*target, argument.IsNull() ? fallback : argument); });
}

FieldList Reflected::DesignerFields() {
  FieldList list;
  for (const TypeInfo* type = &TypeOf(); type; type = type->base) type->listFields(*this, list);
  return list;
}

Node Reflected::Inspect() const {
  Node map = const_cast<Reflected*>(this)->DesignerFields().Show();
  for (const TypeInfo* type = &TypeOf(); type; type = type->base) {
    // Null for a class that merely inherits its SHOWN_STATE, so the state is not shown twice.
    if (type->showState) type->showState(*this, map);
  }
  return map;
}

std::optional<ActionInfo> Reflected::FindAction(std::string_view name) const {
  std::vector<ActionInfo> actions;
  for (const TypeInfo* type = &TypeOf(); type; type = type->base) {
    if (type->listActions) type->listActions(*this, actions);
  }
  // The derived class's actions come first, so they hide a base's action of the same name.
  const auto found = std::ranges::find(actions, name, &ActionInfo::name);
  return found != actions.end() ? std::optional(*found) : std::nullopt;
}

bool TypeInfo::Is(const TypeInfo& other) const { return this == &other || (base && base->Is(other)); }

bool TypeInfo::Is(std::string_view className) const { return name == className || (base && base->Is(className)); }

bool TypeInfo::Register() const {
  // Thrown during static initialisation, this ends the program at startup.
  if (!Registry().emplace(name, this).second) throw std::logic_error(fmt::format("two classes are named {}", name));
  return true;
}

const TypeInfo* TypeInfo::Find(std::string_view className) {
  const auto found = Registry().find(className);
  return found != Registry().end() ? found->second : nullptr;
}

bool TypeInfo::IsKnown(std::string_view className) {
  // Looks through the bases too, which finds abstract classes and templates that were never
  // registered themselves.
  return std::ranges::any_of(Registry(), [className](const auto& entry) { return entry.second->Is(className); });
}
