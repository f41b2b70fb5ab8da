// How wide a room is, and what follows from that.

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "game/activities/coloring/Painting.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"

namespace {

constexpr float WALL_Y = 2.1f;
constexpr float WALL_Z = 5;

Vec2 Join(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::max(a.y, b.y)}; }

Vec2 SavedExtension(RoomID room, Vec2 initialWidth) {
  const auto saved = PlayerDataManager::Instance().GetRoomExtension(room, {initialWidth.x, initialWidth.y});
  return {saved.x, saved.y};
}

}  // namespace

const RoomAreaData* RoomBase::FindAreaData(RoomDestination destination) const {
  for (const Asset<RoomAreaData>& area : roomAreasData) {
    if (area->Room() == destination) return &*area;
  }
  return nullptr;
}

void RoomBase::SetRoomAreaData() {
  const RoomDestination selected = TempDataManager::Instance().SelectedRoom;
  const RoomAreaData* area = FindAreaData(selected);
  if (!area) {
    Log::Error("Error while trying to get {} room data. ${} area does not exist in current room!",
               EnumName(selected.room), EnumName(selected.area));
    return;
  }
  SetInitialRoomBounds(area->InitialRoomBounds());
  SetCameraX(area->InitialCameraPosition(camMovement->CameraHalfWidth()), false);
  giftsManager->SetCoinsGiftSpawnPosition(area->CoinsGiftSpawnPosition());
  SetEggPositions(*area);
}

void RoomBase::SetEggPositions(const RoomAreaData& area) {
  animalsManager->SetEggPositionsData(area.EggPositionsData());
  animalsManager->SetSpecialEggPositionsData(area.SpecialEggPositionsData());
}

Vec2 RoomBase::GetRoomWidth(bool includeRoomExtensions) const {
  Vec2 span = initialRoomWidth;
  span = Join(span, animalsManager->GetBabyMinMax());
  span = Join(span, itemsDisplay->GetMinMax());
  span = Join(span, GiftsDataManager::Instance().GetGiftsMinMax());
  for (const Ref<Painting>& painting : HungPaintings()) span = Join(span, Vec2(painting->Object().Position().x));
  if (IsChristmasDecorationsBoundsCheckEnabled()) span = Join(span, christmasEventController->GetDecorationsMinMax());
  if (includeRoomExtensions) span = Join(span, SavedExtension(roomID, initialRoomWidth));
  return glm::trunc(span);
}

Vec2 RoomBase::LimitToMaxSize(Vec2 span) const {
  return {std::max(span.x, -maxRoomSizeLeft), std::min(span.y, maxRoomSizeRight)};
}

void RoomBase::ExtendRoom(bool includeRoomExtensions) {
  SetEdges(GetRoomWidth(includeRoomExtensions) + Vec2(-ROOM_BOUND_PADDING, ROOM_BOUND_PADDING));
  if (!includeRoomExtensions) edgesWithoutExt = edges;
}

void RoomBase::ExtendRoomWidth(float x) {
  ExtendRoom(false);
  SetEdges(Join(edges, Vec2(x < 0 ? x - ROOM_BOUND_PADDING : x + ROOM_BOUND_PADDING)));
}

void RoomBase::SetEdges(Vec2 span) {
  edges = span;
  leftWall->SetLocalPosition({edges.x + WALL_INSET, WALL_Y, WALL_Z});
  rightWall->SetLocalPosition({edges.y - WALL_INSET, WALL_Y, WALL_Z});
  camMovement->UpdateBounds(edges.x, edges.y);
  backgroundLoader->CheckForLoad();
}

void RoomBase::CreatePermanentExtension(float x) {
  Vec2 span = SavedExtension(roomID, initialRoomWidth);
  if (x > 0) {
    span.y = std::max(span.y, x);
  } else {
    span.x = std::min(span.x, x);
  }
  PlayerDataManager::Instance().AddRoomExtension(roomID, {span.x, span.y});
}

void RoomBase::SetMaxAnimalCount() {
  ExtendRoom(false);
  const float fullWidth = maxRoomSizeLeft + maxRoomSizeRight + 2 * ROOM_BOUND_PADDING;
  const float unlockedShare = (std::abs(edges.x) + edges.y) / fullWidth;
  Log::Debug("Unlocked room amount: {}", unlockedShare);
  const int allowed = static_cast<int>(unlockedShare * static_cast<float>(maxAnimalCount));
  activeMaxAnimalCount = std::clamp(allowed, activeMaxAnimalCount, maxAnimalCount);
  Log::Debug("Max animals allowed by room: {}", activeMaxAnimalCount);

  AnimalBalancer& balancer = AnimalBalancer::Instance();
  balancer.FirstTimeAnimalsInit(roomID == RoomID::Second);
  if (ReturnedFromMinigame()) {
    balancer.RandomiseDerivozo(AnimalBalancer::MINIGAME_PORTION, TempDataManager::Instance().SelectedAnimalForActivity);
  }
}

const RestricedArea* RoomBase::IsInRestrictedArea(Vec3 position) const {
  const auto found = std::ranges::find_if(restricedAreas, [&](const auto& area) { return area.Holds(position.x); });
  return found == restricedAreas.end() ? nullptr : &*found;
}

bool RoomBase::IsInValidPosition(Vec3 position) const {
  const RestricedArea* area = IsInRestrictedArea(position);
  return !area || area->AllowsHeight(position.y);
}

void RoomBase::SetCameraX(float x, bool clamp) { camMovement->SetPosition(x, clamp); }

bool RoomBase::ObjIsInCameraArea(const GameObject& object, float padding) const {
  const float halfWidth = GameCamera().OrthographicSize() * GameCamera().Aspect();
  return std::abs(object.Position().x - camMovement->PositionX()) <= halfWidth + padding;
}
