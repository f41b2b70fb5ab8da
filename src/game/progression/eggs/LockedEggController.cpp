/*
 * Runs a locked egg's looks and its thought bubble. A touch and the Muse routine both end in
 * TryShowBubble, which takes its picture from the lock icon, so SetLockIcon sets what both will
 * show.
 */
#include "game/progression/eggs/LockedEggController.h"

#include "engine/base/maths/Random.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/text/WorldText.h"
#include "game/core/audio/SoundController.h"
#include "game/creatures/MindBubble.h"

REGISTER(LockedEggController)

namespace {

constexpr float SHORTEST_PAUSE = 4;
constexpr float LONGEST_PAUSE = 12;
constexpr float THOUGHT_TIME = 2;
// Pixels, at a scale of 1.
constexpr float THOUGHT_SIZE = 120;

}  // namespace

void LockedEggController::OnStart() {
  mindBubble->SetParrentTouchable(this);
  // Loads the skin for the current kind, which is the designer's value unless SetAnimalType was
  // called before the start.
  SetAnimalType(animalType);
}

// OnDisable stops this routine, so each enabling begins with a fresh pause.
void LockedEggController::OnEnable() { musing = StartRoutine(Muse()); }

void LockedEggController::SetAnimalType(AnimalTypes type) {
  animalType = type;
  skeletonAnimation->LoadSkin(EnumName(animalType));
}

void LockedEggController::SetStars(int starsCount) { starsLabel->SetText(std::to_string(starsCount)); }

void LockedEggController::SetLockIcon(const Asset<Sprite>& icon, float scale) {
  lockIcon->SetSprite(icon);
  thoughtScale = scale;
}

void LockedEggController::ShowAppearEffects() {
  appearFx->SetActive(true);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
}

void LockedEggController::OnTouch(const SharedTouch&) {
  OnTouched.Raise();
  TryShowBubble();
}

Routine LockedEggController::Muse() {
  while (true) {
    co_await Seconds(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE));
    TryShowBubble();
  }
}

void LockedEggController::TryShowBubble() {
  // A bubble that is showing is left to run out. With a scale of 0.75 the icon is 120 * 0.75 = 90
  // pixels.
  if (!mindBubble->IsShowing())
    mindBubble->ShowCustomIcon(lockIcon->GetSprite(), THOUGHT_SIZE * thoughtScale, THOUGHT_TIME);
}
