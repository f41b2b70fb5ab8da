/*
 * Runs the restaurant map: it places and dresses the chef, scrolls to where the play goes on,
 * hands out the rewards of a won level and leads to a serving scene or home. TempDataManager
 * carries the levels between the scenes: OnStart takes the one last played, and
 * InitDataWithAnimations settles the one won once the cover has faded. CheckForNewUnlockedContent
 * then chooses what to show next from the popup flags, the waiting gift box and the played board.
 * The chef's walks go through WalkAnimal, and the map's own scrolling through
 * TryUpdateMapScrollPositionX.
 */
#include "game/minigames/restaurant/map/FoodMapController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/skins/Skin.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/framework/InfoPopupController.h"
#include "game/minigames/restaurant/map/FoodMapLevelsController.h"
#include "game/minigames/restaurant/map/RestaurantMapLevelsController.h"
#include "game/progression/badges/NotificationInitializer.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/collectables/data/EggRewardsAnimalsData.h"
#include "game/progression/eggs/CollectableEggRewardsSticker.h"
#include "game/progression/eggs/EggGiftBox.h"
#include "game/progression/eggs/EggRewardsCollectablesController.h"
#include "game/progression/eggs/EggRewardsData.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"

namespace MiniGames::Food {

REGISTER(FoodMapController)

namespace {

constexpr const char* CHEF_SKIN = "FoodGameChef";
constexpr const char* TRACKING_CATEGORY = "Food-Game";
constexpr float FADE_IN_TIME = 0.8f;
constexpr float LABEL_SCALE = 2;
constexpr float MASTER_CHEF_LABEL_SCALE = 3;
// A wardrobe icon is drawn at the size the cloth is worn, a small part of the popup; below the ribbon's middle, the
// hat's top stays clear of it.
constexpr float MASTER_CHEF_IMAGE_SCALE = 3.5f;
constexpr float MASTER_CHEF_IMAGE_OFFSET = -170;
constexpr float CAKE_SCALE = 1.3f;
constexpr float EGG_SCALE = 2.25f;
constexpr float RECIPE_SCALE = 1.3f;
// Multiplies the duration of a scroll, so a smaller value is quicker: 0.55 takes a little over
// half the time that 1 does.
constexpr float HINT_SCROLL_SPEED = 0.55f;
constexpr float HOME_PULSE = 1.2f;
constexpr float HOME_PULSE_TIME = 0.4f;
// Makes a walk's time grow with its length: 1000 local units take 2 seconds.
constexpr float WALK_SECONDS_PER_UNIT = 0.002f;
constexpr float FOLLOW_CHEF_DELAY = 0.6f;

}  // namespace

void FoodMapController::OnEnable() {
  UIAndAspectManagerBase::OnEnable();
  // Each listener added here is removed in OnDisable by its owner, this controller, so a new
  // subscription needs its counterpart there; otherwise enabling the map again would add it a
  // second time.
  homeButton->onClick.Add(this, &FoodMapController::OnHomeClick);
  infoPopup->OnClose.Add(this, &FoodMapController::OnPopupClose);
  infoPopup->OnHomeButtonReach.Add(this, &FoodMapController::PlayHomeButtonPopupAnim);
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) {
    restaurant->OnBuyRecipe.Add(this, &FoodMapController::OnBuyRecipe);
    restaurant->OnPlay.Add(this, &FoodMapController::OnPlay);
    restaurant->GiftBox().OnGiftBoxClick.Add(this, &FoodMapController::TryUnlockEggReward);
    restaurant->GiftBox().OnHomeButtonReach.Add(this, &FoodMapController::PlayHomeButtonPopupAnim);
  }
  if (collectablesController) {
    collectablesController->OnBarClickInFoodGame.Add(this, &FoodMapController::GoToLockedAnimalStickerHint);
    collectablesController->OnBarUpdate.Add(this, &FoodMapController::UpdateCollectablesController);
  }
}

