#pragma once

#include <string>

#include "game/core/scenes/AspectRatioManager.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"
#include "game/rooms/core/RoomID.h"

class RewardsData;

// What the controllers of all mini-games share: the answers to the kit's buttons, the price of a rewind, and the way
// home. Derive from MinigameController, below; docs/minigames.md walks through a whole game.
class MinigameControllerBase : public AspectRatioManager {
 public:
  virtual bool CanShowRewindPopup() const;
  virtual bool MinigamePaused() const;

 protected:
  // The game's name in an ad report.
  virtual std::string InterstitialEventName() const = 0;
  // True when the game has made something that waits in its default room. Otherwise home is where the player came from.
  virtual bool ShouldReturnToDefaultRoom() const = 0;

  // Overrides call all of the following, first or last.

  // Every home button, and the win popup's gift: closes the loading screen over the game.
  virtual void OnHomeButtonClick();
  // The loading screen is up: the moment to save and let go of things. Opens the room.
  virtual void OnInterstitialEnd(bool wasShown);
  virtual void OnInterstitialShow();
  virtual void UnpauseGame();
  // The rewind was paid for, or could not be; then the lose popup follows.
  virtual void OnFinishRewindAd(bool isSuccess);
  // The lose popup's replay button.
  virtual void Retry();
  // The win popup's continue button.
  virtual void NextLevel() {}

  void OnEnable() override;
  void OnDisable() override;
  void UpdateAssets() override;

  RoomID defaultRoomToReturn = RoomID::Main;
  RoomAreas defaultRoomAreaToReturn = RoomAreas::Room;
  Asset<RewardsData> rewardsData;
  Ref<MinigameUIManagerBase> uiManager;

 private:
  using Wire = std::pair<Ref<Button>, void (MinigameControllerBase::*)()>;

  std::vector<Wire> Wiring() const;
  // The game has no ads, so this goes straight on.
  void TryShowInterstitial() { OnInterstitialEnd(false); }

  DESIGNER_FIELDS(MinigameControllerBase, AspectRatioManager, defaultRoomToReturn, defaultRoomAreaToReturn, rewardsData,
                  uiManager)
  SHOWN_STATE(MinigamePaused())
};

// The base of a game whose interface is a `Ui`. In DESIGNER_FIELDS, name MinigameControllerBase as the base.
template <std::derived_from<MinigameUIManagerBase> Ui = MinigameUIManagerBase>
class MinigameController : public MinigameControllerBase {
 public:
  Ui& UiManager() const { return static_cast<Ui&>(*uiManager); }

  void OnLoaded() override {
    if (!uiManager.template As<Ui>()) throw BadContent("uiManager is not this game's kind of interface");
  }
};
