#pragma once

#include "game/core/scenes/UIAndAspectManagerBase.h"

class CoinsBar;
class Image;
class WatchAdPopup;

// What the wardrobe's and the mirror's screens share: a coin bar, an image to fade with, and a back key that does what
// the home button does. A subclass that overrides OnEnable or OnDisable calls these first.
class CustomizationControllerBase : public UIAndAspectManagerBase {
 public:
  ::CoinsBar& CoinsBar() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The screen's way out.
  virtual void OnHomeClick() = 0;
  void CustomCloseLogic() override;

  Ref<Image> fade;  // Covers the screen; showing and colouring it is the subclass's business.

 private:
  void OnCoinsBarClick();

  OptionalRef<WatchAdPopup> getCoinsPopup;  // A screen with no offer of coins leaves it out.
  Ref<::CoinsBar> coinsBar;
  DESIGNER_FIELDS(CustomizationControllerBase, UIAndAspectManagerBase, fade, getCoinsPopup, coinsBar)
};
