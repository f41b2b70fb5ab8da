/*
 * Runs the bakery several times over one content folder and checks which sources each run bakes,
 * which faults it returns and what stays on disk.
 */
#include "bake/Bakery.h"

#include <gmock/gmock.h>

#include "engine/platform/files/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(BakeryTest, BakesOnlyWhatChangedDropsWhatIsGoneAndNamesFaults) {
  const TemporaryFolder folder;
  const std::filesystem::path content = folder.Path() / "content", baked = folder.Path() / "baked";
  std::vector<std::string> faults;
  // Each run builds a new Bakery, so what it knows of earlier runs has to come from the folders.
  const auto bake = [&] {
    std::vector<std::string> sources;
    faults =
        Bakery({content}, baked).Run([&](size_t, size_t, const std::string& source) { sources.push_back(source); });
    return sources;
  };
  BakeJob::WriteFile(content / "a.yaml", "name: A");
  BakeJob::WriteFile(content / "b.yaml", "name: B");
  EXPECT_EQ(bake().size(), 2u);
  EXPECT_THAT(bake(), IsEmpty());

  // The bracket is left open on the second line, hence the "a.yaml:2: " below.
  BakeJob::WriteFile(content / "a.yaml", "name: A\ntag: [unclosed");
  std::filesystem::remove(content / "b.yaml");
  EXPECT_THAT(bake(), ElementsAre("a.yaml"));
  EXPECT_THAT(faults, ElementsAre(StartsWith("a.yaml:2: ")));
  EXPECT_FALSE(std::filesystem::exists(baked / "b.yaml.node"));
  // A source with a fault is baked again although it has not changed.
  EXPECT_THAT(bake(), ElementsAre("a.yaml"));
}
