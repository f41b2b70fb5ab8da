#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Collider;
class Sprite;
class SpriteRenderer;
class Template;

NAMED_ENUM(SwipeCollectableType, Balloon, Powerup, Other)

// Whatever lies on the water and is taken by touching it: it pops, loses its colliders and says so.
class SwipeAndShootCollectable : public Component {
 public:
  virtual bool CanCollect() const { return canCollect; }
  virtual void SetCanCollect(bool value) { canCollect = value; }
  SwipeCollectableType CollectableType() const { return collectableType; }
  bool CanBeAttracted() const { return canBeAttracted; }
  Ref<::SpriteRenderer> SpriteRenderer() const { return spriteRenderer; }

  // Shadows and floating off, for a weak device.
  virtual void DisableAdditionalAffects();
  virtual void OnCollect(GameObject& collector);

  Event<SwipeCollectableType> OnCollectableCollected;

 protected:
  SwipeCollectableType collectableType = SwipeCollectableType::Balloon;
  bool canBeAttracted = true;
  OptionalRef<::SpriteRenderer> spriteRenderer;
  std::vector<Ref<Collider>> colliders;
  OptionalAsset<Template> popParticles;  // Made where it was, when it is taken.
  OptionalRef<GameObject> shadow;

 private:
  bool canCollect = true;
  DESIGNER_FIELDS(SwipeAndShootCollectable, Component, collectableType, canBeAttracted, spriteRenderer, colliders,
                  popParticles, shadow)
  SHOWN_STATE(CanCollect())
};

// A balloon bobs gently about where it was put, now away from that point, now back to it.
class SwipeAndShootBalloon : public SwipeAndShootCollectable {
 public:
  void DisableAdditionalAffects() override;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void SetNewTarget();

  OptionalRef<GameObject> floatingFx;  // What bobs: the picture.
  float floatForceMultiplier = 0.1f;
  Vec3 vel{0};
  Vec3 initialPos{0};
  Vec3 targetPos{0};
  float moveTimer = 0;
  bool floating = true;
  DESIGNER_FIELDS(SwipeAndShootBalloon, SwipeAndShootCollectable, floatingFx, floatForceMultiplier)
};

// The root of a level: its balloons and other things, and how many shots it gives.
class SwipeAndShootLevel : public Component {
 public:
  const std::vector<Ref<SwipeAndShootCollectable>>& Collectables() const { return collectables; }
  int Moves() const { return moves; }
  float EndlessModeProgressValue() const { return endlessModeProgressValue; }
  int CountOf(SwipeCollectableType type) const;

 private:
  void OnCreate() override;

  Ref<GameObject> collectableParent;
  OptionalRef<GameObject> obstacleParent;
  std::vector<Asset<Sprite>> balloonSprites;
  int moves = 5;
  float endlessModeProgressValue = 0.15f;
  std::vector<Ref<SwipeAndShootCollectable>> collectables;
  DESIGNER_FIELDS(SwipeAndShootLevel, Component, collectableParent, obstacleParent, balloonSprites, moves,
                  endlessModeProgressValue)
};

// Which level templates the game plays, in which order.
class SwipeGameData : public Resource {
 public:
  struct SwipeProgressStep {
    std::vector<Asset<Template>> levels;
    RECORD_FIELDS(levels)
  };

  const std::vector<SwipeProgressStep>& ProgressSteps() const { return progressSteps; }
  const std::vector<Asset<Template>>& EndlessModeLevels() const { return endlessModeLevels; }
  // The steps' levels in their order, then each endless one that no step holds already.
  std::vector<Asset<Template>> EndlessSequence() const;

 private:
  std::vector<SwipeProgressStep> progressSteps;
  std::vector<Asset<Template>> endlessModeLevels;
  DESIGNER_FIELDS(SwipeGameData, Resource, progressSteps, endlessModeLevels)
};
