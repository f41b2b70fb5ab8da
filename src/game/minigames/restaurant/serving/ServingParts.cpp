/*
 * Runs the visible parts of the serving scene: the customer, the bubble that lists an order, the
 * plate, the menu, the order cards, the patience bar and the panel of failures. The parts mostly
 * know nothing of each other: taps, drops, a finished listing and time running out go out as
 * events, and only a tap on the plate calls the game manager directly. Much of the work is tweens
 * and routines that end after the call returns, so parts cancel old tweens before starting new
 * ones. Menu copies, splashes and order cards are reused, and an inactive object marks a copy or
 * splash as free.
 */
#include "game/minigames/restaurant/serving/ServingParts.h"

#include <algorithm>

#include "engine/base/routines/Time.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/core/audio/SoundController.h"
#include "game/core/visuals/ParticlesController.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/minigames/restaurant/serving/FoodGameSounds.h"
#include "game/minigames/restaurant/serving/IngredientSplashParticlesController.h"
#include "game/minigames/restaurant/serving/Order.h"
#include "game/minigames/restaurant/serving/ServerGameManager.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Food {

REGISTER(OrderingAnimal)
REGISTER(OrderBubble)
REGISTER(TableController)
REGISTER(FoodItem)
REGISTER(FoodMenuController)
REGISTER(HungerTimer)
REGISTER(OrderCard)
REGISTER(OrdersListController)
REGISTER(FoodFailPanel)

// The customer.

void OrderingAnimal::Init() {
  // A second call changes nothing, so it cannot switch off the collider of a customer who is
  // already ordering.
  if (isInitialized) return;
  collider->SetEnabled(false);
  controller = animations->Init(skeletonAnimation);
  isInitialized = true;
}

void OrderingAnimal::SetSkin(AnimalTypes newKind) {
  kind = newKind;
  AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(kind, *skeletonAnimation, "Custom");
}

// Init must have run first, since the controller it dereferences is set there.
SpineAnimationsController& OrderingAnimal::Controller() const { return *controller; }
const AnimalAnimationsList& OrderingAnimal::Animations() const { return *animations; }

// The collider itself holds the ordering state, so there is no separate flag to keep in step: a
// customer takes clicks exactly while ordering.
bool OrderingAnimal::IsOrdering() const { return collider->IsEnabled(); }
void OrderingAnimal::SetIsOrdering(bool value) { collider->SetEnabled(value); }

void OrderingAnimal::OnPointerClick(const PointerEvent&) {
  if (isInitialized && collider->IsEnabled()) OnClick.Raise();
}

// The bubble.

void OrderBubble::OnLoaded() {
  if (minBubbleShowTime <= 0) throw BadContent("the bubble must stay a while (minBubbleShowTime)");
}

bool OrderBubble::IsShown() const { return Object().IsActiveSelf(); }
bool OrderBubble::IsActiveListing() const { return IsShown() && IsListingInProgress(); }

// The bubble may use half of the safe area, less its own offset and the grid's padding. With a
// safe area of 2000, padding of 40 in all and an offset of 100, that leaves 1000 - 40 - 100 = 860.
float OrderBubble::AvailableWidth() const {
  const Margins& padding = layoutGrid->Padding();
  return safeArea->Width() * 0.5f - padding.Sum().x - RectTransform::Of(Object()).AnchoredPosition().x;
}

// Each item is charged one spacing, and the last one's is given back at the end because nothing
// follows it. With width 500, padding 20, spacing 10 and three items of 150, room is 480 - 480 =
// 0, then 10, so they fit. The item width must match the cell width that SetPanel sets.
bool OrderBubble::FitsToRow(const std::vector<Asset<IngredientData>>& plateItems, float width) const {
  const Margins& padding = rowLayout->Padding();
  float room = width - padding.Sum().x;
  for (const auto& item : plateItems) {
    room -= item->UiSpacingX() + itemScale * item->UiSprite()->PixelSize().x + rowLayout->Spacing();
  }
  return room + rowLayout->Spacing() >= 0;
}

// Takes the used room out of the caller's width, so a later call goes on with what is left. With
// 320, cells of 100 and spacing 10, the width goes 210, 100, -10: three columns, since a cell that
// ends exactly on the edge still counts.
int OrderBubble::CalculateColumnsBasedOnItems(int items, float& width) const {
  int columns = 0;
  for (int i = 0; i < items && width >= 0; ++i) {
    width -= layoutGrid->CellSize().x;
    if (width < 0) break;
    width -= layoutGrid->Spacing().x;
    ++columns;
  }
  return columns;
}