void FoodMapController::OnDisable() {
  // References are tested here, unlike in OnEnable, so that one that is already empty does not
  // keep the others from being unsubscribed.
  if (homeButton) homeButton->onClick.Remove(this);
  if (infoPopup) {
    infoPopup->OnClose.Remove(this);
    infoPopup->OnHomeButtonReach.Remove(this);
  }
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) {
    if (!restaurant) continue;
    restaurant->OnBuyRecipe.Remove(this);
    restaurant->OnPlay.Remove(this);
    restaurant->GiftBox().OnGiftBoxClick.Remove(this);
    restaurant->GiftBox().OnHomeButtonReach.Remove(this);
  }
  if (collectablesController) {
    collectablesController->OnBarClickInFoodGame.Remove(this);
    collectablesController->OnBarUpdate.Remove(this);
  }
  // The map's own loop ends with it.
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->StopAudioSource(ambient);
  ambient = nullptr;
  UIAndAspectManagerBase::OnDisable();
}

void FoodMapController::OnStart() {
  UIAndAspectManagerBase::OnStart();
  // The chef's greeting waits for the loading screen to have gone, so that the child sees and hears it.
  SceneTransitionController::Instance().HideLoadingScreen({this, [this] { GreetOnArrival(); }});
  if (ambientClip)
    ambient = SoundController::Instance().PlayAudioClip(ambientClip,
                                                        {.isLooping = true, .ignoreSceneTransitionMuting = true});
  // Sets isAllLevelsCompleted, which the greeting and the chef's place below depend on.
  InitRestaurants();
  // A level still handed over means a win, and RewardWonLevel brings its own cheer; a chef at the
  // finish is already playing his festive clip.
  greetsOnArrival = !isAllLevelsCompleted && !TempDataManager::Instance().SelectedFoodLevel;

  AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(chefType, *skeleton, CHEF_SKIN);
  animations->Init(skeleton);
  // The chef waits where the play is, so that the child arrives there; back from a kitchen, he comes out by the board
  // that was played, in sight. Only once every recipe is finished does he stand at the finish.
  playedBoard = TakePlayedBoard();
  Vec3 place;
  // False as well when no restaurant can name a point to play at; the chef then stands at the
  // finish and place stays unused.
  const bool playing = !isAllLevelsCompleted && TryGetAnimalPosition(place);
  // He starts by the played board even if nothing is left to finish there; UpdateAnimalPosition
  // later walks him on to the next recipe, and the child sees him go.
  if (playing && playedBoard) place = playedBoard->GetAnimalPlacePosition();
  skeleton->Object().SetLocalPosition(playing ? GetNewSkeletonPosition(place)
                                              : GetFinishPosition(skeleton->Object().LocalPosition().z));
  const AnimalAnimationsData& clips = animations->AnimationsData();
  animations->Actions()->PlayAnimation(playing ? clips.idle : clips.airplane, true);
  UpdateChefClothes(ChefClothes::MasterChef, skinsManager->MasterChefItems().chefClothes);

  // The cover is made opaque before the map jumps to its focus, so the jump is not seen. Rewards
  // and popups start only when the fade has ended.
  Color cover = fader->GetColor();
  cover.a = 1;
  fader->SetColor(cover);
  fader->Object().SetActive(true);
  const float totalWidth = CalculateMapData();
  // Back from a kitchen, the child sees the board it played, else the chef where the play is.
  const Vec3 focus = playedBoard ? playedBoard->Object().Position() : skeleton->Object().Position();
  TryUpdateMapScrollPositionX(focus, totalWidth, false, false, 1);
  Tween::Alpha(fader, 0, FADE_IN_TIME)
      .Ease(EaseType::easeOutQuart)
      .OnComplete(this, &FoodMapController::InitDataWithAnimations);
  InitCollectableStickers();
}

void FoodMapController::GreetOnArrival() {
  if (greetsOnArrival) PlayHappyAnimation(false);
}

void FoodMapController::InitRestaurants() {
  // Starts true and is lowered by the first restaurant with levels left. Each one is initialised
  // before it is asked.
  isAllLevelsCompleted = true;
  const Vec3 home = homeButton->Object().Position();
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) {
    restaurant->Init(*eggRewardsData, home);
    isAllLevelsCompleted = isAllLevelsCompleted && restaurant->IsAllLevelsUnlocked();
  }
}

void FoodMapController::InitCollectableStickers() {
  if (!collectablesController) return;
  const Vec3 home = homeButton->Object().Position();
  // Brings back the stickers of eggs obtained earlier whose collection is still incomplete. Eggs
  // not yet obtained get theirs from UnlockNewEgg when their gift box opens.
  for (const auto& [animal, record] : eggRewardsData->LockedAnimals()) {
    const int required = RequiredStickers(animal);
    if (!IsEggUnlocked(animal) || CollectablesDataManager::Instance().GetUnlockedStickersCount(animal) >= required)
      continue;
    collectablesController->SpawnClickableStickers(required, record, Vec2(0), Vec2(home), false);
  }
}

