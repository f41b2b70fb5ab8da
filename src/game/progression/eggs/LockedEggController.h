#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/AnimalTypes.h"

class MindBubble;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
class WorldText;

// An egg that is not earned yet. It shows what it asks for and how many, and thinks of that now and then. Whoever
// places it decides what a touch means.
class LockedEggController : public Touchable {
 public:
  void SetAnimalType(AnimalTypes type);
  void SetStars(int starsCount);
  // `scale` is the icon's in the thought.
  void SetLockIcon(const Asset<Sprite>& icon, float scale);
  void ShowAppearEffects();
  void ShowSpawnStarsEffects() { spawnStarsFx->SetActive(true); }

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

  Event<> OnTouched;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { musing.Stop(); }

  Routine Muse();
  void TryShowBubble();

  AnimalTypes animalType = AnimalTypes::Black;
  Ref<WorldText> starsLabel;
  Ref<MindBubble> mindBubble;
  Ref<GameObject> appearFx;
  Ref<GameObject> spawnStarsFx;
  Ref<SpriteRenderer> lockIcon;
  Ref<SkeletonAnimation> skeletonAnimation;

  float thoughtScale = 1;
  RoutineHandle musing;
  DESIGNER_FIELDS(LockedEggController, Touchable, animalType, starsLabel, mindBubble, appearFx, spawnStarsFx, lockIcon,
                  skeletonAnimation)
};
