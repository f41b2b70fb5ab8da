#pragma once

#include "engine/scene/building/Template.h"

// Makes trees of objects in two steps: built or cloned, they have all their fields but have had no hook except
// OnLoaded; released, they come to life.
class TreeBuilder {
 public:
  // Components are named as their classes are, with a capital; an object's own keys are not.
  static bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

  // Leaves nothing behind when it throws BadContent.
  static GameObject& Build(const Node& description, GameObject& parent);
  // The same for the description's children, as the top of a scene.
  static void BuildChildren(const Node& description, GameObject& sceneRoot);
  static GameObject& Clone(const GameObject& original, GameObject& parent);
  static Ref<GameObject> Release(GameObject& top, const Placement& placement);

 private:
  struct Unread {
    Component* component;
    const Node* fields;
  };
  using Copies = std::vector<std::pair<const Tracked*, Tracked*>>;

  static void Fill(GameObject& object, const Node& description, std::vector<Unread>& unread);
  static void ReadProperty(GameObject& object, const Node& entry);
  static void ReadFields(const std::vector<Unread>& unread, const GameObject& top);
  static std::unique_ptr<GameObject> CopyShape(const GameObject& original, Copies& copies);
};
