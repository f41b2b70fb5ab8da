/*
 * Runs the tower of clouds: it places and colours them, sinks them as the camera climbs, and
 * settles merges, moves and power-ups. Clouds report through events that AddHandlers ties to
 * methods here, and results go out through this class's own events. Three lists carry the state:
 * mergePlatforms has every cloud, spare ones included, spawnedPlatforms those standing, and
 * platformsWithAnimals those with an egg or a creature. A cloud that ReducePlatformsHeight
 * collapses leaves spawnedPlatforms at once but stays in the other two. Init must come before
 * SpawnFirstPlatform.
 */
#include "game/minigames/merge/PlatformsManager.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/merge/MergeUI.h"

namespace MiniGames::Merge {

REGISTER(PlatformsManager)

namespace {

// Two-sided and strict: 0.4 above or below the threshold is inside, exactly 0.5 is not.
bool IsPlatformInCollisionArea(float y) { return std::abs(y - PlatformsManager::PLATFORM_COLLAPSE_THRESHOLD) < 0.5f; }

// One-sided: true for anything less than 1 above the threshold, and for everything below it. A
// cloud 0.8 above has entered here but is not yet in the area tested by IsPlatformInCollisionArea.
bool HasPlatformEnteredCollisionArea(float y) { return y - 1 < PlatformsManager::PLATFORM_COLLAPSE_THRESHOLD; }

}  // namespace

// Rejects bad content at load, where the message can name what is lacking. Later code relies on
// these checks: SpawnFirstPlatform takes the front cloud and the first colour unchecked, and
// SetPlatformColor looks up a tap count with at().
void PlatformsManager::OnLoaded() {
  if (mergePlatforms.empty()) throw BadContent("the tower needs a cloud placed in the scene");
  if (platformColors.empty()) throw BadContent("the tower needs at least one colour");
  for (const PlatformColor& color : platformColors) {
    const auto taps =
        std::ranges::find(platformsObstacleData, color.platformColor, &PlatformObstacleData::platformColor);
    if (taps == platformsObstacleData.end()) throw BadContent(EnumName(color.platformColor) + " has no tap count");
    if (taps->TapCount() < 1) throw BadContent(EnumName(color.platformColor) + " must take at least one tap");
  }
}

// Returns the lowest whole height that no colour band covers, or nullopt if there is no gap. Bands
// include their lower end and exclude the upper one, so with bands 0 to 10 and 12 to 20 and a
// maximum of 20 the answer is 10. The maximum itself is not tested, and an empty colour list gives
// 0 for any positive maximum.
std::optional<int> PlatformsManager::FirstUncoveredHeight(const std::vector<PlatformColor>& colors,
                                                          int maxCameraHeight) {
  for (int height = 0; height < maxCameraHeight; ++height) {
    const bool covered = std::ranges::any_of(colors, [height](const PlatformColor& color) {
      return std::ranges::any_of(color.heightRanges, [height](Vec2 band) {
        return band.x <= static_cast<float>(height) && static_cast<float>(height) < band.y;
      });
    });
    if (!covered) return height;
  }
  return std::nullopt;
}

void PlatformsManager::OnEnable() {
  for (const Ref<MergePlatform>& platform : mergePlatforms) AddHandlers(*platform);
}

void PlatformsManager::OnDisable() {
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    // A cloud may already be gone when this component is switched off, so an empty reference is
    // skipped.
    if (platform) RemoveHandlers(*platform);
  }
}

// The release that would end a drag can happen while the game has no focus, so open drags are
// ended here.
void PlatformsManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) EndAllDrags();
}

void PlatformsManager::EndAllDrags() {
  for (const Ref<MergePlatform>& platform : platformsWithAnimals) platform->TryEndAnimalDrag();
}

