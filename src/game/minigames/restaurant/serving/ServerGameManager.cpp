/*
 * Runs one play of the restaurant: customers queue, order, are served and leave until the orders
 * run out and a popup shows the result. OnStart builds the orders and the pool of customers, and
 * SwitchAnimal pairs the front of animalsQueue with the front of orders. StartOrder opens the
 * bubble, taps and drops reach TryAddIngredient, and OnComplete ends an order, whether filled or
 * out of time. A served customer leaves through GiveTipsAndWalkOff, a failed one through
 * WalkAwayAndSwitchAnimal. Food, hints and timer ends count only while isWaitingForOrder is set.
 */
#include "game/minigames/restaurant/serving/ServerGameManager.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/restaurant/serving/FoodGameSounds.h"
#include "game/minigames/restaurant/serving/FoodMenuController.h"
#include "game/minigames/restaurant/serving/HungerTimer.h"
#include "game/minigames/restaurant/serving/OrderBubble.h"
#include "game/minigames/restaurant/serving/OrderingAnimal.h"
#include "game/minigames/restaurant/serving/OrdersListController.h"
#include "game/minigames/restaurant/serving/TableController.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManagerBase.h"

namespace MiniGames::Food {

REGISTER(FoodUIController)
REGISTER(ServerGameManager)

void FoodUIController::ShowWinPopup(const std::optional<RewardData>&, bool updateSkin) {
  // The reward passed in is ignored. The popup shows PopupCoins, which FinishGame sets beforehand.
  MinigameUIManagerBase::ShowWinPopup(RewardData{.coinsCollected = PopupCoins}, updateSkin);
}

void FoodUIController::ShowLosePopup(const std::optional<RewardData>&, bool updateSkin) {
  MinigameUIManagerBase::ShowLosePopup(RewardData{.coinsCollected = PopupCoins}, updateSkin);
}

Text& FoodUIController::CoinsLabel() const { return *coinsLabel; }

void FoodUIController::ShowPopupFade() {
  Tween::CancelAll(*fader);
  fader->SetColor(fader->GetColor().WithAlpha(0));
  fader->Object().SetActive(true);
  Tween::Alpha(*fader, 0.25f, 0.5f).Ease(EaseType::easeOutQuart);
}

namespace {

const AnimalAnimationsData& Anims(const OrderingAnimal& animal) { return animal.Animations().AnimationsData(); }

void ClearEmotion(OrderingAnimal& animal) { animal.Controller().ClearTrack(animal.Animations().TrackEmotion()); }

}  // namespace

void ServerGameManager::OnLoaded() {
  MinigameController::OnLoaded();
  if (animals.empty()) throw BadContent("a restaurant needs customers");
  // OnStart reads animals.front() and startPositions.back(), and the walk-off picks at random from
  // both position lists, so none of them may be empty.
  if (startPositions.empty() || walkOffPositions.empty()) throw BadContent("customers need ways in and out");
  CheckFits(*level);
  // The recipes' levels are checked as well as the assigned one, because OnStart may replace that
  // with the selected level.
  if (!recipes) return;
  if (recipes->Type() != restaurant) throw BadContent("the recipes are another restaurant's");
  for (const FoodLevelsAndPrice& recipe : recipes->FoodLevels()) {
    for (const Asset<FoodLevelData>& each : recipe.LevelsData()) CheckFits(*each);
  }
}

void ServerGameManager::CheckFits(const FoodLevelData& candidate) const {
  const int longest = candidate.LongestOrder();
  // An order is built on the table and then shown again on the plate that goes to the customer, so
  // both need a slot for each item of the longest one.
  if (longest > table->Slots() || longest > table->CopySlots()) throw BadContent("an order can outgrow the plate");
  if (longest > bubble->Slots()) throw BadContent("an order can outgrow the bubble");
  if (candidate.MenuSize() > foodMenu->Buttons()) throw BadContent("the level offers more than the menu has buttons");
  // A customer comes back only once out of sight: with more orders than customers the queue could stand empty.
  if (candidate.Orders().size() > animals.size()) throw BadContent("the level has more orders than customers");
}

void ServerGameManager::OnCreate() {
  MinigameController::OnCreate();
  bubble->ForceHide();
}

void ServerGameManager::OnEnable() {
  MinigameController::OnEnable();
  foodMenu->OnDropFood.Add(this, [this](const Asset<IngredientData>& ingredient) { OnFoodRelease(ingredient); });
  foodMenu->OnTapFood.Add(
      this, [this](Ref<Image> image, const Asset<IngredientData>& ingredient) { OnFoodTap(image, ingredient); });
  bubble->OnListingComplete.Add(this, [this] { OnListingComplete(); });
  timer->OnHalfTime.Add(this, [this] { OnHalfTimeLeft(); });
  timer->OnQuarterTime.Add(this, [this] { OnQuarterTimeLeft(); });
  // A timer that runs out and a filled order end in the same method, which tells them apart by
  // IsCompleted().
  timer->OnComplete.Add(this, [this] { OnComplete(); });
  // Every customer is listened to, but OnClick is raised only by one whose collider SwitchAnimal
  // has enabled.
  for (const Ref<OrderingAnimal>& animal : animals) animal->OnClick.Add(this, [this] { TryShowOrderHint(); });
}

// Mirrors OnEnable: an event added there has to be removed here, or its handler would stay on
// while the manager is disabled.
void ServerGameManager::OnDisable() {
  MinigameController::OnDisable();
  foodMenu->OnDropFood.Remove(this);
  foodMenu->OnTapFood.Remove(this);
  bubble->OnListingComplete.Remove(this);
  timer->OnHalfTime.Remove(this);
  timer->OnQuarterTime.Remove(this);
  timer->OnComplete.Remove(this);
  for (const Ref<OrderingAnimal>& animal : animals) animal->OnClick.Remove(this);
}

void ServerGameManager::OnStart() {
  if (const auto switcher = SceneTransitionController::Current()) switcher->HideLoadingScreen();
  if (MusicController::Current()) MusicController::Instance().PlayRestaurantMusic(restaurant);
  PlayerDataManager& player = PlayerDataManager::Instance();
  failedLevels = ReadFailedLevels(player.FailedFoodGameLevels());
  // Has to come before the customers are placed below, since it moves startPositions to the edge
  // of the present screen.
  UpdateAnimalPositionsBasedOnScreenSize();

  TempDataManager& temp = TempDataManager::Instance();
  const bool isRewardReduced = temp.IsFoodLevelRewardsReduced;
  // Without a selected level, the one assigned in the scene is played.
  if (temp.SelectedFoodLevel) level = temp.SelectedFoodLevel;
  table->SetConfiguration(level->Food().IsHorizontalPlacement(), level->Food().HorizontalPlacements());
  table->ResetItems();
  // Fills the kinds that SetNewAnimalSkin draws from in the loop below.
  selectedAnimals =
      GenerateOrderingAnimalSkins(AnimalDataManager::Instance().GetAnimalsOfLifeType(AnimalLifeTypes::Adult));

  chefAnimal->Init();
  chefAnimal->SetSkin(chefAnimalType);
  // The popups show the chef; their onlookers come out only with a popup.
  UiManager().InitRewindPopupWithCustomSkin(chefAnimalType);
  UiManager().TogglePopupCamera(false);
  chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).idle, true);

  for (const Ref<OrderingAnimal>& animal : animals) {
    animal->Init();
    // Nobody leaves yet, so nothing is dequeued: currentSkins gets one entry for each customer, in
    // the order of the queue.
    SetNewAnimalSkin(*animal, false);
    animal->Object().SetPosition(startPositions.back());
    animal->Object().SetActive(false);
    animalsQueue.push_back(animal);
  }
  // Every customer moves by the same animations: the waits after a nod or a head-shake are theirs.
  animationNodDuration = Anims(*animals.front()).nod.Duration();
  animationHeadShakeDuration = Anims(*animals.front()).headShake.Duration();
  initialWalkWaitTime = INITIAL_WALK_WAIT_TIME;
  foodMenu->LoadFoodIngredients(*level);
  orders = CreateOrders(*level, isRewardReduced, rewardsData->foodNoAdsCoinsMultiplier, failedLevels, maxSameFillsInRow,
                        player.FailedOrderList());
  // Counted before SwitchAnimal takes the first order out.
  playOrders = static_cast<int>(orders.size());
  SwitchAnimal();
  if (currentAnimal) {
    Vec3 start = currentAnimal->Object().Position();
    start.x *= 0.5f;  // the first comes sooner
    currentAnimal->Object().SetPosition(start);
    StartRoutine(InitialWalk(true));
  }
  UpdateOfferVisibility();
  UiManager().FailPanel().Init(level->FailedOrdersToLose());
  UiManager().CoinsLabel().SetText("x0");
}