int OrderBubble::CountColumns(int plateItems, int drinks, float width) const {
  // The drinks take what room the plate items leave.
  const int columns = CalculateColumnsBasedOnItems(plateItems, width) + CalculateColumnsBasedOnItems(drinks, width);
  // A screen too narrow for a single cell still shows the order, one item under the other.
  return std::max(columns, 1);
}

// Chooses row or grid before anything is shown, then restarts the bubble. Stopping the old routine
// keeps a replaced order from raising OnListingComplete.
void OrderBubble::ShowIngredients(const Order& order) {
  const auto plateItems = order.GetIngredients();
  const auto drinks = order.GetDrinks();
  const float width = AvailableWidth();
  isGrid = !FitsToRow(plateItems, width);
  maxColumns = isGrid ? CountColumns(static_cast<int>(plateItems.size()), static_cast<int>(drinks.size()), width) : 0;
  const float timeBetweenHints = order.BetweenHintTime();
  // A hide still in progress would otherwise switch the bubble off under the new order.
  Tween::CancelAll(Object());
  const float hint = order.GetHintTime();
  timerTime = timeLeft = LimitTime(hint);
  // A hint time of zero or less means the bubble has no countdown and stays until it is hidden by
  // a call.
  showAlways = hint <= 0;
  showRoutine.Stop();
  if (IsShown()) {
    // The old order shrinks away before the new one is listed. The flag covers that gap, in which
    // the show routine is stopped but a listing is on its way.
    isPreparingToListItems = true;
    Tween::Scale(Object(), 0, showAniationTime).OnComplete(this, [this, plateItems, drinks, timeBetweenHints] {
      Show(plateItems, drinks, timeBetweenHints);
    });
  } else {
    Show(plateItems, drinks, timeBetweenHints);
  }
}

void OrderBubble::Show(const std::vector<Asset<IngredientData>>& ingredients,
                       const std::vector<Asset<IngredientData>>& drinks, float timeBetweenHints) {
  isPreparingToListItems = false;
  // All slots are blanked first, or a longer earlier order would leave its last items behind.
  for (const Ref<Image>& slot : Panels()) {
    slot->SetColor(Color::WHITE.WithAlpha(0));
    slot->Object().Parent()->SetActive(false);
  }
  rowLayout->Object().SetActive(!isGrid);
  layoutGrid->Object().SetActive(isGrid);
  // The grid starts with one column and SetPanel widens it as items appear. With maxColumns 3,
  // five items give 1, 2, 3, 3, 3 columns.
  if (isGrid) layoutGrid->SetColumns(1);
  Object().SetLocalScale(0);
  Object().SetActive(true);
  Tween::Scale(Object(), 1, showAniationTime).Ease(EaseType::easeOutBack);
  shownItems = 0;
  std::vector<Asset<IngredientData>> items = ingredients;
  items.insert(items.end(), drinks.begin(), drinks.end());
  showRoutine = StartRoutine(StartAnimation(std::move(items), timeBetweenHints));
}

// Waits after each item, the last included: three items at 0.5 seconds raise OnListingComplete at
// 1.5 seconds, not at 1. An empty list raises it at once.
Routine OrderBubble::StartAnimation(std::vector<Asset<IngredientData>> items, float timeBetweenHints) {
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    SetPanel(*items[index], index);
    co_await Seconds(timeBetweenHints);
  }
  OnListingComplete.Raise();
}

void OrderBubble::SetPanel(const IngredientData& item, int index) {
  const auto& panels = Panels();
  if (index >= static_cast<int>(panels.size())) return;  // the content check sees that none is missing
  Image& slot = *panels[index];
  GameObject& parent = *slot.Object().Parent();
  parent.SetActive(true);
  slot.SetSprite(item.UiSprite());
  const Vec2 size = item.UiSprite()->PixelSize() * itemScale;
  // The cell takes the spacing and the unscaled size, while UiScale touches only the picture
  // inside, so an item can be drawn larger or smaller without moving its neighbours.
  RectTransform::Of(parent).SetSize({size.x + item.UiSpacingX(), size.y});
  slot.Rectangle().SetSize(size * item.UiScale());
  Tween::Alpha(slot, 1, 0.5f);
  slot.Object().SetLocalScale(0);
  Tween::Scale(slot.Object(), 1, 0.5f).Ease(EaseType::easeOutBounce);
  shownItems = index + 1;
  if (isGrid) layoutGrid->SetColumns(std::min(maxColumns, shownItems));
}

