/*
 * Runs a coin box from its growth to its disappearance. Growing leads into an endless shimmer;
 * opening lifts the lid and throws the coins and stars, and the end of the lid's sideways slide
 * starts the routine that pays and then removes the box. The steps are chained by tween callbacks
 * and fixed delays, so a change to one time shifts what follows it.
 */
#include "game/progression/gifts/NoAdsGiftBox.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/core/popups/PopupsManager.h"
#include "game/progression/gifts/CoinGiftPopup.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(NoAdsGiftBox)

namespace {

constexpr float GROW_TIME = 0.5f;

constexpr float ROTATE_ANGLE = 45;
constexpr float SHINE_FADE_TIME = 1.5f;
constexpr float SHINE_SCALE = 1.1f;
constexpr float SHINE_SCALE_TIME = 2.5f;
constexpr float SHINE_TURN_TIME = 12;
constexpr float MAX_SHINE_TURN_DELAY = 0.5f;

constexpr float LID_TIME = 1;
constexpr float LID_SLIDE_TIME = 0.35f;
constexpr float FLIGHT_TIME = 0.7f;
constexpr float COIN_FADE_DELAY = 0.28f;
constexpr float POPUP_DELAY = 0.5f;
constexpr float VANISH_DELAY = 0.25f;

}  // namespace

void NoAdsGiftBox::OnCreate() {
  GiftboxBase::OnCreate();
  Tween::Scale(this, 1, GROW_TIME).OnComplete(this, &NoAdsGiftBox::StartAnimate);
}

void NoAdsGiftBox::StartAnimate() {
  for (size_t i = 0; i < shineEffects.size(); ++i) {
    GameObject& shine = *shineEffects[i];
    // Fade and swelling share this delay and so start together; the turn draws its own.
    const float delay = Random::Range(0.f, SHINE_FADE_TIME);
    const float angle = shine.Angle() + Random::Range(-ROTATE_ANGLE, ROTATE_ANGLE);
    shine.SetAngle(angle);
    Tween::Alpha(shine, 0, SHINE_FADE_TIME).Delay(delay).PingPong();
    Tween::Scale(shine, SHINE_SCALE, SHINE_SCALE_TIME).Delay(delay).PingPong();
    Tween::Rotate(shine, angle + static_cast<float>(i % 2) > 0 ? ROTATE_ANGLE : -ROTATE_ANGLE, SHINE_TURN_TIME)
        .Delay(Random::Range(0.f, MAX_SHINE_TURN_DELAY))
        .PingPong();
  }
}

void NoAdsGiftBox::Open() {
  // Comes first, so that the collider takes no more touches while the box opens.
  boxCollider->SetEnabled(false);
  LiftLid();
  for (const AnimatedCoins& coin : coins) Throw(coin);
  for (const FlyingStars& star : stars) Throw(star);
  SpawnStarsAtMouth();
}

void NoAdsGiftBox::LiftLid() {
  // A lid that lies level sways to its mirror image; one that is ajar keeps its tilt.
  if (lid->Angle() < 1) Tween::Rotate(lid, -lid->Angle(), LID_TIME).PingPong();
  Tween::MoveLocalY(lid, lidOpenY, LID_TIME).Ease(EaseType::easeOutBack);
  // The shortest lid move sets the pace: the popup comes at 0.35 + 0.5 = 0.85 s, while the lid is
  // still rising, and the box vanishes at about 1.1 s, after the lid's full second.
  Tween::MoveLocalX(lid, 0, LID_SLIDE_TIME).OnComplete(this, [this] { StartRoutine(PayOut()); });
}

void NoAdsGiftBox::Throw(const AnimatedCoins& coin) {
  // A tween still running on the coin would compete with the new ones for the same values.
  Tween::CancelAll(coin.coin);
  Tween::Rotate(coin.coin, coin.rotationZ, LID_TIME).Ease(EaseType::easeOutBack);
  Tween::MoveLocal(coin.coin, Vec3(coin.targetPos, 0), FLIGHT_TIME).Ease(EaseType::easeOutQuad);
  // 0.28 s of delay and 0.42 s of fading add up to the flight's 0.7 s, so the coin is gone just as
  // it arrives.
  Tween::Alpha(coin.coin, 0, FLIGHT_TIME - COIN_FADE_DELAY).Delay(COIN_FADE_DELAY).Ease(EaseType::easeInQuad);
}

void NoAdsGiftBox::Throw(const FlyingStars& star) {
  star.star->Object().SetActive(true);
  Tween::MoveLocal(star.star, Vec3(star.targetPos, 0), FLIGHT_TIME).Ease(EaseType::easeOutQuad);
  // Runs from 0.35 s to 1.05 s, so the star fades on after it has landed, yet ends before the box
  // vanishes.
  Tween::Alpha(star.star, 0, FLIGHT_TIME).Delay(FLIGHT_TIME / 2).Ease(EaseType::easeOutQuad);
  Tween::Alpha(star.starTrail, 0, FLIGHT_TIME).Delay(FLIGHT_TIME / 2).Ease(EaseType::easeOutQuad);
}

Routine NoAdsGiftBox::PayOut() {
  co_await Seconds(POPUP_DELAY);
  SpawnStarsAtMouth();
  // Must come before Vanish, since paying still reads the box's gift and position.
  OnCoinsBoxOpen();
  co_await Seconds(VANISH_DELAY);
  Vanish();
}

// The gift leaves the list in the same step as its coins are paid, so that no coin is paid twice or not at all.
void NoAdsGiftBox::OnCoinsBoxOpen() {
  // HourlyGift reads this same flag before it gives another box.
  SavedData::SetInt(GiftsDataManager::COINS_GIFT_ACTIVE_KEY, 0);
  RoomBase& room = RoomBase::Instance();
  if (const Ref<CoinGiftPopup> popup = room.ShowPopup(Popups::BonusCoins).As<CoinGiftPopup>()) {
    popup->SetReward(giftData);
  } else {
    // Reached when no popup of the expected type came up. The box then pays by itself and claims
    // the gift at once, with no wait between the two.
    room.AddCoinsFromWorld(giftData->coinAmount, Object().Position(), nullptr);
    Claim();
  }
}