void PlatformsManager::AddHandlers(MergePlatform& platform) {
  // Removing first keeps one subscription per cloud. InstantiateNewPlatform adds handlers itself,
  // and a later OnEnable goes over the same cloud again.
  RemoveHandlers(platform);
  platform.OnStateChange.Add(this, &PlatformsManager::UpdatePlatformsState);
  platform.OnAnimalMerge.Add(this, [this](auto from, auto to) { MergeAnimals(from, to); });
  platform.OnPlatformSwap.Add(this, [this](auto from, auto to) { ChangeAnimalPosition(from, to); });
  platform.OnShowHint.Add(this, [this](auto animal, bool shown) { ShowArrowHint(animal, shown); });
  platform.OnCoinsCollect.Add(this, &PlatformsManager::GiveCoins);
  // The false tells listeners that this level did not come from a merge; only MergeAnimals passes
  // true.
  platform.OnAnimalSpawnFromEgg.Add(
      this, [this](int level, Vec3 at) { OnMergeLevelIncrease.Raise(level, PowerUpTypes::None, false, at); });
  platform.OnMoveAnimalToPowerUp.Add(this, [this](auto powerUp) { MoveAnimalToPowerUp(powerUp); });
}

// The owner pointer is the key, so the lambdas need not be kept. An event added in AddHandlers
// needs its line here too, or the cloud would go on calling this object.
void PlatformsManager::RemoveHandlers(MergePlatform& platform) {
  platform.OnStateChange.Remove(this);
  platform.OnAnimalMerge.Remove(this);
  platform.OnPlatformSwap.Remove(this);
  platform.OnShowHint.Remove(this);
  platform.OnCoinsCollect.Remove(this);
  platform.OnAnimalSpawnFromEgg.Remove(this);
  platform.OnMoveAnimalToPowerUp.Remove(this);
}

void PlatformsManager::Init(Setup setup) {
  gameCamera = setup.camera;
  // A creature's merge level is an index into this order, so the order has to be in place before
  // anything is spawned.
  animalsOrder = std::move(setup.order);
  neededToWin = setup.neededToWin;
  isGameEndless = setup.isGameEndless;
  collapsingPlatformLoops = setup.collapsingPlatformLoops;
  maxCameraHeight = setup.maxCameraHeight;
  currentPlatformColor = prevPlatformColor = 0;
  isRoomVisible = true;
  // Rebuilt from the designer data on each Init, so no count from an earlier setup stays behind.
  obstacleCollapseThresholds.clear();
  for (const PlatformObstacleData& data : platformsObstacleData)
    obstacleCollapseThresholds[data.platformColor] = data.TapCount();
  for (const Ref<MergePlatform>& platform : mergePlatforms)
    platform->Init(mergeAnimationData.Get(), gameCamera, collapsingPlatformLoops, maxCameraHeight);
  SetPlatformNeighbours();
}

// Uses the front cloud where the scene put it, without the height search of SpawnEmptyPlatform,
// and therefore fills in spawnedPlatforms and highestPlatform itself. The egg gets level 0, so the
// kind passed in should be the first of animalsOrder.
Vec3 PlatformsManager::SpawnFirstPlatform(AnimalTypes kind) {
  MergePlatform& first = *mergePlatforms.front();
  first.Object().SetActive(true);
  first.SetPlatformSpritesAndGradient(platformColors[currentPlatformColor]);
  SpawnEggOnEmptyPlatform(first, kind, 0);
  spawnedPlatforms.push_back(mergePlatforms.front());
  highestPlatform = mergePlatforms.front();
  return first.MovePosition();
}