void OrderBubble::OnUpdate() {
  // The countdown stands still while items are being listed, so a long order does not eat into its
  // own reading time. The check for zero also keeps Hide from being called again every frame
  // during the shrink.
  if (timeLeft <= 0 || IsListingInProgress() || showAlways || !IsShown()) return;
  timeLeft = std::max(0.f, timeLeft - Time::Delta());
  if (timeLeft <= 0) Hide();
}

void OrderBubble::SetTimerTime(float seconds) { timerTime = timeLeft = LimitTime(seconds); }

// Changes the length but keeps the share that is left: with 1 of 4 seconds left and a new limited
// length of 8, 2 seconds remain. Without a running length it starts full.
void OrderBubble::UpdateMaxTimerTime(float maxTime) {
  const float limited = LimitTime(maxTime);
  timeLeft = timerTime > 0 ? limited * (timeLeft / timerTime) : limited;
  timerTime = limited;
}

// The object stays active, and so counts as shown, until the shrink ends. ForceHide does the same
// without the animation.
void OrderBubble::Hide() {
  showRoutine.Stop();
  isPreparingToListItems = false;
  Tween::CancelAll(Object());
  Tween::Scale(Object(), 0, showAniationTime).OnComplete(this, [this] { Object().SetActive(false); });
}

void OrderBubble::ForceHide() {
  showRoutine.Stop();
  isPreparingToListItems = false;
  Tween::CancelAll(Object());
  Object().SetLocalScale(0);
  Object().SetActive(false);
}

// The plate.

void TableController::SetConfiguration(bool horizontal, const std::vector<std::vector<Vec2>>& placements) {
  // Placements are read as layer first, then place within the layer; they are used only for fills
  // and only when horizontal is set.
  isHorizontal = horizontal;
  horizontalPlacements = placements;
}

void TableController::ResetItems() {
  itemsPut = 0;
  currentHeight = 0;
  horizontalLayer = 0;
  ingredientsIngHorizontalLayer = 0;
  layerThickness = 0;
  lastWasHorizontal = false;
  for (const auto& slot : tableItems) slot->Object().SetActive(false);
  drinkItem->Object().SetActive(false);
}

// Closes a layer of fills lying side by side: the stack rises by the thickest of them, and the
// next layer starts at its first place.
void TableController::Bump() {
  ++horizontalLayer;
  currentHeight += layerThickness;
  ingredientsIngHorizontalLayer = 0;
  layerThickness = 0;
}

Vec2 TableController::CalculateAndSetIngredientHeight(const IngredientData& ingredient) {
  const float thickness = ingredient.VisualThickness();
  Vec2 place{0, currentHeight};
  if (ingredient.Type() == FoodIngredientType::Bottom) {
    place = {0, currentHeight};
  } else if (ingredient.Type() == FoodIngredientType::Fill && isHorizontal &&
             horizontalLayer < static_cast<int>(horizontalPlacements.size())) {
    lastWasHorizontal = true;
    float thickest = layerThickness;
    // The layer is full, so this fill opens the next one, and the thickness of the closed layer
    // must not carry over.
    if (ingredientsIngHorizontalLayer >= static_cast<int>(horizontalPlacements[horizontalLayer].size())) {
      Bump();
      thickest = 0;
    }
    layerThickness = std::max(thickness, thickest);
    // Beyond the last layer's last place there is none; the content check keeps orders inside.
    if (horizontalLayer < static_cast<int>(horizontalPlacements.size())) {
      const Vec2 point = horizontalPlacements[horizontalLayer][ingredientsIngHorizontalLayer];
      place = {point.x, point.y + thickness + currentHeight};
    }
    ++ingredientsIngHorizontalLayer;
  } else {
    // The first item after side by side fills has to close their layer, or it would be placed down
    // among them.
    if (lastWasHorizontal) {
      Bump();
      lastWasHorizontal = false;
    }
    place = {0, currentHeight};
    // Any item but the first is lifted by its thickness here and the height grows by it again
    // below, so it sits in the middle of its room: at height 0.2 with thickness 0.1 it lands at
    // 0.3 and leaves 0.4.
    if (itemsPut > 0) {
      place.y += thickness;
      currentHeight = place.y;
    }
  }
  // An open layer of fills adds nothing yet; Bump adds its thickness once.
  if (!lastWasHorizontal) currentHeight += thickness;
  return place;
}