void ServerGameManager::UpdateAnimalPositionsBasedOnScreenSize() {
  Camera& camera = MainCamera();
  // Finds the world x of a screen edge at the height y by going to screen space and back, so it
  // follows the camera's position and zoom.
  const auto edgeX = [&](float y, bool right) {
    const Vec3 screen = camera.WorldToScreen({0, y, 0});
    return camera.ScreenToWorld(Vec2(right ? static_cast<float>(Screen::Width()) : 0.f, screen.y)).x;
  };
  // x is set anew from the edge, not shifted, so repeated calls do not add up. Edges at 10 and -10
  // with a margin of 2 give 12 for the starts and -12 for the ways out.
  for (Vec3& point : startPositions) point.x = edgeX(point.y, true) + maxPositionFromScreenSideX;
  for (Vec3& point : walkOffPositions) point.x = edgeX(point.y, false) - maxPositionFromScreenSideX;
}

void ServerGameManager::UpdateOfferVisibility() {
  if (!offer) return;
  Camera& camera = MainCamera();
  const float left = camera.ScreenToWorld(Vec2(0, camera.WorldToScreen(offer->Object().Position()).y)).x;
  offer->SetSprite(level->Food().OfferImage());
  const float halfWidth = offer->Size().x * offer->Object().WorldScale().x * 0.5f;
  // On a screen too narrow for it the offer is hidden, not moved.
  offer->Object().SetActive(offer->Object().Position().x - 0.5f * halfWidth - left >= 1);
}

