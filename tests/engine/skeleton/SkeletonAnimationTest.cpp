/*
 * Plays animations on small skeletons described in YAML, mostly the doll, and checks which slots
 * are shown, where their points lie and what is drawn. Changes come through calls on the skeleton,
 * through its skin or by writing into the pose, and what is shown must follow them. Picture
 * changes and alpha show at once, whereas bone values and layers wait until the bones are placed.
 * In the world 100 skeleton pixels make one unit; on a canvas each pixel is a unit.
 */
#include <functional>

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/SkeletonTest.h"
#include "engine/skeleton/components/BoneLinks.h"
#include "engine/skeleton/components/SkeletonGraphic.h"
#include "engine/skeleton/skins/Attachment.h"

namespace {

using SkeletonAnimationTest = SkeletonTest;

// The placed points, where they lie on their pictures and how they are drawn are those of the attachments shown now,
// however they came to be shown.
void ExpectPointsOfShownAttachments(Skeleton& skeleton) {
  const std::vector<Vec2>& placed = skeleton.PlacedPoints();
  const std::vector<Skeleton::ShownSlot>& shown = skeleton.ShownSlots();
  // Runs on across slots: the placed points lie in one list, slot after slot in the order shown.
  size_t at = 0;
  for (size_t i = 0; i < shown.size(); i++) {
    SCOPED_TRACE(shown[i].data->name);
    const std::vector<Attachment::Point>& points = shown[i].attachment->Points();
    const std::span<const Vec2> uvs = skeleton.ShownUvs(i);
    ASSERT_EQ(uvs.size(), points.size());
    const Skeleton::ShownLook& look = skeleton.ShownLooks().at(i);
    EXPECT_EQ(look.sprite, shown[i].attachment->GetSprite().Get());
    EXPECT_EQ(look.material, shown[i].attachment->GetMaterial().Get());
    EXPECT_EQ(look.color, shown[i].color);
    EXPECT_EQ(look.mesh, shown[i].attachment->IsMesh());
    // Stops before placed is read past its end; the check after the loop finds points left over.
    ASSERT_LE(at + points.size(), placed.size());
    for (size_t p = 0; p < points.size(); p++, at++) {
      EXPECT_EQ(placed[at], skeleton.PointOf(*shown[i].data, points[p].position, points[p].bend)) << "point " << p;
      EXPECT_EQ(uvs[p], points[p].uv) << "point " << p;
    }
  }
  EXPECT_EQ(at, placed.size());
}

TEST_F(SkeletonAnimationTest, SkinsTakeTheirPicturesByNameAndMayChangeWhileShown) {
  SpawnDoll("");
  Skeleton& skeleton = doll->GetSkeleton();
  const auto reach = [&](const char* slot) { return skeleton.SlotAttachment(slot)->Points()[2].position.x; };
  EXPECT_EQ(reach("armL"), 20);
  EXPECT_EQ(reach("armR"), -20) << "the right twin is flipped";
  skeleton.SetSkin("Crab");
  EXPECT_EQ(Shown("armR"), "armR.arm");
  EXPECT_EQ(reach("armR"), 20);
  EXPECT_EQ(Shown("tail"), "");

  const SharedSkin worn = skeleton.GetSkin()->Copy("worn");
  // The skeleton now wears this very copy, so the AddSkin below shows without another SetSkin.
  skeleton.SetSkin(worn);
  EXPECT_EQ(Shown("hat"), "");
  worn->AddSkin(*doll->Data()->FindSkin("hatted"));
  EXPECT_EQ(Shown("hat"), "red_hat");
  EXPECT_EQ(skeleton.ShownSlots().front().data->name, "armL") << "the hat hides the tail";
  EXPECT_EQ(Shown("eye"), "open") << "from the default skin";
}

TEST_F(SkeletonAnimationTest, WhatCodeDoesToASlotSurvivesAnimation) {
  SpawnDoll("animations: {fade: {length: 1, head.alpha: .5, tail.rotate: wave 5}}");
  Skeleton& skeleton = doll->GetSkeleton();
  skeleton.SetSlotAttachment("tail", nullptr);
  skeleton.SetSlotColor("head", {1, 0, 0, 0.5f});
  doll->Play("fade", true);
  RunSeconds(2);
  EXPECT_EQ(Shown("tail"), "");
  // The alpha set by code and the animation's multiply: 0.5 * 0.5 = 0.25. Head is third in the
  // list because the tail, given no picture, is not shown.
  EXPECT_EQ(skeleton.ShownSlots()[2].color, (Color{1, 0, 0, 0.25f}));

  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Shown("tail"), "tail");
}

