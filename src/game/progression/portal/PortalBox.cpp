/*
 * Shows the chained box, lets it rattle now and then, and answers taps. Init must run first: it
 * sets the locks, the resting height and the animation controller, without which the update plays
 * nothing. A tap on a box with both locks open sends it up and raises the opening event; otherwise
 * it hops and leads to the key hint in the shop. The wiggle, flight and unlocking flags are shared
 * with the key sequence and keep these movements from overlapping.
 */
#include "game/progression/portal/PortalBox.h"

#include "engine/animation/Tween.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/input/InputManager.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/shop/ShopController.h"

REGISTER(PortalBox)

namespace {

constexpr float TAP_WIGGLE_TIME = 1;
constexpr float FLY_HEIGHT = 8;
constexpr float FLY_TIME = 0.6f;
constexpr float HOP_HEIGHT = 1;
constexpr float HOP_TIME = 0.4f;
constexpr float BADGE_OFFSET = -15;
constexpr float BADGE_TIME = 3;
constexpr float SHOP_DELAY = 0.4f;
constexpr float KEY_HINT_DELAY = 0.5f;

}  // namespace

void PortalBox::OnLoaded() {
  for (const BoxTrack track : EnumValues<BoxTrack>()) {
    // AnimationsOf uses the track's number as an index, so a list out of order would animate the
    // wrong part.
    if (AnimationsOf(track).track != track) throw BadContent("animations must be in the order of their tracks");
  }
}

void PortalBox::Init(bool isFirstOpen, bool isSecondOpen, int noAdsCoinsReward) {
  isFirstUnlocked = isFirstOpen;
  isSecondUnlocked = isSecondOpen;
  noAdsOpenCoinsReward = noAdsCoinsReward;
  if (customTransform && ChristmasEventDataManager::Instance().IsChristmasEventEnabled()) {
    Object().SetPosition(customTransform->Position());
  }
  // Read after the Christmas move, because both the hop and the flight are measured from this
  // height.
  initialY = Object().Position().y;
  Object().SetActive(true);
  animationController.emplace(boxSkeleton);
  // Comes before the unlocked parts are set, as it would otherwise freeze the animations that
  // SetUnchained starts.
  ResetTracks();
  if (isFirstUnlocked) SetUnchained(BoxTrack::RedLock);
  if (isSecondUnlocked) SetUnchained(BoxTrack::GreenLock);
  if (IsBothUnlocked()) SetUnchained(BoxTrack::Main);
}

void PortalBox::PlayFx(Vec3 position) const { Instantiate(burstEffect, {.position = position}); }

Ref<TrackEntry> PortalBox::Play(BoxTrack track, const AnimationRef& animation, bool loop, float endTime) {
  return animationController->PlayAnimation(animation, static_cast<int>(track), loop, endTime);
}

void PortalBox::SetUnchained(BoxTrack track) {
  IsUnchained(track) = true;
  // Only the main track loops; an opened padlock plays its animation once.
  Play(track, AnimationsOf(track).unchainedAnim, track == BoxTrack::Main);
}

void PortalBox::PlayAllIdleAnimations(float endTime) {
  playingAnimation = true;
  for (const BoxAnimationList& list : animations) {
    const Ref<TrackEntry> entry =
        Play(list.track, IsUnchained(list.track) ? list.unchainedAnim : list.idleAnim, false, endTime);
    // One track speaks for all three, so the reset that ends the wiggle runs once.
    if (list.track == BoxTrack::Main) entry->completed.Add(this, &PortalBox::ResetTracks);
  }
}

// Each stands still on a first frame.
void PortalBox::ResetTracks() {
  for (const BoxAnimationList& list : animations) {
    Play(list.track, IsUnchained(list.track) ? list.unchainedAnim : list.idleAnim)->SetTimeScale(0);
  }
  playingAnimation = false;
  // Drawn anew at each reset, so a tap's wiggle also puts off the next idle rattle.
  idleAnimCooldown = Random::Range(minTimeBetweenIdle, maxTimeBetweenIdle);
}

void PortalBox::OnUpdate() {
  if (TouchConcluded()) {
    if (!TouchStrayed() && InputManager::GetCollisionObject(activeTouch->pos) == &Object()) OnTouchEnd();
    // Names the base class because a plain call would run this class's own tap handling. It runs
    // for strayed touches as well.
    Touchable::OnTouchEnd();
  }
  if (!animationController || playingAnimation || unlockSequenceInProgress || IsBothUnlocked()) return;
  idleAnimCooldown -= Time::Delta();
  if (idleAnimCooldown > 0) return;
  PlayAllIdleAnimations(0);
  StartRoutine(Rattle(AnimationsOf(BoxTrack::Main).idleAnim.Duration()));
}

Routine PortalBox::Rattle(float duration) {
  PlaySoundAt(*this, InteractionSounds::BoxRattle);
  // For an animation of 3 s the waits are 0.5 s and 0.75 s, so the sounds come at 0, 0.5 and 1.25
  // s.
  for (const float early : {0.5f, 0.25f}) {
    co_await Seconds(duration / 3 - early);
    PlaySoundAt(*this, InteractionSounds::BoxRattle);
  }
}

void PortalBox::OnTouchEnd() {
  // A tap on a busy box starts nothing, but calls off a shop hint that is still waiting: a second
  // tap 0.3 s after the first keeps the shop from opening.
  if (playingAnimation || unlockSequenceInProgress || isFlying) return shopHintRoutine.Stop();
  PlaySoundAt(*this, InteractionSounds::BoxDrop);
  PlaySoundAt(*this, InteractionSounds::BoxRattle);
  PlayAllIdleAnimations(TAP_WIGGLE_TIME);
  IsBothUnlocked() ? FlyUp() : Hop();
}

void PortalBox::FlyUp() {
  // Blocks further taps for the whole flight, even after the one-second wiggle has ended.
  isFlying = true;
  PlaySoundAt(*this, MainRoomToysSounds::PortalBoxUp);
  Tween::MoveY(this, initialY + FLY_HEIGHT, FLY_TIME).Ease(EaseType::easeInBack).OnComplete(this, [this] {
    OnBoxOpen.Raise();
  });
}

void PortalBox::GiveOpeningCoins() const { RoomBase::Instance().GiftsManager().CreateCoinsGift(noAdsOpenCoinsReward); }

// It is down again before the wiggle ends, and so before the next tap counts.
void PortalBox::Hop() {
  // Up and down take 0.4 s each, 0.8 s in all, against the wiggle's 1 s.
  Tween::MoveY(this, initialY + HOP_HEIGHT, HOP_TIME).Ease(EaseType::easeInOutQuint).PingPong(1);
  // While the badge is showing, further taps only make the box hop and do not bring up the shop
  // again.
  if (newItemNotification->State() == NotificationState::Enabled) return;
  newItemNotification->Show(ButtonNotificationType::Key, keySprite, BADGE_OFFSET);
  newItemNotification->SetEnabledTime(BADGE_TIME);
  shopHintRoutine.Stop();
  shopHintRoutine = StartRoutine(ShowShopHint());
}

Routine PortalBox::ShowShopHint() {
  co_await Seconds(SHOP_DELAY);
  RoomBase::Instance().UIManager().OnShopButtonClick().Raise();
  co_await Seconds(KEY_HINT_DELAY);
  // A hop means that at least one lock is shut, so if the first is open it is the second creature
  // that is needed.
  RoomBase::Instance().ShopController().TryShowKeyHint(isFirstUnlocked ? portalData->UnlockAfterAnimal2()
                                                                       : portalData->UnlockAfterAnimal1());
}
