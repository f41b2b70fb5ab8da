/*
 * Runs one island's entry on the flying map: its row of stars, its gift box and play button, and
 * the parrot shown there. Init fixes the state and the level to play, and the other steps follow
 * from those two values. Stars are kept and reused, so UpdateStars restores whatever the star
 * animations changed. A click on either button raises OnLevelSelected with the level chosen in
 * Init. The parrot class maps animation states to animation assets and plays or queues them on its
 * skeleton.
 */
#include "game/minigames/flying/map/FlyingLevelSelection.h"

#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/feedback/UIAnimatedButton.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(FlyingLevelSelectionStar)
REGISTER(FlyingLevelSelection)
REGISTER(FlyingLevelSelectionChar)

namespace {

constexpr float GIFT_SQUASH_X = 0.9f;
constexpr float GIFT_SQUASH_Y = 1.1f;
// With one star the arch has nowhere to go: it stands at the curve's middle.
constexpr float SINGLE_STAR_CURVE_TIME = 0.5f;

}  // namespace

Image& FlyingLevelSelectionStar::Star() const { return *starImage; }

void FlyingLevelSelectionStar::PlayParticles() {
  particles->Object().SetActive(true);
  particles->Play();
}

void FlyingLevelSelection::OnEnable() {
  playButton->onClick.Add(this, &FlyingLevelSelection::OnPlayButtonClick);
  giftBox->onClick.Add(this, &FlyingLevelSelection::OnPlayButtonClick);
}

void FlyingLevelSelection::OnDisable() {
  if (playButton) playButton->onClick.Remove(this);
  if (giftBox) giftBox->onClick.Remove(this);
}

void FlyingLevelSelection::Init(LevelType levelType, FlyingGameLevelStates levelState, int currentLevel,
                                int totalLevels) {
  type = levelType;
  state = levelState;
  totalLevelsCount = totalLevels;
  // Needs the state and the total set above, and UpdateStars in turn reads the level index chosen
  // here.
  SetLevelIndex(currentLevel);
  // A completed island gets no stars here; PlayUnlockAllStarsAnimation calls UpdateStars itself
  // when it needs them.
  if (state != FlyingGameLevelStates::Completed) UpdateStars();
  TogglePlayButtonInteraction(state != FlyingGameLevelStates::Locked);
  if (padlock) padlock->SetActive(state == FlyingGameLevelStates::Locked);
  TryPlayGiftboxAnimation();
}

// A finished island plays one of its levels by chance, never its last.
void FlyingLevelSelection::SetLevelIndex(int currentLevel) {
  switch (state) {
    case FlyingGameLevelStates::Locked: levelIndex = 0; break;
    case FlyingGameLevelStates::Unlocking: levelIndex = currentLevel; break;
    case FlyingGameLevelStates::Completed:
      // With a single level, or none, there is nothing to choose between, so the index is 0.
      levelIndex = totalLevelsCount > 1 ? Random::Range(0, totalLevelsCount - 1) : 0;
      break;
  }
}

bool FlyingLevelSelection::IsStarMarkedAsCompleted(int index) const {
  if (state == FlyingGameLevelStates::Completed) return true;
  if (state != FlyingGameLevelStates::Unlocking) return false;
  // The star just earned stays locked so that PlayLevelStarAnimation can reveal it. With
  // levelIndex 3, stars 0, 1 and 2 count as completed, but only 0 and 1 while a new level has just
  // been unlocked. At levelIndex 0 the test looks for -1, which matches no star.
  if (FlyingGameDataManager::Instance().HasUnlockedNewLevel && index == levelIndex - 1) return false;
  return index < levelIndex;
}

void FlyingLevelSelection::UpdateStars() {
  for (int i = 0; i < totalLevelsCount; ++i) {
    // Only the missing stars are made, so a second call reuses those from the first.
    if (i >= StarCount())
      stars.push_back(Instantiate<FlyingLevelSelectionStar>(starPrefab, {.parent = starsLayoutGroup}));
    FlyingLevelSelectionStar& star = *stars[static_cast<size_t>(i)];
    star.Object().SetActive(true);
    // Scale and alpha are put back because PlayUnlockAllStarsAnimation starts from scale 0 and
    // ends with the star faded out and inactive.
    star.Object().SetLocalScale(1);
    star.Star().SetColor(star.Star().GetColor().WithAlpha(1));
    star.Star().SetSprite(IsStarMarkedAsCompleted(i) ? completedLevelStar : lockedLevelStar);
  }
  if (const Ref<Layout> layout = starsLayoutGroup->GetComponent<Layout>()) {
    // An earlier arch left the layout disabled; it has to be on again to space the row.
    layout->SetEnabled(true);
    layout->Rebuild();
  }
  StartRoutine(ApplyCurveToLevelStars());
}