// A drink has its own fixed slot and touches neither the count nor the height. Plate items fill
// the slots in order, and one beyond the last slot is dropped before it can change the height.
void TableController::PutItem(const IngredientData& ingredient) {
  Ref<SpriteRenderer> slot;
  if (ingredient.Type() == FoodIngredientType::Drink) {
    slot = drinkItem;
  } else {
    if (itemsPut >= static_cast<int>(tableItems.size())) return;
    slot = tableItems[itemsPut];
    const Vec2 place = CalculateAndSetIngredientHeight(ingredient);
    slot->Object().SetLocalPosition({place, slot->Object().LocalPosition().z});
    if (itemsPut > 0) Splash(ingredient, slot->Object().Position());
    ++itemsPut;
  }
  slot->Object().SetActive(true);
  slot->SetSprite(ingredient.GetSprite());
  slot->Object().SetLocalScale(ingredient.InGameScale());
}

void TableController::Splash(const IngredientData& ingredient, Vec3 at) {
  Ref<IngredientSplashParticlesController> splash;
  for (const auto& copy : particlesPool) {
    if (!copy->Object().IsActiveSelf()) {
      splash = copy;
      break;
    }
  }
  // The pool grows only when every splash is still active, so its size settles at the most that
  // ever played at once.
  if (!splash) {
    splash = Instantiate<IngredientSplashParticlesController>(placeParticles, {.parent = particlesPoolParent});
    particlesPool.push_back(splash);
  }
  splash->Object().SetPosition(at + Vec3(0, -0.1f, -0.01f));
  const Vec2 offset = ingredient.SplashOffset();
  splash->Play({offset.x, offset.y, 0}, ingredient.SplashColor1(), ingredient.SplashColor2());
}

// Copies the plate as it stands to the placeholder. The copy must come before ResetItems, which
// switches off the very slots whose active state is copied.
void TableController::SetPlaceholderAndResetItems() {
  placeholderDrinkItem->SetSprite(drinkItem->GetSprite());
  placeholderDrinkItem->Object().SetActive(drinkItem->Object().IsActiveSelf());
  for (size_t i = 0; i < std::min(tableItems.size(), placeholderItems.size()); ++i) {
    GameObject& copy = placeholderItems[i]->Object();
    const GameObject& original = tableItems[i]->Object();
    copy.SetLocalPosition(original.LocalPosition());
    placeholderItems[i]->SetSprite(tableItems[i]->GetSprite());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.IsActiveSelf());
  }
  ResetItems();
}

// Reads the current height without changing it, so it can be asked before PutItem. For plate items
// it gives only the height above the food place, not a fill's sideways place in its layer.
Vec3 TableController::GetNextItemWorldPosition(const IngredientData& ingredient) const {
  if (ingredient.Type() == FoodIngredientType::Drink)
    return foodPlace->TransformPoint(drinkItem->Object().LocalPosition());
  return foodPlace->Position() + Vec3(0, ingredient.VisualThickness() + currentHeight, 0);
}

void TableController::OnPointerClick(const PointerEvent&) { manager->TryShowOrderHint(); }

// The menu.

void FoodItem::SetIngredient(const Asset<IngredientData>& data, float scale, float maxHeight) {
  ingredient = data;
  image->SetSprite(data->UiSprite());
  Vec2 size = data->UiSprite()->PixelSize() * scale;
  // An icon too tall is scaled by height alone, which keeps its proportions: a 200 by 300 sprite
  // at scale 1.5 would be 450 high, so with a limit of 360 it becomes 240 by 360.
  if (size.y > maxHeight) size = data->UiSprite()->PixelSize() * (maxHeight / data->UiSprite()->PixelSize().y);
  image->Rectangle().SetSize(size);
}

void FoodItem::EnableItemInput() { image->SetRaycastTarget(true); }
void FoodItem::DisableItemInput() { image->SetRaycastTarget(false); }

void FoodItem::OnPointerClick(const PointerEvent&) {
  // While a drag is on, OnEndDrag decides between tap and drop, so the click is ignored.
  if (!dragging && ingredient) OnTapFood.Raise(*this, ingredient);
}

