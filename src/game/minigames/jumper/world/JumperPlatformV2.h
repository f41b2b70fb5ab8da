#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/DesignerEvent.h"
#include "engine/scene/Component.h"

class Rigidbody2D;
class Template;

namespace MiniGames::Jumper {

class JumperPowerUp;

// One platform, and what stands on it. A collapsing one loses piece after piece while the creature stays.
class JumperPlatformV2 : public Component {
 public:
  // It holds, but a trampoline or a rewind never aims at it.
  bool IsPlatformBroken() const { return isBroken; }
  // The creature falls through.
  bool IsPlatformFake() const { return isFake; }
  bool IsPlatformCollapsing() const { return isCollapsing; }
  bool IsSolid() const { return !isBroken && !isFake && !isCollapsing; }

  bool IsCorrectPath() const { return isCorrectPath; }
  void SetIsCorrectPath(bool value) { isCorrectPath = value; }
  bool HasAnimal() const { return hasAnimal; }
  void SetHasAnimal(bool value) { hasAnimal = value; }
  void SetMinigamePaused(bool value) { minigamePaused = value; }
  Ref<JumperPowerUp> PowerUp() const { return powerUp; }
  void InitPowerup(Ref<JumperPowerUp> value) { powerUp = value; }
  void Vanish();

  Ref<GameObject> gift;
  Ref<GameObject> coin;
  // For its own wobble, as the creature's feet touch it.
  DesignerEvent<> onLanding;
  // Asked every frame once the time is up, until it answers true.
  std::function<bool(const JumperPlatformV2&)> OnCollapse;

 private:
  void OnUpdate() override;
  void BreakPart(size_t index);

  bool isBroken = false;
  bool isFake = false;
  bool isCollapsing = false;
  float collapseTime = 0;
  std::vector<Ref<Rigidbody2D>> brokenParts;  // In the order in which they fall.
  OptionalAsset<Template> vanishEffect;

  Ref<JumperPowerUp> powerUp;
  float collapseTimer = 0;
  size_t partsBroken = 0;
  bool isCorrectPath = false;
  bool hasAnimal = false;
  bool minigamePaused = false;
  DESIGNER_FIELDS(JumperPlatformV2, Component, isBroken, isFake, isCollapsing, collapseTime, brokenParts, vanishEffect,
                  onLanding)
  SHOWN_STATE(hasAnimal, isCorrectPath, collapseTimer)
};

}  // namespace MiniGames::Jumper
