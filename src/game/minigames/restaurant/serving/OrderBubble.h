#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/routines/Owner.h"
#include "engine/scene/Component.h"
#include "game/minigames/restaurant/FoodLevelData.h"

class GridLayout;
class RowLayout;
class Image;
class RectTransform;

namespace MiniGames::Food {

class Order;

// The customer's speech bubble: the missing items of the order appear one by one, then it hides after a while. An
// order that fits between the bubble's place and the screen's right edge is told in a row, a longer one in a grid of
// as many columns as fit there.
class OrderBubble : public Component {
 public:
  void ShowIngredients(const Order& order);
  void Hide();
  void ForceHide();
  void SetTimerTime(float seconds);
  void UpdateMaxTimerTime(float maxTime);
  float LimitTime(float seconds) const { return std::max(seconds, minBubbleShowTime); }
  bool IsListingInProgress() const { return showRoutine.IsRunning() || isPreparingToListItems; }
  bool IsActiveListing() const;
  bool IsShown() const;
  int ShownItems() const { return shownItems; }
  int Slots() const { return static_cast<int>(std::min(rowIngredientPanels.size(), ingredientPanelsGrid.size())); }
  bool IsGrid() const { return isGrid; }
  int MaxColumns() const { return maxColumns; }

  // The room to the right of the bubble's place, and what fits in it: whether the plate items go in a row, and how
  // many grid columns the items take. There is always at least one column, however narrow the screen.
  float AvailableWidth() const;
  bool FitsToRow(const std::vector<Asset<IngredientData>>& plateItems, float width) const;
  int CountColumns(int plateItems, int drinks, float width) const;

  Event<> OnListingComplete;

  void OnLoaded() override;

 private:
  void OnUpdate() override;
  int CalculateColumnsBasedOnItems(int items, float& width) const;
  void Show(const std::vector<Asset<IngredientData>>& ingredients, const std::vector<Asset<IngredientData>>& drinks,
            float timeBetweenHints);
  Routine StartAnimation(std::vector<Asset<IngredientData>> items, float timeBetweenHints);
  void SetPanel(const IngredientData& item, int index);
  const std::vector<Ref<Image>>& Panels() const { return isGrid ? ingredientPanelsGrid : rowIngredientPanels; }

  std::vector<Ref<Image>> ingredientPanelsGrid;
  std::vector<Ref<Image>> rowIngredientPanels;
  float itemScale = 1;
  Ref<GridLayout> layoutGrid;
  Ref<RowLayout> rowLayout;
  Ref<RectTransform> safeArea;
  float showAniationTime = 0.25f;
  float minBubbleShowTime = 2;

  float timeLeft = 0;
  float timerTime = 0;
  RoutineHandle showRoutine;
  int maxColumns = 0;
  bool isGrid = false;
  bool isPreparingToListItems = false;
  bool showAlways = false;
  int shownItems = 0;
  DESIGNER_FIELDS(OrderBubble, Component, ingredientPanelsGrid, rowIngredientPanels, itemScale, layoutGrid, rowLayout,
                  safeArea, showAniationTime, minBubbleShowTime)
  SHOWN_STATE(timeLeft, shownItems, isGrid, maxColumns, IsListingInProgress())
};

}  // namespace MiniGames::Food