void ServerGameManager::UpdateAssets() {
  MinigameController::UpdateAssets();
  if (!level) return;
  UpdateAnimalPositionsBasedOnScreenSize();
  UpdateOfferVisibility();
  for (const Ref<OrderingAnimal>& animal : animals) {
    // Visible customers keep their places; the hidden ones are moved to the start outside the new
    // screen edge.
    if (!animal->Object().IsActiveSelf()) animal->Object().SetPosition(startPositions.back());
  }
  if (isWaitingForOrder) {
    // StartOrder leaves a listing under way alone, so the bubble is closed first. It then measures
    // the new width and chooses row or grid again.
    bubble->ForceHide();
    StartOrder();
  }
  ordersList->OnAspectChange();
}

std::vector<AnimalTypes> ServerGameManager::GenerateOrderingAnimalSkins(std::vector<AnimalTypes> adults) const {
  // The chef stands in the kitchen, so its kind is not drawn from the player's own animals.
  std::erase(adults, chefAnimalType);
  std::erase(adults, AnimalTypes::None);
  // Kinds, not creatures: two adults of one kind are one kind of customer.
  std::vector<AnimalTypes> kinds;
  for (const AnimalTypes kind : adults) {
    if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  }
  adults = std::move(kinds);
  const size_t skinCount = EnumValues<AnimalTypes>().size();
  // A player with few kinds gets the rest from the default skins. With two kinds owned, one of
  // them among five defaults, four candidates are left and three are drawn, which makes five.
  if (adults.size() < defaultOrderingSkins.size()) {
    std::vector<AnimalTypes> candidates;
    for (const AnimalTypes kind : defaultOrderingSkins) {
      if (std::ranges::find(adults, kind) == adults.end()) candidates.push_back(kind);
    }
    while (adults.size() < std::min(skinCount, defaultOrderingSkins.size()) && !candidates.empty()) {
      const int pick = Random::Range(0, static_cast<int>(candidates.size()));
      adults.push_back(candidates[pick]);
      // Taken out once drawn, so no kind is added twice.
      candidates.erase(candidates.begin() + pick);
    }
  }
  AnimalSkinsManager& skins = AnimalSkinsManager::Instance();
  for (const AnimalTypes kind : adults) {
    skins.CreateAndPreLoadCustomSkin(kind, "Food_Ordering_Animal");
    // The clothes go onto the skin of the kind, not of one customer; OnInterstitialEnd takes them
    // off again.
    for (const Asset<ClothData>& cloth : orderingClothes) skinsManager->AddClothToCustomSkin(kind, *cloth);
  }
  return adults;
}

AnimalTypes ServerGameManager::DrawCustomerKind(const std::vector<AnimalTypes>& kinds,
                                                const std::deque<AnimalTypes>& inUse) {
  const auto isFree = [&](AnimalTypes kind) { return std::ranges::find(inUse, kind) == inUse.end(); };
  AnimalTypes kind = Random::Pick(kinds);
  // Drawing again only helps while some kind is free: with more customers than kinds it would never end.
  if (std::ranges::none_of(kinds, isFree)) return kind;
  while (!isFree(kind)) kind = Random::Pick(kinds);
  return kind;
}

void ServerGameManager::SetNewAnimalSkin(OrderingAnimal& animal, bool dequeue) {
  // Drawn while the leaving customer's kind is still listed, so it comes back as another kind if
  // one is free. With A, B, C in use it may draw D, and the list becomes B, C, D.
  const AnimalTypes kind = DrawCustomerKind(selectedAnimals, currentSkins);
  currentSkins.push_back(kind);
  if (dequeue) currentSkins.pop_front();
  animal.SetSkin(kind);
}

