/*
 * Turns a written template into a plain tree with no `template` or `override` left in it, so that
 * the builder need not know of either. Expand starts from the base's finished tree and lets Apply
 * lay the written changes over it. Apply comes back to Expand for each added child, and an
 * override comes back to either of them for the object it names. Check tries a template out by
 * building it, and Instantiate builds a tree and then releases it.
 */
#include "engine/scene/building/Template.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/TreeBuilder.h"

REGISTER(Template)

namespace {

void Apply(Node& object, const Node& changes);

Node Expand(const Node& written) {
  Node object = Node::Map();
  if (const Node* base = written.Find("template")) object = ReadAs<Asset<Template>>(*base)->Root();
  Apply(object, written);
  return object;
}

// `SpriteRenderer: lamp#base` sets the class's first field.
Node AsFieldMap(const Node& written, const TypeInfo& type) {
  if (written.IsMap()) return written;
  Node fields = Node::Map().SetPlace(written);
  // A bare class name sets no fields, yet still adds the component.
  if (written.IsNull()) return fields;
  if (!type.create) written.Fail(fmt::format("name the fields of {}", type.name));
  // The first field's name is learnt from a fresh instance, which is why `create` is needed here.
  fields.Set(type.create()->DesignerFields().Show().Entries().front().Key(), written);
  return fields;
}

// A component merges into one of the same class, and takes over from one of a base class.
void ApplyComponent(Node& object, const Node& written, const Node& inherited) {
  const TypeInfo* type = TypeInfo::Find(written.Key());
  if (!type || !type->Is(Component::StaticType())) written.Fail("there is no component " + written.Key());
  if (written.IsScalar() && written.Text() == "remove") {
    if (!object.Find(written.Key())) written.Fail("there is no such component to remove");
    object.Erase(written.Key());
    return;
  }
  Node fields = AsFieldMap(written, *type);
  for (const TypeInfo* kind = type; kind; kind = kind->base) {
    // Only what was there before these changes is merged into, so two related classes written side
    // by side stay two components.
    Node* existing = inherited.Find(kind->name) ? object.Find(kind->name) : nullptr;
    if (!existing) continue;
    existing->Merge(fields);
    // Where a base gives Bar and the changes write FancyBar, derived from it, Bar's entry keeps
    // its merged fields and its place but takes the new key.
    Node renamed;
    *existing = renamed.Set(written.Key(), *existing);
    return;
  }
  object.Set(written.Key(), std::move(fields));
}

void ApplyOverride(Node& object, const Node& changes) {
  Node* parent = nullptr;
  Node* target = &object;
  for (const std::string_view step : Strings::Split(changes.Key(), '/')) {
    parent = target->Find("children");
    target = nullptr;
    for (size_t i = 0; parent && !target && i < parent->Items().size(); ++i) {
      Node& child = parent->MutableChildren()[i];
      if (const Node* name = child.Find("name"); name && name->Text() == step) target = &child;
    }
    if (!target) changes.Fail(fmt::format("there is no child '{}' to override", changes.Key()));
  }
  if (parent && changes.IsScalar() && changes.Text() == "remove") {
    // The target is told by its address, as a sibling may share its name.
    std::erase_if(parent->MutableChildren(), [target](const Node& child) { return &child == target; });
  } else if (changes.Find("template")) {
    Node replacement = Expand(changes);
    // Nothing else of the old child survives; its name does, so that later paths still lead to it.
    if (!changes.Find("name")) replacement.Set("name", target->At("name"));
    *target = std::move(replacement);
  } else {
    Apply(*target, changes);
  }
}

void Apply(Node& object, const Node& changes) {
  Node inherited = Node::Map();
  for (const Node& entry : object.Entries()) inherited.Set(entry.Key(), {});
  object.SetPlace(changes);
  for (const Node& entry : changes.Entries()) {
    if (TreeBuilder::IsComponentKey(entry.Key())) {
      ApplyComponent(object, entry, inherited);
    } else if (entry.Key() == "children") {
      Node* children = object.Find("children");
      if (!children) children = &object.Set("children", Node::List());
      for (const Node& child : entry.Items()) children->Add(Expand(child));
    } else if (entry.Key() != "template" && entry.Key() != "override") {
      object.Set(entry.Key(), entry);
    }
  }
  // Last, so that a path can also lead to a child added just above.
  if (const Node* overrides = changes.Find("override")) {
    for (const Node& entry : overrides->Entries()) ApplyOverride(object, entry);
  }
}

GameObject& Home(const Placement& placement) {
  return placement.parent ? *placement.parent : SceneManager::Instance().ActiveScene().Root();
}

}  // namespace

void Template::Read(const Node& document) {
  Node written = document;
  if (const Node* flag = written.Find("abstract")) isAbstract = flag->Bool();
  // Taken out before expanding, so what extends an abstract template is not abstract unless it
  // says so itself.
  written.Erase("abstract");
  root = Expand(written);
  if (!written.Find("name") && !Name().empty()) root.Set("name", Name());
}

void Template::Check() {
  if (isAbstract) return;
  // The root of this scene is never activated, so the trial build brings nothing to life.
  const Scene offstage("", Scene::NO_INDEX);
  TreeBuilder::Build(root, offstage.Root());
}

Ref<GameObject> Instantiate(const Asset<Template>& source, const Placement& placement) {
  return TreeBuilder::Release(TreeBuilder::Build(source->Root(), Home(placement)), placement);
}

Ref<GameObject> Instantiate(const GameObject& original, const Placement& placement) {
  return TreeBuilder::Release(TreeBuilder::Clone(original, Home(placement)), placement);
}