Routine FlyingLevelSelection::ApplyCurveToLevelStars() {
  co_await EndOfFrame();
  RectTransform& group = RectTransform::Of(*starsLayoutGroup);
  // The row is laid out once; then the arch lifts its stars, and the layout must not put them back.
  if (const Ref<Layout> layout = starsLayoutGroup->GetComponent<Layout>()) {
    group.SetSize(layout->PreferredSize());
    layout->Rebuild();
    layout->SetEnabled(false);
  }
  const int count = StarCount();
  for (int i = 0; i < count; ++i) {
    // Spreads the stars evenly over the curve from 0 to 1: five stars take 0, 0.25, 0.5, 0.75 and
    // 1. A single star would divide by zero, hence the fixed time.
    const float time = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : SINGLE_STAR_CURVE_TIME;
    const float c = curve.Evaluate(time);
    RectTransform& star = RectTransform::Of(stars[static_cast<size_t>(i)]->Object());
    // Only y changes; the x given by the layout stays.
    star.SetAnchoredY(c + starsHeightOffset);
    // The tilt grows with the curve's height alone, so starsHeightOffset shifts the row without
    // turning the stars. The sign flips past the middle: of five stars, 0 to 2 turn by the
    // negative modifier and 3 and 4 by the positive one.
    star.Object().SetLocalAngle(c * (i <= count / 2 ? -STARS_ROTATION_MODIFIER : STARS_ROTATION_MODIFIER) / 100);
  }
}

void FlyingLevelSelection::SetGiftBoxSprite(const Asset<Sprite>& sprite, Vec2 size) {
  const Ref<Image> image = giftBox->Object().GetComponent<Image>();
  image->SetSprite(sprite);
  RectTransform::Of(giftBox->Object()).SetSize(size);
}

void FlyingLevelSelection::ToggleHatRibbon(bool isOn) { hatRibbon->Object().SetActive(isOn); }

void FlyingLevelSelection::TogglePlayButtonInteraction(bool isOn) {
  giftBox->SetInteractable(isOn);
  playButton->SetInteractable(isOn);
  playButtonAnimation->ToggleAnimation(isOn);
}

// Switches the button components and their raycast targets, whereas TogglePlayButtonInteraction
// sets the interactable flag and the button's animation. Neither method changes what the other one
// set.
void FlyingLevelSelection::TogglePlayButtonBehaviour(bool isOn) {
  for (const Ref<Button>& button : {playButton, giftBox}) {
    button->SetEnabled(isOn);
    if (const Ref<Image> image = button->Object().GetComponent<Image>()) image->SetRaycastTarget(isOn);
    // Looked up apart from the Image, for a button whose touch area is another kind of Graphic.
    if (const Ref<Graphic> area = button->Object().GetComponent<Graphic>()) area->SetRaycastTarget(isOn);
  }
}

void FlyingLevelSelection::TryPlayGiftboxAnimation() {
  if (state == FlyingGameLevelStates::Locked) return;
  GameObject& box = giftBox->Object();
  // The delay grows with the island's enum value, so the boxes hop one after another instead of
  // together.
  const float delay = static_cast<float>(type) * GIFTBOX_MOVE_ANIM_DELAY;
  // The squash is relative to the scale found now, so the box should be at rest when this is
  // called. A scale of 2 in x and y goes to 1.8 and 2.2.
  const Vec3 scale = box.LocalScale();
  Tween::MoveAnchoredY(box, giftBoxJumpHeight, GIFTBOX_MOVE_ANIM_DURATION)
      .Ease(EaseType::easeInBounce)
      .Delay(delay)
      .PingPong();
  Tween::Scale(box, {scale.x * GIFT_SQUASH_X, scale.y * GIFT_SQUASH_Y, scale.z}, GIFTBOX_MOVE_ANIM_DURATION)
      .Ease(EaseType::easeInBounce)
      .Delay(delay)
      .PingPong();
}

void FlyingLevelSelection::PlayLevelStarAnimation(int index, float delay, std::function<void()> onAnimComplete) {
  if (index < 0 || index >= StarCount()) {
    // With no such star there is nothing to animate, but the callback still runs, at once, so a
    // caller waiting for it can go on.
    if (onAnimComplete) onAnimComplete();
    return;
  }
  const Ref<FlyingLevelSelectionStar> star = stars[static_cast<size_t>(index)];
  Tween::CancelAll(star->Object());
  star->Star().SetSprite(completedLevelStar);
  // The completed sprite is already set, and scale 0 keeps it out of sight until the delay has
  // passed. The particles wait for the tween's start for the same reason.
  star->Object().SetLocalScale(0);
  Tween::Scale(star->Object(), 1, STAR_POP_IN_ANIM_DURATION)
      .Ease(EaseType::easeOutBounce)
      .Delay(delay)
      .OnStart(this, [star] { star->PlayParticles(); })
      .OnComplete(this, [done = std::move(onAnimComplete)] {
        if (done) done();
      });
}

