#pragma once

#include "game/activities/dressup/DressUpControllerBase.h"

class BackgroundCharAnimator;

// Dressing up on the sand. Wide screens also see a parrot, or in the Christmas snow a penguin.
class DressupControllerBeach : public DressUpControllerBase {
 public:
  void OnStart() override;

 private:
  void UpdateAssets() override;
  void OnHomeClick() override;
  RoomDestination HomeScene() const override { return {RoomID::Second, RoomAreas::Beach}; }
  void SaveAndExit() override;

  static bool IsChristmasBackgroundEnabled();
  void CheckChristmasAssetsAndUpdate();
  void AdjustBackgroundPosition();

  Ref<BackgroundCharAnimator> backgroundChar;
  Ref<GameObject> gameParentObject;  // Moves aside for a character that would be cut off.
  Ref<SpriteRenderer> backgorund;
  DESIGNER_FIELDS(DressupControllerBeach, DressUpControllerBase, backgroundChar, gameParentObject, backgorund)
};
