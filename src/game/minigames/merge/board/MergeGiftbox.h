/*
 * Declares the prize with the heights and durations that fit its two falls together. The box and
 * the ladybug move on their own clocks, and the box comes to rest first.
 */
#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/merge/MergeGameData.h"
#include "game/minigames/merge/board/PlatformObjectBase.h"

class AnimalAnimationsList;
class SkeletonAnimation;
class SpineAnimationsController;
class SpriteRenderer;

namespace MiniGames::Merge {

// The level's prize. It drops onto the winner's cloud while a ladybug glides down on an umbrella to cheer.
class MergeGiftbox : public PlatformObjectBase {
 public:
  static constexpr float PULSATE_SCALE = 1.12f;
  static constexpr float GIFTBOX_POSITION_Y = 1.55f;
  static constexpr float ANIMAL_POSITION_Y = 20;
  static constexpr float ANIMAL_POSITION_Y_OFFSET_ON_FALL = 2.5f;
  // Used for the box's fall, the fading in of the ladybug's cloud and the wait before taps count,
  // so changing it moves all three.
  static constexpr float GIFTBOX_FALL_ANIM_DURATION = 2.45f;
  static constexpr float UMBRELLA_ANIMATION_DURATION = 2;
  // The time of the ladybug's last drop of one unit onto her cloud, after the glide.
  static constexpr float WIN_JUMP_ANIMATION_DURATION = 0.45f;

  void InitAnimal(AnimalTypes kind);
  void Spawn(std::function<void()> onGiftBoxClick, const MergeAnimation& umbrellaAnimation);
  // Speaks of the box alone: the ladybug is still settling when it turns true.
  bool HasLanded() const { return hasLanded; }

  Event<> OnGiftClick;

 private:
  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;
  void PlayAnimalUmbrellaAnimation(const MergeAnimation& umbrellaAnim, std::function<void()> onAnimationComplete);
  void OnLandOnCloudAnimComplete(std::function<void()> onAnimationComplete);

  Ref<GameObject> hint;
  Ref<GameObject> giftBox;
  Ref<SkeletonAnimation> ladybug;
  Ref<AnimalAnimationsList> animationList;
  Ref<GameObject> ladybugPivot;
  Ref<SpriteRenderer> ladybugCloud;
  // Empty until InitAnimal sets it, and not among the designer's fields.
  Ref<SpineAnimationsController> animationController;
  bool hasLanded = false;
  DESIGNER_FIELDS(MergeGiftbox, PlatformObjectBase, hint, giftBox, ladybug, animationList, ladybugPivot, ladybugCloud)
  SHOWN_STATE(hasLanded)
};

}  // namespace MiniGames::Merge
