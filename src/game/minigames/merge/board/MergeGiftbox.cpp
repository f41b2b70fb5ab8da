/*
 * Stages the prize's arrival with delayed calls and tweens that run side by side. InitAnimal must
 * come before Spawn, because the glide needs the controller it creates. Spawn hides the parts,
 * then drops the box and starts the ladybug, and connects the tap once the box is down.
 */
#include "game/minigames/merge/board/MergeGiftbox.h"

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/creatures/animation/AnimalAnimationsList.h"
#include "game/creatures/animation/SpineAnimationsController.h"
#include "game/skins/AnimalSkinsManager.h"

namespace MiniGames::Merge {

REGISTER(MergeGiftbox)

namespace {

MergeGameSoundsManager& Sounds() { return MergeGameSoundsManager::Instance(); }

}  // namespace

// The pulse changes only the scale, so it can run together with the fall, which changes the
// height.
void MergeGiftbox::OnEnable() { Tween::Scale(giftBox, PULSATE_SCALE, 1.5f).Ease(EaseType::easeInOutSine).PingPong(); }

void MergeGiftbox::InitAnimal(AnimalTypes kind) {
  AnimalSkinsManager::Instance().SetSkin(kind, *ladybug);
  animationController = animationList->Init(ladybug);
}

void MergeGiftbox::Spawn(std::function<void()> onGiftBoxClick, const MergeAnimation& umbrellaAnimation) {
  hint->SetActive(false);
  giftBox->SetActive(false);
  ladybug->Object().SetActive(false);
  ladybugCloud->SetColor(ladybugCloud->GetColor().WithAlpha(0));
  // Copied because the delayed call runs after this method has returned, when the caller's object
  // may be gone.
  const MergeAnimation umbrella = umbrellaAnimation;
  CallAfter(0.7f, [this, umbrella, onGiftBoxClick] {
    giftBox->SetActive(true);
    Tween::Alpha(ladybugCloud, 1, GIFTBOX_FALL_ANIM_DURATION);
    // The same callback goes to the ladybug, so it also runs without a tap when her landing ends,
    // 0.7 + 0.5 + 2 + 0.45 = 3.65 seconds after Spawn.
    PlayAnimalUmbrellaAnimation(umbrella, onGiftBoxClick);
    Sounds().PlayMergeSpatialSound(MergeGameSounds::LadybugFall, 1, 0);
    Tween::MoveLocalY(giftBox, GIFTBOX_POSITION_Y, GIFTBOX_FALL_ANIM_DURATION).Ease(EaseType::easeOutBounce);
  });
  // The box lands after 0.7 + 2.45 = 3.15 seconds. The callback is added only now, so earlier taps
  // do not reach it.
  CallAfter(0.7f + GIFTBOX_FALL_ANIM_DURATION, [this, onGiftBoxClick] {
    hasLanded = true;
    OnGiftClick.Add(this, onGiftBoxClick);
    hint->SetActive(true);
  });
}

void MergeGiftbox::OnPointerClick(const PointerEvent&) { OnGiftClick.Raise(); }

void MergeGiftbox::PlayAnimalUmbrellaAnimation(const MergeAnimation& umbrellaAnim,
                                               std::function<void()> onAnimationComplete) {
  const bool loops = umbrellaAnim.loopingAnimDuration > 0;
  animationController->PlayAnimation(umbrellaAnim.animation, loops);
  animationController->AddToPlaySequence(animationList->AnimationsData().idle, true,
                                         loops ? umbrellaAnim.loopingAnimDuration : 0);
  const Vec3 cloud = ladybugCloud->Object().LocalPosition();
  // Puts the ladybug straight above her cloud at height 20 and keeps her depth.
  ladybugPivot->SetLocalPosition({cloud.x, ANIMAL_POSITION_Y, ladybugPivot->LocalPosition().z});
  CallAfter(0.5f, [this, cloud, onAnimationComplete] {
    ladybug->Object().SetActive(true);
    // Stops 2.5 above the cloud, and the landing lowers her by 1 more: over a cloud at -1 she
    // glides to 1.5 and settles at 0.5.
    Tween::MoveLocalY(ladybugPivot, cloud.y + ANIMAL_POSITION_Y_OFFSET_ON_FALL, UMBRELLA_ANIMATION_DURATION)
        .Ease(EaseType::easeOutQuad)
        .OnComplete(this, [this, onAnimationComplete] { OnLandOnCloudAnimComplete(onAnimationComplete); });
  });
}

void MergeGiftbox::OnLandOnCloudAnimComplete(std::function<void()> onAnimationComplete) {
  const AnimalAnimationsData& data = animationList->AnimationsData();
  animationController->PlayAnimation(data.squat, false);
  animationController->AddToPlaySequence(data.youWon, true);
  Tween::MoveLocalY(ladybugPivot, ladybugPivot->LocalPosition().y - 1, WIN_JUMP_ANIMATION_DURATION)
      .OnComplete(this, [onAnimationComplete] {
        if (onAnimationComplete) onAnimationComplete();
      });
}

}  // namespace MiniGames::Merge
