// How wide a room is, and what follows from that.

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/AnimalBase.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/christmas/ChristmasEventController.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/door/RoomDoor.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/items/ItemsDisplayBase.h"
#include "game/rooms/items/Painting.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/rooms/scenery/characters/BackgroundCharAnimator.h"
#include "game/toys/ball/ToyBall.h"
#include "game/toys/framework/UnlockableItem.h"

namespace {

constexpr float WALL_Y = 2.1f;
constexpr float WALL_Z = 5;
// How far a side of a worked-out view stays from a toy, shown or not.
constexpr float VIEW_MARGIN = 0.4f;
// How much room a new egg and its sparkle take on either side of its middle, and what it leaves clear between itself
// and the controls at the screen's bottom.
constexpr float EGG_HALF_WIDTH = 1;
constexpr float EGG_CONTROLS_GAP = 0.25f;
// What a gift box takes on either side of its middle.
constexpr float GIFT_HALF_WIDTH = 1;
// How far a toy shown at an end of the room stands inside the sides of the view where it can: the buttons in the
// corners cover about so much.
constexpr float CORNER_INSET = 1.6f;

Vec2 Join(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::max(a.y, b.y)}; }

Vec2 SavedExtension(RoomID room, Vec2 initialWidth) {
  const auto saved = PlayerDataManager::Instance().GetRoomExtension(room, {initialWidth.x, initialWidth.y});
  return {saved.x, saved.y};
}

// A skeleton far out of sight is stopped, and counts as it was last drawn.
bool Shows(const Renderer& renderer) {
  if (!renderer.IsEnabled() && !renderer.GetComponent<SpineObjectOptimiser>()) return false;
  if (const auto* tinted = dynamic_cast<const Tintable*>(&renderer)) return tinted->Alpha() > 0;
  return dynamic_cast<const MeshRenderer*>(&renderer) != nullptr;
}

// What the object and all below it draw of themselves, without the creatures that ride it, its particles or its text.
void WidenToDrawn(const GameObject& object, Vec2& span) {
  if (object.GetComponent<AnimalBase>() || object.GetComponent<AnimalBabyBehaviour>()) return;
  for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
    const bool drawsItself =
        renderer.As<SpriteRenderer>() || renderer.As<SkeletonAnimation>() || renderer.As<MeshRenderer>();
    if (!drawsItself || !Shows(*renderer)) continue;
    const Bounds box = renderer->WorldBounds();
    if (box.max.x > box.min.x) span = {std::min(span.x, box.min.x), std::max(span.y, box.max.x)};
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActiveSelf()) WidenToDrawn(object.Child(i), span);
  }
}

// The spans along x of what each draws now, of those that are switched on and draw something.
std::vector<Vec2> DrawnSpans(const std::vector<Ref<GameObject>>& things) {
  std::vector<Vec2> spans;
  for (const Ref<GameObject>& thing : things) {
    if (!thing->IsActiveInHierarchy()) continue;
    Vec2 span(Math::INFINITE, -Math::INFINITE);
    WidenToDrawn(*thing, span);
    if (span.x < span.y) spans.push_back(span);
  }
  return spans;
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
  // The toys are yet to be placed, and the bounds to be set.
  camMovement->ShowView(
      [room = Ref<const RoomBase>(*this), selected](const ViewFit& fit) {
        return room->PlaceView(fit, room->FindAreaData(selected)->InitialCameraPosition(fit.halfWidth));
      },
      false);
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
  return span;
}

Vec2 RoomBase::LimitToMaxSize(Vec2 span) const {
  return {std::max(span.x, -maxRoomSizeLeft), std::min(span.y, maxRoomSizeRight)};
}

void RoomBase::ExtendRoom(bool includeRoomExtensions) {
  reach = GetRoomWidth(includeRoomExtensions);
  SetEdges(glm::trunc(reach) + Vec2(-ROOM_BOUND_PADDING, ROOM_BOUND_PADDING));
  if (!includeRoomExtensions) edgesWithoutExt = edges;
}

