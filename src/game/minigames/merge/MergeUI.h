/*
 * Declares the interface components of the merge game and keeps their durations, offsets and
 * scales together as constants. MergeGameUIManager is the way in: it hands out the progress bar
 * and the tutorial's hand, while the score, the fade and the popups go through its own methods.
 * MergeHint stands apart from it; PlatformsManager shows and hides that arrow as creatures are
 * dragged and the tower changes. The lose reward is stored ahead of time, because the popup that
 * follows an advert is opened from a callback without arguments.
 */
#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/base/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"

// The members below only refer to these types, so forward declarations are enough. A source file
// that calls into one of them needs its real header.
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Sprite;
class SpriteRenderer;
class Template;
class Text;

namespace MiniGames::Merge {

class MergeAnimal;

// The level's bar: a sparkle flies from each hatch and merge to its star, and the bar fills.
class MergeProgressBarController : public Component {
 public:
  static constexpr float BEZIER_PATH_CONTROL_Y_OFFSET = 0.5f;
  static constexpr float SPARKLE_MOVE_DURATION = 0.5f;
  static constexpr float SPARKLE_SCALE_DURATION = 0.3f;
  // Delay and scale duration add up to 0.6, which is shorter than SPARKLE_LIFETIME at 1.1. Keep
  // the sum below the lifetime when tuning either.
  static constexpr float SPARKLE_SCALE_DELAY = 0.3f;
  static constexpr float BAR_COLOR_LERP_DURATION = 0.3f;
  static constexpr float BAR_FILL_MOVE_DURATION = 0.6f;
  static constexpr float BAR_ICON_SCALE_DURATION = 0.3f;
  static constexpr float GIFT_ICON_SCALE_DURATION = 0.8f;
  static constexpr float BAR_ICON_PULSATE_SCALE = 1.15f;
  static constexpr float SPARKLE_LIFETIME = 1.1f;

  void Init(float totalStepsCount, bool isGameEndless, Ref<Camera> camera);
  void SetCollectableStickerIcon(const Asset<Sprite>& sprite, Vec2 position, Vec2 size);
  void SpawnParticlesAndUpdateBar(float stepsCount, Vec3 particlesPos);
  void PlayFillAnimation(float stepsCount, bool isSoundEnabled);
  bool IsHidden() const { return !Object().IsActiveSelf(); }
  float Value() const;

 private:
  Vec3 BarIconWorldPosition() const;

  Ref<Slider> progressBar;
  Ref<Image> barIcon;
  Ref<Image> giftIcon;
  Ref<Image> progressBarFill;
  Color progressBarHighlight = Color::WHITE;
  Asset<Template> particlesPrefab;
  Ref<ParticleSystem> iconParticles;
  Color initialBarColor = Color::WHITE;
  Tween barFillColorTween;
  Ref<Camera> gameCamera;
  // initialBarColor, barFillColorTween and gameCamera are not in this list, so their values have
  // to come from code.
  DESIGNER_FIELDS(MergeProgressBarController, Component, progressBar, barIcon, giftIcon, progressBarFill,
                  progressBarHighlight, particlesPrefab, iconParticles)
  SHOWN_STATE(Value())
};

// The tutorial's hand, over a lightly dimmed screen: it taps, or it shows where to carry a creature.
class MergeTutorialHints : public Component {
 public:
  static constexpr float TAP_HINT_INITIAL_POS_Y_OFFSET = 0.5f;
  static constexpr float TAP_HINT_INITIAL_POS_X_OFFSET = 0.1f;
  static constexpr float CIRCLE_HINT_INITIAL_POS_OFFSET_X = -0.03f;
  static constexpr float CIRCLE_HINT_INITIAL_POS_OFFSET_Y = 0.6f;
  static constexpr float SCALE_IN_ANIM_DURATION = 0.7f;
  static constexpr float CIRCLE_HINT_SCALE_IN_DELAY = 0.3f;
  static constexpr float HINT_ROTATION_Z = 45;
  static constexpr float HINT_DEPTH = -5;

