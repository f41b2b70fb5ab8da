/*
 * Keeps the tweens in one shared list and advances them. A Tween is only a handle: its setters
 * write into the RunningTween that Custom adds, and UpdateAll steps that until it retires or its
 * target is gone. Elapsed time less the delay becomes progress, then a shaped share, which goes to
 * the apply function and the listeners. Either may end the tween, so IsRunning is asked again
 * after Apply. Ended tweens stay in the list until UpdateAll has stepped the others.
 */
#include "engine/animation/Tween.h"

#include "engine/base/Singleton.h"

class RunningTween : public Tracked {
 public:
  // The initialiser of target reads the member object, which must therefore stay declared before
  // it.
  RunningTween(TweenTarget target, float duration, Tween::Begin begin)
      : object(target.object),
        target(target.component ? Ref<Tracked>(target.component) : Ref<Tracked>(object)),
        begin(std::move(begin)),
        duration(duration) {}

  bool IsRunning() const { return IsAlive() && target; }
  void Cancel() { Retire(); }

  void Step() {
    if (paused) return;
    elapsed += ignoresTimeScale ? std::min(Time::UnscaledDelta(), Time::MAX_DELTA) : Time::Delta();
    const float time = elapsed - delay;
    if (time < 0 || !Start()) return;
    const float cycle = pingPong ? 2 * duration : duration;
    // Since time is not negative here, this holds only for a duration above 0, which keeps the
    // division below from being by zero.
    if (time < cycle) {
      Apply(Shape(Math::PingPong(time / duration, 1)));
    } else if (cyclesLeft == 1) {
      Complete();
    } else {
      if (cyclesLeft > 1) --cyclesLeft;
      // Carries the remainder over: with a delay of 0.5 and runs of 1, an elapsed 1.7 becomes 0.7,
      // which is 0.2 into the next run.
      elapsed = delay + Math::Repeat(time, cycle);
      Apply(cycle > 0 ? Shape(Math::PingPong((elapsed - delay) / duration, 1)) : FinalShare());
      if (IsRunning()) events.cycled.Raise();
    }
  }

  void Complete() {
    if (!Start()) return;
    Apply(FinalShare());
    if (!IsRunning()) return;
    // Comes before the events, so that a listener finds the tween finished and cannot complete it
    // again through its handle.
    Retire();
    events.cycled.Raise();
    events.completed.Raise();
  }

  Ref<GameObject> object;
  Ref<Tracked> target;
  Tween::Begin begin;
  Tween::Events events;
  EaseType ease = EaseType::linear;
  std::optional<Curve> curve;
  float duration;
  float delay = 0;
  float elapsed = 0;
  Vec2 reportedRange{0, 1};
  int cyclesLeft = 1;
  bool pingPong = false;
  bool ignoresTimeScale = false;
  bool paused = false;

 private:
  // Returns whether it is still running, since a listener may end it.
  bool Start() {
    // The flag is set before the event, so a listener that calls Complete does not start the tween
    // twice. The begin call follows the listeners and so captures any start value they changed.
    if (!std::exchange(started, true)) {
      events.started.Raise();
      if (IsRunning() && begin) apply = begin();
    }
    return IsRunning();
  }

  float Shape(float progress) const { return curve ? curve->Evaluate(progress) : Eased(ease, progress); }

  float FinalShare() const {
    if (curve) return curve->Evaluate(pingPong ? 0 : 1);
    // The 1 is given outright, because Eased ends at about 0.999 for easeOutExpo.
    return pingPong || EndsAtStart(ease) ? 0 : 1;
  }

  void Apply(float share) {
    if (apply) apply(share);
    events.updated.Raise(share == 1 ? reportedRange.y : Math::LerpUnclamped(reportedRange.x, reportedRange.y, share));
  }

  std::function<void(float)> apply;
  bool started = false;
};

namespace {

struct Tweens : Singleton<Tweens> {
  // Held by pointer, so that a tween stays in place when a callback adds another and the vector
  // grows.
  std::vector<std::unique_ptr<RunningTween>> all;
};

}  // namespace

Tween Tween::Custom(TweenTarget target, float time, Begin begin) {
  return Tween(*Tweens::Instance().all.emplace_back(std::make_unique<RunningTween>(target, time, std::move(begin))));
}

Tween Tween::Value(TweenTarget target, float from, float to, float time) {
  const Tween tween = Custom(target, time, nullptr);
  tween.running->reportedRange = {from, to};
  return tween;
}

void Tween::UpdateAll() {
  auto& all = Tweens::Instance().all;
  // The count is taken beforehand, so tweens added by callbacks wait for the next call. Indexing
  // still works after the vector reallocates, where an iterator would not.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningTween& tween = *all[i];
    if (tween.IsRunning() && !Guard(tween.target, [&] { tween.Step(); })) tween.Cancel();
  }
  std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween Tween::Ease(EaseType ease) const {
  if (running) running->ease = ease;
  return *this;
}

Tween Tween::Ease(Curve curve) const {
  if (running) running->curve = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (running) running->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::Duration(float seconds) const {
  if (running) running->duration = seconds;
  return *this;
}

Tween Tween::Repeat(int times) const {
  // A count of 0 would never match the test for the last cycle and would run forever, so it
  // becomes 1.
  if (running) running->cyclesLeft = times == 0 ? 1 : times;
  return *this;
}

Tween Tween::PingPong(int times) const {
  if (running) running->pingPong = true;
  return Repeat(times);
}

Tween Tween::IgnoreTimeScale() const {
  if (running) running->ignoresTimeScale = true;
  return *this;
}

Tween::Events* Tween::FindEvents() const { return running ? &running->events : nullptr; }

bool Tween::IsRunning() const { return running && running->IsRunning(); }

Until Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsRunning(); });
}

void Tween::Cancel() const {
  if (running) running->Cancel();
}

void Tween::Complete() const {
  if (IsRunning()) running->Complete();
}

void Tween::SetPaused(bool paused) const {
  if (running) running->paused = paused;
}

std::vector<Tween> Tween::AllOf(TweenTarget target) {
  // Collects handles first, so that listeners called by CompleteAll can add tweens without
  // disturbing its loop; those new ones are not completed.
  std::vector<Tween> found;
  for (const auto& tween : Tweens::Instance().all) {
    if (tween->object == &target.object && tween->IsRunning()) found.push_back(Tween(*tween));
  }
  return found;
}

bool Tween::IsAnyRunning(TweenTarget target) { return !AllOf(target).empty(); }

void Tween::CancelAll(TweenTarget target) {
  for (const Tween& tween : AllOf(target)) tween.Cancel();
}

void Tween::CompleteAll(TweenTarget target) {
  for (const Tween& tween : AllOf(target)) tween.Complete();
}

void Tween::SetAllPaused(TweenTarget target, bool paused) {
  for (const Tween& tween : AllOf(target)) tween.SetPaused(paused);
}