void FoodMapController::InitDataWithAnimations() {
  fader->Object().SetActive(false);
  TempDataManager& session = TempDataManager::Instance();
  // A level that is still handed over was won: a lost one is taken back by the serving scene.
  if (const Asset<FoodLevelData> level = session.SelectedFoodLevel) {
    RewardWonLevel(level);
    // Cleared once rewarded, since a level left here would count as another win on the next visit
    // to the map.
    session.SelectedFoodLevel = nullptr;
  }
  CheckForNewUnlockedContent();
}

void FoodMapController::RewardWonLevel(const Asset<FoodLevelData>& level) {
  // The first restaurant that offers the level's dish counts it; a dish that none offers still brings the cake.
  const FoodType dish = level->Food().Type();
  const auto offering = std::ranges::find_if(restaurants, [&](const auto& each) { return each->HasFoodType(dish); });
  // If no restaurant offers the dish or no further level is unlocked, the walk and the coins are
  // left out, but the cake below is still tried.
  if (offering != restaurants.end() && (*offering)->TryUnlockNextLevel(dish)) {
    Vec3 walkTarget;
    // A chef who has somewhere to go cheers at the start of his walk; one who stays where he is
    // cheers on the spot.
    if (!UpdateAnimalPosition(walkTarget)) PlayHappyAnimation(false);
    int reward = rewardsData->foodLevelCompleteBonusCoins;
    if (std::ranges::all_of(restaurants, [](const auto& each) { return each->IsAllLevelsUnlocked(); })) {
      // Must be set before the walk to the finish ends, because OnWalkComplete reads it to choose
      // between the festive clip and the idle one.
      isAllLevelsCompleted = true;
      const Clothes& master = skinsManager->MasterChefItems().chefClothes;
      if (!master.empty() && master.front()->icon)
        infoPopup->SetImage(master.front()->icon, MASTER_CHEF_IMAGE_SCALE, MASTER_CHEF_IMAGE_OFFSET);
      infoPopup->SetMessageImage(masterChefLabel, MASTER_CHEF_LABEL_SCALE);
      UpdateChefClothes(ChefClothes::MasterChef, master);
      // The restaurants are given in order, and the last one's costumes come with the chef's own
      // outfit. The list cannot be empty here, as one of its restaurants has just counted the
      // level.
      UnlockNewClothes({&skinsManager->MasterChefItems(), &restaurants.back()->Clothes()});
      infoPopup->Show();
      WalkAnimal(GetFinishPosition(skeleton->Object().LocalPosition().z));
      // Replaces the usual bonus rather than adding to it, so the final level brings a single coin
      // gift.
      reward = rewardsData->masterChefBonusCoins;
    }
    GiftsDataManager::Instance().AddOrIncreaseCoinsGift(reward);
  }
  TryUnlockBirthdayCake(dish);
}

