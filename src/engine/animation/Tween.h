#pragma once

#include <functional>

#include "engine/animation/Bezier.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

class RunningTween;

// The object that a tween belongs to, given as itself or as one of its components. Throws when empty.
struct TweenTarget {
  TweenTarget(GameObject& object) : object(object) {}
  TweenTarget(Component& component) : object(component.Object()), component(component) {}
  TweenTarget(Component* component) : TweenTarget(*Ref(component)) {}
  template <class T>
  TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

  GameObject& object;
  Ref<Component> component;
};

// A change over time, and a handle to it that is harmless when empty or finished:
//
//   Tween::Scale(lid, 1.2f, 0.3f).Ease(EaseType::easeOutBack).Delay(0.1f).OnComplete(this, &Box::Open);
//
// It starts from what it finds once its delay is over, is linear unless told otherwise, goes on while its object is
// switched off, and ends silently when that is destroyed. One with no duration completes at the next tween step.
class Tween {
 public:
  static constexpr int FOREVER = -1;
  // Called as the tween begins; returns what applies the eased progress.
  using Begin = std::function<std::function<void(float)>()>;

  Tween() = default;

  static Tween Move(TweenTarget target, Vec3 to, float time);
  static Tween MoveX(TweenTarget target, float to, float time);
  static Tween MoveY(TweenTarget target, float to, float time);
  static Tween MoveZ(TweenTarget target, float to, float time);
  static Tween MoveLocal(TweenTarget target, Vec3 to, float time);
  static Tween MoveLocalX(TweenTarget target, float to, float time);
  static Tween MoveLocalY(TweenTarget target, float to, float time);
  static Tween MoveLocalZ(TweenTarget target, float to, float time);
  // For an object with a RectTransform.
  static Tween MoveAnchored(TweenTarget target, Vec2 to, float time);
  static Tween MoveAnchoredX(TweenTarget target, float to, float time);
  static Tween MoveAnchoredY(TweenTarget target, float to, float time);
  static Tween Resize(TweenTarget target, Vec2 to, float time);
  static Tween MoveAlong(TweenTarget target, const Bezier& path, float time);
  static Tween MoveLocalAlong(TweenTarget target, const Bezier& path, float time);

  static Tween Scale(TweenTarget target, Vec3 to, float time);
  static Tween Scale(TweenTarget target, float to, float time) { return Scale(target, Vec3(to), time); }
  static Tween ScaleX(TweenTarget target, float to, float time);
  static Tween ScaleY(TweenTarget target, float to, float time);

  // To an angle about z, the shorter way round.
  static Tween Rotate(TweenTarget target, float to, float time);
  static Tween RotateLocal(TweenTarget target, float to, float time);
  // By an angle, which may be whole turns, about an axis of its own.
  static Tween RotateBy(TweenTarget target, float angle, float time, Vec3 axis = Math::FORWARD);

  // Given a Tintable component these change it alone; given anything else, all that is on the object and below it.
  static Tween Alpha(TweenTarget target, float to, float time);
  static Tween Tint(TweenTarget target, Color to, float time);

  // A bare number, for OnUpdate.
  static Tween Value(TweenTarget target, float from, float to, float time);
  // A delayed call that is cancelled with the object's other tweens; give it OnComplete.
  static Tween Wait(TweenTarget target, float time) { return Value(target, 0, 1, time); }
  // Any property. The two calls may use only the target.
  template <class T, class Get, class Set>
  static Tween Property(TweenTarget target, T to, float time, Get get, Set set) {
    return Custom(target, time, [=]() -> std::function<void(float)> {
      return [=, from = T(get())](float t) { set(t == 1 ? to : Math::LerpUnclamped(from, to, t)); };
    });
  }
  static Tween Custom(TweenTarget target, float time, Begin begin);

  Tween Ease(EaseType ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Duration(float seconds) const;
  // How often it runs, counting the run that is under way.
  Tween Repeat(int times = FOREVER) const;
  // How often it goes there and back, likewise.
  Tween PingPong(int times = FOREVER) const;
  Tween IgnoreTimeScale() const;

  // Each takes an owner and a method or a lambda, as an Event does. OnStart comes after the delay; OnUpdate gets a
  // Value tween's value, or else the eased progress; OnCycle ends each run or round trip; OnComplete ends the last.
  template <class Listener, class Call>
  Tween OnStart(Listener* owner, Call call) const {
    return Listen(&Events::started, owner, std::move(call));
  }
  template <class Listener, class Call>
  Tween OnUpdate(Listener* owner, Call call) const {
    return Listen(&Events::updated, owner, std::move(call));
  }
  template <class Listener, class Call>
  Tween OnCycle(Listener* owner, Call call) const {
    return Listen(&Events::cycled, owner, std::move(call));
  }
  template <class Listener, class Call>
  Tween OnComplete(Listener* owner, Call call) const {
    return Listen(&Events::completed, owner, std::move(call));
  }

  bool IsRunning() const;
  // `co_await tween.Finished()`, whether completed or cancelled.
  Until Finished() const;
  // Leaves things as they are and calls nothing.
  void Cancel() const;
  // Jumps to the end and calls OnComplete.
  void Complete() const;
  void SetPaused(bool paused) const;

  // The same for all the tweens of one object, not those of its children.
  static bool IsAnyRunning(TweenTarget target);
  static void CancelAll(TweenTarget target);
  static void CompleteAll(TweenTarget target);
  static void SetAllPaused(TweenTarget target, bool paused);

  // Steps every tween; the engine calls it once a frame.
  static void UpdateAll();

 private:
  friend class RunningTween;

  struct Events {
    Event<> started, cycled, completed;
    Event<float> updated;
  };

  explicit Tween(Ref<RunningTween> running) : running(running) {}
  static std::vector<Tween> AllOf(TweenTarget target);
  Events* FindEvents() const;

  template <class Member, class Listener, class Call>
  Tween Listen(Member event, Listener* owner, Call call) const {
    if (Events* events = FindEvents()) (events->*event).Add(owner, std::move(call));
    return *this;
  }

  Ref<RunningTween> running;
};
