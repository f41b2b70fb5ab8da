#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Template;

// The stretch of floor that the vacuum cleaner sweeps, and that gets dirty while the player is away.
class VacuumingZoneManager : public Component {
 public:
  static constexpr int MAX_DIRT_COUNT = 15;
  static constexpr float DIRT_FILL_TIME = 30;

  static int DirtCountAfter(float secondsAway);

  // Spreads the dirt. Call it before the room notes that the player is back.
  void Init();
  const std::vector<Ref<GameObject>>& GetPathPoints() const;

 private:
  void OnLoaded() override;

  std::vector<Ref<GameObject>> vacuumPath;
  std::vector<Ref<GameObject>> christmasPath;  // Keeps clear of the tree.
  Asset<Template> pawPrint;
  Asset<Template> plantLeaf;
  Vec2 spawnWidth{0};
  Vec2 spawnHeight{0};  // As depths.
  Ref<GameObject> spawnableParent;
  DESIGNER_FIELDS(VacuumingZoneManager, Component, vacuumPath, christmasPath, pawPrint, plantLeaf, spawnWidth,
                  spawnHeight, spawnableParent)
};