// Each pass shows at most one of the two unlock popups. The cake comes first but waits while
// another popup is open. A new egg follows, and its gift box stays remembered after the popup so
// that a later pass can open it. With neither to show, the pass refreshes the sticker bar, moves
// the view and opens a waiting box.
void FoodMapController::CheckForNewUnlockedContent() {
  if (isCakePopupEnabled && !infoPopup->IsShowing()) {
    ShowUnlockPopup(cakeLabel, cakeImage, homeButton->Object().Position(), CAKE_SCALE);
    isCakePopupEnabled = false;
  } else if (isNewEggUnlocked && unlockGiftBox) {
    ShowUnlockPopup(newEggLabel, unlockGiftBox->LockedEggAnimal().animalEgg, Vec3(0), EGG_SCALE);
    HideNewEggHint();
    // Lowering only this flag, and keeping unlockGiftBox, sends the next pass without a cake popup
    // to the last branch, where UnlockNewEgg opens the box.
    isNewEggUnlocked = false;
  } else {
    UpdateCollectablesController();
    TempDataManager& session = TempDataManager::Instance();
    if (session.SelectedLockedAnimalForHint != AnimalTypes::None) {
      GoToLockedAnimalStickerHint(session.SelectedLockedAnimalForHint, true);
      // Cleared so that the hint, asked for before the map was opened, is given once and later
      // passes scroll to the play again.
      session.SelectedLockedAnimalForHint = AnimalTypes::None;
    } else if (!unlockGiftBox) {
      // Reached only with no gift box waiting: while one is about to open, the view stays where it
      // is.
      const float totalWidth = CalculateMapData();
      mapContentRect->SetWidth(totalWidth);
      Vec3 focus = playedBoard ? playedBoard->Object().Position() : skeleton->Object().Position();
      Vec3 place;
      // A walk just ordered by RewardWonLevel is still in its opening cheer here, and asking again
      // would restart it.
      if (!isAllLevelsCompleted && !walkRoutine.IsRunning()) UpdateAnimalPosition(place);
      // A chef who waits or walks on elsewhere than by the board played is followed, once the child has seen it.
      float glideDelay = 0;
      if (!isAllLevelsCompleted && TryGetAnimalPosition(place)) {
        if (!playedBoard) {
          focus = place;
        } else if (glm::distance(place, playedBoard->GetAnimalPlacePosition()) > MoveThreshold) {
          focus = place;
          glideDelay = FOLLOW_CHEF_DELAY;
        }
      }
      TryUpdateMapScrollPositionX(focus, totalWidth, true, true, 1, glideDelay);
    }
    // Comes after the scrolling has been decided, because it empties unlockGiftBox, which the
    // branch above tests.
    UnlockNewEgg();
  }
}

// Rewards and their popups.

void FoodMapController::ShowUnlockPopup(const Asset<Sprite>& label, const Asset<Sprite>& popupIcon, Vec3 flyOutTarget,
                                        float scale) {
  infoPopup->SetMessageImage(label, LABEL_SCALE);
  infoPopup->SetImage(popupIcon, scale, 0);
  infoPopup->SetIconFlyOutTarget(flyOutTarget);
  infoPopup->Show();
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalBirthday);
}

void FoodMapController::PlayHomeButtonPopupAnim() {
  Tween::Scale(homeButton, Vec3(HOME_PULSE, HOME_PULSE, 0), HOME_PULSE_TIME).Ease(EaseType::easeInBounce).PingPong(1);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
}

void FoodMapController::TryUnlockBirthdayCake(FoodType levelType) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // RewardWonLevel calls this after each win, so the saved flag is what limits the cake, its popup
  // and the tracking event to the first one.
  if (player.IsBirthdayCakeUnlocked()) return;
  player.SetIsBirthdayCakeUnlocked(true);
  isCakePopupEnabled = true;
  GoogleAnalytics::TrackEvent(TRACKING_CATEGORY, "Unlock Birthday Cake", EnumName(levelType));
  ShowCakePosterStands(false);
}

void FoodMapController::ShowCakePosterStands(bool isActivated) {
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) restaurant->ShowCakePosterStand(isActivated);
}

// Reward eggs and their stickers.

bool FoodMapController::IsEggUnlocked(AnimalTypes animal) const {
  // An animal without a record counts as one whose egg has not been obtained.
  const auto* record = CollectablesDataManager::Instance().EggRewardAnimalsData().Find(animal);
  return record && record->IsEggUnlocked;
}

int FoodMapController::RequiredStickers(AnimalTypes animal) const {
  for (const EggRewardsAnimalData& each : eggRewardAnimalsData->LockedAnimals()) {
    if (each.lockedAnimal == animal) return each.requiredStickersCount;
  }
  // An animal that is not listed needs no stickers, so the callers take its collection as
  // complete: none are spawned for it and the bar passes it over.
  return 0;
}

void FoodMapController::TryUnlockEggReward(AnimalTypes animalType, EggGiftBox& giftBox) {
  // A box whose egg is already obtained does nothing when clicked, so the event is not tracked
  // twice.
  if (IsEggUnlocked(animalType)) return;
  isNewEggUnlocked = true;
  unlockGiftBox = Ref(&giftBox);
  // Saved before the popup appears, so the egg counts as obtained even if the child leaves the map
  // before the box has opened.
  CollectablesDataManager::Instance().SetEggRewardAnimalUnlocked(animalType);
  GoogleAnalytics::TrackEvent(TRACKING_CATEGORY, "Obtain egg", EnumName(animalType));
  CheckForNewUnlockedContent();
}

