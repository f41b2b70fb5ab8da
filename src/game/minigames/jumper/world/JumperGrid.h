#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/minigames/jumper/world/JumperRows.h"

namespace MiniGames::Jumper {

class JumperPlatformV2;

// The platforms around the creature, as children of this object. Rows count from the ground through the whole climb,
// but only a ring of the latest exists.
class JumperGrid : public Component {
 public:
  // Makes the first rows.
  void Begin(JumperRows::Climb climb);
  JumperRows& Rows() { return rows.value(); }
  const JumperRows& Rows() const { return rows.value(); }
  void GenerateRows(int count = 1);

  // Empty for a gap, and outside the grid.
  Ref<JumperPlatformV2> At(int column, int row) const;
  std::optional<int> CorrectColumn(int row) const;
  float GetXPosInGrid(int column) const;
  Vec3 PositionOf(int column, int row) const;

  // Replaces the row's correct-path platform by a plain one if it is of the collapsing sort.
  void TrySetCorrectPlatformInRow(int row);
  // Starts afresh in space, `rise` above that row, with a platform to land on.
  void ContinueInSpace(Asset<JumperPresetData> preset, int column, int row, float rise);
  // Moves everything under this object down.
  void Shift(float distance);

  // A platform has crumbled away under the creature. The listener says whether that is the end of it.
  std::function<bool(const JumperPlatformV2&)> onPlatformCollapse;

 private:
  using Row = std::vector<Ref<JumperPlatformV2>>;

  const JumperPresetData& Preset() const { return Rows().Preset(); }
  Row& Slots(int row) { return gridPlatforms[row % gridPlatforms.size()]; }
  void ClearRing();
  void Build(const RowPlan& plan);
  JumperPlatformV2& Place(const Asset<Template>& prefab, int column, int row);
  void Load(JumperPlatformV2& platform, PlatformLoad load) const;

  Asset<Template> starGiftPrefab;
  Asset<Template> portalGiftPlatformPrefab;
  Asset<Template> spaceTransitionRocket;

  std::optional<JumperRows> rows;
  std::vector<Row> gridPlatforms;
  int topRow = 0;
  double groundY = 0;  // Where row 0 would be by now.
  DESIGNER_FIELDS(JumperGrid, Component, starGiftPrefab, portalGiftPlatformPrefab, spaceTransitionRocket)
};

}  // namespace MiniGames::Jumper
