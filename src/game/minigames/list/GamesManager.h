#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

class GameListGame;
class GamesPopup;
class MinigamesLockData;
class NewItemNotification;
class PopupsManager;
class RectTransform;
struct LockedGames;

// A room's way into the mini-games: the list with its locks, the hint at a new game, and starting one. The lock table
// may name games that have no scene; those are never available, hinted at or started.
class GamesManager : public Component {
 public:
  static constexpr float POPUP_VIEWPORT_HEIGHT = 942;

  static Scenes GetGameScene(GamesList game);
  // Whether the game is in this build at all. What leads only to a game without one is never shown.
  static bool HasScene(GamesList game);
  // Whether it has ever been started.
  static bool IsGamePlayed(GamesList game);

  void ShowGames();
  // Scrolls to that game's entry and makes it bounce. Does nothing for a game without one.
  void ShowGames(GamesList gameToFocusOn);
  // Leaves the room for the game, locked or not.
  void PlayGame(GamesList game);

  // Its creature has grown up. Collectables do not count.
  bool IsGameAvailable(GamesList game) const;
  std::optional<AnimalTypes> TryGetRequiredAnimalType(GamesList game) const;
  // Empty for a game that the list does not show.
  Ref<GameListGame> GetListGame(GamesList game) const;

  // Hints at the newest game that the player has not seen open yet. The egg shop's hint goes first.
  void TryShowNotification();
  NewItemNotification& GamesNotification() const;

  Event<GamesList> OnGameSelect;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void OnGamesPopupShown();
  void RefreshGameList();
  void ScrollTo(Ref<GameListGame> entry);
  void KeepSkinsFor(GamesList game) const;
  bool IsWorthAHint(const LockedGames& lock) const;
  bool IsShopHintShowing() const;

  std::vector<Ref<GameListGame>> popupGames;
  Asset<MinigamesLockData> lockData;
  Ref<RectTransform> content;
  Ref<NewItemNotification> gamesNotification;
  OptionalRef<NewItemNotification> shopNotification;
  Ref<PopupsManager> popupsManager;
  Ref<GamesPopup> popup;
  DESIGNER_FIELDS(GamesManager, Component, popupGames, lockData, content, gamesNotification, shopNotification,
                  popupsManager)
};
