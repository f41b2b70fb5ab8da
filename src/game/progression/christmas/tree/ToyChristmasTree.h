#pragma once

#include "game/toys/framework/ToyBase.h"

class ChristmasPartyController;
class PopupsManager;
class ToyCalendar;
class ToyChristmasGiftbox;

// The place of the Christmas tree, with the parcel and the calendar. The fir itself is the first day's gift. A creature
// that is dropped on it stays there for a party.
class ToyChristmasTree : public ToyBase {
 public:
  void SetReferences(PopupsManager& popupsManager, ChristmasPartyController& partyController);
  void Init() override;

  ToyCalendar& Calendar() const;
  ToyChristmasGiftbox& GiftBox() const;
  GameObject& DecorationsParent() const { return *treeDecorations; }
  GameObject& Rug() const { return *rug; }

  bool AnimalCanBeTeleportedOut() const override { return !IsPartyOn(); }
  void TryForceRemove() override { EndRemove(); }

 private:
  bool IsPartyOn() const;
  void OnTouchEnd() override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;
  void EndRemove() override;

  Ref<ToyCalendar> calendar;
  Ref<ToyChristmasGiftbox> giftBox;
  Ref<GameObject> treeDecorations;
  Ref<GameObject> rug;

  Ref<ChristmasPartyController> christmasPartyController;
  DESIGNER_FIELDS(ToyChristmasTree, ToyBase, calendar, giftBox, treeDecorations, rug)
};