// Prefers a match with free space around it, then any match, then a new cloud, which is not tested
// against the predicate. An active cloud is returned as it stands and the state argument is
// ignored; only an inactive one is spawned in that state.
Ref<MergePlatform> PlatformsManager::FindOrSpawnNewPlatform(const Predicate& predicate, bool increaseCamHeight,
                                                            PlatformState state) {
  Ref<MergePlatform> candidate;
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    if (predicate(*platform) && platform->HasFreeSpaceAround()) {
      candidate = platform;
      break;
    }
  }
  if (!candidate) {
    for (const Ref<MergePlatform>& platform : mergePlatforms) {
      if (predicate(*platform)) {
        candidate = platform;
        break;
      }
    }
  }
  if (!candidate) candidate = InstantiateNewPlatform();

  int collapsing = 0;
  if (candidate->Object().IsActiveSelf()) {
    ++staticBackgroundCounter;
  } else {
    if (increaseCamHeight) {
      staticBackgroundCounter = 0;
      // The tower sinks before the new cloud is placed. The cloud is still inactive, so it is not
      // lowered itself, and its height is then worked out from neighbours that have already been
      // moved.
      collapsing = ReducePlatformsHeight();
      // Raised before the spawn, so a listener that answers with SetCameraAndRoofHeights gets the
      // new height in before the colour and shadow are chosen.
      OnCameraHeightIncrease.Raise(collapsing);
    }
    SpawnEmptyPlatform(*candidate, state);
  }
  const int empty = GetEmptyPlatformsCount();
  // Makes up for occupied clouds that have begun to collapse: with 3 collapsing and 1 counted as
  // empty, 2 more are spawned. Those calls do not raise the camera, so collapsing is 0 in them and
  // the recursion ends there.
  for (int i = empty; i < collapsing; ++i) SpawnPlatformWithCoinOrRock();
  return candidate;
}

// Eggs are listed in platformsWithAnimals as well as grown creatures, which is why code that needs
// the creature asks HasAdultAnimal first. The list is not checked for duplicates, so the cloud
// must not be in it yet.
void PlatformsManager::SpawnEggOnEmptyPlatform(MergePlatform& platform, AnimalTypes kind, int level) {
  platform.SpawnNewEgg(kind, level);
  platformsWithAnimals.push_back(Ref(&platform));
}

void PlatformsManager::SpawnAnimalOnEmptyPlatform(MergePlatform& platform, AnimalTypes kind, int level) {
  platform.SpawnAnimalWithEntranceAnimation(kind, level);
  platformsWithAnimals.push_back(Ref(&platform));
}

Vec3 PlatformsManager::SpawnPlatformWithObstacle() {
  // The predicate insists on an inactive cloud because an active one would come back without being
  // blocked.
  const Ref<MergePlatform> platform =
      FindOrSpawnNewPlatform([](const MergePlatform& p) { return p.HasEmptySpot() && !p.Object().IsActiveSelf(); },
                             false, PlatformState::Blocked);
  return platform->MovePosition();
}

Ref<MergePlatform> PlatformsManager::InstantiateNewPlatform() {
  const float x = GetPlatformXPosition();
  const float z = Object().Position().z;
  const Ref<MergePlatform> platform =
      Instantiate<MergePlatform>(platformPrefab, {.parent = Ref(&Object()), .position = Vec3(x, 0, z)});
  // Must be inactive when it is returned, since FindOrSpawnNewPlatform spawns only inactive
  // candidates.
  platform->Object().SetActive(false);
  platform->Init(mergeAnimationData.Get(), gameCamera, collapsingPlatformLoops, maxCameraHeight);
  mergePlatforms.push_back(platform);
  // Every cloud is linked again, because the new one can become a neighbour of several others. Its
  // height is later derived from these links.
  SetPlatformNeighbours();
  AddHandlers(*platform);
  return platform;
}

// Picks the column near the standing cloud with the fewest neighbours; on a tie the earliest
// spawned wins. From x = 2 the shift gives something between 0.5 and 3.5, which is then clamped to
// the allowed range. With nothing standing it starts from 0.
float PlatformsManager::GetPlatformXPosition() const {
  Ref<MergePlatform> loneliest;
  for (const Ref<MergePlatform>& platform : spawnedPlatforms) {
    if (!loneliest || platform->Neighbours().size() < loneliest->Neighbours().size()) loneliest = platform;
  }
  const float base = loneliest ? loneliest->InitialPosition().x : 0;
  return std::clamp(base + Random::Range(-1.5f, 1.5f), PLATFORM_SPAWN_X_POS_MIN, PLATFORM_SPAWN_X_POS_MAX);
}

void PlatformsManager::SetPlatformNeighbours() {
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    platform->ClearNeighbours();
    for (const Ref<MergePlatform>& other : mergePlatforms) {
      if (other == platform) continue;
      if (IsPlatformsNearEachOther(*platform, *other)) platform->AddNeighbour(other);
    }
  }
}