void RoomBase::ExtendRoomWidth(float x) {
  ExtendRoom(false);
  reach = Join(reach, Vec2(x));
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

// Through the door, the door is whole in it; else it is the place's own first view, unless something has taken the
// camera elsewhere since.
void RoomBase::ShowFirstView() {
  if (!ArrivedThroughDoor()) return camMovement->RefreshView();
  camMovement->ShowView([room = Ref<const RoomBase>(*this)](const ViewFit& fit) {
    Vec2 door(Math::INFINITE, -Math::INFINITE);
    WidenToDrawn(room->roomDoor->Object(), door);
    const float x = room->roomDoor->Object().Position().x;
    return room->PlaceView(fit, x, door.x < door.y ? std::optional(door) : std::nullopt);
  });
}

// The eggs that wait count as toys: each is whole and clear of the controls, or out of sight. What of Christmas stands
// on the floor gives way to them: it is left whole or out of sight where that cuts no toy or egg.
float RoomBase::PlaceView(const ViewFit& fit, float wanted, std::optional<Vec2> keep) const {
  ViewFit spared = fit;
  spared.margin = VIEW_MARGIN;
  std::vector<Vec2> things = ToySpans();
  std::ranges::move(WaitingEggSpans(fit), std::back_inserter(things));
  const std::vector<Vec2> all = WithDecorations(things);
  if (all.size() > things.size()) {
    if (const auto uncut = spared.PlaceUncut(wanted, all, keep)) return *uncut;
  }
  return spared.Place(wanted, things, keep);
}

float RoomBase::ViewOfShow(float x, float halfWidth) const {
  return PlaceView(camMovement->Fit(), x, Vec2(x - halfWidth, x + halfWidth));
}

// An egg near a side of the view, even in plain sight, is easily missed: its middle stands a quarter of the view's
// width from either side at the least, and further in where a control at the bottom reaches further.
Vec2 RoomBase::EggKeep(const ViewFit& fit, float x) const {
  const Vec2 clear = EggClearOfControls(fit, x);
  const float inside = fit.halfWidth / 2;
  return {std::min(clear.x, x - inside), std::max(clear.y, x + inside)};
}

Vec2 RoomBase::EggClearOfControls(const ViewFit& fit, float x) const {
  const Vec2 reach = uiManager->BottomControlsReach() * 2.f * fit.halfWidth + EGG_CONTROLS_GAP;
  return {x - EGG_HALF_WIDTH - reach.x, x + EGG_HALF_WIDTH + reach.y};
}

std::vector<Vec2> RoomBase::WaitingEggSpans(const ViewFit& fit) const {
  std::vector<Ref<Component>> eggs(animalsManager->BabyAnimals().begin(), animalsManager->BabyAnimals().end());
  std::ranges::copy(animalsManager->LockedNewborns(), std::back_inserter(eggs));
  std::vector<Vec2> spans;
  for (const Ref<Component>& egg : eggs) {
    if (egg && egg->Object().IsActiveInHierarchy())
      spans.push_back(EggClearOfControls(fit, egg->Object().Position().x));
  }
  return spans;
}

float RoomBase::ViewOfEgg(float wanted, float x) const {
  const ViewFit fit = camMovement->Fit();
  return PlaceView(fit, wanted, EggKeep(fit, x));
}

void RoomBase::HoldEggView(float wanted, float x) {
  // A refused glide completes at once, while another move runs.
  if (camMovement->IsMovingTransition() || camMovement->IsZoomed()) return;
  camMovement->ShowView([room = Ref<const RoomBase>(*this), wanted, x](const ViewFit& fit) {
    return room->PlaceView(fit, wanted, room->EggKeep(fit, x));
  });
}

// A spot where the view cuts nothing that stands on the floor comes first, then one where it cuts no toy or egg, then
// one where it cuts no toy.
float RoomBase::EggSpot(std::span<const float> spots) const {
  const std::vector<Vec2> toys = ToySpans();
  enum class Uncut { Everything, ToysAndEggs, Toys };
  const auto showsWell = [&](float x, Uncut uncut) {
    // An egg beyond the edges widens the room, and the view may follow it there.
    ViewFit fit = camMovement->Fit();
    const Vec2 widened = Join(edges, Vec2(std::trunc(x)) + Vec2(-ROOM_BOUND_PADDING, ROOM_BOUND_PADDING));
    fit.lowest = std::min(fit.lowest, widened.x + fit.halfWidth);
    fit.highest = std::max(fit.highest, widened.y - fit.halfWidth);
    std::vector<Vec2> things = toys;
    if (uncut != Uncut::Toys) std::ranges::move(WaitingEggSpans(fit), std::back_inserter(things));
    if (uncut == Uncut::Everything) things = WithDecorations(std::move(things));
    return fit.ShowsUncut(things, EggKeep(fit, x));
  };
  for (const Uncut uncut : {Uncut::Everything, Uncut::ToysAndEggs, Uncut::Toys}) {
    const auto found = std::ranges::find_if(spots, [&](float x) { return showsWell(x, uncut); });
    if (found != spots.end()) return *found;
  }
  return spots.front();
}

// The room's edges fall where its outermost things do, whatever the screen's shape, so at an end the other side of the
// view would cut whatever stands there. Each stop keeps the thing nearest to its end whole, and whatever the edge was
// set for, so nothing that stands further out is lost: an egg or gift there too where it can, and what of Christmas
// stands on the floor where that cuts no toy or egg. A ball is kept uncut where it can be, but never draws the end
// after it: it rolls only as far out as the toys that stand (RollingRoom).
Vec2 RoomBase::EndStops(const ViewFit& fit) const {
  std::vector<std::vector<Vec2>> choices(3);
  std::vector<Vec2>& toys = choices[2] = ToySpans();
  choices[1] = toys;
  const std::vector<Vec2> eggs = WaitingEggSpans(fit);
  choices[1].insert(choices[1].end(), eggs.begin(), eggs.end());
  choices[0] = WithDecorations(choices[1]);
  std::vector<Vec2> standing = DrawnSpans(Toys(false));
  standing.insert(standing.end(), eggs.begin(), eggs.end());
  const std::vector<Vec2> outer = WithDecorations(std::move(standing));
  ViewFit end = fit;
  end.margin = VIEW_MARGIN;
  const float view = 2 * fit.halfWidth;
  // Where the outermost thing stands exactly, and not the whole unit that the edge was set from: a gift or an egg
  // there takes this much beyond it, and no more, or a wide screen's end would give up a toy further in for bare floor.
  const float beyond = std::max(EGG_HALF_WIDTH, GIFT_HALF_WIDTH);
  const auto stop = [&](float wanted, float outermost, bool left) {
    Vec2 keep = left ? Vec2(outermost - beyond, outermost) : Vec2(outermost, outermost + beyond);
    const auto nearest = left ? std::ranges::min_element(outer, {}, [](Vec2 thing) { return thing.x; })
                              : std::ranges::max_element(outer, {}, [](Vec2 thing) { return thing.y; });
    if (nearest != outer.end() && (left ? nearest->x < edges.x + view : nearest->y > edges.y - view)) {
      keep = {std::min(keep.x, nearest->x), std::max(keep.y, nearest->y)};
    }
    return end.PlaceInset(wanted, choices, keep, CORNER_INSET);
  };
  return {stop(fit.lowest, reach.x, true), stop(fit.highest, reach.y, false)};
}

std::vector<Ref<GameObject>> RoomBase::Toys(bool rolling) const {
  std::vector<Ref<GameObject>> things = itemsDisplay->StandingThings();
  if (!rolling) std::erase_if(things, [](const Ref<GameObject>& thing) { return thing->GetComponent<ToyBall>(); });
  // An animal of the scenery answers a tap too, and comes with what it sits on.
  for (const Ref<BackgroundCharAnimator>& animal :
       backgroundLoader->Object().GetComponentsInChildren<BackgroundCharAnimator>()) {
    const Ref<GameObject> seat = animal->Object().Parent();
    things.push_back(seat ? seat : Ref<GameObject>(animal->Object()));
  }
  return things;
}

std::vector<Vec2> RoomBase::ToySpans() const { return DrawnSpans(Toys()); }

// Beyond the outermost toy, the end's view may stop short of it, and a finger could not follow it there.
Vec2 RoomBase::RollingRoom(const GameObject& rolling, float home) const {
  Vec2 own(Math::INFINITE, -Math::INFINITE);
  WidenToDrawn(rolling, own);
  const float half = own.x < own.y ? (own.y - own.x) / 2 : 0;
  Vec2 room(home - half, home + half);
  for (const Vec2& span : DrawnSpans(Toys(false))) room = Join(room, span);
  return {room.x + half, room.y - half};
}

std::vector<Vec2> RoomBase::WithDecorations(std::vector<Vec2> spans) const {
  if (!christmasEventController) return spans;
  std::ranges::move(DrawnSpans(christmasEventController->StandingDecorations()), std::back_inserter(spans));
  return spans;
}

bool RoomBase::ObjIsInCameraArea(const GameObject& object, float padding) const {
  const float halfWidth = GameCamera().OrthographicSize() * GameCamera().Aspect();
  return std::abs(object.Position().x - camMovement->PositionX()) <= halfWidth + padding;
}
