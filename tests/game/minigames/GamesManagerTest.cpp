/*
 * Checks which games the list lets a child play, and how the list scrolls to the one asked for.
 * Availability depends on the creature named in the lock data and on the game having an entry in
 * the list. The popup is cut down to two entries, so that the scroll distance can be worked out by
 * hand.
 */
#include "game/minigames/list/GamesManager.h"

#include "engine/ui/RectTransform.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/list/GameListGame.h"
#include "support/EngineTest.h"

namespace {

class GamesManagerTest : public EngineTest {
 protected:
  // A list of two, of which the second lies below the fold.
  GamesManagerTest() {
    Spawn("template: audio/players");
    // The lock data also names Drawing, whose entry is removed below. That gives a game with a
    // known creature but no place in the list. Merge's own entry is replaced by a plain one, added
    // after Jumper's.
    games = Spawn<GamesManager>(R"(
      template: ui/Canvas
      PopupsManager: {popups: [[Games, GamesPopup]]}
      GamesManager:
        popupGames: [JumperEntry, Merge]
        content: List/Viewport/Content
        gamesNotification: HintBubble
        popupsManager: .
        lockData:
          lockData:
            - [Jumper, ZizuvIdidu, false, minigames/jumper/poster#jumper-hint]
            - [Merge, Moon, false, ui/icons#games]
            - [Drawing, RivevirIvidiPrismpaw, false]
      children:
        - template: ui/badges/HintBubble
        - template: minigames/list/GamesPopup
          override:
            Content/List/Viewport/Content/MasksEntry: remove
            Content/List/Viewport/Content/DrawingEntry: remove
            Content/List/Viewport/Content/FoodEntry: remove
            Content/List/Viewport/Content/FlyingEntry: remove
            Content/List/Viewport/Content/MergeEntry: remove
            Content/List/Viewport/Content/BasketballEntry: remove
            Content/List/Viewport/Content/SwipeEntry: remove
            Content/List/Viewport/Content:
              children: [{name: Merge, template: minigames/list/Entry, GameListGame: {gameId: Merge}}]
    )");
  }

  // The record is added first, because the stage is then set on that record.
  static void Add(AnimalTypes kind, AnimalLifeTypes stage) {
    AnimalDataManager::Instance().AddNewAnimalData(kind, {});
    AnimalDataManager::Instance().SetAnimalLifeType(kind, stage);
  }
  // The entry's parent is the content that moves, so its vertical offset is the scroll position, 0
  // at the top.
  float Scroll() const {
    return RectTransform::Of(*games->GetListGame(GamesList::Merge)->Object().Parent()).AnchoredPosition().y;
  }

  Ref<GamesManager> games;
};

TEST_F(GamesManagerTest, AGameOpensWhenItsCreatureHasGrownUp) {
  Add(AnimalTypes::ZizuvIdidu, AnimalLifeTypes::Newborn);
  EXPECT_FALSE(games->IsGameAvailable(GamesList::Jumper));
  AnimalDataManager::Instance().SetAnimalLifeType(AnimalTypes::ZizuvIdidu, AnimalLifeTypes::Adult);
  EXPECT_TRUE(games->IsGameAvailable(GamesList::Jumper));
  EXPECT_FALSE(games->IsGameAvailable(GamesList::JumperPortal));
  EXPECT_EQ(games->TryGetRequiredAnimalType(GamesList::Merge), AnimalTypes::Moon);
  EXPECT_EQ(games->TryGetRequiredAnimalType(GamesList::JumperPortal), std::nullopt);

  // A scene that the list does not offer is not started by anything else either, such as a hint to a hidden star.
  Add(AnimalTypes::RivevirIvidiPrismpaw, AnimalLifeTypes::Adult);
  // With a scene present and the creature grown up, the missing entry is the one reason left for
  // the refusal.
  ASSERT_TRUE(GamesManager::HasScene(GamesList::Drawing));
  EXPECT_FALSE(games->IsGameAvailable(GamesList::Drawing));
}

TEST_F(GamesManagerTest, FocusingScrollsOnlyToAnEntryThatIsOutOfSight) {
  // A game without an entry does not open the list at all, so even Jumper's entry stays inactive.
  games->ShowGames(GamesList::JumperPortal);
  EXPECT_FALSE(games->GetListGame(GamesList::Jumper)->IsActiveAndEnabled());

  games->ShowGames(GamesList::Jumper);
  RunSeconds(2);
  EXPECT_EQ(Scroll(), 0);

  games->GetComponent<PopupsManager>()->CloseActivePopup();
  games->ShowGames(GamesList::Merge);
  RunSeconds(2);
  // The sum is 1696, and the list moves by as much of it as exceeds the viewport's height: just
  // far enough to show the second entry, and no further.
  EXPECT_NEAR(Scroll(), 96 + 780 + 40 + 780 - GamesManager::POPUP_VIEWPORT_HEIGHT, 1);
}

}  // namespace
