#pragma once

#include <vector>

#include "engine/ui/pointer/PointerHandlers.h"
#include "game/core/popups/PopupController.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"

class AdventDay;
class ChristmasEgg;
class Image;

// The popup with a door for each day and the egg at the end. It saves which have been opened; what they give is its
// listener's business.
class AdventCalendar : public PopupController, public PointerClickHandler {
 public:
  using Gift = Asset<ChristmasGiftDataBase>;

  // Once, before it is first shown. The gifts are in the order of the days.
  void Init(const std::vector<Gift>& giftsData, const Gift& eggData);

  bool IsComplete() const;
  // A day or the egg waits to be taken.
  bool IsAnyDayAvailable() const;
  // While a gift is being revealed, when the dimmer takes every touch.
  bool IsPopupShown() const;

  void OnEnable() override;
  // Hurries a reveal.
  void OnPointerClick(const PointerEvent& event) override;

  Event<const Gift&> OnGiftUnlock;
  Event<> OnCalendarClose;

 protected:
  void OnClose() override;

 private:
  bool IsAllDaysUnlocked() const;
  bool IsAllAvailableDaysCollected() const;
  void RefreshAdventDaysState(bool isShown) const;
  void UnlockGift(size_t dayIndex);
  void UnlockEgg(const Gift& data);
  void UnlockEggOrClosePopup(bool hasUnlockedGift);
  void ShowGiftUnlockPopup();
  void SpeedUpGiftUnlockPopup() const;
  void HideGiftUnlockPopup(bool isCalendarClosed);
  void ToggleReveal(bool isOn) const;

  std::vector<Ref<AdventDay>> adventDays;
  Ref<GameObject> daysContainer;
  Ref<ChristmasEgg> christmasEgg;
  Ref<Image> fadeEffect;
  Ref<GameObject> popupLabel;
  Ref<GameObject> particles;

  std::vector<int> unlockedGifts;  // At least one entry for each cell.
  bool isInitiated = false;
  SHOWN_STATE(IsPopupShown())
  DESIGNER_FIELDS(AdventCalendar, PopupController, adventDays, daysContainer, christmasEgg, fadeEffect, popupLabel,
                  particles)
};