void ServerGameManager::WalkAnimalToPosition(OrderingAnimal& animal, Vec3 target, std::function<void()> onComplete,
                                             bool isSad) {
  animal.Object().SetActive(true);
  // A new walk replaces the old one; two moves at once would pull the figure to different targets.
  Tween::CancelAll(animal.Object());
  const float distance = glm::distance(animal.Object().Position(), target);
  const Ref<OrderingAnimal> walker(&animal);
  // The list is kept for pausing in OnUpdate, so finished walks are dropped before the next is
  // added.
  std::erase_if(animalMoveTweenIds, [](const Tween& tween) { return !tween.IsRunning(); });
  // The time follows from the distance, so all walk at one speed: 6 units at speed 3 take 2 s.
  animalMoveTweenIds.push_back(
      Tween::Move(animal.Object(), target, distance / walkSpeed).OnComplete(this, [walker, onComplete] {
        // Idle is set before the callback, so that an animation started by the callback has the
        // last word.
        walker->Controller().PlayAnimation(Anims(*walker).idleDirectional.left, true);
        if (onComplete) onComplete();
      }));
  ClearEmotion(animal);
  animal.Controller().PlayAnimation(isSad ? Anims(animal).whoops : Anims(animal).walkDirectional.left, true);
}

void ServerGameManager::SwitchAnimal() {
  if (currentAnimal) currentAnimal->SetIsOrdering(false);
  // Only a customer who has reached the way out rejoins the queue; a small pool may leave none waiting.
  if (animalsQueue.empty() || orders.empty()) {
    // The steps that need a customer return when this is null.
    currentAnimal = nullptr;
    return;
  }
  currentAnimal = animalsQueue.front();
  animalsQueue.pop_front();
  currentAnimal->SetIsOrdering(true);
  // Moved out of the queue: from here on, orders holds just those still to come.
  currentOrder.emplace(std::move(orders.front()));
  orders.pop_front();
  timer->SetTime(currentOrder->WaitTime());
}

Routine ServerGameManager::InitialWalk(bool firstTime) {
  // The first time OnStart has already switched, in order to shorten the first customer's way.
  if (!firstTime) SwitchAnimal();
  if (!currentAnimal) co_return;
  currentAnimal->Object().SetActive(true);
  WalkAnimalToPosition(
      *currentAnimal, orderPosition, [this] { StartOrder(); }, false);
  co_await Seconds(initialWalkWaitTime);
  // One more than the queue holds, because the current order has already left it.
  if (firstTime) ordersList->SetupOrders(static_cast<int>(orders.size()) + 1);
  co_await WalkAnimalsToPositions(0);
}

Routine ServerGameManager::WalkAnimalsToPositions(int first) {
  // A copy, because customers join and leave the queue while this routine waits between two walks.
  const std::vector<Ref<OrderingAnimal>> snapshot(animalsQueue.begin(), animalsQueue.end());
  for (int i = 0; i < static_cast<int>(queuePositions.size()) && i + first < static_cast<int>(orders.size()) &&
                  i + first < static_cast<int>(snapshot.size());
       ++i) {
    // `first` skips those at the front who are already on their way to the counter. With first = 1
    // and three orders waiting, customers 1 and 2, counted from 0, go to queue places 0 and 1.
    WalkAnimalToPosition(*snapshot[i + first], queuePositions[i], {}, false);
    co_await Seconds(initialWalkWaitTime);
  }
}

void ServerGameManager::WalkCurrentOffAnimal() {
  chefAnimal->Controller().AddToPlaySequence(Anims(*chefAnimal).idle, true);
  // Kept for the callback: by the time the walk ends, currentAnimal is somebody else.
  const Ref<OrderingAnimal> leaving = currentAnimal;
  // Read now, before SwitchAnimal puts the next order in place of this one.
  const bool sad = !currentOrder || !currentOrder->IsCompleted();
  WalkAnimalToPosition(
      *leaving, Random::Pick(walkOffPositions),
      [this, leaving] {
        // Out of sight the customer gets another skin, returns to a start position and rejoins the
        // queue, so a small pool serves as a stream of new faces.
        SetNewAnimalSkin(*leaving, true);
        leaving->Object().SetPosition(Random::Pick(startPositions));
        animalsQueue.push_back(leaving);
        ClearEmotion(*leaving);
        leaving->Object().SetActive(false);
      },
      sad);
}

Routine ServerGameManager::WalkAwayAndSwitchAnimal() {
  WalkCurrentOffAnimal();
  co_await InitialWalk(false);
}

