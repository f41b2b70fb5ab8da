#pragma once

#include <functional>
#include <vector>

#include "engine/scene/building/Template.h"

// What one day of the calendar adds to a room or to the tree. Its children are its parts: they pop in one by one, in
// their order, and so must be of scale 1.
class ChristmasDecoration : public Component {
 public:
  static constexpr float DECORATION_POPIN_ANIM_DURATION = 0.5f;

  void Init() const;
  void UpdateOnAspectChange() const;
  // The camera goes there to show it, and the room reaches at least that far.
  GameObject& Pivot() const { return *mainPivot; }
  void SetScale(Vec3 scale) const;
  // Its parts that stand on the room's floor, as a toy does, and not on a wall or in the air.
  void AddStandingParts(std::vector<Ref<GameObject>>& parts) const;
  // The callback comes when the first part is in.
  void PlayPopInAnimation(const Asset<Template>& spawnFX, std::function<void()> onAnimComplete = {});

 private:
  Ref<GameObject> mainPivot;
  DESIGNER_FIELDS(ChristmasDecoration, Component, mainPivot)
};