void FoodMapController::UnlockNewEgg() {
  if (!unlockGiftBox) return;
  const AnimalTypes animal = unlockGiftBox->LockedEggAnimal().animalType;
  if (collectablesController) {
    const Vec3 from = unlockGiftBox->Object().Position();
    const Vec3 home = homeButton->Object().Position();
    // The stickers start from the box itself, while InitCollectableStickers passes a zero start
    // for those it brings back.
    collectablesController->SpawnClickableStickers(RequiredStickers(animal), unlockGiftBox->LockedEggAnimal(),
                                                   Vec2(from), Vec2(home), true);
  }
  unlockGiftBox->PlayUnlockAnimation();
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
  // Forgetting the box keeps later passes from opening it again and lets the map scroll to the
  // play once more.
  unlockGiftBox = nullptr;
}

void FoodMapController::UpdateCollectablesController() {
  if (!collectablesController) return;
  const LockedEggRewardAnimal& clicked = collectablesController->ClickedStickerAnimal();
  // With no sticker clicked, null has the egg hint checked for every animal instead of one.
  CheckIfEggIsUnlocked(clicked.animalType == AnimalTypes::None ? nullptr : &clicked);
  for (const auto& [animal, record] : eggRewardsData->LockedAnimals()) {
    if (!IsEggUnlocked(animal) ||
        CollectablesDataManager::Instance().GetUnlockedStickersCount(animal) >= RequiredStickers(animal))
      continue;
    // The bar follows the first obtained egg that still lacks stickers. If it already shows that
    // animal only the count is refreshed; otherwise it is set to the new one. When no such egg is
    // left, the loop ends and the bar is hidden.
    if (collectablesController->LockedAnimal() == animal) {
      collectablesController->UpdateBarCount();
    } else {
      collectablesController->SetLockedRewardAnimal(record);
    }
    return;
  }
  collectablesController->HideCollectablesBar();
}

void FoodMapController::CheckIfEggIsUnlocked(const LockedEggRewardAnimal* lockedAnimal) {
  if (lockedAnimal) return TryShowUnlockedEggHint(*lockedAnimal, RequiredStickers(lockedAnimal->animalType));
  for (const auto& [animal, record] : eggRewardsData->LockedAnimals()) {
    TryShowUnlockedEggHint(record, RequiredStickers(animal));
  }
}

// The hint needs an egg that is obtained, a full set of stickers and an animal that does not exist
// yet. It uses collectablesController without a test, so callers must have made sure of it, as
// UpdateCollectablesController does.
void FoodMapController::TryShowUnlockedEggHint(const LockedEggRewardAnimal& lockedAnimal, int requiredStickerCount) {
  const AnimalTypes animal = lockedAnimal.animalType;
  if (!IsEggUnlocked(animal) || AnimalDataManager::Instance().AnimalExists(animal) ||
      CollectablesDataManager::Instance().GetUnlockedStickersCount(animal) < requiredStickerCount)
    return;
  collectablesController->ShowUnlockedEggHint(lockedAnimal.animalEgg);
}

void FoodMapController::GoToLockedAnimalStickerHint(AnimalTypes selectedAnimal, bool enableAnimation) {
  const auto restaurant = std::ranges::find_if(
      restaurants, [&](const auto& each) { return each->Data().LockedAnimalType() == selectedAnimal; });
  if (restaurant == restaurants.end()) return;
  const float totalWidth = CalculateMapData();
  mapContentRect->SetWidth(totalWidth);
  Vec3 target = (*restaurant)->GiftBox().Object().Position();
  if (collectablesController) {
    if (const auto* stickers = collectablesController->EggRewardsClickableStickers().Find(selectedAnimal)) {
      // Stickers may be gone or switched off, so the first one still visible becomes the target;
      // without one, the view goes to the restaurant's gift box.
      const auto shown = std::ranges::find_if(
          *stickers, [](const auto& sticker) { return sticker && sticker->Object().IsActiveInHierarchy(); });
      if (shown != stickers->end()) target = (*shown)->Object().Position();
    }
  }
  TryUpdateMapScrollPositionX(Vec3(target.x, target.y, 0), totalWidth, enableAnimation, false, HINT_SCROLL_SPEED);
}

