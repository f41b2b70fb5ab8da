/*
 * Lists a customer's missing items one after another and hides them again after a while.
 * ShowIngredients measures the room, picks row or grid and sets the timer; Show then clears the
 * slots and starts the routine that fills them. A bubble that is already open shrinks first, so
 * Show runs at the end of that tween. OnUpdate counts the time down once the listing has ended.
 * Hide and ForceHide both stop the routine, so a listing cut short does not raise
 * OnListingComplete.
 */
#include "game/minigames/restaurant/serving/OrderBubble.h"

#include "engine/animation/Tween.h"
#include "engine/base/routines/Time.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "game/minigames/restaurant/serving/Order.h"

namespace MiniGames::Food {

REGISTER(OrderBubble)

void OrderBubble::OnLoaded() {
  // Keeps LimitTime above zero: OnUpdate takes a timer of zero as nothing to count, and the bubble
  // would stay open.
  if (minBubbleShowTime <= 0) throw BadContent("the bubble must stay a while (minBubbleShowTime)");
}

bool OrderBubble::IsShown() const { return Object().IsActiveSelf(); }
bool OrderBubble::IsActiveListing() const { return IsShown() && IsListingInProgress(); }

float OrderBubble::AvailableWidth() const {
  const Margins& padding = layoutGrid->Padding();
  // The room is counted from the middle of the safe area. With a width of 2000, padding of 40 in
  // all and the bubble at x = 100, it is 1000 - 40 - 100 = 860.
  return safeArea->Width() * 0.5f - padding.Sum().x - RectTransform::Of(Object()).AnchoredPosition().x;
}

bool OrderBubble::FitsToRow(const std::vector<Asset<IngredientData>>& plateItems, float width) const {
  const Margins& padding = rowLayout->Padding();
  float room = width - padding.Sum().x;
  for (const auto& item : plateItems) {
    room -= item->UiSpacingX() + itemScale * item->UiSprite()->PixelSize().x + rowLayout->Spacing();
  }
  // The loop also took a spacing after the last item, so one is given back. Room 300, two items of
  // 140 and spacing 20 give -20, then 0, which still fits.
  return room + rowLayout->Spacing() >= 0;
}

int OrderBubble::CalculateColumnsBasedOnItems(int items, float& width) const {
  int columns = 0;
  for (int i = 0; i < items && width >= 0; ++i) {
    width -= layoutGrid->CellSize().x;
    // A negative width goes back to the caller, so a further call with it adds no column. Width
    // 250, cells of 100 and spacing 10 leave 140, then 30, then -70: two columns.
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

void OrderBubble::ShowIngredients(const Order& order) {
  const auto plateItems = order.GetIngredients();
  const auto drinks = order.GetDrinks();
  const float width = AvailableWidth();
  isGrid = !FitsToRow(plateItems, width);
  maxColumns = isGrid ? CountColumns(static_cast<int>(plateItems.size()), static_cast<int>(drinks.size()), width) : 0;
  const float timeBetweenHints = order.BetweenHintTime();
  Tween::CancelAll(Object());
  const float hint = order.GetHintTime();
  timerTime = timeLeft = LimitTime(hint);
  // Read from the raw hint time, because LimitTime has already raised the timer to its minimum.
  showAlways = hint <= 0;
  showRoutine.Stop();
  if (IsShown()) {
    // No routine runs during the shrink, so this flag makes it count as listing and holds the
    // timer.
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
  for (const Ref<Image>& slot : Panels()) {
    // Panels() follows isGrid, so these are the slots of the layout chosen now; the other layout
    // is switched off whole.
    slot->SetColor(Color::WHITE.WithAlpha(0));
    slot->Object().Parent()->SetActive(false);
  }
  rowLayout->Object().SetActive(!isGrid);
  layoutGrid->Object().SetActive(isGrid);
  if (isGrid) layoutGrid->SetColumns(1);
  Object().SetLocalScale(0);
  Object().SetActive(true);
  Tween::Scale(Object(), 1, showAniationTime).Ease(EaseType::easeOutBack);
  shownItems = 0;
  std::vector<Asset<IngredientData>> items = ingredients;
  items.insert(items.end(), drinks.begin(), drinks.end());
  showRoutine = StartRoutine(StartAnimation(std::move(items), timeBetweenHints));
}

Routine OrderBubble::StartAnimation(std::vector<Asset<IngredientData>> items, float timeBetweenHints) {
  for (int index = 0; index < static_cast<int>(items.size()); ++index) {
    SetPanel(*items[index], index);
    co_await Seconds(timeBetweenHints);
  }
  // The wait follows the last item too: three items 0.5 s apart are complete after 1.5 s.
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
  RectTransform::Of(parent).SetSize({size.x + item.UiSpacingX(), size.y});
  // UiScale changes the picture alone. The parent keeps the width that FitsToRow measured.
  slot.Rectangle().SetSize(size * item.UiScale());
  Tween::Alpha(slot, 1, 0.5f);
  slot.Object().SetLocalScale(0);
  Tween::Scale(slot.Object(), 1, 0.5f).Ease(EaseType::easeOutBounce);
  shownItems = index + 1;
  // The grid widens as items appear: six items with maxColumns 4 give 1, 2, 3, 4, 4, 4 columns.
  if (isGrid) layoutGrid->SetColumns(std::min(maxColumns, shownItems));
}

void OrderBubble::OnUpdate() {
  if (timeLeft <= 0 || IsListingInProgress() || showAlways || !IsShown()) return;
  timeLeft = std::max(0.f, timeLeft - Time::Delta());
  if (timeLeft <= 0) Hide();
}

void OrderBubble::SetTimerTime(float seconds) { timerTime = timeLeft = LimitTime(seconds); }

void OrderBubble::UpdateMaxTimerTime(float maxTime) {
  const float limited = LimitTime(maxTime);
  // Keeps the share of time left: 3 s of 6 is half, so a new maximum of 4 s leaves 2 s.
  timeLeft = timerTime > 0 ? limited * (timeLeft / timerTime) : limited;
  timerTime = limited;
}

void OrderBubble::Hide() {
  showRoutine.Stop();
  // Show, which otherwise clears this flag, will not run once the shrink that leads to it is
  // cancelled.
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

}  // namespace MiniGames::Food
