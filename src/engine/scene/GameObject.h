#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

class Component;
class Scene;
struct TypeInfo;

// What keeps its value when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search also looks at objects that are switched off. It always looks at the object where it begins.
enum class Inactive { Skip, Include };

// What the passes over every object read besides its pose. As a base between Tracked and Transform, it shares the
// object's first cache line with what every reading of the pose looks at.
struct ObjectState {
  Layer layer;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
};

// A node of a scene's tree: a place, a name and the components that make it something.
// A destroyed object stays in memory until the frame's end, so a hook may always destroy its own.
// It begins on a cache line of its own, so that its first line holds the state and the pose's header whatever the heap.
class alignas(64) GameObject final : public Tracked, private ObjectState, public Transform {
 public:
  // An empty, active object; with no parent it lies at the top of the active scene.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool HasTag(std::string_view value) const { return tag == value; }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value) {
    if (value != layer) ++layersChanged;
    layer = value;
  }
  // Counts the changes of layer of objects that are already built, so that lists kept by layer know to look again.
  static uint64_t LayerChanges() { return layersChanged; }
  // The names from the top of the scene down, joined by '/'.
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  // Its own switch; it is active in the hierarchy when those of all its parents are on too.
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  // Runs OnCreate (the first time) and OnEnable, or OnDisable, of all that it changes before returning.
  void SetActive(bool active);

  // At the frame's end; until then nothing changes.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  // Moves it to the top of the scene that is never unloaded.
  void KeepAcrossScenes();
  Scene& GetScene() const;

  // Empty at the top of a scene.
  Ref<GameObject> Parent() const { return parent && !parent->IsSceneRoot() ? parent : nullptr; }
  void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
  // True for the object itself too.
  bool IsInside(const GameObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
  // A copy, so the caller may move and destroy them as it goes.
  std::vector<Ref<GameObject>> Children() const;
  // Follows a path of direct children, "Panel/Title"; empty if there is none.
  Ref<GameObject> Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  // The component is created and enabled inside the call if the object is active.
  template <class T>
  Ref<T> AddComponent() {
    static_assert(std::is_same_v<typename T::ReflectedClass, T>, "the class lacks its DESIGNER_FIELDS line");
    return static_cast<T&>(AddComponent(T::StaticType()));
  }
  Component& AddComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // Changes whenever a component is added or removed, and differs between any two objects: what was found by
  // searching the components holds while this stays the same.
  uint64_t ComponentsStamp() const { return componentsStamp; }
  // The latest stamp given to any object: while it stays the same, so does every object's.
  static uint64_t LastComponentsStamp() { return lastStamp; }
  // Changes whenever, at or below this object, a child is added, removed or moved among its siblings, an object is
  // switched on or off, or a component is added, removed, or comes to life or stops: what was found by walking the
  // tree below holds while this stays the same.
  uint64_t ShapeStamp() const { return shapeStamp; }
  // The latest shape stamp given to any object: while it stays the same, no object anywhere has changed its shape.
  static uint64_t LastShapeStamp() { return lastShape; }

  // T may be a base class or an interface. The searches go depth first and give empty when nothing is found.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = GetComponent<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (children[i]->IsSearched(inactive)) found = children[i]->GetComponentInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Walk([&](const GameObject& object) { object.Collect(found); }, inactive);
    return found;
  }

  // Visits this object and all below it, parents first. The visitor must leave the tree's shape alone.
  template <class Visitor>
  void Walk(Visitor&& visit, Inactive inactive = Inactive::Skip) const {
    visit(const_cast<GameObject&>(*this));
    for (const auto& child : children) {
      if (child->IsSearched(inactive)) child->Walk(visit, inactive);
    }
  }

 private:
  friend class Component;
  friend class Scene;
  friend class TreeBuilder;

  GameObject();
  bool IsSceneRoot() const { return scene != nullptr; }
  bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  // These two build a tree without telling anyone; RefreshActivity then brings it to life.
  GameObject& Adopt(std::unique_ptr<GameObject> child);
  Component& Attach(const TypeInfo& type);
  std::unique_ptr<GameObject> Detach();
  void MoveUnder(GameObject& newParent, Keep keep);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  void ComponentsChanged() {
    componentsStamp = ++lastStamp;
    ShapeChanged();
  }
  // Gives this object and all above it a new shape stamp.
  void ShapeChanged();

  static inline uint64_t lastStamp = 0;
  static inline uint64_t layersChanged = 0;
  static inline uint64_t lastShape = 0;

  // Read with the contacts of its colliders, on the line that holds where it lies and how it is turned.
  uint64_t componentsStamp = ++lastStamp;
  std::string name;
  std::string tag;
  GameObject* parent = nullptr;  // At the top of a scene, the scene's unseen root.
  uint64_t shapeStamp = 0;       // Beside the parent, which raising it follows upwards.
  Scene* scene = nullptr;        // Set on that root only.
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
};
