/*
 * Checks in which order and in which frame components receive their hooks, by comparing the
 * journal that the probes write with the list expected. A test spawns probes from YAML, switches,
 * destroys or pauses them directly or from a reaction inside a hook, runs frames and takes the
 * journal, which empties it. The probes share one static journal, so it gives the order across
 * objects. The last tests turn to references, reparenting and scenes.
 */
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public EngineTest {
 protected:
  // The journal is static and would otherwise still hold what an earlier test left.
  LifecycleTest() { Probe::journal.clear(); }

  // Hands out a probe whose creation, start and first update are over. It empties the journal for
  // every probe, not just this one.
  Ref<Probe> Started(const std::string& name) {
    const auto probe = Spawn<Probe>("{name: " + name + ", Probe: {}}");
    RunFrames();
    Probe::journal.clear();
    return probe;
  }
};

// The child B goes first because EarlyProbe has execution order -1. Destroy waits for the end of
// the frame, so start, update and late still run; the destroy hooks then go from parent to child.
TEST_F(LifecycleTest, CreationRunsInsideTheCallAndStartBeforeTheFirstUpdate) {
  const auto top = Spawn("{name: A, Probe: {}, children: [{name: B, EarlyProbe: {home: ..}}]}");
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("B.create", "B.enable", "A.create", "A.enable"));
  top->Destroy();
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("B.start", "A.start", "B.update", "A.update", "B.late", "A.late",
                                                "B.disable", "A.disable", "A.destroy", "B.destroy"));
  EXPECT_FALSE(top);
}

// A's probe is disabled, so it is created but never enabled, and gets destroy without disable. Off
// never becomes active, so its probe has no hooks at all, not even destroy.
TEST_F(LifecycleTest, SwitchesActAtOnceAndOnlyOnWhatChanges) {
  const auto top = Spawn(R"(
    name: A
    active: false
    Probe: {enabled: false}
    children: [{name: On, Probe: {}}, {name: Off, active: false, Probe: {}}])");
  EXPECT_THAT(Probe::journal, IsEmpty());
  top->SetActive(true);
  top->SetActive(true);
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.create", "On.create", "On.enable"));
  top->SetActive(false);
  RunFrames();
  top->DestroyNow();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("On.disable", "A.destroy", "On.destroy"));
}

TEST_F(LifecycleTest, AComponentSwitchedOffAndOnIsUpdatedOnce) {
  const auto probe = Started("A");
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.disable", "A.enable", "A.update", "A.late"));
}

// A misses the late hook of the frame in which B switches it off. Switched on again, it joins the
// end of both the update and the late order.
TEST_F(LifecycleTest, AComponentSwitchedBackOnIsUpdatedAfterThoseThatStayedOn) {
  const auto a = Started("A"), b = Started("B");
  Started("C");
  b->reactions["update"] = [&] { a->SetEnabled(false); };
  RunFrames();
  b->reactions.clear();
  RunFrames();
  a->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.update", "B.update", "A.disable", "C.update", "B.late", "C.late",
                                                "B.update", "C.update", "B.late", "C.late", "A.enable", "B.update",
                                                "C.update", "A.update", "B.late", "C.late", "A.late"));
}

// B is gone before its turn and has no update. D is created within the call, starts in the same
// frame after C's update, and has its late hook but no update in that frame.
TEST_F(LifecycleTest, AnUpdateMayDestroyItselfAndOthersAndCreateMore) {
  const auto a = Started("A"), b = Started("B");
  Started("C");
  a->reactions["update"] = [&] {
    a->Object().DestroyNow();
    b->DestroyComponentNow();
    Spawn("{name: D, Probe: {}}");
  };
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.update", "A.disable", "A.destroy", "B.disable", "B.destroy",
                                                "D.create", "D.enable", "C.update", "D.start", "C.late", "D.late"));
}

// Derived without a description of its own, so its description's direct call of the hook is not its own.
class LoudProbe : public Probe {
 public:
  void OnUpdate() override { Note("loud"); }
};

TEST_F(LifecycleTest, AClassDerivedWithoutItsOwnDescriptionHasItsOwnHooksCalled) {
  TypeInfo type = Probe::StaticType();
  // Only the factory is replaced; the rest of the type stays that of Probe.
  type.create = []() -> std::unique_ptr<Reflected> { return std::make_unique<LoudProbe>(); };
  const auto object = Spawn("{name: L}");
  Spawn("{name: P, Probe: {}}");
  object->AddComponent(type);
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(), ElementsAre("P.create", "P.enable", "L.create", "L.enable", "P.start", "L.start",
                                                "P.update", "L.loud", "P.late", "L.late"));
}