TEST_F(SkeletonAnimationTest, WhatIsShownAndWhereFollowEachChange) {
  SpawnDoll("");
  Skeleton& skeleton = doll->GetSkeleton();
  // Besides naming the slots, each call checks their points, so the steps below test both.
  const auto shown = [&] {
    std::string names;
    for (const Skeleton::ShownSlot& slot : skeleton.ShownSlots()) names += slot.data->name + " ";
    ExpectPointsOfShownAttachments(skeleton);
    return names;
  };
  const auto top = [&] { return skeleton.PixelBounds()->Max().y; };
  EXPECT_EQ(shown(), "tail armL armR head eye ");
  const float standing = top();
  // The lid has a picture only while the eye is closed.
  skeleton.ShowPicture("eye", "closed");
  EXPECT_EQ(shown(), "tail armL armR head eye lid ");
  // No picture and an alpha of 0 both take a slot off the list, and the setup pose undoes both.
  skeleton.SetSlotAttachment("tail", nullptr);
  skeleton.SetSlotColor("head", {1, 1, 1, 0});
  EXPECT_EQ(shown(), "armL armR eye lid ");
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(shown(), "tail armL armR head eye ");
  skeleton.SetSkin("Crab");
  EXPECT_EQ(shown(), "armL armR head eye ");

  // Writes past the skeleton's own calls; the bounds keep to the bones as last placed.
  skeleton.GetPose().values[Pose::BoneValues(skeleton.BoneIndex("body")) + Pose::SCALE_Y] = 2;
  EXPECT_EQ(top(), standing) << "until the bones are placed";
  skeleton.PlaceBones();
  EXPECT_GT(top(), standing + 50);

  // What an animation writes into the pose, with no call on a slot in between.
  const Rig& rig = skeleton.GetRig();
  // Returns a reference into the pose, so an assignment writes what an animation would.
  const auto slotValue = [&](const char* slot, int value) -> float& {
    Pose& pose = skeleton.GetPose();
    return pose.values[pose.SlotValues(rig.FindSlot(slot)) + value];
  };
  skeleton.GetPose().steps[skeleton.GetPose().PictureStep(rig.FindSlot("eye"))] = rig.FindPicture("closed");
  EXPECT_EQ(shown(), "armL armR head eye lid ");
  slotValue("head", Pose::ALPHA) = 0;
  EXPECT_EQ(shown(), "armL armR eye lid ");
  skeleton.GetPose().steps[Pose::LayerStep(skeleton.BoneIndex("armL"))] = 1;
  EXPECT_EQ(shown(), "armL armR eye lid ") << "until the bones are placed";
  skeleton.PlaceBones();
  EXPECT_EQ(shown(), "armR eye lid armL ") << "a higher layer goes in front";
  slotValue("head", Pose::ALPHA) = 1;
  EXPECT_EQ(shown(), "armR head eye lid armL ");
}

TEST_F(SkeletonAnimationTest, OnDemandPagesAreCounted) {
  SkeletonData& data = *SpawnDoll("")->Data();
  const SharedSkin cat = data.FindSkin("Cat"), hatted = data.FindSkin("hatted");
  // The default skin has no on-demand pages, so there is nothing to load.
  EXPECT_FALSE(data.LoadSkin(data.FindSkin("default")));

  doll->LoadSkin("Cat");
  doll->LoadSkin("hatted");
  data.TryUnloadSkin(hatted);
  EXPECT_TRUE(data.IsSkinLoaded(cat));
  EXPECT_FALSE(data.IsSkinLoaded(hatted));

  data.LoadSkin(hatted);
  // Gives up what hatted has loaded, except what Cat needs too.
  data.UnloadSkinExcept(hatted, cat);
  EXPECT_TRUE(data.IsSkinLoaded(cat));
  EXPECT_FALSE(data.IsSkinLoaded(hatted));
  data.UnloadSkin(cat);
  EXPECT_FALSE(data.IsSkinLoaded(cat)) << "by force, whatever the count";
}

