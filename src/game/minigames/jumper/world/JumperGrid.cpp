/*
 * Turns the rows planned by JumperRows into platforms and keeps the latest gridHeight of them in a
 * ring, where the row modulo the ring's size gives the slot. Begin must come first, since the
 * rows, the preset and the ring itself stem from it. GenerateRows then plans and builds row after
 * row, each taking the slots of the one a full ring below. Shift lowers the platforms and groundY
 * together, so that positions worked out later still fit the platforms already placed.
 */
#include "game/minigames/jumper/world/JumperGrid.h"

#include "engine/scene/building/Template.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/minigames/jumper/world/JumperPlatformV2.h"
#include "game/minigames/jumper/world/JumperPowerUp.h"

namespace MiniGames::Jumper {

REGISTER(JumperGrid)

namespace {

constexpr Vec3 PRIZE_OFFSET{0, 0.5f, 0.01f};
// A power-up turns most of the ring over at once, while the old rows are still in sight.
constexpr float LINGER_TIME = 2.5f;

}  // namespace

void JumperGrid::Begin(JumperRows::Climb climb) {
  rows.emplace(std::move(climb));
  groundY = Preset().firstOffset;
  ClearRing();
  GenerateRows(JumperRows::RowsAhead(Preset()));
}

void JumperGrid::ClearRing() {
  for (const Row& row : gridPlatforms) {
    for (const Ref<JumperPlatformV2>& platform : row) {
      if (platform) platform->Object().Destroy();
    }
  }
  // The ring is sized anew each time, because the preset may have changed and brought other
  // measures.
  gridPlatforms.assign(Preset().gridHeight, Row(Preset().gridWidth));
}

void JumperGrid::GenerateRows(int count) {
  for (int i = 0; i < count; ++i) {
    // A call that yields no plan builds nothing and leaves topRow as it was.
    if (const std::optional<RowPlan> plan = Rows().GenerateRow()) Build(*plan);
  }
}

void JumperGrid::Build(const RowPlan& plan) {
  topRow = plan.row;
  // In a ring of ten, row 13 takes slot 3 from row 3. The slots are emptied at once although the
  // old platforms linger in sight; otherwise a gap in the new row would still hand out an old
  // platform.
  for (Ref<JumperPlatformV2>& old : Slots(plan.row)) {
    if (old) old->Object().DestroyAfter(LINGER_TIME);
    old = nullptr;
  }
  for (int column = 0; column < std::ssize(plan.columns); ++column) {
    const std::optional<PlatformPlan>& wanted = plan.columns[column];
    if (!wanted) continue;
    const bool isPortalGoal = wanted->load == PlatformLoad::Gift && Rows().PresetType() == JumperPresetTypes::Portal;
    JumperPlatformV2& platform =
        Place(isPortalGoal ? portalGiftPlatformPrefab : Preset().platformPrefabs[wanted->type], column, plan.row);
    platform.SetIsCorrectPath(wanted->isCorrectPath);
    Load(platform, wanted->load);
  }
}

JumperPlatformV2& JumperGrid::Place(const Asset<Template>& prefab, int column, int row) {
  const auto platform =
      Instantiate<JumperPlatformV2>(prefab, {.parent = Object(), .position = PositionOf(column, row)});
  // Each platform gets its own copy of the listener as it is made, so the listener must be set
  // before Begin to reach the first rows.
  platform->OnCollapse = onPlatformCollapse;
  Slots(row)[column] = platform;
  return *platform;
}

void JumperGrid::Load(JumperPlatformV2& platform, PlatformLoad load) const {
  const Placement standing{.parent = platform.Object(), .position = platform.Object().Position()};
  const Placement floating{.parent = platform.Object(), .position = platform.Object().Position() + PRIZE_OFFSET};
  const bool isStarRun = PlayerDataManager::Instance().PortalState() == PortalStates::SpawnStar;
  switch (load) {
    case PlatformLoad::Nothing: break;
    case PlatformLoad::Coin: platform.coin = Instantiate(Preset().coinPrefab, floating); break;
    case PlatformLoad::Gift:
      platform.gift = Instantiate(isStarRun ? starGiftPrefab : Preset().giftPrefab, floating);
      break;
    case PlatformLoad::PowerUp:
      platform.InitPowerup(Instantiate<JumperPowerUp>(Preset().powerupPrefab, standing));
      break;
    case PlatformLoad::SpaceRocket:
      platform.InitPowerup(Instantiate<JumperPowerUp>(spaceTransitionRocket, standing));
      break;
  }
}

Ref<JumperPlatformV2> JumperGrid::At(int column, int row) const {
  // Many rows share a slot, so older ones must be turned away before the modulo. With topRow at 13
  // and a ring of ten, rows 4 to 13 pass, while row 3 would find the platforms of row 13.
  const bool isInRing = row >= 0 && row <= topRow && row > topRow - std::ssize(gridPlatforms);
  if (!isInRing || column < 0 || column >= Preset().gridWidth) return nullptr;
  return gridPlatforms[row % gridPlatforms.size()][column];
}

std::optional<int> JumperGrid::CorrectColumn(int row) const {
  for (int column = 0; column < Preset().gridWidth; ++column) {
    if (const Ref<JumperPlatformV2> platform = At(column, row); platform && platform->IsCorrectPath()) return column;
  }
  return std::nullopt;
}

float JumperGrid::GetXPosInGrid(int column) const {
  // START_COLUMN stands at x 0, and the columns before it have negative x.
  return Preset().platformWidth * static_cast<float>(column - JumperRows::START_COLUMN);
}

Vec3 JumperGrid::PositionOf(int column, int row) const {
  return {GetXPosInGrid(column), groundY + static_cast<double>(Preset().platformSpacing) * row, 0};
}

void JumperGrid::TrySetCorrectPlatformInRow(int row) {
  const std::optional<int> column = CorrectColumn(row);
  // Gaps and platforms that do not collapse are left alone, so a second call for the same row
  // changes nothing once a plain platform is in place.
  if (!column || !At(*column, row)->IsPlatformCollapsing()) return;
  // Place overwrites the slot, so the old platform is held here for its coin and its removal.
  const Ref<JumperPlatformV2> old = At(*column, row);
  JumperPlatformV2& solid = Place(Preset().platformPrefabs.front(), *column, row);
  solid.SetIsCorrectPath(true);
  solid.coin = old->coin;
  // The coin was made as a child of the old platform, so it is handed over before that one is
  // destroyed.
  if (solid.coin) solid.coin->SetParent(solid.Object());
  old->Object().DestroyNow();
}

void JumperGrid::ContinueInSpace(Asset<JumperPresetData> preset, int column, int row, float rise) {
  // Worked out first, because PositionOf uses the spacing of the preset that the next step
  // replaces.
  const float landingY = PositionOf(column, row).y + rise;
  Rows().ContinueInSpace(std::move(preset));
  // PositionOf solved for the ground, so that the row keeps its number and lies at landingY under
  // the new spacing. For a landingY of 100 at row 20 with a spacing of 3, row 0 would be at 40.
  groundY = landingY - static_cast<double>(Preset().platformSpacing) * row;
  ClearRing();
  // Clearing the ring removed every platform, so the creature's landing place is put in by hand
  // before the planned rows follow.
  Place(Preset().platformPrefabs.front(), column, row);
  GenerateRows(JumperRows::RowsAhead(Preset()));
}

void JumperGrid::Shift(float distance) {
  groundY -= distance;
  for (const Ref<GameObject>& child : Object().Children()) child->Translate({0, -distance, 0});
}

}  // namespace MiniGames::Jumper
