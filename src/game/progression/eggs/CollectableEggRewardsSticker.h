#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "game/progression/eggs/EggRewardsData.h"

class Image;
class Template;
class TrailRenderer;

// One sticker of a reward egg on the food map, whose canvas is in the camera's space.
class CollectableEggRewardsSticker : public Component, public PointerClickHandler {
 public:
  // From now on it takes one tap.
  void Init(const LockedEggRewardAnimal& reward, Vec2 home, int stickerIndex, int maxCount);
  void SetSprite(const Asset<Sprite>& sprite);
  void OnPointerClick(const PointerEvent&) override;

  // With its reward, its index and the reward's count, once it has flown home.
  Event<const LockedEggRewardAnimal&, int, int> OnStickerClick;

 private:
  void PlayIdleAnimation();
  void Explode() const;

  Ref<Image> sticker;
  Ref<TrailRenderer> trail;
  Ref<Image> glowEffect1;
  Ref<Image> glowEffect2;
  Asset<Template> explodeEffect;
  float explodeEffectYOffset = 0.5f;
  float glowEffectScale = 1.15f;
  float stickerExitScale = 0.45f;

  LockedEggRewardAnimal lockedAnimal;
  Vec2 flyOutPos{0};
  int index = -1;
  int maxStickersCount = 0;
  bool isInteractable = false;
  SHOWN_STATE(isInteractable)
  DESIGNER_FIELDS(CollectableEggRewardsSticker, Component, sticker, trail, glowEffect1, glowEffect2, explodeEffect,
                  explodeEffectYOffset, glowEffectScale, stickerExitScale)
};
