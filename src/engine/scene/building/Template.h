#pragma once

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

// A tree of objects as content describes it, ready to be instantiated. docs/content.md gives the format.
class Template : public Resource {
 public:
  void Read(const Node& document) override;
  void Check() override;

  // The top object, with every nested template and override worked in.
  const Node& Root() const { return root; }

 protected:
  bool IsAbstract() const { return isAbstract; }

  Node root;

 private:
  bool isAbstract = false;
  DESIGNER_FIELDS(Template, Resource)
};

struct Placement {
  Ref<GameObject> parent = nullptr;  // The top of the active scene if empty.
  // In the world. Where not given, the template's own is kept as the local one.
  std::optional<Vec3> position = std::nullopt;
  std::optional<Quat> rotation = std::nullopt;
};

// OnCreate and OnEnable run inside the call, with the object already in its place; OnStart comes later, so the caller
// can hand it its data first.
Ref<GameObject> Instantiate(const Asset<Template>& source, const Placement& placement = {});

// Copies a live object: its tree, and its components' designer fields as they are now.
Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement = {});

// The same, giving the new object's T.
template <class T, class Source>
Ref<T> Instantiate(const Source& source, const Placement& placement = {}) {
  const Ref<GameObject> object = Instantiate(source, placement);
  return object ? object->GetComponent<T>() : nullptr;
}
