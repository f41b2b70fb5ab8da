#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/routines/Owner.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/restaurant/FoodLevelData.h"

class AnimalAnimationsList;
class AudioSource;
class IngredientSplashParticlesController;
class GridLayout;
class RowLayout;
class Template;
class CapsuleCollider2D;
class Image;
class RectTransform;
class SkeletonAnimation;
class SpineAnimationsController;
class SpriteRenderer;

namespace MiniGames::Food {

class FoodGameSoundController;
class Order;
class ServerGameManager;

// A customer or the chef: its figure, the place that answers a tap, and its animations.
class OrderingAnimal : public Component, public PointerClickHandler {
 public:
  void Init();
  void SetSkin(AnimalTypes kind);
  AnimalTypes Kind() const { return kind; }
  bool IsOrdering() const;
  void SetIsOrdering(bool value);
  SpineAnimationsController& Controller() const;
  const AnimalAnimationsList& Animations() const;
  Ref<SkeletonAnimation> Skeleton() const { return skeletonAnimation; }

  Event<> OnClick;

 private:
  void OnPointerClick(const PointerEvent&) override;

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<CapsuleCollider2D> collider;
  Ref<AnimalAnimationsList> animations;
  Ref<SpineAnimationsController> controller;
  AnimalTypes kind = AnimalTypes::None;
  bool isInitialized = false;
  DESIGNER_FIELDS(OrderingAnimal, Component, skeletonAnimation, collider, animations)
  SHOWN_STATE(kind, IsOrdering())
};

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

// The plate on the counter: stacks what is accepted, and hands a copy of the dish to the customer.
class TableController : public Component, public PointerClickHandler, public PointerHoverHandler {
 public:
  void SetConfiguration(bool horizontal, const std::vector<std::vector<Vec2>>& placements);
  void ResetItems();
  void SetPlaceholderAndResetItems();
  Vec3 GetNextItemWorldPosition(const IngredientData& ingredient) const;
  void PutItem(const IngredientData& ingredient);
  bool IsPointerOnTable() const { return isPointerOnTable; }
  int ItemsPut() const { return itemsPut; }
  int Slots() const { return static_cast<int>(tableItems.size()); }
  int CopySlots() const { return static_cast<int>(placeholderItems.size()); }

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { isPointerOnTable = true; }
  void OnPointerExit(const PointerEvent&) override { isPointerOnTable = false; }
  Vec2 CalculateAndSetIngredientHeight(const IngredientData& ingredient);
  void Bump();
  void Splash(const IngredientData& ingredient, Vec3 at);

  std::vector<Ref<SpriteRenderer>> tableItems;
  Ref<SpriteRenderer> drinkItem;
  std::vector<Ref<SpriteRenderer>> placeholderItems;
  Ref<SpriteRenderer> placeholderDrinkItem;
  Ref<GameObject> foodPlace;
  Ref<ServerGameManager> manager;
  Asset<Template> placeParticles;
  Ref<GameObject> particlesPoolParent;

  std::vector<Ref<IngredientSplashParticlesController>> particlesPool;
  bool isPointerOnTable = false;
  int itemsPut = 0;
  float currentHeight = 0;
  bool isHorizontal = false;
  int horizontalLayer = 0;
  int ingredientsIngHorizontalLayer = 0;
  float layerThickness = 0;
  bool lastWasHorizontal = false;
  std::vector<std::vector<Vec2>> horizontalPlacements;
  DESIGNER_FIELDS(TableController, Component, tableItems, drinkItem, placeholderItems, placeholderDrinkItem, foodPlace,
                  manager, placeParticles, particlesPoolParent)
  SHOWN_STATE(itemsPut, currentHeight, isPointerOnTable)

 public:
  // For tests of the stacking.
  friend struct TableProbe;
};

class FoodMenuController;

// One button of the ingredient menu: a tap flies the ingredient to the plate, a drag carries it there.
class FoodItem : public Component, public PointerClickHandler, public DragHandler {
 public:
  void SetIngredient(const Asset<IngredientData>& data, float scale, float maxHeight);
  const Asset<IngredientData>& Ingredient() const { return ingredient; }
  Ref<Image> GetImage() const { return image; }
  // Whether the icon catches the finger; while it is carried, the plate under it must.
  void EnableItemInput();
  void DisableItemInput();

  Event<FoodItem&, const Asset<IngredientData>&> OnTapFood;
  Event<const Asset<IngredientData>&> OnDropFood;
  Event<> OnStartDragging;
  bool IsDragEnabled = true;

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<Image> image;
  float minDragDistance = 30;
  Asset<IngredientData> ingredient;
  Vec2 beginDragPos{0};
  Vec2 homePosition{0};
  bool dragging = false;
  DESIGNER_FIELDS(FoodItem, Component, image, minDragDistance)
  SHOWN_STATE(ingredient ? ingredient->Name() : std::string())
};

// The row of ingredient buttons along the bottom.
class FoodMenuController : public Component {
 public:
  void LoadFoodIngredients(const FoodLevelData& level);
  int Buttons() const { return static_cast<int>(items.size()); }

  Event<const Asset<IngredientData>&> OnDropFood;
  Event<Ref<Image>, const Asset<IngredientData>&> OnTapFood;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTapItem(FoodItem& item, const Asset<IngredientData>& ingredient);
  void OnDropItem(const Asset<IngredientData>& ingredient);