void FoodMapController::HideNewEggHint() {
  if (collectablesController) collectablesController->HideLockedEggHint();
}

// The chef.

void FoodMapController::UpdateChefClothes(ChefClothes chefClothes, const Clothes& newClothes) {
  TempDataManager& session = TempDataManager::Instance();
  if (chefClothes == session.CurrentChefClothes && !currentClothes.empty()) return;
  // A serving scene may have released the costume and left it undressed under the same outfit's name: whenever
  // this scene has not dressed him yet, dress him, which changes nothing on a costume that wears it already.
  session.CurrentChefClothes = chefClothes;
  for (const Asset<ClothData>& cloth : newClothes) {
    // A piece he already wears is skipped, so putting on the same outfit again neither removes nor
    // adds anything.
    if (std::ranges::find(currentClothes, cloth) != currentClothes.end()) continue;
    const auto sameType = std::ranges::find_if(
        currentClothes, [&](const Asset<ClothData>& worn) { return worn->clothType == cloth->clothType; });
    if (sameType != currentClothes.end()) {
      // One piece is worn per cloth type, so the old one leaves the skin before the new one joins.
      // It must be taken off before the erase, which ends the iterator it is read through.
      skinsManager->RemoveCustomSkinCloth(chefType, **sameType);
      currentClothes.erase(sameType);
    }
    currentClothes.push_back(cloth);
    skinsManager->AddClothToCustomSkin(chefType, *cloth);
  }
  // Done once, after all the pieces have been exchanged, so that the slots are reset with the
  // finished outfit.
  skeleton->GetSkeleton().SetSlotsToSetupPose();
}

void FoodMapController::UnlockNewClothes(const std::vector<const RestaurantClothesData*>& newRestaurantData) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const Ref<NotificationInitializer> badges = NotificationInitializer::Current();
  auto unlock = [&](ClothType type, const std::string& name) {
    player.UnlockCloth(type, name);
    // Badges are optional: without the notification object the cloth is still unlocked, just not
    // announced.
    if (badges) badges->QueueRuntimeClothesNotification(name, type);
  };
  for (const RestaurantClothesData* set : newRestaurantData) {
    if (!set) continue;
    for (const Clothes* list : {&set->chefClothes, &set->orderingAnimalClothes}) {
      for (const Asset<ClothData>& cloth : *list) unlock(cloth->clothType, cloth->Name());
    }
    for (const ClothTypeName& named : set->bonusUnlockClothNames) unlock(named.type, named.name);
  }
}

// The returned entry depends on the mode: looping gives the happy clip itself, whose length
// WalkAnimation needs, while a single play gives the idle clip queued behind it.
Ref<TrackEntry> FoodMapController::PlayHappyAnimation(bool isLooping) {
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalYaaYY);
  const AnimalAnimationsData& clips = animations->AnimationsData();
  const Ref<TrackEntry> happy = animations->Actions()->PlayAnimation(clips.airplane, isLooping);
  if (isLooping) return happy;
  return animations->Actions()->AddToPlaySequence(clips.idle, true);
}

void FoodMapController::WalkAnimal(Vec3 position) {
  if (glm::distance(position, skeleton->Object().LocalPosition()) < MoveThreshold) return;
  // The routine ends as soon as it has started the move, so it counts as running only during the
  // opening cheer. A new target given in that time replaces the old one and starts without a
  // second cheer.
  const bool wasWalking = walkRoutine.IsRunning();
  walkRoutine.Stop();
  walkRoutine = StartRoutine(WalkAnimation(position, !wasWalking));
}

Routine FoodMapController::WalkAnimation(Vec3 position, bool showHappyAnimation) {
  if (showHappyAnimation) {
    const Ref<TrackEntry> happy = PlayHappyAnimation(true);
    // Half of the looping clip is shown before he sets off.
    co_await Seconds(happy->AnimationEnd() / 2);
  }
  GameObject& chef = skeleton->Object();
  const AnimalDirectionalAnimationData& walk = animations->AnimationsData().walkDirectional;
  animations->Actions()->PlayAnimation(position.x - chef.LocalPosition().x > 0 ? walk.right : walk.left, true);
  // An earlier walk may still be moving him, and two moves at once would pull him to different
  // places. The distance is measured afterwards, from where he has stopped.
  Tween::CancelAll(chef);
  const float distance = glm::distance(position, chef.LocalPosition());
  Tween::MoveLocal(chef, position, distance * WALK_SECONDS_PER_UNIT)
      .Ease(EaseType::easeInOutSine)
      .OnComplete(this, &FoodMapController::OnWalkComplete);
}