// Clouds stay in their columns, so those near each other stand in one. A cloud flying in comes from wider out, and
// counts where it is going.
bool PlatformsManager::IsPlatformsNearEachOther(const MergePlatform& a, const MergePlatform& b) {
  // The limit is inclusive and the relation works both ways, but it does not chain: a cloud can be
  // near two others that are not near each other.
  return std::abs(a.InitialPosition().x - b.InitialPosition().x) <= MAX_DISTANCE_BETWEEN_NEIGHBOURS;
}

void PlatformsManager::GiveCoins(int coins, Vec3 position) { OnCoinsCollect.Raise(coins, position); }

int PlatformsManager::ReducePlatformsHeight() {
  ++rises;
  // The border between the previous and the current colour goes down by 1 at each rise, since the
  // clouds sink too.
  currentColorOffsetY -= 1;
  int collapsing = 0;
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    if (!platform->Object().IsActiveSelf() || platform->IsCollapsing()) continue;
    // A cloud already in the collision area is not lowered any more; being less than 0.5 from the
    // threshold, it always passes the next test and collapses.
    if (!IsPlatformInCollisionArea(platform->MovePosition().y)) platform->MovePositionY(-PLATFORM_HEIGHT_REDUCTION, 1);
    if (HasPlatformEnteredCollisionArea(platform->MovePosition().y)) {
      platform->StartCollapse();
      // Taken out so that it no longer counts as standing. The loop runs over mergePlatforms, so
      // this erase does not disturb it.
      std::erase(spawnedPlatforms, platform);
      // Only occupied clouds are counted, as the result decides how many replacements are spawned.
      if (platform->IsAnimalSpawned()) ++collapsing;
    }
    platform->FadeInShadow(GetClampedDistanceFromRoof(platform->MovePosition()));
  }
  return collapsing;
}

// Spawn comes first because shadow and colour are both taken from the position it sets.
void PlatformsManager::SpawnEmptyPlatform(MergePlatform& platform, PlatformState state) {
  platform.Spawn(state, GetPlatformYPosition(platform), cameraHeight);
  platform.FadeInShadow(GetClampedDistanceFromRoof(platform.MovePosition()));
  SetPlatformColor(platform);
  const Ref<MergePlatform> self = Ref(&platform);
  spawnedPlatforms.push_back(self);
  // Has to follow SetPlatformColor. A colour change needs a cloud at least 1 above the highest
  // one, and a cloud already recorded as the highest could never be above itself.
  if (!highestPlatform || platform.MovePosition().y > highestPlatform->MovePosition().y) highestPlatform = self;
}

// Stacks the cloud on its highest standing neighbour, or starts at the minimum if there is none.
// Suppose the offset were 2 and the bound 4: a neighbour at 1 gives 3. A highest neighbour at 3
// would give 5, which is too high, so the result is 4 with two or more neighbours and 1, below the
// neighbour, with a single one.
float PlatformsManager::GetPlatformYPosition(const MergePlatform& platform) const {
  std::vector<float> heights;
  for (const Ref<MergePlatform>& neighbour : platform.Neighbours()) {
    if (std::ranges::find(spawnedPlatforms, neighbour) == spawnedPlatforms.end()) continue;
    heights.push_back(neighbour->IsCollapsing() ? neighbour->InitialYPosition() : neighbour->MovePosition().y);
  }
  if (heights.empty()) return MergePlatform::MIN_PLATFORM_POSITION;
  const float highest = *std::ranges::max_element(heights);
  const float m = highest + PLATFORM_SPAWN_Y_POS_OFFSET;
  if (m <= MergePlatform::PLATFORM_SPAWN_Y_POS_BOUNDS) return m;
  return heights.size() >= 2 ? MergePlatform::PLATFORM_SPAWN_Y_POS_BOUNDS : highest - PLATFORM_SPAWN_Y_POS_OFFSET;
}

float PlatformsManager::GetClampedDistanceFromRoof(Vec3 target) const {
  // The roof edge slopes with x. With roofHeight 3 and x = 1 it lies at 3.9, so a cloud at 3.5
  // gets 0.4, one at 2.9 or lower gets 1, and one at 3.9 or higher gets 0.
  if (isRoofSpawned) return std::clamp(0.4f * target.x + roofHeight + 0.5f - target.y, 0.f, 1.f);
  return isRoomVisible ? 1.f : 0.f;
}

