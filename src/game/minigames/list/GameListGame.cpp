/*
 * Switches an entry of the games list between playable, waiting for collectables and waiting for
 * its creature. SetPlayable sets all three states, and the play button's interactable flag is what
 * IsPlayable reads back. Enable or Disable therefore has to run before OnEnable, which takes the
 * badge, and for the food game the cake or box, from that flag.
 */
#include "game/minigames/list/GameListGame.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/animators/LerpColor.h"
#include "game/core/animators/LerpScale.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/badges/NotificationController.h"
#include "game/progression/badges/NotificationKeys.h"

REGISTER(GameListGame)
REGISTER(GameListFoodGame)
REGISTER(GameListFlyingGame)
REGISTER(GamesListSwipeGame)

namespace {

constexpr float BOUNCE_SCALE = 1.12f;
constexpr float BOUNCE_TIME = 0.2f;
constexpr int BOUNCES = 2;
constexpr float CAKE_PULSE_SCALE = 1.05f;
constexpr float CAKE_PULSE_TIME = 1;

template <class Control>
void Offer(Control& control, bool isOffered) {
  control.Object().SetActive(isOffered);
  control.SetInteractable(isOffered);
}

}  // namespace

NotificationController& GameListGame::Notification() const { return *notification; }

bool GameListGame::IsPlayable() const { return play->IsInteractable(); }

void GameListGame::OnEnable() {
  // The badge is set up from the state at this moment; a later Enable or Disable does not touch
  // it.
  notification->InitNotification(NotificationKeys::Game(gameId), NotificationType::Misc, IsPlayable());
}

void GameListGame::Enable() { SetPlayable(true, false); }

Image& GameListGame::AnimalImage() const { return *animal; }

void GameListFlyingGame::Enable() {
  // The base comes first, since it activates the animal's object; the lines below then choose
  // which of the two images is drawn.
  GameListGame::Enable();
  const bool grown = AnimalDataManager::Instance().AnimalExists(unlockingAnimal, AnimalLifeTypes::Adult);
  AnimalImage().SetEnabled(grown);
  customPlayButton->SetEnabled(!grown);
}

void GameListGame::Disable(bool showCollectables) { SetPlayable(false, showCollectables); }

void GameListGame::SetPlayable(bool isPlayable, bool showCollectables) {
  Offer(*play, isPlayable);
  // The opposite of the play button, so a tap on a locked entry reaches OnClickInactive.
  Offer(*inactiveClickHandler, !isPlayable);
  if (requiredCollectables) Offer(*requiredCollectables, showCollectables);
  background->SetInteractable(isPlayable);
  animal->Object().SetActive(isPlayable);
  // With collectables missing, neither creature nor egg shows; the egg means that the creature
  // itself is missing.
  animalEgg->Object().SetActive(!isPlayable && !showCollectables);
}

void GameListGame::OnClickInactive() {
  if (inactiveScaleFeedback) inactiveScaleFeedback->StartLerp();
  if (inactiveColorFeedback) inactiveColorFeedback->StartLerp();
  SoundController::Instance().PlayUISound(UISounds::NotEnough);
}

void GameListGame::AnimateGameButton() {
  Tween::CancelAll(this);
  // A second call in mid-bounce would otherwise run two tweens at once and start from a scale
  // other than 1.
  Object().SetLocalScale(1);
  Tween::Scale(this, BOUNCE_SCALE, BOUNCE_TIME).Ease(EaseType::easeOutQuad).PingPong(BOUNCES).Delay(BOUNCE_TIME);
}

void GameListFoodGame::OnEnable() {
  GameListGame::OnEnable();
  const bool offersCake = IsPlayable() && !PlayerDataManager::Instance().IsBirthdayCakeUnlocked();
  cake->SetActive(offersCake);
  box->Object().SetActive(!offersCake);
  // Seen when the box is active: white once the cake is won, the disabled colour while the game is
  // locked.
  box->SetColor(IsPlayable() ? Color::WHITE : disabledColor);
  // OnDisable can stop the pulse at any size, so it starts afresh from 1.
  cake->SetLocalScale(1);
  if (offersCake) Tween::Scale(cake, CAKE_PULSE_SCALE, CAKE_PULSE_TIME).PingPong();
}

void GameListFoodGame::OnDisable() { Tween::CancelAll(cake); }

bool GamesListSwipeGame::RequiredCollectblesCollected() const {
  return PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Beach);
}

void GamesListSwipeGame::OnClickInactive() {
  GameListGame::OnClickInactive();
  if (collectableScaleFeedback) collectableScaleFeedback->StartLerp();
}
