#pragma once

#include <string>

#include "game/creatures/Direction.h"
#include "game/toys/framework/ToyBase.h"

// The animator moves the snap point down the slide, and the creature goes with it. It leaves where it is, without a
// jump.
class ToySlide : public ToyBase {
 public:
  void Init() override;
  void BeginRemove() override { EndRemove(); }
  void TryForceRemove() override { EndRemove(); }

 protected:
  void OnLoaded() override;
  void OnLateUpdate() override;
  void BeginEquip(AnimalBehaviour& obj) override;
  void EndEquip() override;
  void EquipedUpdate() override;

  // Seconds from the landing to the ride's end.
  virtual float SlideAnimationDuration() const;

 private:
  Direction slideDirection = Direction::Right;
  Ref<GameObject> toySnapPivot;  // What the animator moves.
  std::string slideAnimation;

  Vec3 toySnapInitialLocalPosition{0};
  Vec3 toySnapInitialLocalEulerAngles{0};
  Vec3 toySnapInitialLocalScale{1};
  DESIGNER_FIELDS(ToySlide, ToyBase, slideDirection, toySnapPivot, slideAnimation)
};