void FoodMapController::OnWalkComplete() {
  const AnimalAnimationsData& clips = animations->AnimationsData();
  if (isAllLevelsCompleted) {
    animations->Actions()->PlayAnimation(clips.airplane, true);
    SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalYaaYY);
  } else {
    animations->Actions()->PlayAnimation(clips.idle, true);
  }
}

// True means that a walk was ordered, and newPosition then holds the world position of its target.
// When he is already there, or nothing is left to play, newPosition is not touched.
bool FoodMapController::UpdateAnimalPosition(Vec3& newPosition) {
  Vec3 place;
  if (!TryGetAnimalPosition(place) || glm::distance(place, skeleton->Object().Position()) <= MoveThreshold)
    return false;
  WalkAnimal(GetNewSkeletonPosition(place));
  newPosition = place;
  return true;
}

bool FoodMapController::TryGetAnimalPosition(Vec3& position) const {
  // The play is at the recipe just played while it is still to finish, else at the first one still to finish, in the
  // map's order: the stall's first one on a first visit.
  if (playedBoard && playedBoard->IsStillToFinish()) {
    position = playedBoard->GetAnimalPlacePosition();
    return true;
  }
  // The first restaurant with an active point wins, so the order of the list sets the order of
  // play.
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) {
    if (restaurant->GetActivePointPosition(position)) return true;
  }
  return false;
}

Vec3 FoodMapController::GetNewSkeletonPosition(Vec3 globalPosition) const {
  const GameObject& chef = skeleton->Object();
  // Boards give world positions but he is moved in his parent's space, so the point is converted;
  // his own depth is kept.
  Vec3 local = chef.Parent()->InverseTransformPoint(globalPosition);
  local.z = chef.LocalPosition().z;
  return local;
}

Vec3 FoodMapController::GetFinishPosition(float fixedZPosition) const {
  Vec3 local = skeleton->Object().Parent()->InverseTransformPoint(finish->Object().Position());
  local.z = fixedZPosition;
  return local;
}

// Scrolling.

Ref<FoodMapLevelsController> FoodMapController::TakePlayedBoard() const {
  TempDataManager& session = TempDataManager::Instance();
  const Asset<FoodLevelData> level = session.LastPlayedFoodLevel;
  // Taken out of the session at once, so the board counts as just played for this visit only.
  session.LastPlayedFoodLevel = nullptr;
  if (!level) return nullptr;
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) {
    const std::vector<FoodLevelsAndPrice>& recipes = restaurant->Data().FoodLevels();
    const auto& sections = restaurant->Sections();
    // The recipe and the board at the same index belong together; the smaller count bounds the
    // loop in case the two lists differ in length.
    for (size_t i = 0; i < std::min(recipes.size(), sections.size()); ++i) {
      if (std::ranges::find(recipes[i].LevelsData(), level) != recipes[i].LevelsData().end()) return sections[i];
    }
  }
  return nullptr;
}

float FoodMapController::CalculateMapData() {
  float totalWidth = 0;
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) totalWidth += restaurant->Width();
  return totalWidth;
}

// How far right of the screen's middle the point lies, in canvas units.
float FoodMapController::GetAnimalFocusPositionX(Vec3 animalPosition) const {
  const Rect box = screenRect->ScreenRect();
  // A screen without width would divide by zero; 0 stands for a point already in the middle, so
  // the map does not move for it.
  if (box.width <= 0) return 0;
  const float viewportX = (animalPosition.x - box.x) / box.width;
  // On a box from 0 to 1920, a point at 1440 lies at 0.75 of the width; with a canvas 1000 wide,
  // the result is 0.25 * 1000 = 250.
  return (viewportX - 0.5f) * screenRect->Width();
}

