/*
 * Lays out the picture, rays and message, then plays the popup's life as a chain of tweens. Show
 * scales it in and only then starts the ShowAndClose wait; the wait's end or a tap leads to Hide,
 * which reaches OnHidden after the shrink or the flight. The handle show marks the time when a tap
 * counts, and an active messageImageContainer tells Show and Hide that the message is a picture.
 */
#include "game/minigames/framework/InfoPopupController.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

REGISTER(InfoPopupController)

namespace {

constexpr float FADER_ALPHA = 0.75f;
constexpr float RAYS_TURN_TIME = 25;
constexpr float RAYS_BREATH = 0.9f;
constexpr float RAYS_BREATH_TIME = 0.5f;
constexpr float PICTURE_START_SCALE = 0.5f;
constexpr float PICTURE_BOUNCE_TIME = 0.8f;
constexpr float MESSAGE_BREATH = 0.95f;
constexpr float MESSAGE_BREATH_TIME = 0.55f;
constexpr float STAR_TWINKLE_TIME = 1;
constexpr float FLIGHT_SWELL = 1.1f;
constexpr float FLIGHT_SWELL_TIME = 0.45f;
constexpr float FLIGHT_SHRINK = 0.45f;
constexpr float FLIGHT_SHRINK_TIME = 0.5f;
constexpr float FLIGHT_TIME = 1.2f;

// The comparison is exact, so a flight to the very origin can't be asked for.
bool IsZero(Vec3 point) { return point == Vec3(0); }

}  // namespace

RectTransform& InfoPopupController::Place(const Ref<Image>& picture) const {
  return RectTransform::Of(picture->Object());
}

void InfoPopupController::SetImage(const Asset<Sprite>& sprite, float scale, float heightOffset) {
  image->SetSprite(sprite);
  // Together with the new position, this undoes the shrink and the move that a flight leaves on
  // the picture. A 200 by 100 sprite at scale 1.5 becomes 300 by 150, and the rays a square of 600
  // with the default raysSizeOffset.
  image->Object().SetLocalScale(1);
  Place(image).SetAnchoredPosition({initialImagePos.x, initialImagePos.y + heightOffset});
  const Vec2 size = sprite ? sprite->PixelSize() * scale : Vec2(0);
  Place(image).SetSize(size);
  const float side = std::max(size.x, size.y) + raysSizeOffset;
  Place(rays).SetSize({side, side});
  Place(rays).SetAnchoredPosition(initialImagePos);
  // The message sits above the picture, whatever its height offset.
  const float labelHeight = message ? RectTransform::Of(message->Object()).Height() : 0;
  // With the defaults, a picture 150 high and a label 60 high, -35 + 75 + 30 + 40 puts the message
  // at 110.
  const float messageY = initialImagePos.y + size.y / 2 + labelHeight / 2 + textSpacingAboveImage;
  if (message) RectTransform::Of(message->Object()).SetAnchoredY(messageY);
  RectTransform::Of(*messageImageContainer).SetAnchoredY(messageY);
}

void InfoPopupController::SetMessageImage(const Asset<Sprite>& sprite, float scale) {
  if (message) message->Object().SetActive(false);
  messageImageContainer->SetActive(true);
  messageImage->SetSprite(sprite);
  Place(messageImage).SetSize(sprite ? sprite->PixelSize() * scale : Vec2(0));
  messageImage->SetColor(Color::WHITE);
}

void InfoPopupController::SetMessage(const std::string& text) {
  messageImageContainer->SetActive(false);
  if (!message) return;
  message->Object().SetActive(true);
  message->SetText(text);
}

bool InfoPopupController::IsShowing() const { return rect->Object().IsActiveSelf(); }

