/*
 * Runs what the egg and the newborn have in common: it loads the saved progress, picks the stage
 * and passes frames and touches on to the code of that stage. OnStart copies the record into the
 * fields and calls Init, which runs a second time when the egg hatches. Changes of state and stage
 * go straight to the record, so a restart resumes from them.
 */
#include "game/creatures/babies/AnimalBabyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/3d/Collider.h"
#include "engine/scene/building/Template.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/timers/Timer.h"
#include "game/creatures/MindBubble.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(AnimalBabyBehaviour)

namespace {

constexpr float GROW_IN_SPEED = 4;
// In front of whoever walks past.
constexpr float BUBBLE_Z = -3;

}  // namespace

Ref<CircleCollider2D> AnimalBabyBehaviour::CircleCollider() const { return circleCollider; }
Ref<Collider> AnimalBabyBehaviour::BabyCollider() const { return babyCollider; }
void AnimalBabyBehaviour::PlayStarEffect() const { FXStarExplosion->Play(); }

void AnimalBabyBehaviour::SetAnimalData(const AnimalData& data) {
  animalType = data.Type;
  spawnId = data.SpawnId;
  lifeType = data.LifeType;
}

void AnimalBabyBehaviour::SetScale(float value) {
  scale = value;
  Object().SetLocalScale(scale);
}

// Looks the record up by kind and returns a reference, so an assignment such as the one in
// ChangeType lands in the manager's own data. animalType must be set before the first call; a kind
// without a record throws.
AnimalData& AnimalBabyBehaviour::Record() const {
  AnimalData* record = AnimalDataManager::Instance().GetAnimalData(animalType);
  if (!record) EmptyReference::Throw(typeid(AnimalData));
  return *record;
}

void AnimalBabyBehaviour::OnLoaded() {
  // ShowCracks turns the tap count into a picture name, so a higher limit would ask for a crack
  // past CRACK_COUNT.
  if (tapToHatchCount < 1 || tapToHatchCount > CRACK_COUNT) {
    throw BadContent("'tapToHatchCount' must be from 1 to the number of cracks");
  }
}

void AnimalBabyBehaviour::OnStart() {
  eggAnimations.emplace(eggSkeleton);
  newbornAnimations.emplace(newbornSkeleton);
  const AnimalData& record = Record();
  tapToHatchCounter = record.HatchCounter;
  feedToGrowCounter = record.FeedToGrowCounter;
  state = record.BabyState;
  status = record.BabyStatus;
  Init();
}

void AnimalBabyBehaviour::Init() {
  lifeType = Record().LifeType;
  if (lifeType == AnimalLifeTypes::Egg) {
    InitEgg();
  } else {
    InitNewborn();
  }
  // Must follow InitNewborn, which reads the old BabyLifeType to tell a fresh hatching from a
  // newborn that was loaded.
  ChangeType(lifeType);
}

void AnimalBabyBehaviour::ChangeType(AnimalLifeTypes stage) {
  if (stage == AnimalLifeTypes::Egg) StartEggTimer();
  // Nobody is kept waiting for an egg, so its countdown runs unseen.
  timer->Hide();
  Record().BabyLifeType = stage;
  AnimalDataManager::Instance().SaveAnimalData(animalType);
}

void AnimalBabyBehaviour::ShowSkeleton(SkeletonAnimation& skeleton) const {
  eggSkeleton->Object().SetActive(eggSkeleton == &skeleton);
  newbornSkeleton->Object().SetActive(newbornSkeleton == &skeleton);
  skeleton.LoadSkin(EnumName(animalType));
  skeleton.Advance(0);
}

void AnimalBabyBehaviour::OnUpdate() {
  // A scale of 0.2 becomes 0.4 after a frame of 0.05 s. The cap at exactly 1 ends the growth.
  if (scale < 1) SetScale(std::min(1.f, scale + GROW_IN_SPEED * Time::Delta()));
  if (lifeType == AnimalLifeTypes::Egg) {
    UpdateEgg();
  } else if (lifeType == AnimalLifeTypes::Newborn) {
    UpdateNewborn();
  }
}

void AnimalBabyBehaviour::OnTouch(const SharedTouch&) {
  // A finger may come down in the frame in which it was made.
  if (!eggAnimations) return;
  if (lifeType == AnimalLifeTypes::Egg) {
    TapEgg();
  } else if (lifeType == AnimalLifeTypes::Newborn && state == AnimalBabyState::CanGrow) {
    GrowUp();
  }
}

void AnimalBabyBehaviour::ChangeState(AnimalBabyState value) {
  state = value;
  AnimalDataManager::Instance().SetAnimalBabyState(animalType, state);
  // A ripe egg gets the state CanGrow as well, but no bubble.
  if (lifeType == AnimalLifeTypes::Newborn && state == AnimalBabyState::CanGrow) {
    mindBubble->Show(MindBubbleState::Growup);
  }
}

void AnimalBabyBehaviour::PlaceBubble(const SkeletonAnimation& skeleton) const {
  if (mindBubble->IsShowing()) mindBubble->Object().SetLocalPosition({0, skeleton.WorldBounds().Size().y, BUBBLE_Z});
}

void AnimalBabyBehaviour::SpawnEffect(const Asset<Template>& effect) const {
  // Parented to the room and not to the baby, because GrowUp destroys the baby right after
  // spawning its last effect.
  Instantiate(effect, {.parent = RoomBase::Instance().GameParent(), .position = Object().Position()});
}
