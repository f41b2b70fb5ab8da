/*
 * Feeds a hungry baby when the bottle is held over it for half a second or let go there.
 * ShowWithDelay makes the object active at once, but the picture waits for Show, which follows
 * directly or, before the tutorial has been seen, after a delay counted in OnUpdate.
 * UpdateDraggingLogic replaces the base's search for adults with one for babies.
 */
#include "game/rooms/hud/panel/ItemMilkBottle.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/SoundController.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/storage/SavedData.h"

REGISTER(ItemMilkBottle)

namespace {

constexpr const char* TUTORIAL_KEY = "Tutorial_show_milk_bottle";
constexpr float HOLD_TO_FEED_TIME = 0.5f;

}  // namespace

std::string_view ItemMilkBottle::TagFilter() const { return AnimalBabyBehaviour::TAG_FILTER; }

void ItemMilkBottle::Init() {
  ItemBehaviour::Init();
  animator->SetEnabled(false);
  image->SetActive(false);
}

void ItemMilkBottle::ShowWithDelay() {
  // Active during the delay as well, so that the bottle is updated and already counts for a slot.
  ToggleGameObject(true);
  if (SavedData::GetInt(TUTORIAL_KEY) != 0) {
    Show();
  } else {
    showState = ShowState::Delay;
  }
}

void ItemMilkBottle::Show() {
  ItemBehaviour::Show();
  showState = ShowState::Show;
  image->SetActive(true);
  TryStartTutorial();
}

void ItemMilkBottle::Hide() {
  showState = ShowState::Hide;
  image->SetActive(false);
  ItemBehaviour::Hide();
}

void ItemMilkBottle::TryStartTutorial() {
  if (SavedData::GetInt(TUTORIAL_KEY) == 1) return;
  animator->SetEnabled(true);
  animator->Play(attentionAnim);
  PlayAttentionEffect();
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
  SavedData::SetInt(TUTORIAL_KEY, 1);
}

void ItemMilkBottle::StopAttention() {
  if (!animator->IsEnabled()) return;
  animator->Play(restAnim);
  animator->SetEnabled(false);
}

void ItemMilkBottle::OnTouch(const SharedTouch& touch) {
  // During the delay the object is active without its picture, and must not be picked up.
  if (!image->IsActiveSelf()) return;
  StopAttention();
  holdTimer = 0;
  ItemBehaviour::OnTouch(touch);
}

void ItemMilkBottle::OnUpdate() {
  if (showState == ShowState::Delay) {
    delayTimer += Time::Delta();
    if (delayTimer >= delay) Show();
  }
  ItemBehaviour::OnUpdate();
}

Ref<AnimalBabyBehaviour> ItemMilkBottle::DetectAnimalBaby() const {
  for (const Ref<Collider2D>& collider : CollidersUnderItem()) {
    const GameObject& object = collider->Object();
    // A baby's mind bubble counts as the baby itself.
    if (!object.HasTag(TagFilter()) && !object.HasTag(AnimalBabyBehaviour::MIND_BUBBLE_TAG_FILTER)) continue;
    const Ref<Collideable> area = object.GetComponent<Collideable>();
    const Ref<Touchable> owner = area ? area->GetTouchable() : nullptr;
    return owner ? owner->GetComponentInParent<AnimalBabyBehaviour>() : nullptr;
  }
  return nullptr;
}

void ItemMilkBottle::UpdateDraggingLogic() {
  const Ref<AnimalBabyBehaviour> animalBaby = DetectAnimalBaby();
  // Sliding off starts the count again: 0.3 seconds on a baby, then a gap, still needs a full 0.5
  // afterwards.
  if (!animalBaby) holdTimer = 0;
  if (!TouchConcluded() && holdTimer < HOLD_TO_FEED_TIME) {
    if (animalBaby) holdTimer += Time::Delta();
    return;
  }
  if (animalBaby && animalBaby->Status() == AnimalBabyStatus::Hungry) {
    OnDragOnAnimalComplete();
    animalBaby->ChangeStatus(AnimalBabyStatus::Eat);
  }
  // Reached after a feeding too, where it takes the state out of Dragging. A baby that is not
  // hungry sends the bottle back in the same way.
  ReturnToSlot();
}
