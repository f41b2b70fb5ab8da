#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/routines/Owner.h"
#include "engine/scene/Component.h"

class AudioSource;
class Image;
class RectTransform;

namespace MiniGames::Food {

class FoodGameSoundController;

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

}  // namespace MiniGames::Food
