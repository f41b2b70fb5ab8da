/*
 * Moves a row of order cards across the screen: waiting on the right, in progress, completed or
 * failed, then out on the left. SetupOrders keeps as many cards as there are orders and starts
 * ShowCards, which brings the front card in and lets the others move up. CompleteOrder sends the
 * current card away and starts ShowCards for the next. Cards are reused: a finished one goes to
 * the back of orderQueue while orders remain. orderCount includes the order in progress.
 */
#include "game/minigames/restaurant/serving/OrdersListController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/routines/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundController.h"
#include "game/minigames/restaurant/serving/FoodGameSounds.h"

namespace MiniGames::Food {

REGISTER(OrderCard)
REGISTER(OrdersListController)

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
    // A transition leaves the label it faded out at alpha 0, so the alpha is restored for the next
    // use.
    label.labelObject->SetColor(label.labelObject->GetColor().WithAlpha(1));
  }
}

void OrderCard::TransitionToState(OrderCardState newState, std::function<void()> onComplete, float duration) {
  Ref<Image> shown;
  for (const OrderLabels& label : orderLabels) {
    if (label.labelObject->Object().IsActiveSelf()) {
      shown = label.labelObject;
      break;
    }
  }
  const Ref<Image> next = LabelOf(newState);
  // Without a label for the state, onComplete is not called either, so a card needs a label for
  // each state it passes through.
  if (!next) return;
  next->SetColor(next->GetColor().WithAlpha(0));
  next->Object().SetActive(true);
  const auto fadeIn = [this, next, onComplete, duration] {
    Tween::Alpha(*next, 1, duration).OnComplete(this, [onComplete] {
      if (onComplete) onComplete();
    });
  };
  // The old label fades out fully before the new one fades in, so a change takes twice the
  // duration: 1.6 s for 0.8. With nothing to fade out it takes one.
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
  orderQueue.assign(orderCards.begin(), orderCards.end());
}

void OrdersListController::RecalculateCanvasBounds() {
  const float half = canvasRect->Width() * 0.5f;
  // Both ends lie 100 beyond the canvas edges: a width of 1920 gives -1060 and 1060.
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

Routine OrdersListController::ShowCards(bool isSuccess, bool firstCard) {
  if (orderQueue.empty()) co_return;
  pendingCard = orderQueue.front();
  orderQueue.pop_front();
  pendingCard->Object().SetActive(true);
  // After a success CompleteOrder has already played this sound.
  if (!isSuccess) PlayMove();
  // Started sooner than the rest, but never with a negative length.
  const float moveTime = firstCard ? std::max(0.f, cardMoveTime - FIRST_CARD_LEAD) : cardMoveTime + 0.1f;
  const Ref<OrderCard> card = pendingCard;
  Tween::MoveAnchoredX(card->Rect(), inProgressX, moveTime)
      .Ease(EaseType::easeOutQuart)
      .OnComplete(this, [card, firstCard] {
        card->TransitionToState(OrderCardState::InProgress, {}, firstCard ? 0.3f : 1.2f);
      });
  co_await Seconds(cardMoveTime + 0.1f);
  // A copy, because CompleteOrder can change the queue while this routine waits.
  const std::vector<Ref<OrderCard>> waiting(orderQueue.begin(), orderQueue.end());
  // The limit keeps the card just finished, now at the back of the queue, out of the row. With
  // three orders and cards A, B, C, finishing A leaves orderCount 2 and the queue B, C, A; B comes
  // in and one card, C, moves up.
  for (int i = 0; i < orderCount - 1 && i < static_cast<int>(waiting.size()); ++i) {
    waiting[i]->Object().SetActive(true);
    PlayMove();
    // However many cards wait, none is placed further right than the hidden start.
    Tween::MoveAnchoredX(waiting[i]->Rect(), std::min(firstPendingX + pendingSpacing * static_cast<float>(i), startX),
                         cardMoveTime)
        .Ease(EaseType::easeOutQuart);
    co_await Seconds(showCardsDelay);
  }
}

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
          // The canvas may have changed its width since the card came in.
          RecalculateCanvasBounds();
          Tween::MoveAnchoredX(card->Rect(), endX, cardExitTime).OnComplete(this, [this, card] {
            card->Rect().SetAnchoredX(startX);
            card->SetState(OrderCardState::Pending);
            card->Object().SetActive(false);
          });
        },
        0.8f);
  });
  // Counted at once, while the card is still moving. After the last order the card is not queued
  // again.
  if (--orderCount <= 0) {
    pendingCard = nullptr;
    return;
  }
  orderQueue.push_back(card);
  pendingCard = nullptr;
  if (!orderQueue.empty()) StartRoutine(ShowCards(isSuccess, false));
}

void OrdersListController::OnAspectChange() {
  RecalculateCanvasBounds();
  for (const Ref<OrderCard>& card : orderCards) {
    // Transitions leave State() at Pending, so a card on its way also says Pending; the active
    // flag tells the parked ones apart.
    if (!card->Object().IsActiveSelf() && card->State() == OrderCardState::Pending) card->Rect().SetAnchoredX(startX);
  }
}

}  // namespace MiniGames::Food
