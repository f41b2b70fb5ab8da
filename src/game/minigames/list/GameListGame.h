#pragma once

#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

class Button;
class CanvasGroup;
class Image;
class LerpColor;
class LerpScale;
class NotificationController;

// One entry of the games list: its creature and a play button, or the egg that has yet to hatch and grow.
class GameListGame : public Component {
 public:
  GamesList GameId() const { return gameId; }
  NotificationController& Notification() const;
  bool IsPlayable() const;

  virtual void Enable();
  // Shows what is missing: the collectables, or else the egg.
  virtual void Disable(bool showCollectables);
  virtual bool RequiredCollectblesCollected() const { return true; }
  virtual void OnClickInactive();
  // Draws the eye to it.
  void AnimateGameButton();

 protected:
  void OnEnable() override;
  Image& AnimalImage() const;

  OptionalRef<LerpScale> collectableScaleFeedback;

 private:
  void SetPlayable(bool isPlayable, bool showCollectables);

  GamesList gameId = GamesList::Jumper;
  Ref<Image> animal;
  Ref<Image> animalEgg;
  Ref<Button> play;
  Ref<Button> background;
  OptionalRef<LerpScale> inactiveScaleFeedback;
  OptionalRef<LerpColor> inactiveColorFeedback;
  Ref<Button> inactiveClickHandler;  // Covers a locked entry.
  OptionalRef<CanvasGroup> requiredCollectables;
  Ref<NotificationController> notification;
  DESIGNER_FIELDS(GameListGame, Component, gameId, animal, animalEgg, play, background, inactiveScaleFeedback,
                  inactiveColorFeedback, inactiveClickHandler, collectableScaleFeedback, requiredCollectables,
                  notification)
  DESIGNER_ACTIONS(&GameListGame::OnClickInactive)
  SHOWN_STATE(IsPlayable())
};

// The restaurant's entry shows its prize: the birthday cake until that is won, then a box.
class GameListFoodGame : public GameListGame {
  void OnEnable() override;
  void OnDisable() override;

  Ref<Image> box;
  Ref<GameObject> cake;
  Color disabledColor = Color::WHITE;
  DESIGNER_FIELDS(GameListFoodGame, GameListGame, box, cake, disabledColor)
};

// The flying game's entry is always open: its creature shows once it has grown, and a picture of its own before.
class GameListFlyingGame : public GameListGame {
 public:
  void Enable() override;

 private:
  AnimalTypes unlockingAnimal = AnimalTypes::Parrot;
  Ref<Image> customPlayButton;
  DESIGNER_FIELDS(GameListFlyingGame, GameListGame, unlockingAnimal, customPlayButton)
};

// The swipe game's entry also waits for the beach.
class GamesListSwipeGame : public GameListGame {
 public:
  bool RequiredCollectblesCollected() const override;
  void OnClickInactive() override;

  DESIGNER_FIELDS(GamesListSwipeGame, GameListGame)
};