void PlatformsManager::SetPlatformColor(MergePlatform& platform) {
  // Asked once per cloud, because GetPlatformColor can move the tower on to its next colour.
  const PlatformColor& color = GetPlatformColor(platform.MovePosition().y);
  platform.SetPlatformSpritesAndGradient(color);
  platform.SetObstacleMaxTapCount(obstacleCollapseThresholds.at(color.Color()));
}

// A colour gives way once its band of the climb is used up, and only to a cloud at the top of the tower.
bool PlatformsManager::IsPlatformAbleToChangeColor(float y) const {
  // With the highest cloud at 3, a new one must be at 4 or more. If there is no highest cloud yet,
  // only the band counts.
  return platformColors[currentPlatformColor].HasReachedHeightLimit(cameraHeight) &&
         (!highestPlatform || y >= highestPlatform->MovePosition().y + 1);
}

// With the border at 4, a cloud at 3.5 still takes the previous colour and one at 4 the current
// one.
bool PlatformsManager::ShouldPlatformUsePrevColor(float y) const { return y < currentColorOffsetY; }

// Not a plain getter: when a change is due it advances the used colour's start index, moves the
// border to y and selects the next colour.
PlatformColor& PlatformsManager::GetPlatformColor(float y) {
  if (IsPlatformAbleToChangeColor(y)) {
    platformColors[currentPlatformColor].IncreaseStartIndex();
    prevPlatformColor = currentPlatformColor;
    currentColorOffsetY = y;
    // The first colour in list order that covers the camera height wins. If none does, the current
    // colour stays and the height is counted in heightsWithoutColor.
    const auto next = std::ranges::find_if(
        platformColors, [this](const PlatformColor& color) { return color.IsCameraHeightInRange(cameraHeight); });
    if (next == platformColors.end()) {
      ++heightsWithoutColor;
    } else {
      currentPlatformColor = static_cast<size_t>(next - platformColors.begin());
    }
    return platformColors[currentPlatformColor];
  }
  return ShouldPlatformUsePrevColor(y) ? platformColors[prevPlatformColor] : platformColors[currentPlatformColor];
}

void PlatformsManager::SpawnPlatformWithCoinOrRock() {
  // A draw below RANDOM_SPAWN_OBSTACLE gives a rock, anything else a coin.
  const PlatformState state =
      Random::Value() < RANDOM_SPAWN_OBSTACLE ? PlatformState::Blocked : PlatformState::CoinSpawned;
  FindOrSpawnNewPlatform([](const MergePlatform& p) { return p.HasEmptySpot() && !p.Object().IsActiveSelf(); }, false,
                         state);
}

bool PlatformsManager::IsEggSpawnedOrAnimalCollapsing() const {
  // Asks platformsWithAnimals, since a collapsing cloud may no longer be in spawnedPlatforms.
  return std::ranges::any_of(platformsWithAnimals,
                             [](const Ref<MergePlatform>& p) { return p->HasEgg() || p->IsCollapsing(); });
}

bool PlatformsManager::IsPowerUpSpawned() const {
  const bool powered = std::ranges::any_of(
      spawnedPlatforms, [](const Ref<MergePlatform>& p) { return p->State() == PlatformState::PoweredUp; });
  // A power-up alone is not enough: there must also be an animal on some cloud.
  return powered && std::ranges::any_of(platformsWithAnimals, [](auto& p) { return p->IsAnimalSpawned(); });
}

bool PlatformsManager::IsGiftBoxSpawned() const {
  return std::ranges::any_of(spawnedPlatforms, [](const Ref<MergePlatform>& p) { return p->HasGiftBox(); });
}

bool PlatformsManager::IsObstacleSpawned() const {
  return std::ranges::any_of(spawnedPlatforms,
                             [](const Ref<MergePlatform>& p) { return p->State() == PlatformState::Blocked; });
}

