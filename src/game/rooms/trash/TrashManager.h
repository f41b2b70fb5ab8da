#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "game/rooms/core/RoomID.h"
#include "game/rooms/trash/TrashBehaviour.h"

class Template;

// Places a room's trash, pays for each piece that is cleared, and saves every change at once.
class TrashManager : public Component {
 public:
  static constexpr int TRASH_COIN_REWARD = 1;

  // Before anything else: puts back what was left lying there.
  void Load(RoomID roomToLoad);
  bool CanAddTrash() const { return PieceCount() < maxTrash; }
  int PieceCount() const;

  // At most that many: none in a full room, and none where a strip forbids them.
  void SpawnRandomTrash(int amount);
  // Drops something behind a creature that stands there; true if it is poop. A forced one is, even in a full room.
  bool TryCreatePoopTrash(Vec3 position, bool forcePoop);
  Ref<TrashBehaviour> CreateCoinTrash(Vec3 position);

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<TrashData>& Pieces() const;
  void Save() const;
  TrashType RandomType() const;
  Ref<TrashBehaviour> AddPiece(Vec3 position, TrashType type);
  Ref<TrashBehaviour> CreateObject(const TrashData& data);
  void OnTrashTaped(const TrashData& data, Vec3 position);

  Ref<GameObject> trashContainer;
  int maxTrash = 30;
  OrderedMap<TrashType, Asset<Template>> templates;

  RoomID room = RoomID::Main;
  std::vector<Ref<TrashBehaviour>> trashes;
  DESIGNER_FIELDS(TrashManager, Component, trashContainer, maxTrash, templates)
  SHOWN_STATE(PieceCount())
};