void FoodItem::OnBeginDrag(const PointerEvent& event) {
  if (!IsDragEnabled || !ingredient) return;
  dragging = true;
  // Measured from where the finger went down, not from where the drag was recognised, so the whole
  // way counts in OnEndDrag.
  beginDragPos = event.pressPosition;
  homePosition = image->Rectangle().AnchoredPosition();
  DisableItemInput();  // so that the plate under the finger is seen
  OnStartDragging.Raise();
}

void FoodItem::OnDrag(const PointerEvent& event) {
  if (dragging) image->Rectangle().MoveToScreenPoint(event.position);
}

void FoodItem::OnEndDrag(const PointerEvent& event) {
  if (!dragging) return;
  dragging = false;
  EnableItemInput();
  // The icon must be home before the events go out, because OnTapItem starts its flying copy from
  // the icon's position.
  image->Rectangle().SetAnchoredPosition(homePosition);
  // A drag that ends near its start is a shaky tap: with minDragDistance 50, letting go 30 away
  // counts as a tap, and so does exactly 50.
  if (glm::distance(event.position, beginDragPos) <= minDragDistance) {
    OnTapFood.Raise(*this, ingredient);
  } else {
    OnDropFood.Raise(ingredient);
  }
}

void FoodMenuController::OnEnable() {
  for (const Ref<FoodItem>& item : items) {
    item->OnTapFood.Add(this, [this](FoodItem& tapped, const Asset<IngredientData>& data) { OnTapItem(tapped, data); });
    item->OnDropFood.Add(this, &FoodMenuController::OnDropItem);
  }
}

void FoodMenuController::OnDisable() {
  for (const Ref<FoodItem>& item : items) {
    item->OnTapFood.Remove(this);
    item->OnDropFood.Remove(this);
  }
}

void FoodMenuController::OnDropItem(const Asset<IngredientData>& ingredient) { OnDropFood.Raise(ingredient); }

// The order of the groups is the order on the menu. Spare menu items are hidden, and ingredients
// beyond the last menu item are not shown.
void FoodMenuController::LoadFoodIngredients(const FoodLevelData& level) {
  std::vector<Asset<IngredientData>> all;
  for (const Ingredients* group : {&level.AvailableBottoms, &level.AvailableBases, &level.AvailableFills,
                                   &level.AvailableTops, &level.AvailableDrinks}) {
    all.insert(all.end(), group->begin(), group->end());
  }
  float width = 0, height = 0;
  for (const auto& ingredient : all) {
    width += ingredient->UiSprite()->PixelSize().x;
    height = std::max(height, ingredient->UiSprite()->PixelSize().y);
  }
  const Vec2 room{layout->Width(), layout->Height()};
  maxHeight = room.y;
  // The scale grows from 1 by half the difference between the two fits. With room 1200 by 200,
  // icons 1000 wide in all and 250 high, that is 1.2 - 0.8 = 0.4, so 1.2 if maxIconScale allows.
  // SetIngredient then limits the height.
  ingredientIconScale =
      width > 0 && height > 0 ? std::min(std::abs(room.x / width - room.y / height) * 0.5f + 1, maxIconScale) : 1;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->Object().SetActive(i < all.size());
    if (i < all.size()) items[i]->SetIngredient(all[i], ingredientIconScale, maxHeight);
  }
}

// A copy is free again once its object is inactive, so whoever handles OnTapFood has to switch it
// off after the flight, or each tap adds another copy.
void FoodMenuController::OnTapItem(FoodItem& item, const Asset<IngredientData>& ingredient) {
  // The first copy that has landed flies again.
  Ref<Image> flying;
  const auto landed = std::ranges::find_if(itemsPool, [](const auto& copy) { return !copy->Object().IsActiveSelf(); });
  if (landed != itemsPool.end()) flying = *landed;
  if (!flying) {
    flying = Instantiate<Image>(item.GetImage()->Object(), {.parent = Ref(&Object())});
    // The copy lies over the menu and would otherwise catch taps meant for the items.
    flying->SetRaycastTarget(false);
    itemsPool.push_back(flying);
  }
  flying->SetSprite(ingredient->UiSprite());
  flying->Rectangle().SetSize(item.GetImage()->Rectangle().Size());
  flying->Object().SetActive(true);
  flying->Object().SetPosition(item.GetImage()->Object().Position());
  flying->Object().SetLocalScale(1);
  OnTapFood.Raise(flying, ingredient);
}

