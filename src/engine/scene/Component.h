#pragma once

#include "engine/base/Event.h"
#include "engine/base/routines/Time.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"

// The hooks that are called again and again.
enum class FrameHook { FixedUpdate, Update, Animate, LateUpdate };

// The base of all behaviour. Override the hooks that you need: the others cost nothing.
// ARCHITECTURE.md gives their order within a frame.
// It begins on a cache line of its own, so the line that a call first reads, with the pointer to its class's methods,
// also holds the switches and the subclass's first fields, and no object straddles more lines than its size needs.
class alignas(64) Component : public Reflected {
 public:
  ~Component() override;

  // A class that hides this with a lower number gets each hook before the others do.
  static constexpr int EXECUTION_ORDER = 0;

  // Once, when the object is first active, even if the component is disabled. The fields of the whole tree are set.
  virtual void OnCreate() {}
  // Whenever it becomes both enabled and active.
  virtual void OnEnable() {}
  // Once, after the call that enabled it has returned and before its first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // For what plays animations: after routines and tweens, before the late updates.
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if it was created. References to it and to the rest of its tree still hold.
  virtual void OnDestroy() {}

  // Its object, or one above it, got another parent. Comes to inactive objects too.
  virtual void OnParentChanged() {}
  // On a clone, after OnLoaded: copy the run-time state that is no designer field. The original is of the same class.
  virtual void OnCloned(const Component& /*original*/) {}
  // These three come to every created component on an active object.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject& Object() const { return *object; }
  std::string Describe() const override;

  // Disabling stops the frame hooks; routines, delayed calls and tweens go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live; }

  // These remove the component alone, at the frame's end or at once.
  void DestroyComponent();
  void DestroyComponentNow();

  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return object->GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return object->GetComponentInChildren<T>(inactive);
  }

  template <class T>
  static void DescribeHooks(TypeInfo& type) {
    // An override gives the member pointer another class, or is out of reach.
    using Inherited = void (Component::*)();
    type.executionOrder = T::EXECUTION_ORDER;
    if (!requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>; })
      Use<T>(type, FrameHook::FixedUpdate, &OwnHooks<T>::FixedUpdate);
    if (!requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; })
      Use<T>(type, FrameHook::Update, &OwnHooks<T>::Update);
    if (!requires { requires std::is_same_v<decltype(&T::OnAnimate), Inherited>; })
      Use<T>(type, FrameHook::Animate, &OwnHooks<T>::Animate);
    if (!requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; })
      Use<T>(type, FrameHook::LateUpdate, &OwnHooks<T>::LateUpdate);
  }

 protected:
  // For a component with nothing to do in a hook until something changes: the frame passes it by, without reading it,
  // until it is resumed, and it keeps its place among the others. Disabling it does not resume it. Whatever changes
  // what it waits for resumes it, so a component that pauses itself keeps that rule in one place.
  void PauseHook(FrameHook hook) { SetPaused(hook, true); }
  void ResumeHook(FrameHook hook) { SetPaused(hook, false); }

 private:
  friend class GameObject;
  friend class Lifecycle;

  void SetPaused(FrameHook hook, bool paused);

  static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<int>(hook); }
  template <class T>
  static void Use(TypeInfo& type, FrameHook hook, void (*call)(Reflected&)) {
    type.frameHooks |= Bit(hook);
    if (OwnHooks<T>::CALLABLE) type.hookCalls[static_cast<size_t>(hook)] = call;
  }

  bool CanRunRoutines() const override { return object->IsActiveInHierarchy(); }
  // Runs whichever of OnCreate, OnEnable and OnDisable the switches now call for.
  void Settle();
  void SayFarewell();

  GameObject* object = nullptr;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool destroyed = false;
  unsigned char listedHooks = 0;
  unsigned char pausedHooks = 0;
  DESIGNER_FIELDS(Component, Reflected, enabled)
};

// A hook's call through these goes straight to T's override, without reading T's table of virtual methods: a line for
// each class that the frame calls, every frame.
// No object is of an abstract class, whose override may be pure: it has none of these.
template <class T>
struct OwnHooks {
  static constexpr bool CALLABLE = !std::is_abstract_v<T>;
  static void FixedUpdate(Reflected& self) {
    if constexpr (CALLABLE) static_cast<T&>(self).T::OnFixedUpdate();
  }
  static void Update(Reflected& self) {
    if constexpr (CALLABLE) static_cast<T&>(self).T::OnUpdate();
  }
  static void Animate(Reflected& self) {
    if constexpr (CALLABLE) static_cast<T&>(self).T::OnAnimate();
  }
  static void LateUpdate(Reflected& self) {
    if constexpr (CALLABLE) static_cast<T&>(self).T::OnLateUpdate();
  }
};

// Calls a method on each of the object's components that has the interface, enabled or not:
// `Notify(object, &TriggerListener::OnTriggerEnter, other)`.
template <class Interface, class... Parameters, class... Args>
void Notify(const GameObject& object, void (Interface::*method)(Parameters...), Args&&... args) {
  for (const Ref<Interface>& listener : object.GetComponents<Interface>()) {
    if (listener) Guard(listener.template As<Tracked>(), [&] { (listener.Get()->*method)(args...); });
  }
}
