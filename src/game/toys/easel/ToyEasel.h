#pragma once

#include "game/toys/framework/ToyBase.h"

// The pouffe beside the easel. On it a creature admires the child's paintings, or is sad that there are none; a tap
// then opens the list of games.
class ToyEaselSeat : public ToyBase {
 public:
  void BeginRemove() override;
  void TryForceRemove() override;

 protected:
  void CheckForTouchEnd() override;
  void OnTouchEnd() override;
  void EndEquip() override;
  void EquipedUpdate() override;

 private:
  static constexpr float SEAT_SCALE_ANIM_DURATION = 0.19f;
  static constexpr float SEAT_EQUIPPED_SCALE = 0.94f;
  static constexpr float VIEW_ANIM_TIMER_THRESHOLD = 4;

  void StopAdmiring();
  void SpringTo(float height, float time, float delay = 0);

  bool isAdmiringDrawings = false;
  SHOWN_STATE(isAdmiringDrawings)
  DESIGNER_FIELDS(ToyEaselSeat, ToyBase)
};

class ToyEasel : public UnlockableItem {
 public:
  void Init() override;

 private:
  Ref<ToyEaselSeat> seat;
  DESIGNER_FIELDS(ToyEasel, UnlockableItem, seat)
};
