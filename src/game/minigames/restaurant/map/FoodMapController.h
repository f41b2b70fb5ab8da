/*
 * Joins the restaurants' boards, the chef's walk, the reward popups and the scene changes behind
 * one UI screen. Popups and the content check feed each other: a closed popup leads back to
 * CheckForNewUnlockedContent, which makes that method the hub for what has been won. Progress
 * between these calls is kept in the flags and references at the end of the class rather than
 * passed along. The level counts themselves belong to the sections inside each restaurant, and a
 * restaurant reports a purchase through the OnBuyRecipe arguments.
 */
#pragma once

#include <vector>

#include "engine/base/routines/Owner.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/Scenes.h"
#include "game/core/scenes/UIAndAspectManagerBase.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/restaurant/FoodLevelData.h"
#include "game/skins/data/ClothesTables.h"

// The header names these types through handles, pointers and references, so declarations are
// enough here. Code that calls into one of them has to include its real header.
class AnimalAnimationsList;
class AudioClip;
class AudioSource;
class Button;
class CoinsBar;
class CustomizationSkinsManager;
class EggGiftBox;
class EggRewardsAnimalsData;
class EggRewardsCollectablesController;
class EggRewardsData;
class Image;
class InfoPopupController;
class RectTransform;
class RewardsData;
class ScrollView;
class SkeletonAnimation;
class Sprite;
class TrackEntry;
struct LockedEggRewardAnimal;

namespace MiniGames::Food {

class FoodMapLevelsController;
class RestaurantMapLevelsController;
struct FoodLevelsAndPrice;

// The food map: three restaurants side by side, scrolled sideways, and the chef walking along them. It turns a won
// level into the next one's point, hands out the map's rewards one popup at a time, and leads to the serving scenes
// and home.
class FoodMapController : public UIAndAspectManagerBase {
 public:
  static constexpr float MoveThreshold = 0.1f;

  // The developer tools' shortcuts.
  void DebugUnlockAll();
  void DebugCompleteRecipe();

