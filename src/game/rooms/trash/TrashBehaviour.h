#pragma once

#include "game/core/input/Touchable.h"
#include "game/rooms/trash/TrashData.h"

// A piece of trash, or a coin, that lies on the floor until it is touched.
class TrashBehaviour : public Touchable {
 public:
  TrashType Type() const { return type; }
  const TrashData& Data() const { return trashData; }
  void SetData(const TrashData& value) { trashData = value; }

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

  // With its record and its place in the world.
  Event<const TrashData&, Vec3> OnTrashTaped;

 private:
  TrashType type = TrashType::Poop;

  TrashData trashData;
  DESIGNER_FIELDS(TrashBehaviour, Touchable, type)
};