void FlyingLevelSelection::PlayUnlockAllStarsAnimation() {
  // Makes the stars if Init skipped them, and shows again those that an earlier run hid. The arch
  // it starts sets only height and angle, so it does not disturb the scale tweens below.
  UpdateStars();
  for (int i = 0; i < StarCount(); ++i) {
    const Ref<FlyingLevelSelectionStar> star = stars[static_cast<size_t>(i)];
    Tween::CancelAll(star->Object());
    star->Object().SetLocalScale(0);
    // The first star waits one delay, the third three. Each then fades on its own once it has
    // popped in, without waiting for the rest.
    Tween::Scale(star->Object(), 1, STAR_POP_IN_ANIM_DURATION)
        .Ease(EaseType::easeOutBounce)
        .Delay(static_cast<float>(i + 1) * ALL_STARS_POP_IN_DELAY)
        .OnStart(this, [star] { star->PlayParticles(); })
        .OnComplete(this, [this, star] {
          Tween::Alpha(star->Star(), 0, STAR_FADE_OUT_ANIM_DURATION)
              .Delay(STAR_FADE_OUT_ANIM_DELAY)
              .OnComplete(this, [star] { star->Object().SetActive(false); });
        });
  }
}

void FlyingLevelSelection::HidePlayButton() {
  // Comes first so that neither the play button nor the gift box can start a level while the
  // button shrinks.
  TogglePlayButtonInteraction(false);
  GameObject& button = playButton->Object();
  // Ends whatever still moves the button, so the scale of 1 set next is a steady start for the two
  // tweens. They run one after the other, to playButtonScaledIn and then to 0, and so take twice
  // HIDE_PLAY_BUTTON_DURATION.
  Tween::CancelAll(button);
  button.SetLocalScale(1);
  const Ref<GameObject> hidden = button;
  Tween::Scale(button, playButtonScaledIn, HIDE_PLAY_BUTTON_DURATION)
      .Ease(EaseType::easeInQuad)
      .OnComplete(this, [this, hidden] {
        Tween::Scale(hidden, 0, HIDE_PLAY_BUTTON_DURATION).Ease(EaseType::easeOutQuad).OnComplete(this, [hidden] {
          hidden->SetActive(false);
        });
      });
  playButtonParticles->Object().SetActive(true);
  playButtonParticles->Play();
}

void FlyingLevelSelection::OnPlayButtonClick() {
  // The index was drawn in Init, so on a completed island repeated clicks ask for the same level
  // until Init runs again.
  if (state != FlyingGameLevelStates::Locked) OnLevelSelected.Raise(type, levelIndex);
}

Vec3 FlyingLevelSelection::AnchoredPosition() const { return {rect->AnchoredPosition(), 0}; }

Vec3 FlyingLevelSelection::Platform() const { return platform->Position(); }

void FlyingLevelSelectionChar::Init(const std::string& hatSkin) {
  AnimalSkinsManager::Instance().TrySetDataAsset(skeleton->Data());
  AnimalSkinsManager::Instance().SetSkin(AnimalTypes::Parrot, *skeleton);
  // The hat is added on top of the parrot's skin, so that skin has to be set first. An empty name
  // means no hat.
  if (!hatSkin.empty()) skeleton->LoadAndAddSkin(hatSkin);
  PlayAnimation(FlyingCharAnimStates::Idle, true);
  // Track 1 keeps the propeller apart from the body animations, which are queued on track 0, so it
  // goes on turning while they change.
  skeleton->Play(propellerAnimation, true, 1);
}

// Points at this component's own fields, so the result lasts no longer than the component. It is
// null for a value outside the enum, and both callers then leave the skeleton as it is.
const AnimationRef* FlyingLevelSelectionChar::GetAnimationReferenceAsset(FlyingCharAnimStates animState) const {
  switch (animState) {
    case FlyingCharAnimStates::Idle: return &idleAnimation;
    case FlyingCharAnimStates::Happy: return &happyAnimation;
    case FlyingCharAnimStates::Flying: return &flyingAnimation;
    case FlyingCharAnimStates::FlyingBoost: return &flyingBoostAnimation;
    case FlyingCharAnimStates::PrepareToFly: return &prepareToFlyAnimation;
  }
  return nullptr;
}

void FlyingLevelSelectionChar::PlayAnimation(FlyingCharAnimStates animState, bool isLooped) {
  if (const AnimationRef* animation = GetAnimationReferenceAsset(animState)) skeleton->Play(*animation, isLooped);
}

// Waits for the animation already on track 0 instead of replacing it, so PrepareToFly can be
// played and a looping Flying queued behind it.
void FlyingLevelSelectionChar::QueueAnimation(FlyingCharAnimStates animState, bool isLooped) {
  if (const AnimationRef* animation = GetAnimationReferenceAsset(animState))
    skeleton->State().AddAnimation(0, *animation, isLooped);
}

void FlyingLevelSelectionChar::ToggleTrail(bool isEnabled) {
  trails->Object().SetActive(isEnabled);
  isEnabled ? particles->Play() : particles->Stop();
}
