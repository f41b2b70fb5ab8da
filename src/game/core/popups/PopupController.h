#pragma once

#include "engine/animation/Tween.h"
#include "game/core/popups/Popups.h"

class RectTransform;
class ScrollView;
class Text;
struct RewardData;

// The base of every popup: it is open while its object is active, and grows in when it opens, even in a paused game.
// A subclass that overrides OnEnable, OnDisable or OnUpdate calls these.
class PopupController : public Component {
 public:
  Popups PopupType() const { return popupType; }

  // With a click.
  void Close();
  // Silently, and only if it is open.
  void ForceClose();
  // For the popup's main button.
  void ButtonPress();
  void ResetScale();
  // Fills whichever of the three result texts it has.
  virtual void InitPopupData(const RewardData& data);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Loses its listeners each time the popup is switched off.
  Event<> OnAnimationComplete;
  Event<> OnPopupClose;

 protected:
  virtual std::string FormatScore(const RewardData& data) const;
  virtual std::string FormatHighscore(const RewardData& data) const;
  virtual std::string FormatCoins(const RewardData& data) const;
  virtual void OnClose();
  virtual void OnButtonClick() {}
  static void PlayClick();

  Popups popupType = Popups::AdSkipEggHatching;
  OptionalRef<ScrollView> scrollView;
  OptionalRef<RectTransform> scrollViewContent;
  OptionalRef<Text> score;
  OptionalRef<Text> highscore;
  OptionalRef<Text> coinsCollected;
  float smoothTime = 0.2f;
  bool clickAnywhere = false;
  bool animateIn = true;

 private:
  void ScaleIn();
  void OnScaleStep(float value);
  void OnScaledIn();

  float scale = 0;
  Tween scaleIn;
  int64_t openingFrame = 0;
  DESIGNER_FIELDS(PopupController, Component, popupType, scrollView, scrollViewContent, score, highscore,
                  coinsCollected, smoothTime, clickAnywhere, animateIn)
  DESIGNER_ACTIONS(&PopupController::Close, &PopupController::ForceClose, &PopupController::ButtonPress)
  SHOWN_STATE(scale)
};
