#pragma once

#include "engine/scene/Component.h"

// Resolves the names in one object's fields, never looking outside the tree that is being built.
//
// `.` is the object itself and `..` its parent. Any other name, or end of a path (`Panel/Title`), means the nearest
// object so called: among its own descendants first, then among its parent's, and so on outwards. That is why a
// template's references still hold when it is nested in another. `/Hud/Title` counts from the top of the tree.
class TreeContext : public FieldContext {
 public:
  TreeContext(GameObject& self, const GameObject& top) : self(self), top(top) {}

  Tracked& FindReference(const Node& path, bool (*accepts)(Tracked&), const std::type_info& type) const override;
  ActionCall FindAction(const Node& call) const override;

 private:
  GameObject& FindObject(std::string_view path, const Node& place) const;
  // The next scope outwards, or null.
  const GameObject* Outer(const GameObject& scope) const;

  GameObject& self;
  const GameObject& top;
};
