/*
 * Runs animators described in YAML for set stretches of game time and checks their states, the
 * tracks they move and the events they fire. The first test spawns a Probe beside the animator,
 * whose journal collects the events in order. The times are chosen to fall between events, so a
 * frame more or less does not change the result.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, TriggersEventsAndFollowingStates) {
  const auto animator = Spawn<Animator>(R"yaml(
    name: Frog
    Probe: {enabled: false}
    Animator:
      controller:
        start: Idle
        parameters: {Asleep: 1}
        triggers: [Jump]
        states:
          Idle: {loop: true, length: 0.5, events: {0: "Note(croak)"}}
          Hop: {next: Idle, tracks: {Body: {y: {0: 0, 1: 2}}}, events: {1: "Note(land)"}}
        transitions: [{from: Idle, to: Hop, when: [Jump, not Asleep]}]
    children: [{name: Body}])yaml");
  Probe::journal.clear();
  animator->SetTrigger("Jump");
  // The trigger is set but Asleep holds the frog back, so Idle goes round: it croaks at 0 and at
  // 0.5 s, and the next croak would be at 1 s.
  RunSeconds(0.9f);
  EXPECT_THAT(Probe::TakeJournal(), testing::ElementsAre("Frog.croak", "Frog.croak"));

  animator->SetBool("Asleep", false);
  // The Jump set earlier is still waiting, so clearing Asleep is enough to start the hop. Half a
  // second into a rise from 0 to 2 over one second, y is 1.
  RunSeconds(0.5f);
  EXPECT_NEAR(animator->Object().Child(0).Position().y, 1, 1e-3f);
  RunSeconds(0.6f);
  EXPECT_THAT(Probe::TakeJournal(), testing::ElementsAre("Frog.land", "Frog.croak"));
  EXPECT_EQ(animator->StateName(), "Idle");
}

// The track names a child that does not exist, and spawning alone must throw, before the state has
// played.
TEST_F(AnimatorTest, AMissingChildIsFoundAtLoading) {
  EXPECT_THROW(Spawn("Animator: {controller: {states: {A: {tracks: {Nobody: {x: 1}}}}}}"), BadContent);
}

TEST_F(AnimatorTest, AStateThatHasRunOutWaitsForItsParameters) {
  const auto animator = Spawn<Animator>(R"yaml(
    Animator:
      controller:
        start: Rest
        parameters: {Ready: 0}
        triggers: [Go]
        states:
          Rest: {length: 0.2}
          Wave: {next: Rest, tracks: {Body: {x: {0: 0, 1: 2}}}}
        transitions: [{from: Rest, to: Wave, when: [Go, Ready], atEnd: true}]
    children: [{name: Body}])yaml");
  RunSeconds(1);
  EXPECT_FALSE(animator->IsPlaying());
  animator->SetTrigger("Go");
  // Rest ended long ago, but Go without Ready must not move it on, nor may the trigger be lost
  // meanwhile.
  RunSeconds(0.5f);
  EXPECT_EQ(animator->StateName(), "Rest");

  animator->SetBool("Ready", true);
  RunSeconds(0.5f);
  EXPECT_EQ(animator->StateName(), "Wave");
  EXPECT_NEAR(animator->Object().Child(0).Position().x, 1, 0.1f);
  RunSeconds(1);
  EXPECT_EQ(animator->StateName(), "Rest");
  // Ready is still true and Rest has run out again, so the spent trigger is what keeps Wave from
  // starting a second time.
  EXPECT_FLOAT_EQ(animator->GetFloat("Go"), 0);
}
