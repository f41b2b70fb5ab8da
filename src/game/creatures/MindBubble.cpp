/*
 * All ways of showing a thought pass through Open, which sets the picture, the time and the state.
 * OnUpdate then does the swelling, shrinking and timing out, and pauses itself once a hidden
 * bubble has shrunk away. Whatever needs the scale written again must therefore resume that hook.
 */
#include "game/creatures/MindBubble.h"

#include "engine/base/maths/Random.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(MindBubble)

namespace {

constexpr float PULSATE_SCALE = 0.25f;
constexpr float PULSATE_FREQUENCY = 4;
constexpr float SMOOTH_TIME = 0.2f;
constexpr float ANIMAL_ICON_SIZE = 85;
// The smoothing never quite arrives; below this the bubble counts as gone, and is not drawn.
constexpr float SMALLEST_SCALE = 0.02f;
constexpr Vec3 MIRROR{-1, 1, 1};

}  // namespace

void MindBubble::OnLoaded() {
  // Show uses the state's value as an index into `icons`.
  if (icons.size() != EnumValues<MindBubbleState>().size())
    throw BadContent("icons needs one for each MindBubbleState");
  if (communicateIcons.empty() || reduzuIcons.empty()) throw BadContent("a bubble needs emoji and creature icons");
}

void MindBubble::OnCreate() { Object().SetLocalScale(0); }

void MindBubble::Show(MindBubbleState icon, float customTime) {
  Open(icons.at(static_cast<size_t>(icon)), 0, customTime);
  // Comes after Open, which does not touch the type. A state without a type of its own keeps the
  // last one, and with it whether the bubble times out.
  SetBubbleType(icon);
}

void MindBubble::ShowRandomEmoji(float customTime) { ShowCustomIcon(Random::Pick(communicateIcons), 0, customTime); }

void MindBubble::ShowCustomIcon(const Asset<Sprite>& sprite, float customSize, float customTime) {
  Open(sprite, customSize, customTime);
  bubbleType = MindBubbleType::Communicate;
}

void MindBubble::ShowAnimalIcon(AnimalTypes kind, float customTime) {
  // A kind past the end of the list gets the last picture: with 10 icons, kind 20 shows index 9.
  const size_t index = std::min(static_cast<size_t>(kind), reduzuIcons.size() - 1);
  Open(reduzuIcons[index].Load(), ANIMAL_ICON_SIZE, customTime);
}

// Changes only the state; the following updates shrink the bubble.
void MindBubble::Hide() { displayState = MindBubbleDisplayState::Hide; }

void MindBubble::SetBubbleType(MindBubbleState icon) {
  using enum MindBubbleState;
  if (icon == BabyEat) bubbleType = MindBubbleType::Feed;
  if (icon == AdultEat) bubbleType = MindBubbleType::AdultFeed;
  if (icon == Growup) bubbleType = MindBubbleType::GrowUp;
  if (icon == Love || icon == Heart || icon == Happy) bubbleType = MindBubbleType::Communicate;
}

void MindBubble::OnTouch(const SharedTouch& touch) {
  if (parentTouchable) parentTouchable->OnTouch(touch);
}

void MindBubble::Open(const Asset<Sprite>& sprite, float size, float time) {
  // Returns the bubble to the right before the new thought, so OpenLeftwards has to be called
  // after showing it.
  SetLeftwards(false);
  SetImage(sprite, size);
  // Zero and negative times both give the default.
  timeLeft = time > 0 ? time : DISPLAY_TIME;
  displayState = MindBubbleDisplayState::Show;
  ResumeHook(FrameHook::Update);
}

void MindBubble::SetImage(const Asset<Sprite>& sprite, float size) {
  const Rect rect = sprite->PixelRect();
  // The longer side decides: a picture of 180 by 90 pixels with a size of 90 is scaled by 0.5.
  const float fit = (size > 0 ? size : CONST_MAX_SIZE) / std::max(rect.width, rect.height);
  iconPlaceholder->SetSprite(sprite);
  iconPlaceholder->Object().SetLocalScale({fit, fit, 0});
  iconPlaceholder->Object().SetActive(true);
}

void MindBubble::SetLeftwards(bool value) {
  // Mirroring the position twice would undo it, so asking for the current side does nothing.
  if (std::exchange(isLeftwards, value) == value) return;
  // The mirrored scale is written in OnUpdate, which may be paused.
  ResumeHook(FrameHook::Update);
  Object().SetLocalPosition(Object().LocalPosition() * MIRROR);
  iconPlaceholder->SetFlipX(value);  // The cloud is mirrored, its picture is not.
}

void MindBubble::OnUpdate() {
  // Swings by 0.25 around `maxScale`, about once in 1.6 seconds.
  const float pulse = CanGrowUp() ? static_cast<float>(std::sin(Time::Now() * PULSATE_FREQUENCY)) * PULSATE_SCALE : 0;
  scale = Math::SmoothDamp(scale, IsShowing() ? maxScale + pulse : 0, scaleVelocity, SMOOTH_TIME);
  // Only the drawn scale is cut to 0; `scale` itself goes on smoothing.
  Object().SetLocalScale((isLeftwards ? MIRROR : Vec3(1)) * (scale < SMALLEST_SCALE ? 0 : scale));
  // While the bubble shrinks away, it no longer takes taps through this collider.
  if (boxCollider2D) boxCollider2D->SetEnabled(IsShowing());

  // Hidden and shrunk to nothing, it stays so until it opens again or turns to its other side.
  if (!IsShowing() && scale == 0 && scaleVelocity == 0) PauseHook(FrameHook::Update);

  // Feed and GrowUp bubbles return here, so their `timeLeft` never runs down.
  const bool passes = bubbleType == MindBubbleType::AdultFeed || bubbleType == MindBubbleType::Communicate;
  if (!IsShowing() || !passes) return;
  timeLeft -= Time::Delta();
  if (timeLeft <= 0) Hide();
}
