/*
 * Shows one calendar cell in its four states and plays the reveal of its gift as a chain, in which
 * the end of one step starts the next. A click on an Available day pulses the button, swings the
 * door, sends the gift to the middle, pulses it there and shrinks it away. The calendar reads
 * isPopupShown, which holds from the start of the flight until the shrinking, to hurry a reveal
 * and to know when the day is done. DisableComponents is the common end, also for days opened
 * earlier and for a reveal cut short.
 */
#include "game/progression/christmas/calendar/AdventDay.h"

#include "engine/animation/Tween.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/ChristmasGiftKinds.h"
#include "game/progression/christmas/calendar/SnowflakeParticles.h"

REGISTER(AdventDay)

namespace {

constexpr float CELL_WIDTH = 277.5f;
constexpr float CELL_HEIGHT = 205;
constexpr float LOWEST_PROGRESS = 35;
constexpr float CELL_PULSE = 1.02f;
constexpr float BUTTON_PULSE = 1.03f;
constexpr float GIFT_ICON_SCALE = 2.55f;
constexpr float GIFT_ICON_PULSE = 1.03f;
constexpr float GIFT_ICON_TILT = -5;
constexpr float GIFT_FLIGHT_TIME = 0.8f;
constexpr float GIFT_LEAVE_TIME = 0.3f;
constexpr float LIGHT_EFFECT_ALPHA = 0.45f;
constexpr float LIGHT_EFFECT_SCALE = 1.15f;
constexpr float LOCKED_CELL_SPARKLES_ALPHA = 0.55f;
constexpr float UNLOCKED_CELL_SPARKLES_ALPHA = 0.65f;

// At noon half the day is left, which gives 102.5. At 21:00 an eighth would give about 25.6, so
// the lowest height of 35 is used.
float ProgressHeight() {
  const auto dayGone = static_cast<float>(DateTime::Now().TimeOfDay().TotalDays());
  return std::max(CELL_HEIGHT * (1 - dayGone), LOWEST_PROGRESS);
}

}  // namespace

void AdventDay::OnCreate() { button->onClick.Add(this, &AdventDay::OnButtonClick); }

void AdventDay::SetData(const Asset<ChristmasGiftDataBase>& record) {
  data = record;
  giftIcon->SetSprite(data->giftIcon);
  treeIcon->SetActive(data->iconType == ChristmasGiftIconTypes::Tree);
  decorationIcon->SetActive(data->iconType == ChristmasGiftIconTypes::GiftBox);
  coinIcon->SetActive(data->iconType == ChristmasGiftIconTypes::Coins);
  clothIcon->SetActive(data->iconType == ChristmasGiftIconTypes::Clothes);
}

void AdventDay::SetState(AdventDayState state, bool playUnlockAnimation, bool enableSnowflakeEffect) {
  currentState = state;
  Tween::CancelAll(this);
  // Undoes both the pulse of an Available cell and the shrinking to 0 that a reveal leaves behind.
  Object().SetLocalScale(1);
  highlight->SetActive(state == AdventDayState::Available);
  locked->SetActive(state == AdventDayState::Locked);
  progress->Object().SetActive(state == AdventDayState::Pending);
  switch (state) {
    case AdventDayState::Locked: break;
    case AdventDayState::Pending:
      progress->SetSize({CELL_WIDTH, ProgressHeight()});
      if (enableSnowflakeEffect) snowflakeParticles->Play();
      break;
    case AdventDayState::Available: Tween::Scale(this, CELL_PULSE, 0.95f).PingPong(); break;
    case AdventDayState::Unlocked: playUnlockAnimation ? PlayGiftUnlockAnimation() : DisableComponents();
  }
}

void AdventDay::Rest() {
  // The second test catches an opened day whose gift has not taken off yet or is just shrinking
  // away, when isPopupShown is false. A closed day keeps its gift for later.
  if (isPopupShown || (IsUnlocked() && giftIcon)) DisableComponents();
  Tween::CancelAll(lockedCellSparkles);
  lockedCellSparkles->Object().SetActive(false);
  snowflakeParticles->Stop();
}

void AdventDay::OnButtonClick() {
  if (IsUnlocked()) return;
  if (!IsAvailable()) return ShowSparkles(*lockedCellSparkles, LOCKED_CELL_SPARKLES_ALPHA, 2);
  // The state changes before the event is raised, so the listeners already see the day as opened,
  // and a further click is ignored.
  SetState(AdventDayState::Unlocked, true, false);
  OnAdventDayUnlock.Raise();
  PlaySoundOfKind(UISounds::ButtonClick);
}