// A resumes in first place, whereas B, switched off and on, moves behind C. D starts although its
// update is paused.
TEST_F(LifecycleTest, APausedHookIsPassedByAndResumesInItsOwnPlace) {
  const auto a = Started("A"), b = Started("B");
  Started("C");
  a->PauseHook(FrameHook::Update);
  b->reactions["late"] = [&] {
    b->PauseHook(FrameHook::LateUpdate);
    a->ResumeHook(FrameHook::Update);
  };
  RunFrames();
  b->reactions.clear();
  // A pause outlasts being switched off, and one made before the first update holds from it.
  b->SetEnabled(false);
  RunFrames();
  b->SetEnabled(true);
  const auto d = Spawn<Probe>("{name: D, Probe: {}}");
  d->PauseHook(FrameHook::Update);
  RunFrames();
  b->ResumeHook(FrameHook::LateUpdate);
  d->ResumeHook(FrameHook::Update);
  RunFrames();
  EXPECT_THAT(Probe::TakeJournal(),
              ElementsAre("B.update", "C.update", "A.late", "B.late", "C.late",                   //
                          "B.disable", "A.update", "C.update", "A.late", "C.late",                //
                          "B.enable", "D.create", "D.enable", "D.start", "A.update", "C.update",  //
                          "B.update", "A.late", "C.late", "D.late",                               //
                          "A.update", "C.update", "B.update", "D.update", "A.late", "C.late", "B.late", "D.late"));
}

TEST_F(LifecycleTest, AStaleReferenceStaysEmptyAndItsUseIsLoggedWithThePath) {
  const auto gone = Started("Gone"), user = Started("User");
  Started("Other");
  gone->Object().DestroyNow();
  for (int i = 0; i < 10; ++i) GameObject::Create("takes the freed slot");
  EXPECT_EQ(gone, nullptr);
  // The error names the object whose hook was running, not the gone one, and Other still gets its
  // update.
  user->reactions["update"] = [&] { gone->size = 2; };
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre("User (Probe): used an empty reference to Probe"));
  EXPECT_THAT(Probe::journal, testing::Contains("Other.update"));
}

// A mirrored, a flat and a turned parent. The flat one has no inverse along z. A point off the
// child's origin also catches wrong rotation and scale, which the position alone would not.
TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseUnderMirroredAndFlatParents) {
  for (const char* pose : {"scale: [-2, 2, 2], rotation: 30", "scale: [1, 1, 0]", "scale: 0.5, rotation: -100"}) {
    const auto parent = Spawn(std::string("{position: [3, 1], ") + pose + "}");
    const auto child = Spawn("{position: [1, 2], rotation: 40}");
    const Vec3 tip = child->TransformPoint({1, 1, 0});
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->TransformPoint({1, 1, 0}), tip), 1e-4f) << pose;
    EXPECT_NEAR(child->Angle(), 40, 1e-3f) << pose;
    parent->Translate({1, 0, 0});
    EXPECT_NEAR(child->Position().x, 2, 1e-4f) << pose;
  }
}

TEST_F(LifecycleTest, ScenesLoadHeldAdditiveAndSingle) {
  AddContent("one", "{type: SceneTemplate, name: One, index: 901, children: [{name: A, Probe: {}}, {name: Kept}]}");
  AddContent("two", "{type: SceneTemplate, name: Two, children: [{name: B, Probe: {}}]}");
  SceneManager& scenes = SceneManager::Instance();
  const auto load = scenes.Load(901);
  // Held, the load gets as far as READY and creates nothing.
  load->SetActivationAllowed(false);
  RunFrames(5);
  EXPECT_EQ(load->Progress(), SceneOperation::READY);
  EXPECT_THAT(Probe::journal, IsEmpty());

  load->SetActivationAllowed(true);
  scenes.Load("Two", LoadMode::Additive);
  RunFrames(2);
  EXPECT_TRUE(load->IsDone() && scenes.IsLoaded("Two"));
  EXPECT_EQ(scenes.ActiveScene().Name(), "One");

  const auto kept = FindObject("Kept"), a = FindObject("A"), b = FindObject("B");
  kept->KeepAcrossScenes();
  scenes.Unload("One");
  RunFrames();
  EXPECT_TRUE(!a && b);
  EXPECT_EQ(scenes.ActiveScene().Name(), "Two");
  scenes.Load("Two");
  RunFrames();
  // The old B went with its scene; FindObject finds the B of the newly loaded Two.
  EXPECT_TRUE(kept && !b && FindObject("B"));
  EXPECT_THROW(scenes.Load("Nowhere"), BadContent);
}