// The order cards.

RectTransform& OrderCard::Rect() const { return RectTransform::Of(Object()); }

Ref<Image> OrderCard::LabelOf(OrderCardState wanted) const {
  for (const OrderLabels& label : orderLabels) {
    if (label.state == wanted) return label.labelObject;
  }
  return nullptr;
}

void OrderCard::SetState(OrderCardState newState) {
  state = newState;
  for (const OrderLabels& label : orderLabels) {
    label.labelObject->Object().SetActive(label.state == newState);
    // A transition leaves the old label faded to zero, so the alpha is restored for its next use.
    label.labelObject->SetColor(label.labelObject->GetColor().WithAlpha(1));
  }
}

// Fades the shown label out, then the new one in, so it takes twice the duration when there is a
// label to replace: 0.8 gives 1.6 seconds. The new state needs a label: without one, onComplete
// does not run, and CompleteOrder sends its card off from there.
void OrderCard::TransitionToState(OrderCardState newState, std::function<void()> onComplete, float duration) {
  Ref<Image> shown;
  for (const OrderLabels& label : orderLabels) {
    if (label.labelObject->Object().IsActiveSelf()) {
      shown = label.labelObject;
      break;
    }
  }
  const Ref<Image> next = LabelOf(newState);
  if (!next) return;
  next->SetColor(next->GetColor().WithAlpha(0));
  next->Object().SetActive(true);
  // Everything is captured by value, because the fade starts after this method has returned.
  const auto fadeIn = [this, next, onComplete, duration] {
    Tween::Alpha(*next, 1, duration).OnComplete(this, [onComplete] {
      if (onComplete) onComplete();
    });
  };
  if (!shown || shown == next) return fadeIn();
  Tween::Alpha(*shown, 0, duration).OnComplete(this, [shown, fadeIn] {
    shown->Object().SetActive(false);
    fadeIn();
  });
}

void OrdersListController::OnStart() {
  RecalculateCanvasBounds();
  for (const Ref<OrderCard>& card : orderCards) {
    card->Rect().SetAnchoredX(startX);
    card->SetState(OrderCardState::Pending);
    card->Object().SetActive(false);
  }
  // SetupOrders draws from this queue, so it has to come after OnStart; with an empty queue it
  // shows nothing.
  orderQueue.assign(orderCards.begin(), orderCards.end());
}

// Places are counted from the middle of the canvas, with 100 to spare on each side: a width of
// 1920 gives -1060 and 1060.
void OrdersListController::RecalculateCanvasBounds() {
  const float half = canvasRect->Width() * 0.5f;
  endX = -100 - half;
  startX = half + 100;
}

void OrdersListController::PlayMove() { soundController->PlaySound(FoodGameSounds::OrderMove, volume); }

void OrdersListController::SetupOrders(int count) {
  orderCount = count;
  while (static_cast<int>(orderQueue.size()) > count) orderQueue.pop_front();
  if (orderQueue.empty()) return;
  orderQueue.front()->Object().SetActive(true);
  StartRoutine(ShowCards(false, true));
}

// Brings the front card into progress, then lines up the waiting ones behind it. A success is
// silent here because CompleteOrder has already played the move sound.
Routine OrdersListController::ShowCards(bool isSuccess, bool firstCard) {
  if (orderQueue.empty()) co_return;
  pendingCard = orderQueue.front();
  orderQueue.pop_front();
  pendingCard->Object().SetActive(true);
  if (!isSuccess) PlayMove();
  // Started sooner than the rest, but never with a negative length.
  const float moveTime = firstCard ? std::max(0.f, cardMoveTime - FIRST_CARD_LEAD) : cardMoveTime + 0.1f;
  // The tween keeps its own card, since pendingCard may already be another one, or none, when it
  // ends.
  const Ref<OrderCard> card = pendingCard;
  Tween::MoveAnchoredX(card->Rect(), inProgressX, moveTime)
      .Ease(EaseType::easeOutQuart)
      .OnComplete(this, [card, firstCard] {
        card->TransitionToState(OrderCardState::InProgress, {}, firstCard ? 0.3f : 1.2f);
      });
  co_await Seconds(cardMoveTime + 0.1f);
  // A snapshot, because CompleteOrder can change the queue while this routine waits between cards.
  const std::vector<Ref<OrderCard>> waiting(orderQueue.begin(), orderQueue.end());
  // Shows no more cards than there are orders after the current one. With three orders and three
  // cards, finishing the first leaves two: one comes into progress, one waits, and the finished
  // card at the back of the queue stays out.
  for (int i = 0; i < orderCount - 1 && i < static_cast<int>(waiting.size()); ++i) {
    waiting[i]->Object().SetActive(true);
    PlayMove();
    // Places beyond the right edge are held at startX, so those cards stay out of sight.
    Tween::MoveAnchoredX(waiting[i]->Rect(), std::min(firstPendingX + pendingSpacing * static_cast<float>(i), startX),
                         cardMoveTime)
        .Ease(EaseType::easeOutQuart);
    co_await Seconds(showCardsDelay);
  }
}

