/*
 * Makes live trees from descriptions or from other live objects. Both ways go in passes: first all
 * the objects and components are made, then the designer fields are filled in, then OnLoaded runs,
 * since a field may refer to another part of the tree. What Build or Clone returns then waits for
 * Release to place it and wake it.
 */
#include "engine/scene/building/TreeBuilder.h"

#include "engine/scene/building/TreeContext.h"

GameObject& TreeBuilder::Build(const Node& description, GameObject& parent) {
  GameObject& top = parent.Adopt(std::unique_ptr<GameObject>(new GameObject));
  try {
    // These point into `description`, which must stay as it is until the fields are read.
    std::vector<Unread> unread;
    Fill(top, description, unread);
    ReadFields(unread, top);
  } catch (...) {
    top.Detach();
    throw;
  }
  return top;
}

void TreeBuilder::BuildChildren(const Node& description, GameObject& sceneRoot) {
  std::vector<Unread> unread;
  Fill(sceneRoot, description, unread);
  ReadFields(unread, sceneRoot);
}

void TreeBuilder::Fill(GameObject& object, const Node& description, std::vector<Unread>& unread) {
  // A child starts on its parent's layer, which its own `layer` key overrides. Children are filled
  // after the other entries, so they get the final layer wherever that key was written.
  if (object.parent) object.layer = object.parent->layer;
  for (const Node& entry : description.Entries()) {
    if (IsComponentKey(entry.Key())) {
      entry.Blame([&] { unread.push_back({&object.Attach(*TypeInfo::Find(entry.Key())), &entry}); });
    } else if (entry.Key() != "children") {
      ReadProperty(object, entry);
    }
  }
  if (const Node* children = description.Find("children")) {
    for (const Node& child : children->Items()) {
      Fill(object.Adopt(std::unique_ptr<GameObject>(new GameObject)), child, unread);
    }
  }
}

void TreeBuilder::ReadProperty(GameObject& object, const Node& entry) {
  const std::string& key = entry.Key();
  if (key == "name") {
    object.name = entry.Text();
  } else if (key == "position") {
    object.SetLocalPosition(ReadAs<Vec3>(entry));
  } else if (key == "rotation") {
    // A lone number is the turn about z: 30 gives (0, 0, 30).
    object.SetLocalEulerAngles(entry.IsScalar() ? Vec3(0, 0, entry.Float()) : ReadAs<Vec3>(entry));
  } else if (key == "scale") {
    Vec3 scale(1);
    ReadField(entry, scale);
    object.SetLocalScale(scale);
  } else if (key == "active") {
    object.activeSelf = entry.Bool();
  } else if (key == "tag") {
    object.tag = entry.Text();
  } else if (key == "layer") {
    object.layer = ReadAs<Layer>(entry);
  } else {
    entry.Fail("unknown key '" + key + "'");
  }
}

void TreeBuilder::ReadFields(const std::vector<Unread>& unread, const GameObject& top) {
  for (const Unread& one : unread) {
    one.component->DesignerFields().Read(*one.fields, TreeContext(one.component->Object(), top));
  }
  // A loop of its own, so that each OnLoaded finds the fields of the whole tree read.
  for (const Unread& one : unread) one.fields->Blame([&] { one.component->OnLoaded(); });
}

std::unique_ptr<GameObject> TreeBuilder::CopyShape(const GameObject& original, Copies& copies) {
  std::unique_ptr<GameObject> copy(new GameObject);
  copy->name = original.name;
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf = original.activeSelf;
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  copies.emplace_back(&original, copy.get());
  for (const auto& component : original.components) {
    copies.emplace_back(component.get(), &copy->Attach(component->TypeOf()));
  }
  for (const auto& child : original.children) copy->Adopt(CopyShape(*child, copies));
  return copy;
}

GameObject& TreeBuilder::Clone(const GameObject& original, GameObject& parent) {
  Copies copies;
  // The shape is copied in full before it is adopted, so an original cloned under itself does not
  // copy its own copy.
  GameObject& top = parent.Adopt(CopyShape(original, copies));
  const CloneMap copyOf = [&](Tracked* target) {
    const auto found = std::ranges::find(copies, target, &Copies::value_type::first);
    // In a turret, a field that refers to its own barrel now leads to the copied barrel; one that
    // refers to a target outside the tree stays.
    return found != copies.end() ? found->second : target;
  };
  const auto forEachComponent = [&](auto work) {
    for (const auto& [from, to] : copies) {
      // The pairs hold objects too, which the cast skips. Each copy was attached with its source's
      // type, so the source needs no check.
      if (auto* copy = dynamic_cast<Component*>(to)) work(*copy, *static_cast<Component*>(const_cast<Tracked*>(from)));
    }
  };
  forEachComponent([&](Component& copy, Component& source) {
    const FieldList fields = copy.DesignerFields();
    fields.CopyFrom(source.DesignerFields());
    fields.Remap(copyOf);
  });
  forEachComponent([](Component& copy, Component&) { copy.OnLoaded(); });
  forEachComponent([](Component& copy, Component& source) { copy.OnCloned(source); });
  return top;
}

Ref<GameObject> TreeBuilder::Release(GameObject& top, const Placement& placement) {
  if (placement.position) top.SetPosition(*placement.position);
  if (placement.rotation) top.SetRotation(*placement.rotation);
  // This wakes the tree, so it comes last: the hooks find the object already in place.
  top.RefreshActivity();
  return top;
}
