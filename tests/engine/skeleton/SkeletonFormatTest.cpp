/*
 * Checks how a skeleton's YAML is read: the values that animation lines give, the mirroring of
 * left and right, which pictures show, and the complaints about mistakes. The tests of motion
 * spawn a doll with a few extra animations, play one to a given time through Show, and read bones
 * and slots back.
 */
#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/SkeletonTest.h"
#include "engine/skeleton/skins/Attachment.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SkeletonFormatTest : public SkeletonTest {
 protected:
  // Starting afresh drops what played before; otherwise the previous animation would blend into
  // this one and shift the values read soon after the start.
  void Show(const char* animation, float time) {
    doll->Initialize(true);
    doll->Play(animation);
    doll->Advance(time);
  }
};

TEST_F(SkeletonFormatTest, MotionsHaveTheValuesThatTheirLinesSay) {
  // higher takes 40 from up and adds 20 to it, which gives 60. The second key of posed is then
  // half of 60 plus up's 40, so 70.
  AddContent("doll/more/poses", "{type: SkeletonPart, poses: {up: {root.y: 40}, higher: {extends: up, +root.y: 20}}}");
  SpawnDoll(R"(
include: doll/more
animations:
  keys: {root.y: "1 10, 1.5 10, 2 30 inQuad, 3 0 step"}
  wave: {length: 2, root.y: wave 10 x2 late .25}
  hops: {length: 2, root.y: 5; bounce 10 from 1 to end}
  like: {length: 2, root.y: like root.x late .5 times 2, root.x: "50% 10 linear, end 0 linear"}
  posed: {pose: "1 up, 2 higher*.5+up, 3 rest"}
  replaced: {extends: keys, root.y: 7}
  added: {extends: keys, length: 6, +root.y: 7}
  layered: {length: 6, with: keys}
  backwards: {reverse: keys}
  joined: {sequence: [wave, keys]}
)");
  struct Case {
    const char* animation;
    float time, y;
  };
  // keys at 1.75 is halfway from 10 to 30, where inQuad has gone a quarter of the way: 15. like at
  // 0 looks back half a second, wraps round to 1.5, finds x at 5 and doubles it. added stretches
  // the 3 seconds of keys to 6, so time 2 reads its value at 1, and 10 + 7 = 17; layered repeats
  // keys instead, so its time 4 is second 1 again.
  for (const Case& c : std::vector<Case>{
           {"keys", 0, 0},     {"keys", 0.5f, 5},  {"keys", 1.25f, 10},  {"keys", 1.75f, 15},  {"keys", 2.9f, 30},
           {"wave", 0.5f, 10}, {"wave", 1, -10},   {"hops", 0.5f, 5},    {"hops", 1.5f, 15},   {"like", 1.5f, 20},
           {"like", 0, 10},    {"posed", 1, 40},   {"posed", 2, 70},     {"posed", 3, 0},      {"replaced", 2, 7},
           {"added", 2, 17},   {"layered", 4, 10}, {"backwards", 2, 10}, {"joined", 0.5f, 10}, {"joined", 4.5f, 30}}) {
    Show(c.animation, c.time);
    EXPECT_NEAR(Place("root").y, c.y, 0.05) << c.animation << " at " << c.time;
  }
}

TEST_F(SkeletonFormatTest, PairsAndMirrorsSwapSides) {
  SpawnDoll(R"(
animations:
  cheer: {arm.rotate: -30}
  leanLeft: {root.x: -10, armL.rotate: -90, armL.layer: 1, tail.x: 5}
)");
  Show("cheer", 0);
  EXPECT_NEAR(Angle("armL"), -30, 0.01);
  EXPECT_NEAR(Angle("armR"), 30, 0.01);

  // leanRight is not written down: it is leanLeft mirrored. The root goes to 10, so armR, at 20 in
  // rest, lands on 30. The sided tail changes sides as a whole: leanLeft has it at 15 - 10 + 5 =
  // 10, so here it is at -10.
  Show("leanRight", 0);
  EXPECT_EQ(Place("armR"), Vec2(30, 40));
  EXPECT_NEAR(Angle("armR"), 90, 0.01);
  EXPECT_NEAR(Angle("armL"), 0, 0.01);
  EXPECT_EQ(Place("tail").x, -10);
  EXPECT_EQ(doll->GetSkeleton().ShownSlots().back().data->name, "armR");
}