int PlatformsManager::GetEmptyPlatformsCount() const {
  return static_cast<int>(std::ranges::count_if(spawnedPlatforms, [](const Ref<MergePlatform>& p) {
    // One still flying in does not count yet.
    if (p->Object().Position().y <= FLYING_IN_HEIGHT) return false;
    // Powered-up and blocked clouds count as well as free ones, which keeps FindOrSpawnNewPlatform
    // from adding more replacements than needed.
    return p->HasEmptySpot() || p->IsPoweredUpOrBlocked();
  }));
}

// These values feed the colour choice and the shadows of clouds handled afterwards; clouds already
// placed are not touched here.
void PlatformsManager::SetCameraAndRoofHeights(int height, float roof, bool roomVisible, bool roofSpawned) {
  cameraHeight = height;
  roofHeight = roof;
  isRoomVisible = roomVisible;
  isRoofSpawned = roofSpawned;
}

// Undoes the advances made by GetPlatformColor. Init resets which colour is current but not these
// start indexes.
void PlatformsManager::ResetPlatformColors() {
  for (PlatformColor& color : platformColors) color.ResetStartIndex();
}

// Goes over mergePlatforms, as does ResumeCollapsingPlatforms, because a collapsing cloud has been
// dropped from spawnedPlatforms.
void PlatformsManager::PauseCollapsingPlatforms() {
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    if (platform->Object().IsActiveSelf() && platform->IsCollapsing()) platform->PauseCollapsing();
  }
}

void PlatformsManager::ResumeCollapsingPlatforms() {
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    if (platform->Object().IsActiveSelf() && platform->IsCollapsing()) platform->ResumeCollapsing();
  }
}

// Colliders are switched off on all clouds, spare ones included, but only a collapse with an
// animal on it is stopped. Empty clouds go on collapsing.
void PlatformsManager::StopCollapsingPlatforms(bool disableColliders) {
  for (const Ref<MergePlatform>& platform : mergePlatforms) {
    if (disableColliders) platform->PlatformCollider()->SetEnabled(false);
    if (platform->IsCollapsing() && platform->IsAnimalSpawned()) platform->StopCollapsing();
  }
}

// Clears coins as well as obstacles, on standing clouds only.
void PlatformsManager::ClearBlockedPlatforms() {
  for (const Ref<MergePlatform>& platform : spawnedPlatforms) {
    if (platform->State() == PlatformState::Blocked) {
      platform->HideObstacle();
      platform->PlayParticles();
    } else if (platform->State() == PlatformState::CoinSpawned) {
      platform->HideCoin();
      platform->PlayParticles();
    }
  }
}

void PlatformsManager::SetEmptyPlatformsColliderEnabled(bool enabled) {
  for (const Ref<MergePlatform>& platform : spawnedPlatforms) {
    if (!platform->HasEmptySpot()) continue;
    platform->SetColliderEnabled(enabled);
    const Vec3 local = platform->Object().LocalPosition();
    // Depth goes with the switch: local z is 10 while off and 0 while on, and any other z is
    // overwritten.
    platform->Object().SetLocalPosition({local.x, local.y, enabled ? 0.f : 10.f});
  }
}

// Compares by address and returns whether an entry was removed.
bool PlatformsManager::RemovePlatformWithAnimal(const MergePlatform& platform) {
  return std::erase_if(platformsWithAnimals, [&](const Ref<MergePlatform>& p) { return p.Get() == &platform; }) > 0;
}

void PlatformsManager::UpdatePlatformsState() {
  // Hints go first, because the change may have moved or removed one of the hinted pair. Listeners
  // are then free to show new ones.
  DisableMergeHints();
  OnGameStateUpdate.Raise();
}

// Raises the caller's level in place. In the endless mode the goal is skipped: with the goal at
// index 7, level 6 goes to 7 and wraps to 0. The size test has to stand before the lookup.
void PlatformsManager::IncreaseMaxLevel(int& level) const {
  ++level;
  if (isGameEndless && level < static_cast<int>(animalsOrder.size()) && animalsOrder[level] == neededToWin) level = 0;
}