// The finished card moves aside, changes its label, leaves on the left and is parked on the right,
// all by chained tweens. The next card does not wait for that: it starts at once.
void OrdersListController::CompleteOrder(bool isSuccess) {
  if (!pendingCard) return;
  const Ref<OrderCard> card = pendingCard;
  if (isSuccess) {
    orderCompleteSource = soundController->PlaySound(FoodGameSounds::OrderComplete, volume);
    // Only its start: the cards' own sounds follow.
    CallAfter(stopSoundDelay, [this] {
      if (orderCompleteSource && SoundController::Current()) {
        SoundController::Instance().StopAudioSource(orderCompleteSource);
      }
      orderCompleteSource = nullptr;
    });
    PlayMove();
  }
  Tween::MoveAnchoredX(card->Rect(), completedX, cardToCompleteMoveTime).OnComplete(this, [this, card, isSuccess] {
    card->TransitionToState(
        isSuccess ? OrderCardState::Completed : OrderCardState::Failed,
        [this, card] {
          PlayMove();
          // The screen may have changed shape since the last count, and the card must leave past
          // the present edge.
          RecalculateCanvasBounds();
          Tween::MoveAnchoredX(card->Rect(), endX, cardExitTime).OnComplete(this, [this, card] {
            card->Rect().SetAnchoredX(startX);
            card->SetState(OrderCardState::Pending);
            card->Object().SetActive(false);
          });
        },
        0.8f);
  });
  if (--orderCount <= 0) {
    pendingCard = nullptr;
    return;
  }
  // Cards go round, so a few of them can serve a longer list of orders.
  orderQueue.push_back(card);
  pendingCard = nullptr;
  if (!orderQueue.empty()) StartRoutine(ShowCards(isSuccess, false));
}

void OrdersListController::OnAspectChange() {
  RecalculateCanvasBounds();
  for (const Ref<OrderCard>& card : orderCards) {
    // Only hidden cards are moved to the new edge; a visible one keeps its place and its running
    // tween.
    if (!card->Object().IsActiveSelf() && card->State() == OrderCardState::Pending) card->Rect().SetAnchoredX(startX);
  }
}

// The patience bar.

void HungerTimer::SetTime(float seconds) {
  // The warning pulse may still be running from the last customer, so it is stopped and the scale
  // set back. The bar itself is shown by TryShow, not here.
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  reachedHalf = reachedQuarter = false;
  fill->SetColor(goodColor);
  fill->SetFillAmount(1);
  time = totalTime = seconds;
  isWarningPlaying = false;
  if (seconds > 0) fill->Object().SetActive(true);
}

void HungerTimer::TryShow() {
  if (time <= 0) return;
  Object().SetActive(true);
  fill->Object().SetActive(true);
}

// Keeps the filled share, so the bar does not jump: 5 of 20 seconds left with a new length of 40
// become 10.
void HungerTimer::SetNewTime(float seconds) {
  if (totalTime > 0) time = time * seconds / totalTime;
  totalTime = seconds;
}

// Ends the wait without raising OnComplete, unlike time running out in OnUpdate.
void HungerTimer::Stop() {
  time = totalTime = 0;
  fill->Object().SetActive(false);
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  Object().SetActive(false);
}

