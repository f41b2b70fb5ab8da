/*
 * Builds objects from YAML templates and checks what they become: which references stay inside an
 * instance, what overrides change, how faults are reported and how long loaded templates live. The
 * constructor adds the template test/pair, which several tests then nest, load or clone. Lifetimes
 * are watched through weak pointers, which do not keep a template loaded themselves.
 */
#include "engine/scene/Probe.h"
#include "support/EngineTest.h"

class TemplateTest : public EngineTest {
 protected:
  // Short forms fill fields in their declared order: the pocket [3, Twin] sets coins and keeper,
  // the pocket 4 sets coins alone, and Probe: 7 sets size.
  TemplateTest() {
    AddContent("test/pair", R"yaml(
      name: Pair
      Probe: {size: 2, mate: Twin, pockets: [[3, Twin], 4], onPoke: "Twin.Note(poked)"}
      children:
        - {name: Twin, Probe: 7}
        - {name: Spare})yaml");
  }
};

// Right's EarlyProbe takes the place of the template's Probe and keeps its size 2 and its mate; it
// is not a second component. The override reaches Right's Twin alone, so Left's mate still has
// size 7.
TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
  const auto top = Spawn(R"(
    children:
      - {template: test/pair, name: Left}
      - template: ./test/pair
        name: Right
        EarlyProbe: {home: /Left, mood: Wild}
        override: {Twin: {Probe: {size: 9}, position: [1, 0]}, Spare: remove})");
  const auto left = top->Find("Left")->GetComponent<Probe>();
  const auto right = top->Find("Right")->GetComponent<EarlyProbe>();
  EXPECT_EQ(left->mate->size, 7);
  EXPECT_EQ(left->pockets.at(1).coins, 4);
  EXPECT_EQ(right->Object().Components().size(), 1u);
  EXPECT_EQ(right->Object().ChildCount(), 1);
  EXPECT_EQ(right->size, 2);
  EXPECT_EQ(static_cast<int>(right->mood), 6);
  EXPECT_EQ(right->mate->size, 9);
  EXPECT_EQ(right->home, &left->Object());
}

TEST_F(TemplateTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  // Case and backslashes make no difference: this is test/pair.
  const auto original = Instantiate<Probe>(Resources::Load<Template>("Test\\Pair"));
  const auto outsider = GameObject::Create("Outsider");
  original->pockets[1].keeper = outsider;
  const auto copy = Instantiate<Probe>(original->Object());
  // Renamed in the copy alone, so the checks below can tell its twin from the original's.
  copy->mate->Object().SetName("CopiedTwin");
  EXPECT_EQ(copy->pockets[0].keeper, copy->Object().Find("CopiedTwin"));
  EXPECT_EQ(copy->pockets[1].keeper, outsider);
  copy->onPoke.Raise();
  EXPECT_EQ(Probe::journal.back(), "CopiedTwin.poked");
}

TEST_F(TemplateTest, EachFaultIsNamedWithItsLineAndLeavesNothingBehind) {
  AddContent("test/loop", "children: [{template: test/loop}]");
  const std::pair<const char*, const char*> CASES[] = {
      {"Probe: {sise: 1}", "test.yaml:2: unknown key 'sise'"},
      {"Probe: {size: big}", "test.yaml:2: expected a number"},
      {"Probe: {mood: Cross}", "test.yaml:2: 'Cross' is none of Calm, Glad, Wild"},
      {"Probe:\n  size: 1\n  size: 2", "test.yaml:4: 'size' is given twice"},
      {"Probe: {mate: Nobody}", "test.yaml:2: there is no object 'Nobody'"},
      {"Probe: {mate: X}\nchildren: [{name: X}]", "test.yaml:2: A/X has no Probe"},
      {"Probe: {mate: X}\nchildren: [{name: X}, {name: X}]", "test.yaml:2: 'X' could be"},
      {"Probe: {onPoke: Explode}", "test.yaml:2: no component there has an action 'Explode'"},
      {"EarlyProbe:", "test.yaml:2: 'home' is required"},
      {"Prove: {}", "test.yaml:2: there is no component Prove"},
      {"layer: Cake", "test.yaml:2: layers.yaml declares no layer Cake"},
      {"template: test/none", "test.yaml:2: there is no Template at test/none"},
      {"template: test/loop", "test/loop.yaml:1: test/loop contains itself"},
      {"template: test/pair\noverride: {Triplet: {}}", "test.yaml:3: there is no child 'Triplet'"},
  };
  for (const auto& [yaml, message] : CASES) {
    const auto spawn = [this, yaml = yaml] { Spawn(std::string("name: A\n") + yaml); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<BadContent>(testing::StartsWith(message)));
  }
  // Objects built before a fault was met must be gone again.
  EXPECT_EQ(SceneManager::Instance().ActiveScene().Root().ChildCount(), 0);
}

TEST_F(TemplateTest, AssetsAreSharedFoundByAliasAndFreedWhenUnused) {
  AddContent("test/many", "{tag: Shared, each: {b: {name: B}, a: {name: A}}}");
  AddContent("test/names", "{type: ResourceNames, names: {Some/Folder: test/many}}");
  const auto held = Resources::Load<Template>("test/many#a");
  // The alias stands for the whole of test/many, and a comes first although b is written first.
  EXPECT_EQ(Resources::LoadAll<Template>("Some/Folder").front(), held);
  EXPECT_TRUE(Instantiate(Resources::Load<Template>("Some/Folder/b"))->HasTag("Shared"));
  EXPECT_FALSE(Resources::Load<SceneTemplate>("test/many#a"));
  Resources::UnloadUnused();
  // What remains is the one held here; the object made from b does not keep its template loaded.
  EXPECT_EQ(Resources::LoadedCount(), 1u);
}

TEST_F(TemplateTest, AHoldKeepsWhatWasLoadedThroughUnloadingUntilItIsDropped) {
  AddContent("test/kept", "{name: Kept}");
  std::weak_ptr<Template> kept = Resources::Load<Template>("test/kept").Shared();
  auto hold = Resources::HoldLoaded();
  AddContent("test/later", "{name: Later}");
  std::weak_ptr<Template> later = Resources::Load<Template>("test/later").Shared();
  Resources::UnloadUnused();
  // The same object again, not one newly read.
  EXPECT_EQ(Resources::Load<Template>("test/kept").Shared(), kept.lock());
  EXPECT_TRUE(later.expired());
  hold.clear();
  Resources::UnloadUnused();
  EXPECT_TRUE(kept.expired());
}

TEST_F(TemplateTest, AScenesTemplateIsReadOnceForAllItsVisits) {
  AddContent("test/first", "{type: SceneTemplate, name: First, children: [{template: test/pair}]}");
  AddContent("test/second", "{type: SceneTemplate, name: Second}");
  SceneManager& scenes = SceneManager::Instance();
  scenes.Load("First");
  RunFrames();
  const std::weak_ptr<SceneTemplate> first = Resources::Load<SceneTemplate>("test/first").Shared();
  scenes.Load("Second");
  RunFrames();
  // First has been left by now and no handle in this test holds its template, yet it must survive.
  Resources::UnloadUnused();
  EXPECT_EQ(Resources::Load<SceneTemplate>("test/first").Shared(), first.lock());
  scenes.Load("First");
  RunFrames();
  EXPECT_TRUE(FindObject("Pair"));
}
