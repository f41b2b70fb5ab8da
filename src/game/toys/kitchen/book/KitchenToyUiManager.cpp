/*
 * Runs the food book and the two foods behind the doors. A visit's foods are shuffled into
 * foodCache, and currentPageIndex picks the stretch of them that LoadPage puts on a page. To turn,
 * the waiting page is loaded and both slide, after which the two swap roles. The flag
 * canSwitchPages locks arrows and foods while anything slides. SetFoodTypesData and
 * SetSpecialFoodData are to be called before the book is shown, since sliding out empties the
 * cache.
 */
#include "game/toys/kitchen/book/KitchenToyUiManager.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/input/InputManager.h"
#include "game/core/util/CollectionExtensions.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"
#include "game/toys/kitchen/ToyKitchen.h"
#include "game/toys/kitchen/book/KitchenFoodItem.h"
#include "game/toys/kitchen/book/KitchenFoodPage.h"

REGISTER(KitchenToyUiManager)

namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr float SLIDE_OUT_TIME = 0.6f;
constexpr float BUTTON_IN_TIME = 0.5f;
constexpr float BUTTON_OUT_TIME = 0.3f;
constexpr float NEXT_ARROW_DELAY = 0.15f;
constexpr float ITEM_SHOW_TIME = 0.25f;
constexpr float OVEN_HIDE_TIME = 0.35f;
constexpr float CABINET_HIDE_TIME = 0.25f;

Tween PopIn(GameObject& object, float time, float delay) {
  Tween::CancelAll(object);
  object.SetLocalScale(0);
  return Tween::Scale(object, 1, time).Delay(delay).Ease(EaseType::easeOutBounce);
}

void PlacePage(KitchenFoodPage& page, float x) {
  // A slide still running would go on moving the page away from where it is put.
  Tween::CancelAll(page);
  RectTransform::Of(page.Object()).SetAnchoredX(x);
}

Tween SlidePage(KitchenFoodPage& page, float from, float to, float time = SLIDE_TIME) {
  PlacePage(page, from);
  return Tween::MoveAnchoredX(page, to, time).Ease(EaseType::easeOutSine);
}

void PinTo(const KitchenFoodItem& item, const GameObject& spot) {
  if (!item.Object().IsActiveInHierarchy()) return;
  RectTransform::Of(item.Object()).MoveToScreenPoint(RoomBase::Instance().GameCamera().WorldToScreen(spot.Position()));
}

}  // namespace

DesignerEvent<>& KitchenToyUiManager::OnDoneClick() const { return btnDone->onClick; }
KitchenFoodItem& KitchenToyUiManager::SpecialItemOven() const { return *specialItemOven; }
KitchenFoodItem& KitchenToyUiManager::SpecialItemCabinet() const { return *specialItemCabinet; }

void KitchenToyUiManager::OnCreate() {
  btnNextFood->onClick.Add(this, [this] { TurnPage(1); });
  btnPrevFood->onClick.Add(this, [this] { TurnPage(-1); });
}

// Repeated each frame, so that the foods stay over their spots in the world when the camera or the
// spots move.
void KitchenToyUiManager::OnLateUpdate() {
  PinTo(*specialItemOven, *ovenSpot);
  PinTo(*specialItemCabinet, *cabinetSpot);
}

void KitchenToyUiManager::SetUpPages() {
  PlacePage(*mainPage, 0);
  PlacePage(*aditionalPage, pageDistance);
}

void KitchenToyUiManager::SetFoodTypesData(const KitchenFoodsData::List& foods) {
  foodCache = CollectionExtensions::GetShuffledCopy(foods);
  currentPageIndex = 0;
  LoadPage(*mainPage);
}

void KitchenToyUiManager::SetSpecialFoodData(const KitchenFoodsData::List& foods) {
  KitchenFoodsData::List shuffled = CollectionExtensions::GetShuffledCopy(foods);
  for (const Ref<KitchenFoodItem>& item : {specialItemOven, specialItemCabinet}) {
    // Each item takes the last of the shuffled list, which is then removed, so the two get
    // different entries. The list needs at least two foods. Both stay hidden until a door shows
    // them.
    item->SetItemData(shuffled.back(), activityUI->Object(), *toy);
    item->Object().SetActive(false);
    shuffled.pop_back();
  }
}