void ServerGameManager::StartOrder() {
  if (!currentOrder || !currentAnimal) return;
  isWaitingForOrder = true;
  // A listing under way goes on; otherwise the items still missing are listed from the start.
  if (!bubble->IsShown() || !bubble->IsListingInProgress()) bubble->ShowIngredients(*currentOrder);
  if (bubble->IsActiveListing() && !soundsController->IsAnimalLoopPlaying()) {
    currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).talk, true);
    currentAnimal->Controller().AddToPlaySequence(Anims(*currentAnimal).idleDirectional.left, true);
    PlayAnimalTalkLoop();
  } else {
    CheckTimerEmotions();
  }
}

void ServerGameManager::PlayAnimalTalkLoop() {
  soundsController->PlayLoopAnimalSound(AnimalSounds::AnimalConversation, [this] { return bubble->IsActiveListing(); });
}

void ServerGameManager::OnListingComplete() {
  // OnHalfTimeLeft and OnQuarterTimeLeft do nothing while an animal loop plays, so the loop is
  // stopped before CheckTimerEmotions.
  soundsController->StopAnimalLoopingSound(false);
  if (currentAnimal) ClearEmotion(*currentAnimal);
  timer->TryShow();
  CheckTimerEmotions();
}

void ServerGameManager::CheckTimerEmotions() {
  if (!currentAnimal) return;
  currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).idleDirectional.left, true);
  // Makes up for a half or quarter event that was skipped during the talk loop. When both are
  // reached the quarter comes second, so its pose is the one that stays.
  if (timer->ReachedHalf()) OnHalfTimeLeft();
  if (timer->ReachedQuarter()) OnQuarterTimeLeft();
  if (!timer->ReachedHalf() && !timer->ReachedQuarter()) ClearEmotion(*currentAnimal);
}

void ServerGameManager::OnHalfTimeLeft() {
  if (soundsController->IsAnimalLoopPlaying() || !currentAnimal) return;
  soundsController->PlaySound(FoodGameSounds::Sad);
  currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).sad, true);
}

void ServerGameManager::OnQuarterTimeLeft() {
  if (soundsController->IsAnimalLoopPlaying() || !currentAnimal) return;
  soundsController->PlaySound(FoodGameSounds::Sad);
  currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).sad, true);
  currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).idleSit.left, false);
}

void ServerGameManager::TryShowOrderHint() {
  if (!isWaitingForOrder || !currentOrder) return;
  currentOrder->ReduceReward();  // a hint costs as much as a mistake
  StartOrder();
}

void ServerGameManager::OnFoodTap(Ref<Image> image, const Asset<IngredientData>& ingredient) {
  if (!isWaitingForOrder) {
    // Food tapped between two orders disappears without being added.
    image->Object().SetActive(false);
    return;
  }
  // The table is in the world and the picture in the UI, so the target goes through screen space
  // into the coordinates of the picture's parent. If that gives no point, the picture stays where
  // it is.
  const Vec3 target = MainCamera().WorldToScreen(table->GetNextItemWorldPosition(*ingredient));
  Vec2 local = image->Rectangle().AnchoredPosition();
  if (const auto point = image->Object().Parent()->GetComponent<RectTransform>()->ScreenToLocal(Vec2(target))) {
    local = *point;
  }
  Tween::MoveLocal(image->Object(), Vec3(local, 0), 0.25f)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, [this, image, ingredient] {
        // Asked again, because the order may have ended during the quarter second of flight.
        if (isWaitingForOrder) TryAddIngredient(ingredient);
        image->Object().SetActive(false);
        // The same picture is shown for a later tap, so its shrinking is undone.
        image->Object().SetLocalScale(1);
      });
  const float width = image->Rectangle().Width();
  const float pictureWidth = ingredient->GetSprite()->PixelSize().x * ingredient->InGameScale();
  // Ends at the size the item has on the table: a sprite 300 wide at scale 0.5 is 150, so a
  // picture 200 wide shrinks to 0.75. A width of zero would divide by zero.
  if (width > 0) Tween::Scale(image->Object(), pictureWidth / width, 0.25f).Ease(EaseType::easeOutQuad);
}

void ServerGameManager::OnFoodRelease(const Asset<IngredientData>& ingredient) {
  // A drop counts only over the table, while a tap brings the food there by itself.
  if (isWaitingForOrder && table->IsPointerOnTable()) TryAddIngredient(ingredient);
}

