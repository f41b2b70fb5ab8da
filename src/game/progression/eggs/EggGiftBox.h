#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/progression/eggs/EggRewardsData.h"

class Image;
class Template;
class TrailRenderer;

// A restaurant's present on the food map, with the reward's egg peeping out. The map answers its one tap, and opens it.
class EggGiftBox : public Component, public PointerClickHandler {
 public:
  NAMED_MEMBER_ENUM(GiftBoxState, Locked, Available)
  static constexpr float HIDE_ANIM_DURATION = 0.4f;

  // `home` is where in the world the egg will fly to.
  void Init(const LockedEggRewardAnimal& reward, bool isUnlocked, Vec3 home);
  const LockedEggRewardAnimal& LockedEggAnimal() const { return lockedEggAnimal; }
  // It ends switched off.
  void PlayUnlockAnimation();
  void OnPointerClick(const PointerEvent&) override;

  Event<AnimalTypes, EggGiftBox&> OnGiftBoxClick;
  Event<> OnHomeButtonReach;

 private:
  void PlayIdleAnimation();
  Routine SendEggHome();

  Ref<Image> eggImage, giftBoxTop, giftBoxFront, giftBoxBack, lockImage;
  Asset<Template> burstEffect;
  Ref<TrailRenderer> trail;
  Vec2 eggImageMovePos{10.3f, 130};
  Vec2 eggImageExitPos{10.3f, 200};
  Vec3 eggImageScalePos{0.8f, 1, 1};
  Vec2 giftBoxTopMovePos{4.4f, 157};
  Vec2 giftBoxTopExitPos{-116, 156};
  Vec3 giftBoxFrontScale{1.2f, 1.1f, 1};

  LockedEggRewardAnimal lockedEggAnimal;
  Vec3 homeBtnPosition{0};
  GiftBoxState currentState = GiftBoxState::Locked;
  SHOWN_STATE(currentState)
  DESIGNER_FIELDS(EggGiftBox, Component, eggImage, giftBoxTop, giftBoxFront, giftBoxBack, lockImage, burstEffect, trail,
                  eggImageMovePos, eggImageExitPos, eggImageScalePos, giftBoxTopMovePos, giftBoxTopExitPos,
                  giftBoxFrontScale)
};
