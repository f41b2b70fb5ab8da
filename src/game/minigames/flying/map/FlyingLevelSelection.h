#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/minigames/flying/LevelType.h"

class Button;
class Image;
class ParticleSystem;
class RectTransform;
class SkeletonAnimation;
class Sprite;
class Template;
class TrailRenderer;
class UIAnimatedButton;

NAMED_ENUM(FlyingGameLevelStates, Locked, Unlocking, Completed)
NAMED_ENUM(FlyingCharAnimStates, Idle, Happy, Flying, FlyingBoost, PrepareToFly)

// One level's star above an island.
class FlyingLevelSelectionStar : public Component {
 public:
  Image& Star() const;
  void PlayParticles();

 private:
  Ref<Image> starImage;
  Ref<ParticleSystem> particles;
  DESIGNER_FIELDS(FlyingLevelSelectionStar, Component, starImage, particles)
};

// An island of the flying map: its platform, a play button and a bouncing gift box that plays too and, once the
// island is done, shows its hat; above them a star for each level, on an arch.
class FlyingLevelSelection : public Component {
 public:
  static constexpr float STAR_POP_IN_ANIM_DURATION = 0.75f;
  static constexpr float STAR_FADE_OUT_ANIM_DURATION = 1;
  static constexpr float STAR_FADE_OUT_ANIM_DELAY = 0.3f;
  static constexpr float ALL_STARS_POP_IN_DELAY = 0.07f;
  static constexpr float GIFTBOX_MOVE_ANIM_DURATION = 1;
  static constexpr float GIFTBOX_MOVE_ANIM_DELAY = 0.18f;
  static constexpr float STARS_ROTATION_MODIFIER = 50;
  static constexpr float HIDE_PLAY_BUTTON_DURATION = 0.25f;

  void Init(LevelType levelType, FlyingGameLevelStates levelState, int currentLevel, int totalLevels);
  void SetLevelIndex(int currentLevel);
  void UpdateStars();
  bool IsStarMarkedAsCompleted(int index) const;
  void SetGiftBoxSprite(const Asset<Sprite>& sprite, Vec2 size);
  void ToggleHatRibbon(bool isOn);
  void TogglePlayButtonInteraction(bool isOn);
  void TogglePlayButtonBehaviour(bool isOn);
  void TryPlayGiftboxAnimation();
  void PlayLevelStarAnimation(int index, float delay, std::function<void()> onAnimComplete);
  void PlayUnlockAllStarsAnimation();
  void HidePlayButton();
  void OnPlayButtonClick();

  LevelType Type() const { return type; }
  FlyingGameLevelStates State() const { return state; }
  int LevelIndex() const { return levelIndex; }
  Vec3 AnchoredPosition() const;
  Vec3 Platform() const;
  int StarCount() const { return static_cast<int>(stars.size()); }
  const FlyingLevelSelectionStar& StarAt(int index) const { return *stars.at(static_cast<size_t>(index)); }

  Event<LevelType, int> OnLevelSelected;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ApplyCurveToLevelStars();

  Ref<RectTransform> rect;
  Ref<GameObject> platform;
  Ref<Button> giftBox;
  Ref<Button> playButton;
  Ref<UIAnimatedButton> playButtonAnimation;  // Its pulse and its swell under a finger, while it can be played.
  Ref<ParticleSystem> playButtonParticles;
  Ref<Image> hatRibbon;
  float giftBoxJumpHeight = 30;
  std::vector<Ref<FlyingLevelSelectionStar>> stars;
  float starsHeightOffset = 0;
  Curve curve;
  Ref<GameObject> starsLayoutGroup;
  Asset<Template> starPrefab;
  Asset<Sprite> completedLevelStar;
  Asset<Sprite> lockedLevelStar;
  OptionalRef<GameObject> padlock;            // Over the play button of an island not yet reached.
  Vec3 playButtonScaledIn{1.2f, 1.2f, 1.2f};  // How far it swells before it goes.

  LevelType type = LevelType::Ocean;
  FlyingGameLevelStates state = FlyingGameLevelStates::Locked;
  int levelIndex = 0;
  int totalLevelsCount = 0;
  DESIGNER_FIELDS(FlyingLevelSelection, Component, rect, platform, giftBox, playButton, playButtonAnimation,
                  playButtonParticles, hatRibbon, giftBoxJumpHeight, stars, starsHeightOffset, curve, starsLayoutGroup,
                  starPrefab, completedLevelStar, lockedLevelStar, padlock)
  SHOWN_STATE(type, state, levelIndex, totalLevelsCount)
};

// The parrot of the map, which stands on an island and flies between them.
class FlyingLevelSelectionChar : public Component {
 public:
  void Init(const std::string& hatSkin);
  void PlayAnimation(FlyingCharAnimStates animState, bool isLooped);
  void QueueAnimation(FlyingCharAnimStates animState, bool isLooped);
  const AnimationRef* GetAnimationReferenceAsset(FlyingCharAnimStates animState) const;
  void ToggleTrail(bool isEnabled);

 private:
  Ref<SkeletonAnimation> skeleton;
  Ref<TrailRenderer> trails;
  Ref<ParticleSystem> particles;
  AnimationRef idleAnimation;
  AnimationRef happyAnimation;
  AnimationRef flyingAnimation;
  AnimationRef flyingBoostAnimation;
  AnimationRef prepareToFlyAnimation;
  AnimationRef propellerAnimation;
  DESIGNER_FIELDS(FlyingLevelSelectionChar, Component, skeleton, trails, particles, idleAnimation, happyAnimation,
                  flyingAnimation, flyingBoostAnimation, prepareToFlyAnimation, propellerAnimation)
};