int KitchenToyUiManager::MaxPages() const {
  // Rounds up: 16 foods make 23 / 8 = 2 pages and 17 make 24 / 8 = 3. An empty cache gives 0.
  return (static_cast<int>(foodCache.size()) + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE;
}

void KitchenToyUiManager::LoadPage(KitchenFoodPage& page) const {
  const auto rest = std::span(foodCache).subspan(static_cast<size_t>(currentPageIndex * ITEMS_PER_PAGE));
  // The last page may be short: with 17 foods, page 2 starts at 16 and has a single food.
  page.Show(rest.first(std::min<size_t>(rest.size(), ITEMS_PER_PAGE)), activityUI->Object(), *toy);
}

void KitchenToyUiManager::TurnPage(int step) {
  if (!canSwitchPages) return;
  PlaySoundOfKind(UISounds::ButtonClick);
  // Adding the page count keeps the sum from going negative: one step back from page 0 of 3 gives
  // (0 - 1 + 3) % 3 = 2. The division needs a cache that isn't empty; SlideOut clears it only
  // after Active has locked the arrows.
  currentPageIndex = (currentPageIndex + step + MaxPages()) % MaxPages();
  LoadPage(*aditionalPage);
  SetCanSwitchPages(false);
  // A step of 1 brings the new page in from pageDistance and sends the old one to -pageDistance; a
  // step of -1 mirrors both.
  const float ahead = static_cast<float>(step) * pageDistance;
  SlidePage(*mainPage, 0, -ahead);
  SlidePage(*aditionalPage, ahead, 0).OnComplete(this, [this] {
    // The swap comes before the unlocking, because SetCanSwitchPages gives touches to whichever
    // page is mainPage at the time.
    std::swap(mainPage, aditionalPage);
    SetCanSwitchPages(true);
  });
}

void KitchenToyUiManager::SetCanSwitchPages(bool value) {
  canSwitchPages = value;
  mainPage->ToggleButtonInteraction(value);
  aditionalPage->ToggleButtonInteraction(false);
}

void KitchenToyUiManager::Active(bool isVisible) {
  // Locked in both directions. Only the end of the page's slide in opens it again; after a slide
  // out it stays locked.
  SetCanSwitchPages(false);
  Tween::CancelAll(book);
  isVisible ? SlideIn() : SlideOut();
}

void KitchenToyUiManager::SlideIn() {
  activityUI->Object().SetActive(true);
  InputManager::Instance().AddRayCaster(activityUI);
  RectTransform::Of(*book).SetAnchoredY(bookHiddenY);
  Tween::MoveAnchoredY(book, 0, SLIDE_TIME).Ease(EaseType::easeOutBack);
  SlidePage(*mainPage, pageDistance, 0).OnComplete(this, [this] { SetCanSwitchPages(true); });
  PopIn(btnDone->Object(), BUTTON_IN_TIME, 0);
  PopIn(btnPrevFood->Object(), BUTTON_IN_TIME, SLIDE_TIME);
  PopIn(btnNextFood->Object(), BUTTON_IN_TIME, SLIDE_TIME + NEXT_ARROW_DELAY);
}

void KitchenToyUiManager::SlideOut() {
  // The buttons keep their own food data, so the page can still slide away with its foods on it.
  foodCache.clear();
  InputManager::Instance().RemoveRayCaster(activityUI);
  HideOvenItem();
  HideCabinetItem();
  for (const Ref<Button>& button : {btnDone, btnPrevFood, btnNextFood}) {
    Tween::CancelAll(button);
    Tween::Scale(button, 0, BUTTON_OUT_TIME).Ease(EaseType::easeOutExpo);
  }
  // Halts a page turn that is still under way and returns this page to its waiting place.
  PlacePage(*aditionalPage, pageDistance);
  SlidePage(*mainPage, 0, pageDistance, SLIDE_OUT_TIME);
  Tween::MoveAnchoredY(book, bookHiddenY, SLIDE_OUT_TIME).Ease(EaseType::easeInSine).OnComplete(this, [this] {
    // The canvas is switched off only when the book is down; earlier, the slide would not be seen.
    activityUI->Object().SetActive(false);
  });
}

void KitchenToyUiManager::ToggleGameUI(bool isOn) const {
  RoomUIManager& roomUi = RoomBase::Instance().UIManager();
  isOn ? roomUi.InteractableItemsManager().HideAll() : roomUi.InteractableItemsManager().TryShowAll();
  roomUi.ToggleAllButtons(!isOn);
  RoomBase::Instance().HideNotifications();
}

void KitchenToyUiManager::ShowOvenItem(float delay) { ShowItem(specialItemOven, delay); }
void KitchenToyUiManager::ShowCabinetItem(float delay) { ShowItem(specialItemCabinet, delay); }
void KitchenToyUiManager::HideOvenItem() { HideItem(specialItemOven, OVEN_HIDE_TIME); }
void KitchenToyUiManager::HideCabinetItem() { HideItem(specialItemCabinet, CABINET_HIDE_TIME); }

void KitchenToyUiManager::ShowItem(Ref<KitchenFoodItem> item, float delay) {
  item->SetTakesTouches(true);
  item->Object().SetActive(true);
  // PopIn cancels a hide that is still running, whose end would otherwise switch the item off
  // again.
  PopIn(item->Object(), ITEM_SHOW_TIME, delay);
}

void KitchenToyUiManager::HideItem(Ref<KitchenFoodItem> item, float time) {
  // Touches end at once, but the item is switched off only when it has shrunk. That also cancels a
  // drag, through the item's OnDisable.
  item->SetTakesTouches(false);
  Tween::CancelAll(item);
  Tween::Scale(item, 0, time).Ease(EaseType::easeOutSine).OnComplete(this, [item] { item->Object().SetActive(false); });
}