void ServerGameManager::TryAddIngredient(const Asset<IngredientData>& ingredient) {
  if (!isWaitingForOrder || !currentOrder || !currentAnimal) return;
  timer->TryShow();
  soundsController->StopAnimalLoopingSound(true);
  OrderingAnimal& customer = *currentAnimal;
  if (currentOrder->TryFillOrder(*ingredient)) {
    // The last item too has to be on the table before OnComplete, which passes the plate on and
    // resets the items.
    table->PutItem(*ingredient);
    soundsController->PlaySound(ingredient->IsSauce() ? FoodGameSounds::Sauce : FoodGameSounds::IngredientPlaced);
    if (currentOrder->IsCompleted()) return OnComplete();
    customer.Controller().PlayAnimation(Anims(customer).happy);
    soundsController->PlayAnimalSound(FoodGameSounds::Approve);
    // During the listing the countdown has not begun, so the full time is set. Afterwards the
    // share already used up is kept.
    if (bubble->IsActiveListing()) {
      bubble->SetTimerTime(currentOrder->GetHintTime());
    } else {
      bubble->UpdateMaxTimerTime(currentOrder->GetHintTime());
    }
    timer->SetNewTime(currentOrder->GetWaitTime());
    customer.Controller().PlayAnimation(Anims(customer).nod);
    StartRoutine(AfterNod());
  } else {
    // A wrong item is not put on the table, and the order's missing items stay as they were.
    customer.Controller().PlayAnimation(Anims(customer).sad);
    soundsController->PlayAnimalSound(FoodGameSounds::Disapprove);
    customer.Controller().PlayAnimation(Anims(customer).headShake);
    StartRoutine(AfterHeadShake());
  }
}

Routine ServerGameManager::AfterNod() {
  co_await Seconds(animationNodDuration);
  // The order may have ended during the nod. The flag also vouches for currentAnimal: StartOrder
  // sets it only with a customer present, and OnComplete clears it before the next switch.
  if (!isWaitingForOrder) co_return;
  if (bubble->IsActiveListing()) {
    currentAnimal->Controller().PlayAnimation(Anims(*currentAnimal).talk, true);
    PlayAnimalTalkLoop();
  } else {
    CheckTimerEmotions();
  }
}

Routine ServerGameManager::AfterHeadShake() {
  co_await Seconds(animationHeadShakeDuration);
  if (!isWaitingForOrder) co_return;
  ClearEmotion(*currentAnimal);
  // Lists the missing items again after a mistake, also when the bubble had already hidden.
  StartOrder();
}

void ServerGameManager::OnComplete() {
  // The last item and the timer can both lead here; the flag, cleared below, lets an order end
  // once.
  if (!isWaitingForOrder || !currentOrder) return;
  timer->Stop();
  bubble->Hide();
  soundsController->StopAnimalLoopingSound(true);
  isWaitingForOrder = false;
  ordersList->CompleteOrder(currentOrder->IsCompleted());
  ++orderIndex;
  OrderingAnimal& customer = *currentAnimal;
  if (currentOrder->IsCompleted()) {
    soundsController->PlayCompleteFood();
    if (completeEffectPrefab) Instantiate(completeEffectPrefab, {.parent = plateEffectPosition})->SetActive(true);
    ++successfullyServed;
    customer.Controller().PlayAnimation(Anims(customer).happy);
    customer.Controller().PlayAnimation(Anims(customer).nod);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).happy);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).nod);
    soundsController->PlayAnimalSound(AnimalSounds::AnimalYaaYY);
    // There is a single placeholder, and it may still hang on the customer served before, so it is
    // brought back to the table first.
    if (plateUseRefCount > 0) ResetPlatePlaceholder();
    table->SetPlaceholderAndResetItems();
    ++plateUseRefCount;
    tablePlaceHolder->SetActive(true);
    // As a child of the customer, the plate goes along when the customer walks.
    tablePlaceHolder->SetParent(Ref(&customer.Object()));
    Tween::MoveLocal(tablePlaceHolder, animalFoodPlatePosition, plateMoveTime).Delay(1).Ease(EaseType::easeOutCubic);
    const Ref<OrderingAnimal> served(&customer);
    // Has the same delay and length as the move above, so its end is also the plate's arrival, and
    // the next steps hang on this tween alone.
    Tween::Scale(tablePlaceHolder, animalFoodPlateScale, plateMoveTime)
        .Delay(1)
        .Ease(EaseType::easeOutCubic)
        .OnComplete(this, [this, served] {
          WalkAnimalToPosition(
              *served, tipPosition, [this] { GiveTipsAndWalkOff(); }, false);
          if (!orders.empty() && !animalsQueue.empty()) {
            // The next customer sets out while the served one goes to tip. It becomes
            // currentAnimal only in GiveTipsAndWalkOff, so currentAnimal still means the one who
            // pays.
            WalkAnimalToPosition(*animalsQueue.front(), orderPosition, {}, false);
            StartRoutine(WalkAnimalsToPositions(1));
          }
        });
  } else if (orders.empty()) {
    // Noted before the game ends, since a rewind saves this list.
    failedOrders.push_back(currentOrder->LevelOrderNumber());
    FinishGame();
    // Leaves before the chef's idle is queued below, because FinishGame has given the chef its
    // closing animation.
    return;
  } else {
    UiManager().FailPanel().TryShowFail();
    soundsController->PlaySound(FoodGameSounds::OrderFailed);
    soundsController->PlaySound(FoodGameSounds::Sad);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).sad);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).headShake);
    if (plateUseRefCount <= 0 || --plateUseRefCount == 0) ResetPlatePlaceholder();
    // Before the walk away, which takes the next order at once.
    failedOrders.push_back(currentOrder->LevelOrderNumber());
    StartRoutine(WalkAwayAndSwitchAnimal());
    table->ResetItems();
  }
  chefAnimal->Controller().AddToPlaySequence(Anims(*chefAnimal).idle, true);
}