  // Reads a stored flag that starts false, so the answer is as fresh as the last write to it and
  // is not worked out from the boards.
  bool IsAllLevelsCompleted() const { return isAllLevelsCompleted; }
  // The list cannot be changed through this reference, but the restaurants behind its handles can.
  const std::vector<Ref<RestaurantMapLevelsController>>& Restaurants() const { return restaurants; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  // Closing the screen runs the same handler as a home click, so a change to OnHomeClick changes
  // both ways out.
  void CustomCloseLogic() override { OnHomeClick(); }

 private:
  void InitRestaurants();
  void InitDataWithAnimations();
  void InitCollectableStickers();
  void RewardWonLevel(const Asset<FoodLevelData>& level);
  void CheckForNewUnlockedContent();
  // Runs the check again after a popup. What the check reads must have changed by then, or it
  // would come to the same result again.
  void OnPopupClose() { CheckForNewUnlockedContent(); }

  void TryUnlockEggReward(AnimalTypes animalType, EggGiftBox& giftBox);
  void UnlockNewEgg();
  void UpdateCollectablesController();
  // Takes a pointer, so a failed lookup can be handed in as null; TryShowUnlockedEggHint takes a
  // reference and needs a record that exists.
  void CheckIfEggIsUnlocked(const LockedEggRewardAnimal* lockedAnimal);
  void TryShowUnlockedEggHint(const LockedEggRewardAnimal& lockedAnimal, int requiredStickerCount);
  void GoToLockedAnimalStickerHint(AnimalTypes selectedAnimal, bool enableAnimation);
  void HideNewEggHint();
  int RequiredStickers(AnimalTypes animal) const;
  bool IsEggUnlocked(AnimalTypes animal) const;

  void TryUnlockBirthdayCake(FoodType levelType);
  void ShowCakePosterStands(bool isActivated);
  void ShowUnlockPopup(const Asset<Sprite>& label, const Asset<Sprite>& popupIcon, Vec3 flyOutTarget, float scale);
  void PlayHomeButtonPopupAnim();

  void UpdateChefClothes(ChefClothes chefClothes, const Clothes& newClothes);
  void UnlockNewClothes(const std::vector<const RestaurantClothesData*>& newRestaurantData);

  Ref<TrackEntry> PlayHappyAnimation(bool isLooping);
  void WalkAnimal(Vec3 position);
  // The position comes by value, so a walk that outlasts its caller does not refer to the caller's
  // variables.
  Routine WalkAnimation(Vec3 position, bool showHappyAnimation);
  void OnWalkComplete();
  bool UpdateAnimalPosition(Vec3& newPosition);
  // The result goes out through the reference and the bool tells whether to use it. The
  // restaurants' GetActivePointPosition has the same shape, and there false comes with Vec3(0),
  // which is no place to walk to.
  bool TryGetAnimalPosition(Vec3& position) const;
  void GreetOnArrival();
  Vec3 GetNewSkeletonPosition(Vec3 globalPosition) const;
  Vec3 GetFinishPosition(float fixedZPosition) const;

  float CalculateMapData();
  // The board of the level last played, taken from the session once.
  Ref<FoodMapLevelsController> TakePlayedBoard() const;
  // The two bools stand side by side, so a swapped pair still compiles: whether to animate comes
  // first, the easing second.
  void TryUpdateMapScrollPositionX(Vec3 globalPosition, float totalWidth, bool withAnimation, bool easeInOutQuart,
                                   float moveSpeed, float delay = 0);
  float GetAnimalFocusPositionX(Vec3 animalPosition) const;

  void OnPlay(Scenes scene);
  void LoadScene();
  void OnHomeClick();
  void LoadHomeScene();
  // Takes what a restaurant raises with OnBuyRecipe. After a success the restaurant has already
  // saved the new count when it raises the event.
  void OnBuyRecipe(bool isSuccess, const FoodLevelsAndPrice& foodLevelsData, RestaurantMapLevelsController& restaurant);
  void UpdateAfterPurchase(bool isSuccess, const Asset<Sprite>& image, const Asset<Sprite>& textImage, float scale);

  std::vector<Ref<RestaurantMapLevelsController>> restaurants;
  Ref<CoinsBar> coinBar;
  Ref<InfoPopupController> infoPopup;
  Ref<Image> fader;
  Ref<Button> homeButton;
  Ref<SkeletonAnimation> skeleton;
  Ref<AnimalAnimationsList> animations;
  AnimalTypes chefType = AnimalTypes::SunnyBear;
  Ref<RectTransform> finish;
  Ref<RectTransform> mapContentRect;
  Ref<ScrollView> scrollRect;
  Ref<CustomizationSkinsManager> skinsManager;
  OptionalAsset<Sprite> receiptUnlockTextImage;
  Ref<RectTransform> screenRect;
  float cameraMoveSpeed = 0.00075f;
  OptionalAsset<AudioClip> ambientClip;
  Asset<Sprite> masterChefLabel, cakeImage, cakeLabel, newEggLabel;
  Asset<RewardsData> rewardsData;
  Asset<EggRewardsData> eggRewardsData;
  Asset<EggRewardsAnimalsData> eggRewardAnimalsData;
  OptionalRef<EggRewardsCollectablesController> collectablesController;
  // From here down the fields are not in DESIGNER_FIELDS: code fills them while the map runs. An
  // empty board is a valid state, so test it before use.
  OptionalRef<FoodMapLevelsController> playedBoard;

  // Kept so that other code can ask whether a walk is under way, as SHOWN_STATE does.
  RoutineHandle walkRoutine;
  Ref<AudioSource> ambient;
  bool isNewEggUnlocked = false;
  bool isAllLevelsCompleted = false;
  bool greetsOnArrival = false;  // on a visit that brings no won level
  bool isCakePopupEnabled = false;
  Clothes currentClothes;
  Ref<EggGiftBox> unlockGiftBox;
  // None stands for no scene chosen yet.
  Scenes sceneToLoad = Scenes::None;
  SHOWN_STATE(isAllLevelsCompleted, isCakePopupEnabled, isNewEggUnlocked, walkRoutine.IsRunning())
  DESIGNER_FIELDS(FoodMapController, UIAndAspectManagerBase, restaurants, coinBar, infoPopup, fader, homeButton,
                  skeleton, animations, chefType, finish, mapContentRect, scrollRect, skinsManager,
                  receiptUnlockTextImage, screenRect, cameraMoveSpeed, ambientClip, masterChefLabel, cakeImage,
                  cakeLabel, newEggLabel, rewardsData, eggRewardsData, eggRewardAnimalsData, collectablesController)
};

}  // namespace MiniGames::Food