// The dragged creature is used up and the target goes up a level: two at level 2 leave one at
// level 3. Different kinds, or a target at the end of the order, leave both as they are.
void PlatformsManager::MergeAnimals(Ref<MergePlatform> dragged, Ref<MergeAnimal> target) {
  if (dragged->Animal().AnimalType() != target->AnimalType()) return;
  int n = target->MergeLevel() + 1;
  if (n >= static_cast<int>(animalsOrder.size())) return;
  // In the endless mode a merge that would make the goal makes the first kind again.
  if (isGameEndless && animalsOrder[n] == neededToWin) n = 0;
  target->SetMergeLevel(n);
  OnMergeLevelIncrease.Raise(n, PowerUpTypes::None, true, target->Object().Position());
  DespawnDraggedAndUpdateMergedAnimal(dragged, target, n);
  MergeGameSoundsManager::Instance().PlayMergeSoundCustomPitch(MergeGameSounds::MergeSuccess, 1, 0.5f, true,
                                                               Object().Position().x);
}

// Finds the target's cloud by the address of its creature. The dragged creature is removed even if
// no such cloud is found; then only the new look and the effects are left out.
void PlatformsManager::DespawnDraggedAndUpdateMergedAnimal(Ref<MergePlatform> dragged, Ref<MergeAnimal> target,
                                                           int level) {
  Ref<MergePlatform> kept;
  for (const Ref<MergePlatform>& platform : platformsWithAnimals) {
    if (platform->HasAdultAnimal() && &platform->Animal() == target.Get()) kept = platform;
  }
  RemovePlatformWithAnimal(*dragged);
  dragged->DespawnAnimal(PlatformState::Empty);
  if (kept) {
    kept->SetAnimalSkin(animalsOrder[level]);
    kept->PlayParticles();
    PlayAnimalAnimation(*kept, true);
  }
  UpdatePlatformsState();
}

void PlatformsManager::ChangeAnimalPosition(Ref<MergePlatform> from, Ref<MergePlatform> to) {
  // Without the first test, dropping a creature on its own cloud would despawn it and list the
  // cloud anew.
  if (from == to || from->Animal().AnimalType() == AnimalTypes::None) return;
  // Read before DespawnAnimal, as the creature is spawned afresh on the other cloud from its level
  // alone.
  int level = from->Animal().MergeLevel();
  bool levelledUp = false;
  if (to->State() == PlatformState::PoweredUp) {
    to->PlayPowerUpUseAnimation();
    IncreaseMaxLevel(level);
    levelledUp = true;
  } else if (to->State() == PlatformState::CoinSpawned) {
    to->TakeCoin();
  }
  from->DespawnAnimal(PlatformState::Empty);
  to->SpawnAnimal(animalsOrder[level], level);
  PlayAnimalAnimation(*to, levelledUp);
  // Comes after SpawnAnimal, because the position is that of the new creature.
  if (levelledUp) OnMergeLevelIncrease.Raise(level, PowerUpTypes::Basic, false, to->Animal().Object().Position());
  UpdatePlatformList(from, to);
}

void PlatformsManager::UpdatePlatformList(Ref<MergePlatform> from, Ref<MergePlatform> to) {
  RemovePlatformWithAnimal(*from);
  platformsWithAnimals.push_back(to);
  UpdatePlatformsState();
}

// Sends the first grown creature in list order, not the nearest, and does nothing while another
// such move is under way.
void PlatformsManager::MoveAnimalToPowerUp(Ref<MergePlatform> powerUp) {
  const auto found = std::ranges::find_if(platformsWithAnimals, [](auto& p) { return p->HasAdultAnimal(); });
  if (found == platformsWithAnimals.end() || isPowerUpAnimInProgress) return;
  // A copy of the reference, because removing the cloud from the list below invalidates the
  // iterator.
  const Ref<MergePlatform> from = *found;
  const int oldLevel = from->Animal().MergeLevel();
  int level = oldLevel;
  IncreaseMaxLevel(level);
  const Vec3 start = from->Animal().Object().Position();
  // Spawned with its old look but already at the new level; the look changes on arrival. The lists
  // are updated before the flight too, so the creature belongs to the new cloud while it is still
  // moving.
  powerUp->SpawnAnimal(animalsOrder[oldLevel], level);
  from->DespawnAnimal(PlatformState::Empty);
  RemovePlatformWithAnimal(*from);
  platformsWithAnimals.push_back(powerUp);
  isPowerUpAnimInProgress = true;
  powerUp->MoveAnimalToInitialPosition(start, [this, powerUp, level] {
    // The cloud may be gone by the time the move ends, so the captured reference is tested first.
    if (powerUp) OnMoveAnimalToPowerUpComplete(*powerUp, level);
  });
}