void ServerGameManager::ResetPlatePlaceholder() {
  // A move or scaling still running would carry on under the new parent and undo the reset.
  Tween::CancelAll(*tablePlaceHolder);
  tablePlaceHolder->SetParent(Ref(&table->Object()));
  tablePlaceHolder->SetLocalScale(1);
  tablePlaceHolder->SetLocalPosition(Vec3(0));
  tablePlaceHolder->SetActive(false);
}

void ServerGameManager::GiveTipsAndWalkOff() {
  if (!currentOrder || !currentAnimal) return;
  Tween::CancelAll(*tablePlaceHolder);
  // Has to come before Reward(). The timer still holds the state of this order, because
  // SwitchAnimal sets it anew further down.
  currentOrder->UpdateRewardBasedOnCompleteTime(timer->ReachedQuarter(), timer->ReachedHalf());
  const int reward = currentOrder->Reward();
  OrderingAnimal& customer = *currentAnimal;
  if (reward < 1) {
    customer.Controller().PlayAnimation(Anims(customer).headShake);
    customer.Controller().AddToPlaySequence(Anims(customer).idle);
  } else {
    soundsController->PlayTipsSound(reward);
    // The coins that fly are limited by the pictures at hand, the payment is not: with five
    // pictures and a reward of 8, five fly and the total rises by 8.
    for (int i = 0; i < static_cast<int>(coins.size()) && i < reward; ++i) {
      GameObject& coin = coins[i]->Object();
      coin.SetPosition(customer.Object().Position() + Vec3(0, 1, 0.01f));
      coin.SetActive(true);
      Tween::Move(coin, tipContainerPosition->Position(), 0.5f)
          .Delay(static_cast<float>(i) * 0.1f)
          .OnComplete(this, [coin = Ref(&coin)] { coin->SetActive(false); });
    }
    Text& label = UiManager().CoinsLabel();
    Tween::Scale(label.Object(), 1.5f, 0.5f).PingPong(1).OnComplete(this, [label = Ref(&label)] {
      label->Object().SetLocalScale(1);
    });
    customer.Controller().PlayAnimation(Anims(customer).inLove);
    customer.Controller().AddToPlaySequence(Anims(customer).inLove);
    totalCoins += reward;
    label.SetText(fmt::format("x{}", totalCoins));
  }
  if (orders.empty()) return FinishGame();
  // The order of these calls matters: the walk off reads the current customer and order,
  // SwitchAnimal replaces both, and StartOrder opens the bubble for the new ones.
  WalkCurrentOffAnimal();
  SwitchAnimal();
  StartOrder();
}

void ServerGameManager::FinishGame() {
  // CompleteLevel can end the game while an order is still running, whose own end would come here
  // a second time.
  if (finished) return;
  finished = true;
  UiManager().PopupCoins = totalCoins;
  UiManager().ShowPopupFade();
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The player's list still holds the orders this play was asked to replay. This play's own
  // failures are in failedOrders and are saved by RewindLevel.
  const bool won = IsWon(*level, successfullyServed, player.FailedOrderList());
  const Difficulty after = FailedLevelsAfter(failedLevels, won);
  failedLevels = after.kept;
  player.SetFailedFoodGameLevels(after.saved);
  if (won) {
    // After a win OnHomeButtonClick keeps the selected level instead of clearing it.
    clearLevelData = false;
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).happy, true);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).nod, true);
    for (const Ref<GameObject>& effect : winParticles) effect->SetActive(true);
    UiManager().ShowWinPopup(std::nullopt);
  } else {
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).sad, true);
    chefAnimal->Controller().PlayAnimation(Anims(*chefAnimal).headShake, true);
    // Without the coins for a rewind none is offered. With them the lose popup is still the
    // fallback when the rewind popup does not show.
    if (player.Coins() < rewardsData->rewindCost) {
      UiManager().ShowLosePopup(std::nullopt);
    } else {
      UiManager().InitRewindPopupWithCustomSkin(chefAnimalType);
      if (!UiManager().RewindPopup()->TryShow()) UiManager().ShowLosePopup(std::nullopt);
    }
  }
  soundsController->PlayEndGameSounds(won);
}

