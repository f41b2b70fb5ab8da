#include "game/toys/cathouse/ToyCatRoom.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/core/input/TouchableEvent.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/scenery/RoomBackgroundPart.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(ToyCatRoom)

ToyCatRoom::ToyCatRoom() {
  playEquipLand = true;
  jumpHeight = 2;
  timeInToy = 5;
  shouldDisableCollideableWhileInUse = true;
  animalCanBeRemovedManually = true;
  animalCanBeTeleportedOut = true;
  transferAnimalTouch = true;
  scaleInOnUnlock = true;
}

// The map's way to the cat room chooses the same.
void ToyCatRoom::SetDefaultAnimalForCatRoom() { RoomBase::SetAnimalForCatRoom(); }

void ToyCatRoom::Init() {
  ToyBase::Init();
  catAnimator->State().SetAnimation(0, idleAnim, true);
  if (toyLock) toyLock->SetActive(false);
  if (lockedSign) lockedSign->SetActive(false);
  if (const Ref<GameObject> signParent = unlockedSign->Object().Parent()) signParent->SetActive(true);
  unlockedSign->LoadSprite(false);
  // What has been unwrapped in the cat room stands here small; the rest is still wrapped.
  for (const CatRoomGift& gift : gifts) {
    const bool unwrapped = SavedDataHelper::GetBool(gift.type, false);
    gift.toy->SetActive(unwrapped);
    gift.giftImage->Object().SetActive(!unwrapped);
    if (unwrapped && gift.type == CatRoomToys::CatTree) catObject->SetLocalPosition(catPositionWhenUnlocked);
  }
}

void ToyCatRoom::OnEnable() {
  ToyBase::OnEnable();
  for (const CatRoomToyPart& part : toyParts)
    part.touchable->TouchEndOnObjectEvent.Add(this, &ToyCatRoom::OnToyInteract);
}

void ToyCatRoom::OnDisable() {
  ToyBase::OnDisable();
  for (const CatRoomToyPart& part : toyParts) {
    if (part.touchable) part.touchable->TouchEndOnObjectEvent.Remove(this);
  }
}

void ToyCatRoom::OnTouchEnd() {
  Touchable::OnTouchEnd();
  OnToyInteract();
}

// The room keeps to the first way out that it was asked for: a second tap changes neither the scene nor the visitor.
void ToyCatRoom::OnToyInteract() {
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room || room->IsLeaving()) return;
  room->ToScene(Scenes::CatRoom);
  SetDefaultAnimalForCatRoom();
}

// Whatever the house does with it, the creature is the one that visits the cat.
bool ToyCatRoom::EquipToy(AnimalBehaviour& candidate, bool /*selfEquipped*/) {
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room || room->IsLeaving()) return false;
  if (hoverFeedback) hoverFeedback->SetHovering(false);
  OnToyInteract();
  TempDataManager::Instance().SelectedAnimalForActivity = candidate.AnimalType();
  AnimalSkinsManager::Instance().SetSkinToKeepLoaded(candidate.AnimalType());
  return ToyBase::EquipToy(candidate, false);
}

void ToyCatRoom::ApplyCustomSkin() {
  if (isChristmasSkinApplied) return;
  AddCatSkin(catChristmasSkin);
  if (const Ref<GameObject> signParent = unlockedSign->Object().Parent();
      signParent && signParent->IsActiveInHierarchy()) {
    unlockedSign->UnloadSprite();
    unlockedSign->LoadSprite(true);
  }
  for (const Ref<GameObject>& light : lights) light->SetActive(false);
  isChristmasSkinApplied = true;
}

void ToyCatRoom::AddCatSkin(const std::string& name) {
  const SharedSkin added = catAnimator->Data()->FindSkin(name);
  if (!added) return;
  Skeleton& figure = catAnimator->GetSkeleton();
  const SharedSkin& current = figure.GetSkin();
  const std::string currentName = current ? current->Name() : std::string("default");
  // The current skin may be the asset's own, which outlives the season: a copy takes the additions.
  const SharedSkin combined = current ? current->Copy(currentName + name) : Skin::Create(currentName + name);
  if (!current) combined->AddSkin(catAnimator->Data()->DefaultSkin());
  combined->AddSkin(*added);
  figure.SetSkin(combined);
  figure.SetSlotsToSetupPose();
  catAnimator->Advance(0);
}

void ToyCatRoom::Disable() {
  catAnimator->GetSkeleton().SetSkin(SharedSkin{});
  unlockedSign->UnloadSprite();
  UnlockableItem::Disable();
}