void FoodMapController::TryUpdateMapScrollPositionX(Vec3 globalPosition, float totalWidth, bool withAnimation,
                                                    bool easeInOutQuart, float moveSpeed, float delay) {
  const float current = mapContentRect->AnchoredPosition().x;
  // The content's x runs from this negative limit to 0. A map of 3000 on a screen of 1000 gives
  // -2000; from -500, a point 250 right of the middle leads to -750. A map narrower than the
  // screen stays at 0.
  const float least = -std::max(totalWidth - screenRect->Width(), 0.f);
  const float target = std::clamp(current - GetAnimalFocusPositionX(globalPosition), least, 0.f);
  if (std::abs(current - target) < MoveThreshold) return;
  // Ends the scroll view's own movement, which would otherwise carry the map on from a swipe while
  // it is being placed here.
  scrollRect->StopMovement();
  if (!withAnimation) return mapContentRect->SetAnchoredPosition({target, mapContentRect->AnchoredPosition().y});
  Tween::CancelAll(*mapContentRect);
  // The third argument is a time, so it grows with the distance and with both factors: a larger
  // cameraMoveSpeed or moveSpeed makes the glide slower.
  Tween::MoveAnchoredX(mapContentRect, target, cameraMoveSpeed * std::abs(target - current) * moveSpeed)
      .Ease(easeInOutQuart ? EaseType::easeInOutQuart : EaseType::easeOutQuad)
      .Delay(delay);
}

// Leaving.

void FoodMapController::OnPlay(Scenes scene) {
  // A restaurant whose scene is not there stays shut, rather than leave the child under the loading screen.
  if (!SceneManager::Instance().Exists(EnumName(scene))) {
    // The level must not stay handed over, as InitDataWithAnimations would take it for a won one.
    TempDataManager::Instance().SelectedFoodLevel = nullptr;
    SoundController::Instance().PlayUISound(UISounds::NotEnough);
    return;
  }
  // Kept in a member because LoadScene reads it only later, when the loading screen calls back.
  sceneToLoad = scene;
  HideNewEggHint();
  // The chef's costume stays dressed and cached for the serving scene.
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { LoadScene(); }}, 0, false);
}

void FoodMapController::LoadScene() { SceneTransitionController::Instance().StartSceneLoad(sceneToLoad); }

void FoodMapController::OnHomeClick() {
  HideNewEggHint();
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  // Going home takes the costume off in LoadHomeScene, so the session must no longer say that he
  // wears one.
  TempDataManager::Instance().CurrentChefClothes = ChefClothes::None;
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { LoadHomeScene(); }}, 0, false);
}

void FoodMapController::LoadHomeScene() {
  // Needs currentClothes to know which pieces to take off, so the list is cleared only afterwards.
  // Leaving for a kitchen skips all this and keeps the costume.
  skinsManager->RemoveCustomSkinClothes(chefType, currentClothes);
  AnimalSkinsManager::Instance().RemoveAndUnloadCustomSkinAdditionalAssets(chefType);
  currentClothes.clear();
  SceneTransitionController::Instance().StartRoomSceneLoad(TempDataManager::Instance().SelectedRoom);
}

// The developer tools'.

void FoodMapController::OnBuyRecipe(bool isSuccess, const FoodLevelsAndPrice& foodLevelsData,
                                    RestaurantMapLevelsController&) {
  // A purchase that failed changes nothing here; one that succeeded is tracked and then announced
  // with the recipe's own picture.
  if (!isSuccess) return;
  GoogleAnalytics::TrackEvent(TRACKING_CATEGORY, "Unlock recipe", EnumName(foodLevelsData.Type()));
  UpdateAfterPurchase(true, foodLevelsData.Image(), receiptUnlockTextImage, RECIPE_SCALE);
}

void FoodMapController::UpdateAfterPurchase(bool isSuccess, const Asset<Sprite>& image, const Asset<Sprite>& textImage,
                                            float scale) {
  if (!isSuccess) return;
  // The coin bar is refreshed before the popup opens, so it already shows the new amount behind
  // it.
  coinBar->UpdateCoinsText();
  infoPopup->SetMessageImage(textImage, LABEL_SCALE);
  infoPopup->SetImage(image, scale, 0);
  infoPopup->Show();
}

void FoodMapController::DebugUnlockAll() {
  for (const Ref<RestaurantMapLevelsController>& restaurant : restaurants) restaurant->DebugUnlockAll();
}

void FoodMapController::DebugCompleteRecipe() {
  // Acts on the last restaurant alone, and the test guards back(), which must not be called on an
  // empty list.
  if (!restaurants.empty()) restaurants.back()->DebugCompleteRecipe();
}

}  // namespace MiniGames::Food
