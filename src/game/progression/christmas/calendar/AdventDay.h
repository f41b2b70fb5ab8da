#pragma once

#include "engine/scene/Component.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"

class Button;
class Image;
class RectTransform;
class SnowflakeParticles;

// Pending is the first day that has not come yet. An Available one has come, and an Unlocked one has been opened.
NAMED_ENUM(AdventDayState, Locked, Pending, Available, Unlocked)

// One door of the advent calendar, and the reveal in which its gift flies to the middle of the screen.
class AdventDay : public Component {
 public:
  void SetData(const Asset<ChristmasGiftDataBase>& record);
  void SetState(AdventDayState state, bool playUnlockAnimation, bool enableSnowflakeEffect);
  void PlayGiftPulsateAnimation(float duration, bool isSkipped);
  // Ends a reveal at once and without a word, and stills the cell.
  void Rest();

  const Asset<ChristmasGiftDataBase>& GiftData() const { return data; }
  bool IsUnlocked() const { return currentState == AdventDayState::Unlocked; }
  bool IsAvailable() const { return currentState == AdventDayState::Available; }
  // While its gift is in the middle.
  bool IsPopupShown() const { return isPopupShown; }
  bool IsPopupSkipped() const { return isPopupSkipped; }

  void OnCreate() override;

  Event<> OnAdventDayUnlock;
  Event<> OnUnlockAnimationComplete;

 private:
  void OnButtonClick();
  void ShowSparkles(Image& image, float toAlpha, float duration);
  void PlayGiftUnlockAnimation();
  void PlayPopupAnimation();
  void OnGiftIconScaleAnimComplete();
  void StopAnimation();
  void DisableComponents();

  Ref<Button> button;
  Ref<GameObject> innerBox;
  Ref<GameObject> highlight;
  Ref<GameObject> locked;
  Ref<RectTransform> progress;  // As high as today is still long.
  Ref<Image> giftIcon;          // It and the glow are destroyed once the day has been opened.
  Ref<Image> lightEffect;
  Ref<Image> lockedCellSparkles;
  Ref<Image> unlockedCellSparkles;
  Ref<SnowflakeParticles> snowflakeParticles;
  Ref<GameObject> treeIcon;
  Ref<GameObject> coinIcon;
  Ref<GameObject> clothIcon;
  Ref<GameObject> decorationIcon;
  Ref<GameObject> popupIconParent;

  Asset<ChristmasGiftDataBase> data;
  AdventDayState currentState = AdventDayState::Locked;
  bool isPopupShown = false;
  bool isPopupSkipped = false;
  SHOWN_STATE(currentState, isPopupShown)
  DESIGNER_FIELDS(AdventDay, Component, button, innerBox, highlight, locked, progress, giftIcon, lightEffect,
                  lockedCellSparkles, unlockedCellSparkles, snowflakeParticles, treeIcon, coinIcon, clothIcon,
                  decorationIcon, popupIconParent)
};