void PlatformsManager::OnMoveAnimalToPowerUpComplete(MergePlatform& powerUp, int level) {
  powerUp.PlayPowerUpUseAnimation();
  powerUp.SetAnimalSkin(animalsOrder[level]);
  PlayAnimalAnimation(powerUp, true);
  OnMergeLevelIncrease.Raise(level, PowerUpTypes::Basic, false, powerUp.Animal().Object().Position());
  // Cleared before the update goes out, so a listener that starts another move at once is not
  // refused.
  isPowerUpAnimInProgress = false;
  UpdatePlatformsState();
}

void PlatformsManager::PlayAnimalAnimation(MergePlatform& platform, bool levelledUp) {
  // The goal creature gets no animation from here. Callers put the new creature or skin in place
  // first, as its kind is read now.
  if (platform.Animal().AnimalType() == neededToWin) return;
  if (levelledUp) {
    platform.Animal().PlayMovementAnimation(mergeAnimationData->RandomMergeAnimation());
  } else {
    platform.Animal().PlayIdleAnimation();
  }
}

Asset<Sprite> PlatformsManager::HintSpriteFor(const MergePlatform& platform) const {
  // A pink cloud gets the blue hint so that it stands out; every other colour gets the pink one.
  return platform.Color() == PlatformColors::Pink ? blueHint : pinkHint;
}

// Stops at the first pair found in list order, so one call marks at most two creatures.
bool PlatformsManager::TryShowMergeHints() {
  for (const Ref<MergePlatform>& platform : platformsWithAnimals) {
    if (platform->HasAdultAnimal() && TryShowPlatformMergeHint(*platform)) return true;
  }
  return false;
}

bool PlatformsManager::TryShowPlatformMergeHint(MergePlatform& platform) {
  for (const Ref<MergePlatform>& other : platformsWithAnimals) {
    if (other.Get() == &platform || !other->HasAdultAnimal()) continue;
    if (other->Animal().AnimalType() != platform.Animal().AnimalType()) continue;
    other->ShowAnimalHint(true, HintSpriteFor(*other));
    platform.ShowAnimalHint(true, HintSpriteFor(platform));
    // The pair is remembered for ShowArrowHint, which finds the partner here, and for
    // DisableMergeHints, which switches both off. Entries are added to the list, not replaced.
    animalsWithHint.push_back(Ref(&other->Animal()));
    animalsWithHint.push_back(Ref(&platform.Animal()));
    return true;
  }
  return false;
}

void PlatformsManager::DisableMergeHints() {
  for (const Ref<MergeAnimal>& animal : animalsWithHint) {
    // A hinted creature may have been despawned by a merge or a move, so the reference can be
    // empty.
    if (animal) animal->ShowHint(false, nullptr);
  }
  // The arrow is shown only while at least two creatures are hinted, so an empty list means there
  // is none to hide.
  if (animalsWithHint.empty()) return;
  animalsWithHint.clear();
  mergeHint->HideMergeHint();
}

// Points from the carried creature to a hinted one of the same kind. If the hinted pair is of
// another kind, the arrow is left as it was.
void PlatformsManager::ShowArrowHint(Ref<MergeAnimal> dragged, bool shown) {
  if (!shown || animalsWithHint.size() < 2) return mergeHint->HideMergeHint();
  for (const Ref<MergeAnimal>& animal : animalsWithHint) {
    if (animal != dragged && animal->AnimalType() == dragged->AnimalType())
      return mergeHint->ShowMergeHint(dragged, animal);
  }
}

}  // namespace MiniGames::Merge
