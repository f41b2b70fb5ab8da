#pragma once

#include "engine/animation/AnimatorController.h"

// Plays keyframed states on its object and those below it. It goes back to the controller's start whenever its object
// is switched off; disabling it only freezes it. A state or parameter that does not exist throws.
class Animator : public Component {
 public:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  // From its beginning, even if it is playing. The pose is applied at once.
  void Play(const std::string& stateName);
  // Leaves the pose as it is.
  void Stop();

  const std::string& StateName() const { return stateName; }
  // False once a state that does not loop has run out.
  bool IsPlaying() const { return state && !ended; }
  float StateTime() const { return time; }
  float LengthOf(const std::string& name) const { return *FindState(name).length; }
  void SetSpeed(float value) { speed = value; }

  // A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const { return parameters.at(name); }

  // With the name of a state that does not loop, as it runs out.
  Event<const std::string&> onStateEnd;

 private:
  using State = AnimatorController::State;

  struct Binding {
    Ref<GameObject> object;
    Vec4 fadesFrom;
  };

  const State& FindState(const std::string& name) const;
  Ref<GameObject> FindTarget(const PropertyTrack& track) const;
  ActionCall FindEventAction(const Node& call) const;
  void Enter(const std::string& name);
  void ApplyPose();
  void RunEventsUntil(float end);
  bool TakeTransition(bool atEnd);
  // Whatever may start a state, or let a transition be taken, calls this.
  void Wake() { ResumeHook(FrameHook::Animate); }

  // What every frame reads comes first, after the component's own line.
  const State* state = nullptr;  // In the controller.
  std::vector<Binding> bindings;
  // The transitions that may leave the present state, found again for each entry into a state: they lie in the
  // controller, which this holds.
  std::vector<const AnimatorController::Transition*> ways;
  float time = 0;
  float age = 0;
  float eventsRunUntil = 0;
  int entryCount = 0;  // Tells when a listener has moved on to another state.
  int waysFor = -1;    // The entry that `ways` are for.
  float speed = 1;
  bool ended = false;
  bool ignoreTimeScale = false;

  Asset<AnimatorController> controller;
  OrderedMap<std::string, float> parameters;
  std::string stateName;
  DESIGNER_FIELDS(Animator, Component, controller, speed, ignoreTimeScale)
  SHOWN_STATE(stateName)
  DESIGNER_ACTIONS(&Animator::Play, &Animator::SetTrigger)
};