void HungerTimer::OnUpdate() {
  if (isPaused || time <= 0) return;
  const float step = Time::Delta();
  time = std::max(time - step, 0.f);
  const float share = totalTime > 0 ? time / totalTime : 0;
  fill->SetFillAmount(share);
  if (share < 0.5f) {
    // The flags let each event out once per SetTime. One long frame can pass several marks, and
    // then half, quarter and end are raised in that order.
    if (!reachedHalf) {
      reachedHalf = true;
      OnHalfTime.Raise();
    }
    const Color now = fill->GetColor();
    // Each frame covers a part of the colour distance still left, so the change is quick at first
    // and then slows. With 20 seconds in all, a step of 0.1 covers 1 percent; the limit of 1 keeps
    // a long frame from overshooting.
    fill->SetColor(now + (badColor - now) * std::min(1.f, step / (totalTime * 0.5f)));
  }
  if (share < 0.25f) {
    if (!reachedQuarter) {
      reachedQuarter = true;
      OnQuarterTime.Raise();
    }
    if (!isWarningPlaying) {
      isWarningPlaying = true;
      Tween::Scale(Object(), 1.2f, 0.5f).PingPong();
    }
  }
  if (time <= 0) {
    totalTime = 0;
    fill->Object().SetActive(false);
    Tween::CancelAll(Object());
    // Raised last, so that a handler which calls SetTime for the next customer does not have its
    // new values cleared.
    OnComplete.Raise();
  }
}

// The fail panel.

void FoodFailPanel::Init(int threshold) {
  failThreshold = threshold;
  const int count = static_cast<int>(failIndicators.size());
  // With fewer failures allowed than indicators, the row is rearranged: of three indicators, a
  // threshold of 2 spreads the first two around the middle and hides the last, and a threshold of
  // 1 centres the first and hides the others.
  if (threshold < count && count > 0) {
    const float y = failIndicators[0].rectTransform->AnchoredPosition().y;
    if (threshold == 2 && count >= 2) {
      failIndicators[0].rectTransform->SetAnchoredPosition({-DUAL_INDICATOR_POS, y});
      failIndicators[1].rectTransform->SetAnchoredPosition({DUAL_INDICATOR_POS, y});
      failIndicators.back().unfilledImage->Object().SetActive(false);
    } else if (threshold == 1) {
      failIndicators[0].rectTransform->SetAnchoredPosition({0, y});
      for (int i = 1; i < count; ++i) failIndicators[i].unfilledImage->Object().SetActive(false);
    }
  }
  for (const FailIndicator& indicator : failIndicators) indicator.filledImage->SetColor(Color::WHITE.WithAlpha(0));
  const float x = panel->AnchoredPosition().x;
  visiblePos = {x, PANEL_VISIBLE_POS};
  invisiblePos = {x, PANEL_HIDDEN_POS};
  panel->SetAnchoredPosition(invisiblePos);
}

// Only the last failures, as many as there are indicators, bring up the panel. With a threshold of
// 5 and three indicators, the first two are just counted, and the third to fifth each fill one. A
// threshold of 0 turns the panel off.
void FoodFailPanel::TryShowFail() {
  if (failThreshold == 0) return;
  const int count = static_cast<int>(failIndicators.size());
  if (failThreshold - failCount <= count) {
    ShowPanel(indicatorFillCount < count);
  } else {
    ++failCount;
  }
}

void FoodFailPanel::ShowPanel(bool fillNext) {
  Tween::CancelAll(*panel);
  // The indicator fills only when the panel has arrived, so the player sees it happen; two seconds
  // later the panel leaves.
  Tween::MoveAnchored(*panel, visiblePos, 1).Ease(EaseType::easeInSine).OnComplete(this, [this, fillNext] {
    if (fillNext) AnimateIndicator();
    CallAfter(2, &FoodFailPanel::HidePanel);
  });
}

void FoodFailPanel::AnimateIndicator() {
  // The index is in range only because TryShowFail asks for a fill while fewer are filled than
  // exist.
  const FailIndicator& indicator = failIndicators[indicatorFillCount];
  Tween::Alpha(*indicator.filledImage, 1, 0.5f).Ease(EaseType::easeInCubic);
  Tween::Scale(indicator.imageParent, 1.1f, 0.5f).Ease(EaseType::easeInOutSine).PingPong(1);
  // A shown failure is counted here, since TryShowFail counts only those that do not bring up the
  // panel.
  ++failCount;
  ++indicatorFillCount;
}

void FoodFailPanel::HidePanel() {
  Tween::CancelAll(*panel);
  Tween::MoveAnchored(*panel, invisiblePos, 1).Ease(EaseType::easeInSine);
}

}  // namespace MiniGames::Food
