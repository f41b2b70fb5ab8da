#pragma once

#include "engine/scene/Component.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"

class Button;
class Image;

// The calendar's last prize. It waits in its box until every day has been opened, and then fills the calendar.
class ChristmasEgg : public Component {
 public:
  void SetData(const ChristmasGiftDataBase& data);
  void Unlock(bool playMoveAnimation);

  bool IsUnlocked() const { return isUnlocked; }
  // The event's creature exists, or its egg has just been taken.
  bool IsSpawned() const;

  void OnCreate() override;
  void OnEnable() override;

  Event<> OnEggSpawned;

 private:
  void PlayUnlockAnimation();
  void PlayReadyToHatchAnimation();
  void SpawnEgg();

  Ref<Button> button;
  Ref<Image> picture;
  Ref<GameObject> unlockedPosition;  // A sibling.
  Ref<Image> boxFront;
  Ref<Image> boxBack;
  Ref<Image> ribbon;
  Ref<Image> frame;
  Ref<GameObject> frameIce;
  Ref<GameObject> giftIce;
  Ref<GameObject> lightEffect;

  bool isUnlocked = false;
  bool isSpawned = false;
  float secondsLeftToHatch = 0;
  SHOWN_STATE(isUnlocked)
  DESIGNER_FIELDS(ChristmasEgg, Component, button, picture, unlockedPosition, boxFront, boxBack, ribbon, frame,
                  frameIce, giftIce, lightEffect)
};
