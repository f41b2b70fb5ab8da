#include "game/catroom/CatRoom.h"

#include <set>
#include <vector>

#include "game/core/data/TempDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"
#include "support/ServicesTest.h"

namespace {

using enum AnimalTypes;
using Stage = AnimalLifeTypes;

class CatRoomTest : public ServicesTest {
 protected:
  static void Add(AnimalTypes kind, Stage stage) {
    AnimalDataManager::Instance().AddNewAnimalData(kind, {.Type = kind, .LifeType = stage});
  }
};

// Whoever else has grown up, Super visits when it has; and it visits too when nobody has.
TEST_F(CatRoomTest, TheVisitorIsTheGrownSuperElseAnyGrownCreatureElseSuper) {
  struct Case {
    const char* what;
    std::vector<std::pair<AnimalTypes, Stage>> creatures;
    std::vector<AnimalTypes> visitors;
  };
  const std::vector<Case> cases{
      {"nobody", {}, {Super}},
      {"only eggs and babies", {{Super, Stage::Baby}, {Moon, Stage::Egg}}, {Super}},
      {"Super grown among others", {{Moon, Stage::Adult}, {Super, Stage::Adult}, {FireFox, Stage::Adult}}, {Super}},
      {"others grown, Super not",
       {{Super, Stage::Newborn}, {Moon, Stage::Adult}, {FireFox, Stage::Adult}},
       {Moon, FireFox}},
  };
  for (const Case& test : cases) {
    Launch();
    for (const auto& [kind, stage] : test.creatures) Add(kind, stage);
    std::set<AnimalTypes> seen;
    for (int draw = 0; draw < 40; ++draw) seen.insert(CatRoom::GetDefaultAnimalTypeForCatRoom());
    EXPECT_EQ(seen, std::set(test.visitors.begin(), test.visitors.end())) << test.what;
    Quit();
  }
}

// As the map sends a child to the cat room: the visitor is chosen, and its pictures stay over the change of scene.
TEST_F(CatRoomTest, LeavingForTheCatRoomChoosesTheVisitorAndKeepsItsSkin) {
  Launch();
  Add(Moon, Stage::Adult);
  RoomBase::SetAnimalForCatRoom();
  EXPECT_EQ(TempDataManager::Instance().SelectedAnimalForActivity, Moon);
  EXPECT_EQ(AnimalSkinsManager::Instance().SkinsToKeepLoaded(), std::vector{Moon});
  Quit();
}

}  // namespace
