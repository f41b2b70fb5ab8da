/*
 * Steps an object through its controller's keyframed states. Each frame OnAnimate first looks for
 * a transition, then advances the time, runs the events passed, applies the pose and deals with
 * the state's end. Events, property changes and listeners can start or stop a state in the midst
 * of this, so the steps compare entryCount with the value they began with and give up once it
 * differs. With nothing left to play the frame hook is paused, and Wake resumes it.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Scene.h"
#include "engine/scene/building/TreeContext.h"

REGISTER(Animator)

namespace {

// Events run when they lie strictly after the last mark, so the mark must start below 0 for an
// event at 0 to run.
constexpr float BEFORE_START = -1;

}  // namespace

void Animator::OnLoaded() {
  parameters = controller->parameters;
  for (const auto& [name, one] : controller->states) {
    for (const PropertyTrack& track : one.tracks.all) {
      if (!FindTarget(track)) throw BadContent("state " + name + " animates a missing child " + track.ObjectPath());
    }
    for (const auto& event : one.events) FindEventAction(event.second);
  }
}

void Animator::OnEnable() {
  if (!state && !controller->start.empty()) Play(controller->start);
}

void Animator::OnDisable() {
  // If the object is still active, only this component was disabled: the state and parameters are
  // kept, and OnEnable then finds a state and does not restart.
  if (Object().IsActiveInHierarchy()) return;
  Stop();
  parameters = controller->parameters;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (std::exchange(parameters.at(name), value) != value) Wake();
}

void Animator::Play(const std::string& name) {
  Enter(name);
  ApplyPose();
}

void Animator::Stop() {
  state = nullptr;
  stateName.clear();
  // Tells an OnAnimate or ApplyPose under way to leave before it reads the null state.
  ++entryCount;
  Wake();
}

void Animator::Enter(const std::string& name) {
  // This throws for an unknown name before anything has changed, so the present state plays on.
  state = &FindState(name);
  stateName = name;
  time = age = 0;
  eventsRunUntil = BEFORE_START;
  ended = false;
  ++entryCount;
  Wake();
  bindings.clear();
  for (const PropertyTrack& track : state->tracks.all) {
    const Ref<GameObject> object = FindTarget(track);
    // Even a missing object gets an entry, since ApplyPose pairs bindings and tracks by index.
    bindings.push_back({object, object ? track.Get(*object) : Vec4()});
  }
}

void Animator::OnAnimate() {
  TakeTransition(ended);
  // Until a parameter changes or a state is started, the next frame would find the same.
  if (!IsPlaying()) return PauseHook(FrameHook::Animate);
  const int entry = entryCount;
  const float delta = ignoreTimeScale ? std::min(Time::UnscaledDelta(), Time::MAX_DELTA) : Time::Delta();
  const float length = *state->length;
  // The age ignores the playing speed, so a fade lasts its full time in a fast or slow state.
  age += delta;
  time += delta * speed * (state->speed.empty() ? 1 : parameters.at(state->speed));
  const bool atEnd = time >= length;
  RunEventsUntil(std::min(time, length));
  if (entry != entryCount) return;

  if (state->loop) {
    time = Math::Repeat(time, length);
    // With a length of 1, a time of 1.05 runs the events up to 1 and wraps to 0.05; the lowered
    // mark lets the next frame run those from 0 on.
    if (atEnd) eventsRunUntil = BEFORE_START;
  } else {
    time = Math::Clamp(time, 0, length);
    // A state shorter than its fade is not over until it has blended in, as the pause that follows
    // would freeze it halfway.
    ended = atEnd && age >= state->fade;
  }
  ApplyPose();
  if (ended && entry == entryCount) onStateEnd.Raise(std::string(stateName));
  if (entry != entryCount || !(state->loop ? atEnd : ended) || TakeTransition(true)) return;
  if (!state->next.empty()) Play(state->next);
}

void Animator::ApplyPose() {
  const int entry = entryCount;
  for (size_t i = 0; entry == entryCount && i < bindings.size(); ++i) {
    const PropertyTrack& track = state->tracks.all[i];
    Vec4 value = track.Sample(time);
    if (age < state->fade) value = track.Mix(bindings[i].fadesFrom, value, age / state->fade);
    if (bindings[i].object) track.Set(*bindings[i].object, value);
  }
}

void Animator::RunEventsUntil(float end) {
  const int entry = entryCount;
  // The mark moves before any event runs, so that the reset by an event that starts a state is not
  // overwritten.
  const float begin = std::exchange(eventsRunUntil, end);
  for (const auto& [at, call] : state->events) {
    if (at > begin && at <= end && entry == entryCount) FindEventAction(call).Run();
  }
}

bool Animator::TakeTransition(bool atEnd) {
  const auto holds = [this](const auto& condition) { return condition.HoldsFor(parameters.at(condition.parameter)); };
  const auto isTrigger = [this](const auto& condition) { return controller->IsTrigger(condition.parameter); };
  if (waysFor != entryCount) {
    waysFor = entryCount;
    ways.clear();
    for (const AnimatorController::Transition& way : controller->transitions) {
      // A standing condition would start its own state over every frame, so only a trigger may.
      const bool leavesHere =
          way.from.empty() ? way.to != stateName || std::ranges::any_of(way.when, isTrigger) : way.from == stateName;
      if (leavesHere) ways.push_back(&way);
    }
  }
  for (const AnimatorController::Transition* way : ways) {
    if ((way->atEnd && !atEnd) || !std::ranges::all_of(way->when, holds)) continue;
    for (const auto& condition : way->when) {
      if (isTrigger(condition)) ResetTrigger(condition.parameter);
    }
    Play(way->to);
    return true;
  }
  return false;
}

const Animator::State& Animator::FindState(const std::string& name) const {
  const State* found = controller->states.Find(name);
  if (!found) throw BadContent("the animator has no state " + name);
  return *found;
}

Ref<GameObject> Animator::FindTarget(const PropertyTrack& track) const {
  return track.ObjectPath() == "." ? Ref(&Object()) : Object().Find(track.ObjectPath());
}

ActionCall Animator::FindEventAction(const Node& call) const {
  return TreeContext(Object(), Object().GetScene().Root()).FindAction(call);
}
