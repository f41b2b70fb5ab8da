/*
 * Samples the adult creature's clips at chosen times and compares the poses they give. The fixture
 * loads the skeleton and the table of animations; PoseAt turns a clip and a time into a pose on
 * that skeleton's rig, and the tests feed it clips from the table. They check that loops close,
 * that feelings played once end with the steps of the rest pose, and that a walking foot moves as
 * fast as the floor.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonTest.h"
#include "game/creatures/animation/AnimalAnimationsData.h"

namespace {

class AdultAnimationsTest : public SkeletonTest {
 protected:
  const Rig& GetRig() const { return adult->GetRig(); }

  // Every call starts from a new rest pose, so what a clip leaves untouched keeps its rest value
  // and no sample carries over into the next.
  Pose PoseAt(const SkeletonClip& clip, float time) const {
    Pose pose = Pose::AtRest(GetRig());
    clip.Apply(pose, time, 1);
    return pose;
  }

  // The sign is left out: it starts afresh while it is shrunk to nothing.
  void ExpectSameBones(const Pose& a, const Pose& b, const std::string& clip) const {
    // Both poses must come from this rig: the bone count of the first one bounds the reads from
    // the second, and one bone's values end where the next bone's begin.
    for (int bone = 0; bone < a.boneCount; bone++) {
      if (bone == GetRig().FindBone("sign")) continue;
      for (int value = Pose::BoneValues(bone); value < Pose::BoneValues(bone + 1); value++) {
        EXPECT_NEAR(a.values[value], b.values[value], 0.02) << clip << ", " << GetRig().bones[bone].name;
      }
    }
  }

  Asset<SkeletonData> adult = Resources::Load<SkeletonData>("creatures/adult/Adult");
  Asset<AnimalAnimationsData> table = Resources::Load<AnimalAnimationsData>("creatures/adult/AnimationsTable");
};

TEST_F(AdultAnimationsTest, WhatTheGameLoopsEndsAsItBegan) {
  const AnimalAnimationsData& t = *table;
  // The list is kept by hand, so a looping clip added to the table is checked only once it is
  // named here too.
  std::vector<SpineAni> loops{t.idle,
                              t.neutral,
                              t.happy,
                              t.sad,
                              t.inLove,
                              t.surprise,
                              t.talk,
                              t.laugh,
                              t.whoops,
                              t.eyesClose,
                              t.tongueEyes,
                              t.toungeOut,
                              t.sing,
                              t.read,
                              t.jump,
                              t.inTheAir,
                              t.walk,
                              t.sit,
                              t.lay,
                              t.playIdle,
                              t.youWon,
                              t.chew,
                              t.drink,
                              t.foodWait01,
                              t.foodWait02,
                              t.waiting01,
                              t.waiting02,
                              t.waiting03,
                              t.waitingLong,
                              t.airplane,
                              t.tunnelWalk,
                              t.tunnelJump,
                              t.wash,
                              t.floatIdle01,
                              t.floatIdle02,
                              t.floatIdle03,
                              t.dance01,
                              t.dance02,
                              t.layIdle01,
                              t.laySleepingIdle,
                              t.laySunbathingIdle,
                              t.flyingHatIdle,
                              t.flyingHatPropellerSpin,
                              t.nod,
                              t.mushroomToyShower01,
                              t.mushroomToyShower02,
                              t.mushroomToyShower03,
                              t.mushroomToyShower04,
                              t.mushroomToyShower05};
  for (const auto& pair : {t.idleDirectional, t.walkDirectional, t.walkDizzy, t.galopRun, t.swing, t.interested,
                           t.sitDirectional, t.idleSit, t.nodDirectional, t.headShakeDirectional, t.waveDirectional,
                           t.sittingInterested, t.fawn, t.petCatDirectional, t.flyingHatMove}) {
    // Only the left clip of a pair is sampled; the right one is not covered by this test.
    loops.push_back(pair.left);
  }
  for (const SpineAni& loop : loops) {
    // A gap between the first and the last moment would show as a jump each time the loop starts
    // over.
    ExpectSameBones(PoseAt(loop.refAni, 0), PoseAt(loop.refAni, loop.Duration()), loop.refAni.Name());
  }
}

// Such a clip stays on its track at its last frame, over whatever the body does next.
TEST_F(AdultAnimationsTest, AFeelingThatIsPlayedOnceLeavesNoPictureBehind) {
  const Pose rest = Pose::AtRest(GetRig());
  for (const SpineAni& feeling : {table->happy, table->inLove, table->surprise, table->laugh, table->talk,
                                  table->hungry, table->blowOutCandles, table->eatCake, table->nodDirectional.left}) {
    EXPECT_EQ(feeling.track, AnimationTrack::Emotion) << feeling.refAni.Name();
    EXPECT_TRUE(feeling.refAni.Clip().additive) << feeling.refAni.Name();
    // Steps have to match exactly, without the tolerance that bones get above. Bone values are not
    // compared here.
    EXPECT_EQ(PoseAt(feeling.refAni, feeling.Duration()).steps, rest.steps) << feeling.refAni.Name();
  }
}

// The foot's x is the leg's x plus the sideways reach of a leg 23 long. Turning from 0 to 15
// degrees at a fixed x moves it 23 * sin(15°), about 5.95, which fits the 6 units that a speed of
// 60 asks for in 0.1 seconds.
TEST_F(AdultAnimationsTest, APlantedFootKeepsPaceWithTheFloor) {
  constexpr float LEG_LENGTH = 23;
  const int leg = Pose::BoneValues(GetRig().FindBone("legL"));
  for (const auto& [walk, speed] : {std::pair(table->walkDirectional.left, 60.f), {table->walkDizzy.left, 70.f}}) {
    const auto footAt = [&, clip = walk.refAni](float time) {
      const Pose pose = PoseAt(clip, time);
      return pose.values[leg + Pose::X] + LEG_LENGTH * std::sin(glm::radians(pose.values[leg + Pose::ROTATE]));
    };
    // Distances are taken from time 0, so where the foot starts does not matter. Four moments are
    // checked because a foot could cover the right distance by the last one and still slide on the
    // way.
    for (float time : {0.1f, 0.2f, 0.3f, 0.4f}) EXPECT_NEAR(footAt(time) - footAt(0), speed * time, 1);
  }
}

}  // namespace
