/*
 * Keeps the saved records of a room's trash and the objects on its floor in step. Load comes
 * first: it sets the room whose list the other methods use and builds objects for the records that
 * still have a place. New pieces go through AddPiece, which stores the record and then creates the
 * object. A touched piece reports back through OnTrashTaped, which pays for it and removes its
 * record.
 */
#include "game/rooms/trash/TrashManager.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/trash/TrashDataManager.h"

REGISTER(TrashManager)

namespace {

constexpr float EDGE_MARGIN = 1;
constexpr float NEAREST_Z = -4;
constexpr float FURTHEST_Z = 1;
constexpr float BEHIND_CREATURE = 0.2f;

Vec3 OnFloor(float x, float z) { return {x, RoomBase::GetYFromZ(z), z}; }

// Only the height is drawn; z follows from it and x stays as given.
Vec3 SomewhereIn(const RestricedArea& area, float x) {
  const float y = Random::Range(area.YRangeInArea().x, area.YRangeInArea().y);
  return {x, y, RoomBase::GetZFromY(y)};
}

// Where a saved piece lies in the room as it is now; none where it may no longer lie.
std::optional<Vec3> PlaceFor(const TrashData& piece) {
  // A coin may lie off the floor, as CreateCoinTrash takes its position as it is, so the saved
  // place is used whole.
  if (piece.type == TrashType::Coin) return piece.Position();
  const Vec3 position = OnFloor(piece.x, piece.z);
  const RestricedArea* area = RoomBase::Instance().IsInRestrictedArea(position);
  if (!area) return position;
  if (!area->SpawnablesAllowed()) return std::nullopt;
  return area->AllowsHeight(position.y) ? position : SomewhereIn(*area, piece.x);
}

std::optional<Vec3> RandomPlace() {
  const RoomBase& room = RoomBase::Instance();
  const float x = Random::Range(room.RoomEdgeLeft() + EDGE_MARGIN, room.RoomEdgeRight() - EDGE_MARGIN);
  const RestricedArea* area = room.IsInRestrictedArea({x, 0, 0});
  if (!area) return OnFloor(x, Random::Range(NEAREST_Z, FURTHEST_Z));
  if (!area->SpawnablesAllowed()) return std::nullopt;
  return SomewhereIn(*area, x);
}

}  // namespace

void TrashManager::OnLoaded() {
  // CreateObject looks templates up with at(), so a gap is reported on loading and not at some
  // later spawn.
  for (const TrashType type : EnumValues<TrashType>()) {
    if (!templates.contains(type)) throw BadContent("'templates' lacks " + EnumName(type));
  }
}

void TrashManager::OnEnable() {
  // References that have become null are dropped before the loop uses the rest.
  std::erase(trashes, nullptr);
  for (const Ref<TrashBehaviour>& trash : trashes) trash->OnTrashTaped.Add(this, &TrashManager::OnTrashTaped);
}

void TrashManager::OnDisable() {
  std::erase(trashes, nullptr);
  for (const Ref<TrashBehaviour>& trash : trashes) trash->OnTrashTaped.Remove(this);
}

std::vector<TrashData>& TrashManager::Pieces() const { return TrashDataManager::Instance().GetRoomTrashes(room); }

int TrashManager::PieceCount() const { return static_cast<int>(Pieces().size()); }

void TrashManager::Save() const { TrashDataManager::Instance().SaveRoomTrashes(room); }

void TrashManager::Load(RoomID roomToLoad) {
  room = roomToLoad;
  std::vector<TrashData> kept;
  for (TrashData piece : Pieces()) {
    const std::optional<Vec3> place = templates.contains(piece.type) ? PlaceFor(piece) : std::nullopt;
    if (!place) continue;
    piece.UpdatePosition(*place);
    // The reference into kept is used up before the next emplace_back can move the elements.
    CreateObject(kept.emplace_back(piece));
  }
  // Pieces are compared by all their fields, so one that was only moved also leads to a save.
  if (kept == Pieces()) return;
  Pieces() = std::move(kept);
  Save();
}

void TrashManager::SpawnRandomTrash(int amount) {
  // An attempt without a place still counts: of 5 attempts, 2 in forbidden strips leave 3 pieces.
  // With 28 of 30 lying there, at most 2 are added.
  for (int attempt = 0; attempt < amount && CanAddTrash(); ++attempt) {
    const TrashType type = RandomType();
    if (const std::optional<Vec3> place = RandomPlace()) AddPiece(*place, type);
  }
  Save();
}

bool TrashManager::TryCreatePoopTrash(Vec3 position, bool forcePoop) {
  if (!forcePoop && !CanAddTrash()) return false;
  // Moved back before the check, so it is the drop's own place that has to be valid: a creature at
  // z 0.5 drops at 0.7.
  position.z += BEHIND_CREATURE;
  if (!RoomBase::Instance().IsInValidPosition(position)) return false;
  const TrashType type = forcePoop ? TrashType::Poop : RandomType();
  AddPiece(OnFloor(position.x, position.z), type);
  Save();
  // False does not mean that nothing was dropped: an unforced drop may be of another type.
  return type == TrashType::Poop;
}

Ref<TrashBehaviour> TrashManager::CreateCoinTrash(Vec3 position) {
  const Ref<TrashBehaviour> coin = AddPiece(position, TrashType::Coin);
  Save();
  return coin;
}

TrashType TrashManager::RandomType() const {
  std::vector<TrashType> types = templates.Keys();
  // Coins have a template like the rest but come only from CreateCoinTrash.
  std::erase(types, TrashType::Coin);
  return Random::Pick(types);
}

// Does not save; the callers do, so that SpawnRandomTrash writes once for a whole batch.
Ref<TrashBehaviour> TrashManager::AddPiece(Vec3 position, TrashType type) {
  TrashData piece{.type = type, .coinAmount = TRASH_COIN_REWARD};
  piece.UpdatePosition(position);
  Pieces().push_back(piece);
  return CreateObject(piece);
}

Ref<TrashBehaviour> TrashManager::CreateObject(const TrashData& data) {
  const Ref<TrashBehaviour> trash =
      Instantiate<TrashBehaviour>(templates.at(data.type), {.parent = trashContainer, .position = data.Position()});
  trash->SetData(data);
  // While this is disabled, OnEnable will add the listener; adding it here too would pay twice.
  if (IsActiveAndEnabled()) trash->OnTrashTaped.Add(this, &TrashManager::OnTrashTaped);
  std::erase(trashes, nullptr);
  return trashes.emplace_back(trash);
}

void TrashManager::OnTrashTaped(const TrashData& data, Vec3 position) {
  RoomBase::Instance().AddCoinsFromWorld(data.coinAmount, position, nullptr);
  std::vector<TrashData>& pieces = Pieces();
  // Found by value, so the object has to carry the same data as its record. Of two equal records
  // it does not matter which one goes.
  if (const auto found = std::ranges::find(pieces, data); found != pieces.end()) pieces.erase(found);
  Save();
}