void AdventDay::ShowSparkles(Image& image, float toAlpha, float duration) {
  const Ref<GameObject> sparkles = image.Object();
  // Active sparkles are still playing, so repeated clicks don't start a second fade over the
  // first.
  if (sparkles->IsActiveSelf()) return;
  sparkles->SetActive(true);
  image.SetColor(Color::WHITE.WithAlpha(0));
  Tween::Alpha(image, toAlpha, duration).PingPong(1).OnComplete(this, [sparkles] { sparkles->SetActive(false); });
}

void AdventDay::PlayGiftUnlockAnimation() {
  if (!giftIcon) return;
  giftIcon->Object().SetActive(true);
  giftIcon->Object().SetLocalScale(0);
  lightEffect->Object().SetActive(true);
  Tween::Alpha(lightEffect, LIGHT_EFFECT_ALPHA, 0.35f);
  Tween::Scale(button, BUTTON_PULSE, 0.15f).PingPong(1).OnComplete(this, &AdventDay::PlayPopupAnimation);
  ShowSparkles(*unlockedCellSparkles, UNLOCKED_CELL_SPARKLES_ALPHA, 0.35f);
}

// The door swings open, and the gift grows behind it.
void AdventDay::PlayPopupAnimation() {
  Tween::ScaleX(button, 0, 0.5f).Ease(EaseType::easeInQuad);
  PlaySoundOfKind(MainRoomToysSounds::RockingHorseForth);
  Tween::Scale(giftIcon, 1, 0.6f)
      .Ease(EaseType::easeOutBounce)
      .OnComplete(this, &AdventDay::OnGiftIconScaleAnimComplete);
}

void AdventDay::OnGiftIconScaleAnimComplete() {
  // The glow and the gift leave the cell before it shrinks to 0, or they would shrink with it.
  // Their local position 0 is now that of the popup's parent.
  lightEffect->Object().SetParent(popupIconParent);
  giftIcon->Object().SetParent(popupIconParent);
  Tween::Scale(lightEffect, LIGHT_EFFECT_SCALE * GIFT_ICON_SCALE, 0.5f);
  Tween::MoveLocal(lightEffect, Vec3(0), 0.5f).Ease(EaseType::easeOutQuad);
  Tween::Scale(this, 0, 0.45f).Ease(EaseType::easeOutQuad);
  PlayGiftPulsateAnimation(GIFT_FLIGHT_TIME, false);
  isPopupShown = true;
  if (data.As<ChristmasCoinsGiftData>()) PlaySoundOfKind(UISounds::EarnCoin);
  PlaySoundOfKind(AnimalSounds::AnimalBirthday);
}

// The calendar calls this again to hurry a flight. With 0.8 the move takes 0.48 seconds, the
// growth 0.8 and a pulse step 0.4; with 0.3 they take 0.18, 0.3 and 0.15.
void AdventDay::PlayGiftPulsateAnimation(float duration, bool isSkipped) {
  isPopupSkipped = isSkipped;
  // If the first flight kept running when hurried, its completion would go on to end the reveal as
  // well.
  Tween::CancelAll(giftIcon);
  if (!isSkipped) giftIcon->Object().SetLocalAngle(GIFT_ICON_TILT);
  Tween::RotateBy(giftIcon, 2 * GIFT_ICON_TILT, 1).PingPong();
  Tween::MoveLocal(giftIcon, Vec3(0), 0.6f * duration).Ease(EaseType::easeOutQuad);
  Tween::Scale(giftIcon, GIFT_ICON_SCALE, duration).Ease(EaseType::easeOutBounce).OnComplete(this, [this, duration] {
    Tween::Scale(giftIcon, GIFT_ICON_PULSE * GIFT_ICON_SCALE, duration / 2)
        .Ease(EaseType::easeInBack)
        .PingPong(isPopupSkipped ? 1 : 2)
        .OnComplete(this, &AdventDay::StopAnimation);
  });
}

void AdventDay::StopAnimation() {
  // The pulse and the sway have to stop first, as they would work against the shrinking.
  Tween::CancelAll(giftIcon);
  Tween::CancelAll(lightEffect);
  Tween::Alpha(lightEffect, 0, GIFT_LEAVE_TIME);
  Tween::Scale(giftIcon, 0, GIFT_LEAVE_TIME)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, &AdventDay::DisableComponents);
  // Cleared before the event, because the calendar's check for the last day asks for it and would
  // otherwise hold back the egg.
  isPopupShown = false;
  OnUnlockAnimationComplete.Raise();
}

void AdventDay::DisableComponents() {
  // Taking the references out makes a second call harmless. That matters because the calendar sets
  // the state of opened days again when it is shown, and Rest may come before the shrinking has
  // ended.
  for (const Ref<Image>& image : {std::exchange(giftIcon, nullptr), std::exchange(lightEffect, nullptr)}) {
    if (!image) continue;
    Tween::CancelAll(image);
    image->Object().Destroy();
  }
  Tween::CancelAll(button);
  button->Object().SetActive(false);
  innerBox->SetActive(false);
  isPopupShown = false;
}