TEST_F(SkeletonAnimationTest, OnlyASkinWithOnDemandPagesIsLoadedAndAdded) {
  SpawnDoll("");
  const SharedSkin worn = doll->GetSkeleton().GetSkin()->Copy("worn");
  doll->LoadSkin(worn);
  doll->LoadAndAddSkin("default");
  EXPECT_EQ(worn->Revision(), 0) << "its pages are always there, so it is not added";
  // An unknown name is passed over without an exception and changes nothing.
  doll->LoadAndAddSkin("no such skin");
  EXPECT_EQ(worn->Revision(), 0);

  doll->LoadAndAddSkin("hatted");
  EXPECT_EQ(Shown("hat"), "red_hat");
  EXPECT_TRUE(doll->Data()->IsSkinLoaded(doll->Data()->FindSkin("hatted")));
}

TEST_F(SkeletonAnimationTest, ALaggingBoneTrailsAndSettles) {
  SpawnDoll("animations: {dash: {root.x: .2 100}}");
  doll->Play("dash");
  RunSeconds(0.15f);
  // The root runs 100 pixels in 0.2 seconds; at 0.15 it is still moving and the ear hangs back.
  EXPECT_THAT(Angle("ear"), testing::AllOf(testing::Gt(10), testing::Le(25.1)));
  RunSeconds(2);
  EXPECT_NEAR(Angle("ear"), 0, 0.1);

  doll->Object().Translate({-0.1f, 0, 0});
  RunFrames(1);
  // The object goes left where the root went right, so the ear swings to the other side.
  EXPECT_LT(Angle("ear"), -5) << "it also feels the object being carried";
}

TEST_F(SkeletonAnimationTest, ObjectsFollowAndDriveBones) {
  AddDoll("animations: {tilt: {body.rotate: 90}}");
  doll = Spawn<SkeletonAnimation>(R"(
    position: [1, 0, 3]
    scale: 2
    SkeletonAnimation: doll/Doll
    children:
      - {name: Mask, position: [0, 0, -0.5], BoneFollower: {skeleton: .., bone: head}}
      - {name: Toy, position: [0.4, 0.7, 0], BoneDriver: {skeleton: .., bone: look, blend: 0.5}}
  )");
  const Ref<GameObject> mask = doll->Object().Find("Mask"), toy = doll->Object().Find("Toy");
  RunFrames(1);
  EXPECT_NEAR(Place("eye").x, 2, 0.01);
  // Even 100 units away the toy pulls the eye no farther than 4.
  toy->Translate({100, 0, 0});
  RunFrames(1);
  EXPECT_NEAR(Place("eye").x, 4, 0.01);
  toy->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(Place("eye").x, 0);

  doll->Play("tilt");
  RunFrames(1);
  // The head has turned to (-40, 10) pixels, so x is 1 - 0.4 * 2 = 0.2 and y is 0.1 * 2 = 0.2. The
  // mask keeps its own depth, 3 - 0.5 * 2 = 2.
  EXPECT_LT(glm::distance(mask->Position(), Vec3(0.2f, 0.2f, 2)), 0.001);
  EXPECT_NEAR(mask->Angle(), 90, 0.01);

  // Other data lays its bones out otherwise: the follower finds its bone again there.
  AddContent("doll/Tall", R"(
    type: SkeletonData
    bones: {root: {}, head: {parent: root, at: [0, 300]}, neck: {parent: root, at: [0, 100]},
            look: {parent: root, at: [0, 200]}}
    slots: {face: {bone: head, shows: open}}
    skins: {default: doll/face}
  )");
  doll->SetData(Resources::Load<SkeletonData>("doll/Tall"));
  RunFrames(1);
  // The head is now 300 pixels up: 3 * 2 = 6.
  EXPECT_LT(glm::distance(mask->Position(), Vec3(1, 6, 2)), 0.001);
  EXPECT_NEAR(mask->Angle(), 0, 0.01);
}

