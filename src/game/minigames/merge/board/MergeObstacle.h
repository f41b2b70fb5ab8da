/*
 * Declares the tappable sweet of a cloud: its owner records the rest places, sets the threshold,
 * calls Spawn and listens for the break event that the tap handler raises.
 */
#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/render/sprites/Sprite.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class ParticleSystem;
class SpriteRenderer;

namespace MiniGames::Merge {

// A sweet that taps break piece by piece; it pays two coins.
class MergeObstacle : public PlatformObjectBase {
 public:
  static constexpr float SCALE_ON_OBSTACLE_CLICK = 0.8f;
  static constexpr float MAX_PARTS_ROTATION = 20;
  static constexpr float PARTS_MOVE_POSITION_Y = -30;

  void SetCandyPartsInitPositions();
  void Spawn();
  void Hide() { Object().SetActive(false); }
  void SetObstacleSprites(const std::vector<Asset<Sprite>>& sprites);
  void SetParticlesGradient(const Gradient& gradient);
  void SetCollapseThreshold(int taps) { maxTapCount = taps; }
  int MaxTapCount() const { return maxTapCount; }
  int PartsCount() const { return static_cast<int>(obstacleParts.size()); }

  // Raised before the last pieces start to fall, so listeners run while the sweet is still shown.
  Event<> OnObstacleBreak;

 private:
  void OnPointerClick(const PointerEvent&) override;
  Tween PlayPartCollapseAnimation(SpriteRenderer& part, float delay);
  void ResetCandyPartsPositions();

  std::vector<Ref<SpriteRenderer>> obstacleParts;
  Ref<ParticleSystem> particles;
  Vec3 initialScale{0.65f};
  // Taps since the last Spawn, which is also the index of the next piece to fall.
  int currentTapCount = 0;
  int maxTapCount = 1;
  // Kept in the order of obstacleParts, since both are read with the same index.
  std::vector<Vec3> obstaclePartsInitPos;
  DESIGNER_FIELDS(MergeObstacle, PlatformObjectBase, obstacleParts, particles, initialScale)
  SHOWN_STATE(currentTapCount, maxTapCount)
};

}  // namespace MiniGames::Merge