  std::vector<Ref<FoodItem>> items;
  Ref<RectTransform> layout;
  float maxIconScale = 1.4f;
  float ingredientIconScale = 1;
  float maxHeight = 0;
  std::vector<Ref<Image>> itemsPool;
  DESIGNER_FIELDS(FoodMenuController, Component, items, layout, maxIconScale)
};

NAMED_ENUM(OrderCardState, Completed, InProgress, Pending, Failed)

// One card of the row of orders: a picture for each state, one shown at a time.
class OrderCard : public Component {
 public:
  struct OrderLabels {
    std::string name;
    OrderCardState state = OrderCardState::Pending;
    Ref<Image> labelObject;
    RECORD_FIELDS(name, state, labelObject)
  };
  void SetState(OrderCardState state);
  // Fades from the label shown to the state's; the card's State stays until SetState.
  void TransitionToState(OrderCardState state, std::function<void()> onComplete, float duration);
  OrderCardState State() const { return state; }
  RectTransform& Rect() const;

 private:
  Ref<Image> LabelOf(OrderCardState wanted) const;

  std::vector<OrderLabels> orderLabels;
  OrderCardState state = OrderCardState::Pending;
  DESIGNER_FIELDS(OrderCard, Component, orderLabels)
  SHOWN_STATE(state)
};

// The row of cards: how many orders the play has, which one is being served and how each ended.
class OrdersListController : public Component {
 public:
  static constexpr float FIRST_CARD_LEAD = 1.2f;

  void SetupOrders(int count);
  void CompleteOrder(bool isSuccess);
  void OnAspectChange();
  int OrderCount() const { return orderCount; }

 private:
  void OnStart() override;
  void RecalculateCanvasBounds();
  Routine ShowCards(bool isSuccess, bool firstCard);
  void PlayMove();

  std::vector<Ref<OrderCard>> orderCards;
  float completedX = 0;
  float inProgressX = 0;
  float firstPendingX = 0;
  float pendingSpacing = 100;
  float cardMoveTime = 1.5f;
  float cardExitTime = 0.5f;
  float cardToCompleteMoveTime = 0.4f;
  Ref<RectTransform> canvasRect;
  float volume = 0.6f;
  Ref<FoodGameSoundController> soundController;

  std::deque<Ref<OrderCard>> orderQueue;
  int orderCount = 0;
  Ref<OrderCard> pendingCard;
  Ref<AudioSource> orderCompleteSource;
  float endX = 0, startX = 0;
  static constexpr float showCardsDelay = 0.5f;  // between two waiting cards moving up
  static constexpr float stopSoundDelay = 0.8f;  // how much of the order-complete sound is heard
  DESIGNER_FIELDS(OrdersListController, Component, orderCards, completedX, inProgressX, firstPendingX, pendingSpacing,
                  cardMoveTime, cardExitTime, cardToCompleteMoveTime, canvasRect, volume, soundController)
  SHOWN_STATE(orderCount)
};

// The customer's patience: the bar empties, warns at half and a quarter, and tells when it has run out.
class HungerTimer : public Component {
 public:
  void SetTime(float seconds);
  void SetNewTime(float seconds);
  void TryShow();
  void Stop();
  void SetPaused(bool paused) { isPaused = paused; }
  bool ReachedHalf() const { return reachedHalf; }
  bool ReachedQuarter() const { return reachedQuarter; }
  float TimeLeft() const { return time; }
  float TotalTime() const { return totalTime; }

  Event<> OnHalfTime, OnQuarterTime, OnComplete;

 private:
  void OnUpdate() override;

  Ref<Image> fill;
  Color goodColor;
  Color badColor;
  float time = 0;
  float totalTime = 0;
  bool reachedHalf = false;
  bool reachedQuarter = false;
  bool isWarningPlaying = false;
  bool isPaused = false;
  DESIGNER_FIELDS(HungerTimer, Component, fill, goodColor, badColor)
  SHOWN_STATE(time, totalTime, reachedHalf, reachedQuarter, isPaused)
};

// Slides in to count the lost orders on its indicators. It ends nothing.
class FoodFailPanel : public Component {
 public:
  struct FailIndicator {
    Ref<RectTransform> rectTransform;
    Ref<Image> unfilledImage;
    Ref<Image> filledImage;
    Ref<GameObject> imageParent;
    RECORD_FIELDS(rectTransform, unfilledImage, filledImage, imageParent)
  };
  static constexpr float PANEL_HIDDEN_POS = -350;
  static constexpr float PANEL_VISIBLE_POS = 50;
  static constexpr float DUAL_INDICATOR_POS = 150;

  void Init(int threshold);
  void TryShowFail();
  int FailCount() const { return failCount; }
  int IndicatorFillCount() const { return indicatorFillCount; }

 private:
  void ShowPanel(bool fillNext);
  void AnimateIndicator();
  void HidePanel();

  Ref<RectTransform> panel;
  std::vector<FailIndicator> failIndicators;
  int failThreshold = 0;
  int failCount = 0;
  int indicatorFillCount = 0;
  Vec2 visiblePos{0};
  Vec2 invisiblePos{0};
  DESIGNER_FIELDS(FoodFailPanel, Component, panel, failIndicators)
  SHOWN_STATE(failThreshold, failCount, indicatorFillCount)
};

}  // namespace MiniGames::Food