TEST_F(SkeletonAnimationTest, ABendingPictureKeepsItsRootAndItsFarEndGoesWithTheChildBone) {
  AddContent("doll/Tail", R"(
    type: SkeletonData
    bones: {tail: {at: [100, 0]}, tip: {parent: tail, at: [110, 0]}}
    slots: {tail: {bend: tip}}
    skins: {default: doll/kinds/Cat}
    animations: {lift: {tip.y: 30}}
  )");
  doll = Spawn<SkeletonAnimation>("SkeletonAnimation: {skeletonData: doll/Tail, animation: lift}");
  DrawList list;
  list.Reset({});
  // No frame has run, so the animation's first pose must already be in place.
  doll->Draw(list);
  // The first vertex is at the tail bone, 100 pixels or 1 unit out, and stays there while the tip
  // rises 30 pixels.
  EXPECT_LT(glm::distance(list.Vertices().front().position, Vec3(1, 0, 0)), 0.001);
  EXPECT_LT(glm::distance(list.Vertices().back().position, Vec3(1.2f, 0.4f, 0)), 0.001);
}

TEST_F(SkeletonAnimationTest, OnACanvasAPixelIsAUnitAndItMayOutlastAPause) {
  AddDoll("animations: {rise: {root.y: 1 60 linear}}");
  const auto graphic = Spawn<SkeletonGraphic>(
      "SkeletonGraphic: {skeletonData: doll/Doll, animation: rise, unscaledTime: true, color: [1, 0, 0]}");
  Time::SetScale(0);
  // Half of the rise of 60 in one second: 70 + 30 = 100. It runs although the time scale is 0,
  // because of unscaledTime.
  RunSeconds(0.5f);
  DrawList list;
  list.Reset({});
  // The caller's colour is multiplied in, so alpha 0 still leaves red in the vertices.
  graphic->Draw(list, Color::WHITE.WithAlpha(0));
  EXPECT_NEAR(list.Vertices().front().position.y, 100, 0.01) << "the eye, which rests at 70";
  EXPECT_EQ(list.Vertices().front().color, Color32(Color{1, 0, 0, 0}));
}

// A slot may follow one that shows nothing itself: a change of the leader's picture alone changes what is shown.
TEST_F(SkeletonAnimationTest, AFollowerChangesWithALeaderThatShowsNothing) {
  AddContent("doll/Moody", R"(
    type: SkeletonData
    bones: {root: {}}
    slots: {mood: {bone: root, shows: [calm, cross]}, brow: {bone: root, follows: mood, shows: {cross: head}}}
    skins: {default: doll/kinds/Cat}
    animations: {frown: {length: 1, mood.show: ".5 cross"}}
  )");
  const auto moody = Spawn<SkeletonAnimation>("SkeletonAnimation: {skeletonData: doll/Moody, animation: frown}");
  // Before the picture changes at 0.5 mood is calm, and the brow has nothing for that; at 0.75 it
  // is cross, for which the brow shows head.
  RunSeconds(0.25f);
  EXPECT_TRUE(moody->GetSkeleton().ShownSlots().empty());
  RunSeconds(0.5f);
  ASSERT_EQ(moody->GetSkeleton().ShownSlots().size(), 1u);
  EXPECT_EQ(moody->GetSkeleton().ShownSlots().front().data->name, "brow");
}

TEST_F(SkeletonAnimationTest, ItBatchesWithSpritesOfItsPage) {
  SpawnDoll("");
  DrawList list;
  list.Reset({});
  Spawn<SpriteRenderer>("SpriteRenderer: doll/kinds/Cat#head")->Draw(list);
  doll->Draw(list);
  Spawn<SpriteRenderer>("SpriteRenderer: doll/face#open")->Draw(list);
  // One quad for each sprite and five for the doll.
  EXPECT_EQ(list.Vertices().size(), 7 * 4u);
  // The head sprite and the doll's first four slots share one page, its eye and the last sprite
  // the other. The order of drawing matters: with the face sprite first there would be three
  // batches.
  EXPECT_EQ(list.Batches().size(), 2u);
}

}  // namespace

