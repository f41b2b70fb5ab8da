/*
 * Shows a count that grows in, pulses at each change and shrinks away. Coming, going and the
 * count's pulse all scale the whole object, so a new one has to cancel what runs, while a flash
 * works on the bar's image and gives way to the others.
 */
#include "game/progression/collectables/ui/CollectablesBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

REGISTER(CollectablesBar)

namespace {

constexpr float SHOW_TIME = 0.5f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 0.25f;
constexpr int FLASHES = 2;

}  // namespace

void CollectablesBar::Show(int count, AnimalTypes kind) {
  countText->SetText(std::to_string(count));
  lockedAnimal = kind;
  SetInteractable(true);
  // A Hide may still be running, and its end would switch off the bar that is being shown.
  Tween::CancelAll(this);
  Object().SetLocalScale(0);
  Object().SetActive(true);
  comingOrGoing = Tween::Scale(this, 1.f, SHOW_TIME).Ease(EaseType::easeOutQuad);
}

void CollectablesBar::Hide() {
  comingOrGoing = Tween::Scale(this, 0.f, SHOW_TIME).Ease(EaseType::easeOutQuad).OnComplete(this, [this] {
    Object().SetActive(false);
  });
}

void CollectablesBar::SetCollectableSprite(const Asset<Sprite>& sprite) { collectable->SetSprite(sprite); }

Tween CollectablesBar::SetCollectablesCount(int count) {
  // Starting again from full size keeps quick changes from building on a half-finished pulse.
  Tween::CancelAll(this);
  Object().SetLocalScale(1);
  countText->SetText(std::to_string(count));
  return Tween::Scale(this, PULSE_SCALE, PULSE_TIME).Ease(EaseType::easeInOutSine).PingPong(1);
}

void CollectablesBar::Flash() {
  if (IsAnimationPlaying() || !Object().IsActiveSelf()) return;
  Tween::Tint(bar, flashColor, PULSE_TIME).PingPong(FLASHES);
  // The tint runs just as long, so this one handle stands for both in IsAnimationPlaying.
  flash = Tween::Scale(bar, PULSE_SCALE, PULSE_TIME).PingPong(FLASHES);
}

void CollectablesBar::SetInteractable(bool value) { barButton->SetInteractable(value); }

DesignerEvent<>& CollectablesBar::OnBarClick() const { return barButton->onClick; }