  void SetActive(bool active);
  void Activate(bool active);
  void ShowTapHint(Vec3 position);
  void ShowDragHint(Vec3 initPosition, Vec3 target);
  // Looks at the hand alone. The circle is a separate object and does not count here.
  bool IsShowingHand() const { return hint->IsActiveSelf(); }

 private:
  void SetHintPositionAndRotation(Vec3 position, float zRotation);
  void ShowCircleHint(Vec3 position);
  void HideCircleHint();
  void PlayBackgroundFadeAnimation(bool fadeIn);

  Ref<GameObject> fadeCanvas;
  Ref<SpriteRenderer> fade;
  Ref<GameObject> hint;
  Ref<GameObject> circleHint;
  // This is only the starting value: the field is in the designer list, so a scene can replace it.
  Vec3 TapHintMovePos{-0.3f, 0.3f, 0};
  DESIGNER_FIELDS(MergeTutorialHints, Component, fadeCanvas, fade, hint, circleHint, TapHintMovePos)
  SHOWN_STATE(IsShowingHand())
};

// The arrow from a carried creature to the one it can merge with.
class MergeHint : public Component {
 public:
  static constexpr float MIN_DISTANCE = 4.5f;
  static constexpr float ARROW_ROTATION_SPEED = 20;

  void ShowMergeHint(Ref<MergeAnimal> dragged, Ref<MergeAnimal> target);
  void HideMergeHint();

 private:
  void OnLateUpdate() override;

  Ref<SpriteRenderer> hintRenderer;
  Color hintColor = Color::WHITE;
  Ref<GameObject> home;
  Ref<MergeAnimal> draggedAnimal;
  // Holds the creature itself, not a transform.
  Ref<MergeAnimal> targetTransform;
  DESIGNER_FIELDS(MergeHint, Component, hintRenderer, hintColor, home)
};

// The merge game's interface: the kit's, with the bar, the tutorial's hand, the endless score and a dark fade behind
// the popups.
class MergeGameUIManager : public MinigameUIManagerBase {
 public:
  // Dereferences without a check, as TutorialHints does, so both references must be set before
  // anyone asks for them.
  MergeProgressBarController& ProgressBar() const { return *progressBar; }
  MergeTutorialHints& TutorialHints() const { return *mergeTutorialHints; }
  void UpdateScore(float score);
  void SetCustomGiftSprite(const Asset<Sprite>& sprite);
  void FadeInBackground(float duration);
  void FadeOutBackground(float duration);
  // C++ picks a default argument by the static type at the call, not by the override that runs.
  // Keep the default for updateSkin equal to the base class's, here and in ShowLosePopup.
  void ShowWinPopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  void ShowLosePopup(const std::optional<RewardData>& result, bool updateSkin = false) override;
  // Has to be called before an advert popup can close, since OnAdPopupClose shows whatever is
  // stored at that moment.
  void SetLoseRewardData(const RewardData& data) { loseRewardData = data; }
  void EnablePopupCameraForRewind(AnimalTypes kind);
  bool IsWinPopupOpen() const;
  bool IsLosePopupOpen() const;

 protected:
  void OnAdPopupClose() override { ShowLosePopup(loseRewardData, true); }

 private:
  Ref<Image> fade;
  AnimationRef rewindFirstAnimalAnim;
  AnimationRef rewindSecondAnimalAnim;
  Ref<MergeProgressBarController> progressBar;
  Ref<MergeTutorialHints> mergeTutorialHints;
  Ref<Text> score;
  Ref<Image> popupGiftBoxBody;
  RewardData loseRewardData;
  DESIGNER_FIELDS(MergeGameUIManager, MinigameUIManagerBase, fade, rewindFirstAnimalAnim, rewindSecondAnimalAnim,
                  progressBar, mergeTutorialHints, score, popupGiftBoxBody)
};

}  // namespace MiniGames::Merge
