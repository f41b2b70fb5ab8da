/*
 * Turns the buttons of the games popup into one event. Each action raises OnGameClick with its own
 * GamesList value, and whoever listens decides what starts; the popup keeps no state of its own
 * about the choice.
 */
#pragma once

#include "game/core/popups/PopupController.h"
#include "game/minigames/framework/GamesList.h"

// The list of games. Its entries' buttons call these actions; the portal's jumper starts from the room instead.
class GamesPopup : public PopupController {
 public:
  // Raises the plain Jumper value, so listeners see nothing of the V2 in the name.
  void PlayJumperV2() { OnGameClick.Raise(GamesList::Jumper); }
  void PlayDrawing() { OnGameClick.Raise(GamesList::Drawing); }
  void PlayBasketball() { OnGameClick.Raise(GamesList::Basketball); }
  void PlayPostcard() { OnGameClick.Raise(GamesList::Postcard); }
  void PlayFood() { OnGameClick.Raise(GamesList::Food); }
  void PlayMerge() { OnGameClick.Raise(GamesList::Merge); }
  void PlaySwipe() { OnGameClick.Raise(GamesList::Swipe); }
  void PlayFlying() { OnGameClick.Raise(GamesList::Flying); }

  Event<GamesList> OnGameClick;

  DESIGNER_FIELDS(GamesPopup, PopupController)
  DESIGNER_ACTIONS(&GamesPopup::PlayJumperV2, &GamesPopup::PlayDrawing, &GamesPopup::PlayBasketball,
                   &GamesPopup::PlayPostcard, &GamesPopup::PlayFood, &GamesPopup::PlayMerge, &GamesPopup::PlaySwipe,
                   &GamesPopup::PlayFlying)
};
