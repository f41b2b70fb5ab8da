/*
 * Builds, switches, moves and tears down the tree of objects. Structure changes first and hooks
 * follow: Adopt, Attach and Detach relink and raise stamps, SpreadActivity sets flags and gathers
 * components, and RefreshActivity then settles them. A parent's list owns its children, so a move
 * hands the pointer from Detach to Adopt, and destruction hands it to Lifecycle. Hooks may change
 * the tree, so they are called from lists of Refs, each tested before use.
 */
#include "engine/scene/GameObject.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  GameObject& home = parent ? *parent : SceneManager::Instance().ActiveScene().Root();
  GameObject& object = home.Adopt(std::unique_ptr<GameObject>(new GameObject));
  object.name = std::move(name);
  object.layer = home.layer;
  // activeInHierarchy starts out false, so this is what makes the object active; under an inactive
  // home it changes nothing.
  object.RefreshActivity();
  return object;
}

std::string GameObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void GameObject::SetActive(bool active) {
  if (active == activeSelf) return;
  activeSelf = active;
  ShapeChanged();
  RefreshActivity();
}

// All the flags change first, so that every hook sees the tree as it will be.
void GameObject::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  SpreadActivity(changed);
  // Stable, so components of equal order keep the walk's order, parents first; a lower number goes
  // first at any depth.
  std::ranges::stable_sort(changed, {}, [](const Ref<Component>& one) { return one->TypeOf().executionOrder; });
  for (const Ref<Component>& component : changed) {
    if (component) component->Settle();
  }
}

void GameObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
  // A scene's root has no parent to ask and counts as on; an object cut loose from the tree is
  // off.
  const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : IsSceneRoot());
  // What lies below depends on this flag, so an unchanged one ends the walk: switching on a child
  // of an inactive parent stops here.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    changed.emplace_back(*component);
  }
  for (const auto& child : children) child->SpreadActivity(changed);
}

void GameObject::Destroy() { Lifecycle::Instance().DestroyLater(Ref(this)); }

void GameObject::DestroyAfter(float seconds) {
  Lifecycle::Instance().CallAfter(seconds, [object = Ref(this)] {
    if (object) object->Destroy();
  });
}

void GameObject::DestroyNow() {
  if (dying || !IsAlive()) return;
  // With this set, the refresh finds the whole subtree inactive, so OnDisable comes before
  // OnDestroy, and a hook that calls DestroyNow here again returns at once.
  dying = true;
  RefreshActivity();
  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
    if (component) component->SayFarewell();
  }
  // Retiring waits until all farewells are said, so that an OnDestroy can still reach its tree
  // through references.
  Walk(
      [](GameObject& object) {
        for (const auto& component : object.components) component->Retire();
        object.Retire();
      },
      Inactive::Include);
  if (parent) Lifecycle::Instance().Bury(Detach());
}

void GameObject::KeepAcrossScenes() { MoveUnder(SceneManager::Instance().LastingScene().Root(), Keep::WorldPose); }

Scene& GameObject::GetScene() const {
  if (scene) return *scene;
  return parent ? parent->GetScene() : SceneManager::Instance().ActiveScene();
}

void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
  MoveUnder(newParent ? *newParent : GetScene().Root(), keep);
}

void GameObject::MoveUnder(GameObject& newParent, Keep keep) {
  if (&newParent == parent || !IsAlive()) return;
  if (newParent.IsInside(*this)) throw std::logic_error(fmt::format("{} cannot go inside itself", Path()));
  // Taken while the old parent still counts, since the pose is set again under the new one.
  const WorldPose pose = World();
  newParent.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(pose.matrix[3]);
    SetRotation(pose.rotation);
    const Vec3 above = newParent.WorldScale();
    // Chosen per axis: a world scale of 6 under a parent of 2 becomes 3, but where the parent's is
    // 0 the local scale stays.
    SetLocalScale(glm::mix(pose.scale / above, localScale, glm::equal(above, Vec3(0))));
  }
  const std::vector<Ref<Component>> moved = GetComponentsInChildren<Component>(Inactive::Include);
  for (const Ref<Component>& component : moved) {
    if (component) Guard(component, [&] { component->OnParentChanged(); });
  }
  RefreshActivity();
}

void GameObject::ShapeChanged() {
  const uint64_t stamp = ++lastShape;
  for (GameObject* object = this; object; object = object->parent) object->shapeStamp = stamp;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  ShapeChanged();
  child->parent = this;
  child->above = IsSceneRoot() ? nullptr : this;
  child->Moved();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
  // Stamped before the link is cut, as the way up to the old ancestors is lost after it.
  parent->ShapeChanged();
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  above = nullptr;
  return self;
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(*child);
  return list;
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
  const GameObject* object = this;
  for (const std::string_view step : Strings::Split(path, '/')) {
    const auto found = std::ranges::find_if(object->children, [&](const auto& child) { return child->name == step; });
    if (found == object->children.end()) return nullptr;
    object = found->get();
  }
  return const_cast<GameObject*>(object);
}

int GameObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent) return;
  parent->ShapeChanged();
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // Only the objects between the two places shift by one: in A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

Component& GameObject::Attach(const TypeInfo& type) {
  if (!type.create) throw BadContent(fmt::format("{} is abstract: name a class derived from it", type.name));
  auto& component = components.emplace_back(static_cast<Component*>(type.create().release()));
  // Set before any hook can run, since Settle reads it.
  component->object = this;
  ComponentsChanged();
  return *component;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
  Component& component = Attach(type);
  component.Settle();
  return component;
}