void InfoPopupController::Show() {
  image->Object().SetLocalScale(PICTURE_START_SCALE);
  if (showParticles) showParticles->Play();
  if (fader && !fader->Object().IsActiveSelf()) {
    Tween::CancelAll(*fader);
    fader->Object().SetActive(true);
    Tween::Alpha(fader, FADER_ALPHA, fadeTime).Ease(EaseType::easeOutQuart);
  }
  // Stops an earlier wait, which would otherwise close this new showing too soon.
  show.Stop();
  show = {};
  const bool hasMessagePicture = messageImageContainer->IsActiveSelf();
  if (hasMessagePicture) {
    for (const Ref<Image>& star : stars) {
      Tween::CancelAll(star);
      Tween::Alpha(star, 0.5f, STAR_TWINKLE_TIME).Delay(Random::Range(0.f, 1.f)).PingPong();
      Tween::Scale(star, 0.5f, STAR_TWINKLE_TIME).Delay(Random::Range(0.f, 1.f)).PingPong();
    }
  }
  Tween::CancelAll(rays);
  Tween::CancelAll(*rect);
  rect->Object().SetLocalScale(0);
  rect->Object().SetActive(true);
  rays->Object().SetLocalScale(1);
  Tween::RotateBy(rays, -360, RAYS_TURN_TIME, Vec3(0, 0, -1)).Repeat();
  Tween::Scale(rays, RAYS_BREATH, RAYS_BREATH_TIME).PingPong();
  // Taps do nothing until this ends, as show stays empty until the wait starts.
  Tween::Scale(*rect, 1.f, fadeTime).Ease(EaseType::easeOutQuart).OnComplete(this, [this] {
    show = StartRoutine(ShowAndClose());
  });
  Tween::MoveAnchoredY(rays, initialImagePos.y, fadeTime * 0.5f);
  Tween::Scale(image, 1.f, PICTURE_BOUNCE_TIME).Ease(EaseType::easeOutBounce);
  if (hasMessagePicture) {
    Tween::CancelAll(messageImage);
    messageImage->Object().SetLocalScale(MESSAGE_BREATH);
    Tween::Scale(messageImage, 1.f, MESSAGE_BREATH_TIME).PingPong();
  }
}

Routine InfoPopupController::ShowAndClose() {
  Place(rays).SetAnchoredPosition(initialImagePos);
  co_await Seconds(showTime);
  // Emptied before Hide, so that a tap during the way out can't hide the popup a second time.
  show = {};
  Hide();
}

void InfoPopupController::OnPointerClick(const PointerEvent&) {
  if (!show.IsRunning()) return;
  show.Stop();
  show = {};
  Hide();
}

void InfoPopupController::Hide() {
  if (fader) {
    Tween::Alpha(fader, 0, fadeTime).OnComplete(this, [this] { fader->Object().SetActive(false); });
  }
  if (messageImageContainer->IsActiveSelf()) {
    for (const Ref<Image>& star : stars) {
      // The twinkle has no end of its own. The stars are also restored, or the next twinkle would
      // start from a faded, shrunken star.
      Tween::CancelAll(star);
      star->SetColor(Color::WHITE);
      star->Object().SetLocalScale(1);
    }
  }
  Tween::CancelAll(rays);
  Tween::CancelAll(image);
  if (IsZero(flyOutTarget)) {
    Tween::Scale(*rect, 0.f, fadeTime).Ease(EaseType::easeOutQuart).OnComplete(this, &InfoPopupController::OnHidden);
    // The bounce was just cut off and may have left the picture at another size.
    image->Object().SetLocalScale(1);
  } else {
    if (iconTrail) {
      // Without this the trail could still show points from the last flight.
      iconTrail->Clear();
      iconTrail->SetEmitting(true);
    }
    messageImageContainer->SetActive(false);
    if (fxPrefab) Instantiate(fxPrefab, {.parent = Ref(&Object())});
    Tween::Scale(rays, 0.f, FLIGHT_SWELL_TIME);
    // Swelling takes 0.45 and shrinking 0.5, so both are over at 0.95, before the flight lands at
    // 1.2.
    Tween::Scale(image, Vec3(FLIGHT_SWELL, FLIGHT_SWELL, 0), FLIGHT_SWELL_TIME)
        .Ease(EaseType::easeInBounce)
        .OnComplete(this, [this] { Tween::Scale(image, Vec3(FLIGHT_SHRINK, FLIGHT_SHRINK, 0), FLIGHT_SHRINK_TIME); });
    Tween::Move(image, flyOutTarget, FLIGHT_TIME).Ease(EaseType::easeInQuart).OnComplete(this, [this] {
      // The burst needs flyOutTarget, so it comes before OnHidden clears it.
      if (fxPrefab) Instantiate(fxPrefab, {.position = flyOutTarget});
      if (iconTrail) iconTrail->SetEmitting(false);
      OnHomeButtonReach.Raise();
      OnHidden();
    });
  }
  Tween::CancelAll(messageImage);
}

void InfoPopupController::OnHidden() {
  // Cleared before OnClose, so that a listener can set the target for the next Show without losing
  // it here.
  flyOutTarget = Vec3(0);
  rect->Object().SetActive(false);
  OnClose.Raise();
}