void ServerGameManager::RewindLevel(bool saveFailedOrders) {
  // The list outlives the reload and decides what OnStart builds: with 2 and 5 saved, those two
  // orders of the level are played again; with an empty list, the whole level.
  PlayerDataManager::Instance().SetFailedOrderList(saveFailedOrders ? failedOrders : std::vector<int>{});
}

void ServerGameManager::OnFinishRewindAd(bool isSuccess) {
  MinigameController::OnFinishRewindAd(isSuccess);
  if (!isSuccess) return;
  // Saved before the reload, because the new scene reads the list as it starts.
  RewindLevel(true);
  ShowLoadingScreenAndReload();
}

void ServerGameManager::Retry() {
  MinigameController::Retry();
  RewindLevel(false);
  ShowLoadingScreenAndReload();
}

void ServerGameManager::ShowLoadingScreenAndReload() {
  const auto switcher = SceneTransitionController::Current();
  if (!switcher) return ReloadScene();
  // The reload is handed over as a callback, so that the loading screen can cover it.
  switcher->ShowLoadingScreen({this, [this] { ReloadScene(); }});
}

void ServerGameManager::ReloadScene() { SceneManager::Instance().Load(SceneManager::Instance().ActiveScene().Name()); }

void ServerGameManager::OnHomeButtonClick() {
  if (clearLevelData) TempDataManager::Instance().SelectedFoodLevel = {};
  // The coins of the play reach the player here, not in FinishGame.
  PlayerDataManager::Instance().AddCoins(totalCoins, false);
  // A list left over would turn the next level into a replay of a few orders.
  PlayerDataManager::Instance().SetFailedOrderList({});
  // Set before the base class runs, because OnInterstitialEnd reads it to choose the scene.
  sceneToLoad = Scenes::FoodGameMap;
  MinigameController::OnHomeButtonClick();
}

void ServerGameManager::OnInterstitialEnd(bool wasShown) {
  // Takes off the clothes that GenerateOrderingAnimalSkins put on these kinds, so they do not
  // appear in them elsewhere.
  for (const AnimalTypes kind : selectedAnimals) skinsManager->RemoveCustomSkinClothes(kind, orderingClothes);
  AnimalSkinsManager::Instance().TryUnloadSkins(std::nullopt, true);
  // Until the map is there, the way leads back to the room.
  if (!SceneManager::Instance().Exists(EnumName(sceneToLoad))) return MinigameController::OnInterstitialEnd(wasShown);
  if (const auto switcher = SceneTransitionController::Current()) switcher->StartSceneLoad(sceneToLoad);
}

void ServerGameManager::CompleteLevel() {
  for (const Order& order : orders) totalCoins += order.Reward();
  // IsWon judges by this count, so all of the level's orders are entered as served.
  successfullyServed = static_cast<int>(level->Orders().size());
  FinishGame();
}

void ServerGameManager::OnUpdate() {
  const bool paused = MinigamePaused();
  // Acts on a change alone, so the timer and the walks are not told again in each frame.
  if (paused == minigamePaused) return;
  minigamePaused = paused;
  timer->SetPaused(paused);
  // Covers the walks kept in this list; other tweens, such as the plate's or the coins', are not
  // in it.
  for (Tween& tween : animalMoveTweenIds) tween.SetPaused(paused);
}

Asset<IngredientData> ServerGameManager::NextRightIngredient() const {
  if (!isWaitingForOrder || !currentOrder) return {};
  const auto plate = currentOrder->GetIngredients();
  // The front is what comes next on the plate. Drinks follow once no plate item is missing, and
  // the result is empty while no order is waiting.
  if (!plate.empty()) return plate.front();
  return currentOrder->GetDrinks().empty() ? Asset<IngredientData>{} : currentOrder->GetDrinks().front();
}

Asset<IngredientData> ServerGameManager::SomeWrongIngredient() const {
  const Asset<IngredientData> right = NextRightIngredient();
  if (!right) return {};
  for (const Ingredients* group :
       {&level->AvailableFills, &level->AvailableTops, &level->AvailableBottoms, &level->AvailableBases}) {
    for (const auto& ingredient : *group) {
      // Wrong means wrong as the next item, judged by name; the order may still want this one
      // later.
      if (ingredient->Name() != right->Name()) return ingredient;
    }
  }
  return {};
}

}  // namespace MiniGames::Food
