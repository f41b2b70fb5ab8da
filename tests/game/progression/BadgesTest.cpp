/*
 * Plays a save forward across restarts and checks which "new" marks end up in it, then checks the
 * UI that shows them. In the first fixture a test writes the traces of an older save with
 * ReturnWith, spawns the initializer with StartUp, and reads the result back with Pending. That
 * order matters, because the initializer judges the player by what is already saved. The second
 * fixture spawns a single button or hint and drives it by clicks and simulated seconds.
 */
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/badges/NotificationDataManager.h"
#include "game/progression/badges/NotificationInitializer.h"
#include "support/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the saved map itself, so a mark that was never written to the save does not count. The
// ordered map keeps the order in which marks were added, and the ElementsAre checks below depend
// on that order.
std::vector<std::string> Pending(NotificationType type) {
  return SavedDataHelper::GetFromJson<OrderedMap<std::string, int>>(NotificationDataManager::GetSaveKey(type)).Keys();
}

class BadgeSetsTest : public EngineTest {
 protected:
  // The lists are chosen so that each filter leaves something out. The two old entries stand for
  // two earlier updates, mask 0 and mask 1, numbered from 0 like the Notifications_initialized_
  // flags. The button row ties Hat to number 5, which is how a queued cap also marks
  // ClothesTypesRegularDressup_5.
  Ref<NotificationInitializer> StartUp() {
    return Spawn<NotificationInitializer>(R"(
      NotificationInitializer:
        activeNotifications:
          newDerivozoAdded: true
          shopAnimalNotifications: [ZizuvIdidu, FluffyFrost]
          gamesPanelNotifications: [Jumper, Merge, Flying]
          maskNotifications: [4]
          maskStickerNotifications: [7]
          dressupLocation: BeachWardrobe
          dressupCategoryNotifications: [BeachDressup_2]
          dressupNotifications: [fins]
          dressupSetNotifications: [diver]
        oldNotifications: [{maskNotifications: [0]}, {maskNotifications: [1]}]
        clothTypeDataHolder: {buttonData: [[Heads, 5, [Hat]]]}
    )");
  }

  // As a version from before the badges left it.
  void ReturnWith(std::vector<std::string> adults, std::vector<std::string> flags) {
    SavedData::SetInt("IsAnimalDataConverted", 1);
    // Each name must be a member of AnimalTypes, as the parse result is dereferenced directly. It
    // is also the prefix of the save key.
    for (const std::string& kind : adults) {
      const int type = static_cast<int>(*ParseEnum<AnimalTypes>(kind));
      SavedData::SetJSON(kind + "Data", R"({"LifeType":3,"Type":)" + std::to_string(type) + "}");
    }
    for (const std::string& flag : flags) SavedData::SetInt(flag, 1);
    // Saved before the restart so that the next session finds the values. Nothing is erased here:
    // ReturnWith({}, {}) is a plain restart on the same save.
    SavedData::Save();
    Restart();
  }
};

// Starts twice, since a second launch alone must not turn a player with no grown creature and no
// game played into a returning one.
TEST_F(BadgeSetsTest, ANewPlayerNeverGetsAny) {
  StartUp();
  ReturnWith({}, {});
  StartUp();
  EXPECT_THAT(Pending(NotificationType::Misc), IsEmpty());
  EXPECT_FALSE(SavedData::HasKey("Notifications_initialized_0"));
}

// ZizuvIdidu is in the configured shop list but already grown in this save, so only FluffyFrost is
// marked. Two adults and one played game do not open masks or clothes: even the cap queued at run
// time leaves no mark.
TEST_F(BadgeSetsTest, AnUpdateMarksOnlyWhatThePlayerHasComeTo) {
  ReturnWith({"ZizuvIdidu", "CandyFluff"}, {"Merge_isPlayed"});
  StartUp()->QueueRuntimeClothesNotification("cap", ClothType::Hat);
  EXPECT_THAT(Pending(NotificationType::Misc),
              ElementsAre("ShopAnimal_FluffyFrost", "GamesPanelButton", "GamesPanel_Merge", "GamesPanel_Flying",
                          "AnimalShopButton"));
  EXPECT_THAT(Pending(NotificationType::Masks), IsEmpty());
  EXPECT_THAT(Pending(NotificationType::Clothes), IsEmpty());
}

