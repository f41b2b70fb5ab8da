/*
 * Runs a sweet that loses one piece per tap until the threshold is reached and the rest come down.
 * The rest places of the pieces are recorded before the first Spawn, which puts them back so that
 * the same object can be used again. The breaking tap raises the event first and hides the object
 * once the piece it dropped has landed.
 */
#include "game/minigames/merge/board/MergeObstacle.h"

#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/minigames/merge/MergeGameData.h"

namespace MiniGames::Merge {

REGISTER(MergeObstacle)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

}  // namespace

void MergeObstacle::SetCandyPartsInitPositions() {
  obstaclePartsInitPos.clear();
  for (const Ref<SpriteRenderer>& part : obstacleParts) obstaclePartsInitPos.push_back(part->Object().LocalPosition());
}

void MergeObstacle::ResetCandyPartsPositions() {
  for (size_t i = 0; i < obstacleParts.size(); ++i) {
    GameObject& part = obstacleParts[i]->Object();
    // A piece may still be falling from the last life, and that tween would pull it away again.
    Tween::CancelAll(part);
    if (i < obstaclePartsInitPos.size()) part.SetLocalPosition(obstaclePartsInitPos[i]);
    part.SetLocalRotation(Quat(1, 0, 0, 0));
    part.SetActive(true);
  }
}

void MergeObstacle::Spawn() {
  Tween::CancelAll(Object());
  currentTapCount = 0;
  Object().SetLocalScale(initialScale);
  capsuleCollider->SetEnabled(true);
  ResetCandyPartsPositions();
  Object().SetActive(true);
}

void MergeObstacle::SetObstacleSprites(const std::vector<Asset<Sprite>>& sprites) {
  for (size_t i = 0; i < obstacleParts.size() && i < sprites.size(); ++i) obstacleParts[i]->SetSprite(sprites[i]);
}

void MergeObstacle::SetParticlesGradient(const Gradient& gradient) { particles->colorOverLife = gradient; }

Tween MergeObstacle::PlayPartCollapseAnimation(SpriteRenderer& part, float delay) {
  Tween::RotateLocal(part.Object(), Random::Range(-MAX_PARTS_ROTATION, MAX_PARTS_ROTATION), 0.6f).Delay(delay);
  return Tween::MoveLocalY(part.Object(), PARTS_MOVE_POSITION_Y, 2).Ease(EaseType::easeInQuad).Delay(delay);
}

// With a threshold of 3 and 5 pieces, the first two taps drop pieces 0 and 1. The third finds t =
// 2 and breaks: piece 2 falls at once, 3 after 0.45 s and 4 after 0.6 s.
void MergeObstacle::OnPointerClick(const PointerEvent&) {
  const int t = currentTapCount;
  const int n = maxTapCount;
  Tween::CancelAll(Object());
  // A quick second tap can cut the last squeeze short, so the next one must start from full size.
  Object().SetLocalScale(initialScale);
  const bool breaks = t >= n - 1;
  if (breaks) OnObstacleBreak.Raise();
  if (t < n && t < PartsCount()) {
    const Tween fall = PlayPartCollapseAnimation(*obstacleParts[t], 0);
    if (breaks) {
      for (int i = t + 1; i < PartsCount(); ++i) PlayPartCollapseAnimation(*obstacleParts[i], 0.15f * i);
      fall.OnComplete(this, [this] { Hide(); });
    }
    Sounds().PlayMergeSpatialSound(MergeGameSounds::ObstacleCrack, 1, Object().Position().x);
  }
  currentTapCount = t + 1;
  Tween::Scale(Object(), initialScale * SCALE_ON_OBSTACLE_CLICK, 0.5f).Ease(EaseType::easeOutBounce).PingPong(1);
  particles->Play();
}

}  // namespace MiniGames::Merge
