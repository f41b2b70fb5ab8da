#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

class CollectablesBar;
class Image;
class Sprite;

// One kind of thing that is collected into the scene's bar. Its object is off until there is something to collect.
class CollectablesControllerBase : public Component {
 public:
  // A picture on an entry of the games list, for when that game holds something to collect.
  struct GamesStickers {
    GamesList type = GamesList::Jumper;
    Ref<Image> sticker;
    Vec2 size{0};
    RECORD_FIELDS(type, sticker, size)
  };

  // Whether it counts for the bar.
  bool IsCollecting() const { return isCollecting; }
  // Takes over the bar, and its clicks.
  virtual void UpdateBar();
  virtual void HideBar();

  // It wants the bar; it is done with it.
  Event<> OnCollectablesBarUpdate;
  Event<CollectablesControllerBase&> OnCollectablesBarHide;

 protected:
  virtual void OnCollectablesBarClick();

  // The popup is known by the time of OnEnable.
  template <class T>
  void EnableController(Popups popupType, Ref<T>& hintsPopup) {
    hintsPopup = popupsManager ? popupsManager->TryGetPopupOfType<T>(popupType) : nullptr;
    isCollecting = true;
    Object().SetActive(true);
  }
  void DisableController();
  void ShowHintsPopup(Popups type) { popupsManager->ShowPopup(type); }
  // Nothing happens for a game that the list does not show.
  void SetGameSticker(GamesList game, const Asset<Sprite>& picture, bool isShown) const;

  Ref<CollectablesBar> bar;
  OptionalRef<PopupsManager> popupsManager;
  std::vector<GamesStickers> gamesStickers;

  AnimalTypes lockedAnimal = AnimalTypes::None;
  int collectablesCount = -1;
  Asset<Sprite> collectableBarIcon;

 private:
  bool isCollecting = false;
  DESIGNER_FIELDS(CollectablesControllerBase, Component, bar, popupsManager, gamesStickers)
};