TEST_F(SkeletonFormatTest, OwnPicturesWinOverLayeredOnesAndFollowersKeepUp) {
  SpawnDoll(R"(
animations:
  blink: {length: 1, eye.show: ".5 closed, .75 rest"}
  peek: {length: 2, with: blink, eye.show: 1 none}
)");
  std::vector<std::string> seen;
  for (float time : {0.1f, 0.6f, 0.8f, 1.6f}) {
    Show("peek", time);
    seen.push_back(Shown("eye") + "/" + Shown("lid"));
  }
  // At 1.6 the repeated blink is at 0.6 and would close the eye, but peek's own none from 1 on
  // wins.
  EXPECT_THAT(seen, ElementsAre("open/", "closed/paint", "open/", "/"));
}

// What a loading screen reads ahead, a few a frame, before the skeleton: every picture that its skins show, each once.
TEST_F(SkeletonFormatTest, ThePicturesOfASkeletonAreThoseOfItsSkins) {
  AddDoll("");
  const std::vector<std::string> ahead = SkeletonData::PicturesOf("doll/Doll");
  std::set<std::string> shown;
  for (const SharedSkin& skin : Resources::Load<SkeletonData>("doll/Doll")->Skins()) {
    for (const Skin::Entry& entry : skin->Entries()) shown.insert(entry.attachment->GetSprite()->ResourcePath());
  }
  EXPECT_THAT(shown, testing::IsSubsetOf(ahead));
  EXPECT_THAT(shown, testing::Contains("doll/hats#red_hat"));
  EXPECT_EQ(std::set(ahead.begin(), ahead.end()).size(), ahead.size());
  EXPECT_THAT(ahead, testing::Not(testing::Contains("doll/hats#blue_hat")));
  // This is a sprite sheet and no skeleton, which gives an empty list and no exception.
  EXPECT_THAT(SkeletonData::PicturesOf("doll/face"), testing::IsEmpty());
}

TEST_F(SkeletonFormatTest, MistakesAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"nose.x: 1", "no bone 'nose'"},
      {"root.z: 1", "'z' is none of"},
      {"eye.show: hat", "shows no picture 'hat'"},
      {"root.x: 2 10", "outside the animation"},
      {"root.x: '.5 1, .2 0'", "not later"},
      {"root.x: 1 5 wobbly", "no ease 'wobbly'"},
      {"root.x: wave 1 early 2", "at 'early'"},
      {"root.x: like root.y", "does not move"},
      {"pose: 1 sit", "no pose 'sit'"},
      {"extends: broken", "made from itself"},
  };
  for (const auto& [line, complaint] : cases) {
    AddDoll(std::string("animations:\n  broken: {length: 1, ") + line + "}");
    EXPECT_THAT(CheckContent("doll"), testing::Contains(AllOf(HasSubstr("doll/Doll.yaml:24"), HasSubstr(complaint))));
    // The skeleton itself loads: only its animation is wrong. The next case's is another document.
    Resources::UnloadUnused();
  }
}

// Animations are put together when first played, so a broken one stops only itself.
TEST_F(SkeletonFormatTest, ABrokenAnimationFailsWhenItIsPlayed) {
  SpawnDoll("animations:\n  broken: {root.x: '.5 1, .2 0'}\n  fine: {root.y: 5}\n");
  Show("fine", 0);
  EXPECT_NEAR(Place("root").y, 5, 0.01);
  try {
    doll->Play("broken");
    FAIL() << "a broken animation played";
  } catch (const BadContent& bad) {
    EXPECT_THAT(bad.what(), AllOf(HasSubstr("doll/Doll.yaml:24"), HasSubstr("not later")));
  }
  // The failed first attempt must not leave a half-made clip that a second Play would accept.
  EXPECT_THROW(doll->Play("broken"), BadContent) << "asked for again";
}

TEST_F(SkeletonFormatTest, TheContentCheckFindsMissingNames) {
  AddDoll("animations: {idle: {}}");
  AddContent("dolls/A", "{name: A, SkeletonAnimation: {skeletonData: doll/Doll, animation: idel}}");
  AddContent("dolls/B", "{name: B, SkeletonAnimation: {skeletonData: doll/Doll, skin: Dog}}");
  AddContent("dolls/C", "{name: C, SkeletonAnimation: doll/Doll, BoneFollower: {skeleton: ., bone: nose}}");
  EXPECT_THAT(CheckContent("dolls"), testing::IsSupersetOf({HasSubstr("no animation 'idel'"),
                                                            HasSubstr("no skin 'Dog'"), HasSubstr("no bone 'nose'")}));
  EXPECT_THROW(ReadAs<AnimationRef>("doll/Doll#idel"), BadContent);
}

}  // namespace
