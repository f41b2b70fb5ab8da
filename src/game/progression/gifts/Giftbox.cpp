/*
 * Gives a toy's box its look and carries out its opening. The look is chosen at the start, when
 * the gift has been set, and Open then unlocks the toy, lets the wrapping burst, takes the gift
 * off the list and removes the box.
 */
#include "game/progression/gifts/Giftbox.h"

#include "engine/animation/Animator.h"
#include "engine/base/maths/Random.h"
#include "engine/scene/building/Template.h"
#include "game/core/data/TempDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayBase.h"

REGISTER(Giftbox)

namespace {

constexpr Vec3 CONFETTI_OFFSET{0, 0, -0.25f};
constexpr const char* OPEN_STATE = "Open";

}  // namespace

void Giftbox::OnLoaded() {
  // ChooseLook falls back on a random pick from this list, so it must hold something.
  if (defaultGifBoxes.empty()) throw BadContent("defaultGifBoxes needs a look");
}

void Giftbox::OnStart() {
  look = ChooseLook();
  look->Object().SetActive(true);
  isFloatingOnBeachPool = Type() == GiftboxType::Beach && giftData->giftIndex < std::ssize(beachGiftBoxes);
  GiftboxBase::OnStart();
}

Ref<Animator> Giftbox::ChooseLook() const {
  using enum GiftboxType;
  const int index = giftData->giftIndex;
  if (Type() == MatchingMachine || Type() == Kitchen) return matchingMachineBox;
  if (Type() == ClothesRack || Type() == Wardrobe || Type() == MakeUpMirror) return specialObjectsBox;
  // Indices count from 1: with three beach looks, index 3 takes the last one, while 0 or 4 falls
  // through to a default box.
  if (Type() == Beach && index >= 1 && index <= std::ssize(beachGiftBoxes)) return beachGiftBoxes[index - 1];
  return Random::Pick(defaultGifBoxes);
}

void Giftbox::Open() {
  TempDataManager::Instance().GiftboxUnpacked = true;
  UnlockToy();
  // Must come before Vanish: the look is a child of the box and would be destroyed with it.
  Burst();
  // Once the gift is off the list, GetGiftsMinMax no longer counts this box.
  Claim();
  Vanish();
}

void Giftbox::UnlockToy() const {
  ItemsDisplayBase& toys = RoomBase::Instance().ItemsDisplay();
  switch (Type()) {
    case GiftboxType::ItemLevel:
    case GiftboxType::Beach:
      toys.UnlockAreaUnlockableItem(giftData->giftIndex, giftData->area);
      return toys.DisplayItems();
    case GiftboxType::ClothesRack: return toys.UnlockSpecialItem(SpecialUnlockableItems::DemaskingMachine);
    case GiftboxType::Kitchen: return toys.UnlockSpecialItem(SpecialUnlockableItems::Kitchen);
    case GiftboxType::BeachBed: return toys.UnlockSpecialItem(SpecialUnlockableItems::BeachBed);
    default: return toys.UnlockAnimalItem(Type());
  }
}

// The wrapping outlives the box for as long as it takes to fly apart.
void Giftbox::Burst() {
  Instantiate(confetti, {.position = pivot->Position() + CONFETTI_OFFSET});
  look->Object().SetParent(Object().Parent());
  look->Play(OPEN_STATE);
  look->Object().DestroyAfter(look->LengthOf(OPEN_STATE));
}
