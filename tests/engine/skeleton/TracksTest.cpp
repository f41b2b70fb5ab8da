/*
 * Checks how animations share a doll over time: blending from one to the next, tracks on top of
 * each other, queued entries, listeners, speeds and cleared tracks. The fixture's clips move the
 * root by round numbers, so its place tells how much of each is in the pose. Tests advance the
 * doll, if only by 0, before they read it.
 */
#include "engine/skeleton/SkeletonTest.h"

using testing::ElementsAre;

namespace {

class TracksTest : public SkeletonTest {
 protected:
  TracksTest() {
    // rise climbs linearly, so its y is 100 times its time. left and right hold their x from the
    // first moment, so an x between -100 and 100 gives their shares.
    SpawnDoll(R"(
animations:
  rise: {length: 1, root.y: end 100 linear, events: "0 off, .5 half"}
  left: {length: 1, root.x: -100, eye.show: closed}
  right: {length: .5, root.x: 100}
  nudge: {length: 1, additive: true, root.x: 10}
)");
  }

  const SkeletonClip& Clip(const char* name) { return doll->Data()->Animation(name); }
  AnimationState& State() { return doll->State(); }

  // A start is announced after Play has returned, so a listener added to the entry that it returns
  // still hears it.
  Ref<TrackEntry> Heard(Ref<TrackEntry> entry) {
    const std::string name = entry->Clip()->name;
    entry->started.Add(doll.Get(), [=, this] { heard.push_back(name + " starts"); });
    entry->completed.Add(doll.Get(), [=, this] { heard.push_back(name + " completes"); });
    entry->keyed.Add(doll.Get(), [this](const std::string& event) { heard.push_back(event); });
    return entry;
  }

  std::vector<std::string> heard;
};

TEST_F(TracksTest, AReplacedAnimationBlendsOutAndItsEntryEnds) {
  const Ref<TrackEntry> first = doll->Play("left");
  doll->Advance(0.1f);
  EXPECT_EQ(Place("root").x, -100) << "the first animation shows at once";

  doll->Play("right");
  doll->Advance(0.1f);
  // A blend takes 0.2 seconds, so at 0.1 the two meet halfway: (-100 + 100) / 2 = 0. Pictures do
  // not blend, and left's closed eye is already gone.
  EXPECT_NEAR(Place("root").x, 0, 0.01);
  EXPECT_EQ(Shown("eye"), "open");
  doll->Advance(0.11f);
  EXPECT_EQ(Place("root").x, 100);
  EXPECT_FALSE(first);
  EXPECT_TRUE(TrackEntry::IsDone(first));
}

TEST_F(TracksTest, InterruptingABlendMakesNoJump) {
  doll->Play("left");
  doll->Advance(0.1f);
  doll->Play("right");
  doll->Advance(0.05f);
  const float before = Place("root").x;
  doll->Play("right");
  doll->Play("rise");
  doll->Advance(0);
  EXPECT_NEAR(Place("root").x, before, 0.01);
}

TEST_F(TracksTest, HigherTracksReplaceWeighOrAddToOnlyWhatTheyName) {
  doll->Play("left");
  doll->Play("rise", false, 1);
  const Ref<TrackEntry> top = doll->Play("right", true, 9);
  doll->Advance(0.5f);
  EXPECT_EQ(Place("root"), Vec2(100, 50));

  top->SetWeight(0.25f);
  doll->Advance(0);
  EXPECT_EQ(Place("root").x, -50);

  State().SetEmptyAnimation(9, 0.4f);
  doll->Play("nudge", true, 2);
  doll->Advance(0.2f);
  // Half of the 0.4 seconds has gone, so right's weight is down to 0.125. nudge makes the x below
  // it -90, and -90 + 0.125 * 190 = -66.25.
  EXPECT_NEAR(Place("root").x, -66.25, 0.01);
  doll->Advance(0.3f);
  EXPECT_EQ(Place("root").x, -90);
  EXPECT_FALSE(State().Current(9));
}

TEST_F(TracksTest, AQueuedEntryStartsWhenItIsDue) {
  struct Case {
    bool loop;
    float queuedAt, delay, startsAt;
  };
  // With delay 0 the next entry waits for the end of the clip or of the loop under way: queued at
  // 1.25, it starts at 2. A positive delay counts from the start of the playing entry, a negative
  // one back from its end: 1 - 0.25 = 0.75. If the clip is already over, the next starts at once.
  for (const Case& c : {Case{false, 0, 0, 1}, Case{true, 1.25f, 0, 2}, Case{false, 0.25f, 0.5f, 0.5f},
                        Case{true, 0, 2.5f, 2.5f}, Case{false, 0, -0.25f, 0.75f}, Case{false, 3, 0, 3}}) {
    doll->Initialize(true);
    doll->Play("rise", c.loop);
    doll->Advance(c.queuedAt);
    const Ref<TrackEntry> next = State().AddAnimation(0, Clip("left"), true, c.delay);
    for (float time = c.queuedAt; time < 4; time += 0.125f) doll->Advance(0.125f);
    EXPECT_NEAR(4 - next->TrackTime(), c.startsAt, 0.001) << "queued at " << c.queuedAt << " with " << c.delay;
  }
}

TEST_F(TracksTest, ADelayOnAnIdleTrackCountsFromNow) {
  State().SetEmptyAnimation(1, 0);
  doll->Advance(5);
  // Counted from the start of the empty entry, this delay would have run out 4 seconds ago.
  State().AddAnimation(1, Clip("left"), false, 1);
  doll->Advance(0.9f);
  EXPECT_EQ(Shown("eye"), "open");
  doll->Advance(0.2f);
  EXPECT_EQ(Shown("eye"), "closed");
}

TEST_F(TracksTest, ListenersHearStartsKeysAndEveryLoop) {
  const Ref<TrackEntry> looping = Heard(doll->Play("rise", true));
  RunSeconds(1.2f);
  EXPECT_TRUE(looping->IsComplete());
  Heard(State().AddAnimation(0, Clip("right"), false));
  int completions = 0;
  State().completed.Add(doll.Get(), [&](TrackEntry&) { completions++; });
  RunSeconds(3);
  std::erase(heard, "off");
  EXPECT_THAT(heard, ElementsAre("rise starts", "half", "rise completes", "half", "rise completes", "right starts",
                                 "right completes"));
  EXPECT_EQ(completions, 2);
}

TEST_F(TracksTest, ListenersMayQueueReplaceAndStartAfresh) {
  // Each step happens inside a listener, while the state is being advanced: queueing, clearing the
  // track, playing anew and at last resetting the doll.
  doll->Play("right")->started.Add(doll.Get(), [&] {
    State().AddAnimation(0, Clip("left"), false)->completed.Add(doll.Get(), [&] {
      State().ClearTrack(0);
      Heard(doll->Play("right"))->completed.Add(doll.Get(), [&] { doll->Initialize(true); });
    });
  });
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("right starts", "right completes"));
  EXPECT_EQ(Place("root"), Vec2(0, 0));
}