// Culling passes over a skeleton whose loose box is out of sight, so that box must hold every point it shows, also
// after a change that neither an animation nor the skeleton's own calls make.
TEST_F(SkeletonAnimationTest, TheLooseBoxHoldsEveryPointAsBonesTurnAndBend) {
  AddDoll(R"(animations:
    sway: {length: 1, body.rotate: wave 50, head.y: wave 20, armL.rotate: wave 120}
    blink: {length: 1, eye.show: ".5 closed, .75 rest"})");
  AddContent("doll/Tail", R"(
    type: SkeletonData
    bones: {tail: {at: [100, 0]}, tip: {parent: tail, at: [110, 0]}}
    slots: {tail: {bend: tip}}
    skins: {default: doll/kinds/Cat}
    animations: {swing: {length: 1, tail.rotate: wave 60, tip.rotate: wave 150, tip.y: wave 40}}
  )");
  // The prop is hidden at setup and hangs 300 pixels up, so a box worked out from the setup pose
  // alone would miss it.
  AddContent("doll/Prop", R"(
    type: SkeletonData
    bones: {root: {}, prop: {parent: root, at: [0, 300]}}
    slots: {body: {bone: root, shows: head}, prop: {shows: arm, hidden: true}}
    skins: {default: doll/kinds/Cat}
    animations: {lift: {length: 1, prop.show: ".3 arm, .6 rest"}}
  )");
  AddContent("doll/big-page", "{type: Texture, width: 512, height: 512}");
  AddContent("doll/big",
             "{type: Sprite, texture: doll/big-page, region: [0, 0, 400, 300], ink: [0, 0, 400, 300], "
             "rect: [0, 0, 400, 300]}");
  // Midway, the skin that it wears is given a far larger picture for the eye that the animation closes.
  const auto enlargeTheClosedEye = [](Skeleton& skeleton) {
    const Asset<Sprite> big = Resources::Load<Sprite>("doll/big");
    const auto page = std::make_shared<AtlasPage>(AtlasPage{"big", big->GetTexture()});
    // Goes to the skin directly and past the skeleton, which must notice the change by itself.
    skeleton.GetSkin()->SetAttachment(skeleton.SlotIndex("eye"), "closed",
                                      std::make_shared<Attachment>("closed", Attachment::Fit{}, big, page));
  };
  struct Case {
    const char* what;
    const char* yaml;
    std::function<void(Skeleton&)> midway;
  };
  const Case cases[] = {
      {"a doll that sways", "SkeletonAnimation: {skeletonData: doll/Doll, skin: Cat, animation: sway, loop: true}", {}},
      {"a tail that bends", "SkeletonAnimation: {skeletonData: doll/Tail, animation: swing, loop: true}", {}},
      {"a prop that only an animation shows",
       "SkeletonAnimation: {skeletonData: doll/Prop, animation: lift, loop: true}",
       {}},
      {"a doll whose skin changes as it blinks",
       "SkeletonAnimation: {skeletonData: doll/Doll, skin: Cat, animation: blink, loop: true}", enlargeTheClosedEye},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    const Ref<SkeletonAnimation> skeleton = Spawn<SkeletonAnimation>(tried.yaml);
    // Puts on a copy, so that the picture set midway does not get into the shared skin.
    if (tried.midway) skeleton->GetSkeleton().SetSkin(skeleton->GetSkeleton().GetSkin()->Copy("worn"));
    float widest = 0;
    for (int step = 0; step < 12; ++step) {
      // Step 5 starts at 0.45 seconds, just before the eye closes at 0.5, so the large picture is
      // in the skin when it is first needed.
      if (step == 5 && tried.midway) tried.midway(skeleton->GetSkeleton());
      RunSeconds(0.09f);
      const std::optional<Rect> loose = skeleton->GetSkeleton().LooseBounds();
      // The box is read below, and without one the test must stop here.
      ASSERT_TRUE(loose);
      ExpectPointsOfShownAttachments(skeleton->GetSkeleton());
      for (const Vec2& point : skeleton->GetSkeleton().PlacedPoints()) {
        EXPECT_TRUE(loose->Contains(point)) << "at step " << step << ": " << point.x << ", " << point.y;
      }
      widest = std::max(widest, skeleton->GetSkeleton().PixelBounds()->width);
    }
    // A box that holds every point proves little if the picture of 400 pixels was never among
    // them.
    if (tried.midway) EXPECT_GT(widest, 300) << "the large picture was never shown";
    if (std::string_view(tried.what).starts_with("a prop")) {
      // Twelve steps of 0.09 end at 1.08 seconds, 0.08 into the second round, before the prop
      // appears at 0.3. The box must have shrunk again, not merely grown.
      EXPECT_LT(skeleton->GetSkeleton().LooseBounds()->Max().y, 100) << "the prop is not shown at the end";
    }
    skeleton->Object().Destroy();
  }
}
