/*
 * Runs routines, delayed calls and event listeners on a component and reads their progress from
 * one shared counter. Each step adds a different amount, so the total tells which steps have run.
 * Frames pass only when a test runs them, which lets it look just before and just after a wait
 * ends.
 */
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace {

class Worker : public Component {
 public:
  Routine Count(int steps) {
    for (int i = 0; i < steps; ++i) {
      // Counted before the wait, so the first step falls in the call that starts the routine.
      ++*count;
      co_await NextFrame();
    }
  }
  Routine Day() {
    co_await Count(2);
    co_await Seconds(1);
    *count += 10;
    co_await Until([this] { return *count > 100; });
    co_await RealSeconds(1);
    co_await EndOfFrame();
    *count = -1;
  }
  Routine Do(std::function<void()> deed) {
    co_await NextFrame();
    deed();
    co_await Count(5);
  }
  void Tick() { ++*count; }
  void Tock() { *count += 10; }

  // Points at the fixture's counter, which outlives a worker that is destroyed midway; NewWorker
  // sets it before any routine starts.
  int* count = nullptr;
  INLINE_DESIGNER_FIELDS(Worker, Component)
};

class DeferredWorkTest : public EngineTest {
 protected:
  Ref<Worker> NewWorker() {
    const auto made = GameObject::Create("Worker")->AddComponent<Worker>();
    made->count = &count;
    return made;
  }

  int count = 0;
  Ref<Worker> worker = NewWorker();
};

TEST_F(DeferredWorkTest, ARoutineRunsAtOnceToItsFirstWaitAndThenAsItsWaitsSay) {
  const RoutineHandle day = worker->StartRoutine(worker->Day());
  EXPECT_EQ(count, 1);
  // Two frames finish Count(2), and 59 more stop one short of the second, at 60 frames a second.
  RunFrames(2 + 59);
  EXPECT_EQ(count, 2);
  RunFrames();
  EXPECT_EQ(count, 12);
  count = 101;
  Time::SetScale(0);
  // One frame to see that the count has passed 100, then 60 for the real second, which passes
  // although the time scale is 0.
  RunFrames(1 + 60);
  EXPECT_EQ(count, -1);
  EXPECT_FALSE(day.IsRunning());
}

TEST_F(DeferredWorkTest, ARoutineMayEndItsOwnOwner) {
  const std::function<void(Worker&)> ENDINGS[] = {
      [](Worker& self) { self.StopAllRoutines(); },
      [](Worker& self) { self.Object().SetActive(false); },
      [](Worker& self) { self.Object().DestroyNow(); },
  };
  for (const auto& ending : ENDINGS) {
    const auto self = NewWorker();
    const RoutineHandle handle = self->StartRoutine(self->Do([&] { ending(*self); }));
    RunFrames(5);
    // Count(5) would have raised this, had the routine gone on after the deed.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(DeferredWorkTest, AFailureEndsOnlyItsOwnRoutine) {
  worker->StartRoutine(worker->Do([] { throw std::runtime_error("oops"); }));
  worker->StartRoutine(worker->Count(3));
  worker->SetEnabled(false);
  // Count(3) adds one at once and two in later frames, though its component is disabled.
  RunFrames(5);
  EXPECT_EQ(count, 3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Worker (Worker): oops"));
}

TEST_F(DeferredWorkTest, DelayedCallsAreAListOfTheirOwn) {
  worker->CallRepeatedly(0.5f, 0.5f, &Worker::Tick);
  worker->CallAfter(1, &Worker::Tock);
  worker->CallAfter(1, &Worker::Tock);
  worker->CancelCall(&Worker::Tock);
  worker->StopAllRoutines();
  worker->Object().SetActive(false);
  RunSeconds(1.1f);
  // Two ticks, at 0.5 and 1 second; a surviving Tock would have added 10.
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(worker->IsCallPending(&Worker::Tick));
  worker->CancelAllCalls();
  RunSeconds(1);
  EXPECT_EQ(count, 2);
}

TEST_F(DeferredWorkTest, ListenersMayChangeTheListDestroyTheirOwnerAndTheEvent) {
  auto event = std::make_unique<Event<>>();
  const auto doomed = NewWorker();
  event->Add(doomed.Get(), [&] {
    doomed->Object().DestroyNow();
    event->Remove(worker.Get(), &Worker::Tock);
    event->Add(worker.Get(), [&] { event.reset(); });
    event->Add(worker.Get(), &Worker::Tock);
  });
  event->Add(doomed.Get(), &Worker::Tock);
  event->Add(worker.Get(), &Worker::Tock);
  event->Add(worker.Get(), &Worker::Tick);
  event->Raise();
  // Only Tick counts: one Tock lost its owner, one was removed, and the one just added waits for
  // the next raise.
  EXPECT_EQ(count, 1);
  event->Raise();
  // Tick counts again, then the event is destroyed in mid-raise and the Tock behind it is not
  // reached.
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(event);
}

}  // namespace