TEST_F(TracksTest, SpeedsMultiplyAndAStretchOfTheClipCanBePlayed) {
  const Ref<TrackEntry> entry = Heard(doll->Play("rise"));
  entry->SetAnimationStart(0.2f);
  entry->SetAnimationEnd(0.4f);
  entry->SetTimeScale(0.5f);
  State().SetTimeScale(0.5f);
  doll->SetTimeScale(2);
  doll->Advance(0.2f);
  // The speeds multiply to 0.5 * 0.5 * 2 = 0.5, so 0.2 seconds play 0.1 of the clip, from 0.2 to
  // 0.3.
  EXPECT_NEAR(Place("root").y, 30, 0.01);

  doll->SetEnabled(false);
  RunSeconds(1);
  EXPECT_FALSE(entry->IsComplete());
  doll->SetEnabled(true);
  RunSeconds(1);
  EXPECT_NEAR(Place("root").y, 40, 0.01);
  // The events at 0 and 0.5 lie outside the stretch from 0.2 to 0.4, so neither is heard.
  EXPECT_THAT(heard, ElementsAre("rise starts", "rise completes"));
}

TEST_F(TracksTest, AClearedTrackKeepsItsPoseUntilSomethingElsePlays) {
  doll->Play("left");
  doll->Advance(0.1f);
  State().ClearTrack(0);
  State().AddEmptyAnimation(0, 0);
  RunSeconds(1);
  EXPECT_EQ(Place("root").x, -100);
  EXPECT_EQ(Shown("eye"), "closed");

  doll->Play("rise");
  doll->Advance(0.1f);
  EXPECT_THAT(Place("root").x, testing::AllOf(testing::Gt(-100), testing::Lt(0)));
  doll->Advance(0.2f);
  EXPECT_EQ(Place("root").x, 0);
  EXPECT_EQ(Shown("eye"), "open");
}

TEST_F(TracksTest, AnotherSkeletonsAnimationIsRefused) {
  AddContent("Other", "{type: SkeletonData, bones: {a: {}}, slots: {}, animations: {spin: {a.rotate: 1 360}}}");
  EXPECT_THROW(doll->Play(ReadAs<AnimationRef>("Other#spin")), std::invalid_argument);
}

}  // namespace