// The save already holds the flag for old entry 0, so Mask_0 is left out and only Mask_1 is caught
// up on, after the current update's own masks.
TEST_F(BadgeSetsTest, AVeteranGetsMasksClothesAndTheSkippedUpdatesOnce) {
  ReturnWith({"ZizuvIdidu", "CandyFluff", "FluffyDeer"}, {"Postcard_isPlayed", "Notifications_initialized_0"});
  StartUp()->QueueRuntimeClothesNotification("cap", ClothType::Hat);
  EXPECT_THAT(Pending(NotificationType::Masks), ElementsAre("Mask_4", "MaskSticker_7", "Mask_1"));
  EXPECT_THAT(Pending(NotificationType::Clothes),
              ElementsAre("BeachWardrobe", "ClothesTypesBeachDressup_2", "ClothesItems_fins", "ClothesSets_diver",
                          "Wardrobe", "ClothesItems_cap", "ClothesTypesRegularDressup_5"));

  // A mark the player has cleared must not return at the next start, though the configuration
  // still lists it. The other two stay pending.
  NotificationDataManager::Instance().ClearNotification("Mask_4", NotificationType::Masks);
  ReturnWith({}, {});
  StartUp();
  EXPECT_THAT(Pending(NotificationType::Masks), ElementsAre("MaskSticker_7", "Mask_1"));
}

using BadgesTest = UiTest;

TEST_F(BadgesTest, AButtonWearsItsBadgeUntilItIsClicked) {
  // The same key is pending in two groups, to show that a click clears it only in the button's own
  // group. Mask_2 is added again while already saved with 9 and must keep that value.
  SavedData::SetJSON("Notifications_Masks", R"({"Mask_1":1,"Mask_2":9})");
  NotificationDataManager::Instance().AddPendingNotification("Mask_2", NotificationType::Masks);
  NotificationDataManager::Instance().AddPendingNotification("Mask_1", NotificationType::Misc);
  SpawnCanvas(R"(
    - template: ui/Button
      NotificationButton: {notificationType: Masks, notifKey: Mask_1, button: ., notification: Badge}
      children: [{template: ui/badges/Badge}]
  )");
  EXPECT_TRUE(Named("Badge").IsActiveSelf());

  Named<Button>("Button").Click();
  EXPECT_FALSE(Named("Badge").IsActiveSelf());
  EXPECT_EQ(SavedData::GetJSON("Notifications_Masks"), R"({"Mask_2":9})");
  EXPECT_EQ(SavedData::GetJSON("Notifications_Misc"), R"({"Mask_1":2})");
}

TEST_F(BadgesTest, AHintShowsForTenSecondsAndRestsForAMinute) {
  SpawnCanvas("- template: ui/badges/HintBubble");
  NewItemNotification& hint = Named<NewItemNotification>("HintBubble");
  const Asset<Sprite> hand = Resources::Load<Sprite>("ui/icons#hand");
  EXPECT_FALSE(hint.ShowNewContentNotification());

  hint.Show(ButtonNotificationType::Key, hand);
  EXPECT_THAT(Named<RectTransform>("Picture").Size(), IsNear({106, 135}));
  // The hint is still at full size at 9.9 s. At 68.9 s it is gone but still resting, and at 70.9
  // s, past 10 + 60, it may be shown again.
  RunSeconds(9.9f);
  EXPECT_NEAR(hint.Object().LocalScale().x, 1, 0.02f);
  RunSeconds(59);
  EXPECT_NEAR(hint.Object().LocalScale().x, 0, 0.001f);
  EXPECT_EQ(hint.State(), NotificationState::Disabled);
  RunSeconds(2);
  EXPECT_EQ(hint.State(), NotificationState::CanBeEnabled);

  EXPECT_FALSE(NewItemNotification::IsUsedUp(hand));
  // The saved key is built from the sprite's name, "hand" giving notif_hand, so a hint is used up
  // per picture and not per bubble.
  hint.HidePermanent();
  EXPECT_EQ(SavedData::GetInt("notif_hand"), 1);
  EXPECT_TRUE(NewItemNotification::IsUsedUp(hand));
}

}  // namespace
