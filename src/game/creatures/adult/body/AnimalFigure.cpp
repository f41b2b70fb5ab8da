/*
 * Drives a creature's looks: animations, skin, clothes, makeup, mask, size by depth and the
 * follower of its eyes. InitFigure has to run before the animation calls, since it sets the
 * controller that they go through. Clothes and makeup are changed through the room's skins
 * manager, so they need a room. What the hiding methods take off is noted in hiddenHeadGear or
 * hiddenClothes, and the showing methods put it back from there and empty the notes. The mask is
 * handled apart from the clothes, and it appears only while maskExists is true.
 */
#include "game/creatures/adult/body/AnimalFigure.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/BoneLinks.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/visuals/ScaleByZ.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalsMasksManager.h"
#include "game/skins/CustomizationSkinsManager.h"

REGISTER(AnimalFigure)

namespace {

constexpr float MASK_PUFF_VOLUME = 0.4f;
// Tells the skins that an item is off only for a while.
constexpr bool IGNORE_CACHE = true;

CustomizationSkinsManager& Skins() { return RoomBase::Instance().CustomizationSkinsManager(); }

}  // namespace

// ResetEyeFollower returns to this blend after ActivateEyeFollower has set another.
void AnimalFigure::OnEnable() { restingEyeBlend = eyeFollower->Blend(); }

void AnimalFigure::InitFigure(AnimalTypes kind) {
  // Comes first, because the skin is looked up by it.
  animalType = kind;
  SetAnimalSkin();
  animController = animList->Init(skeletonAnimation);
  PlayAnimation(Anims().idle, true);
  PlayAnimation(Anims().neutral, true);
}

SpineObjectOptimiser& AnimalFigure::SpineOptimiser() const {
  return *skeletonAnimation->GetComponent<SpineObjectOptimiser>();
}

Ref<TrackEntry> AnimalFigure::PlayAnimation(const SpineAni& ani, bool loop) {
  return animController->PlayAnimation(ani, loop);
}

Ref<TrackEntry> AnimalFigure::PlayRandomAnimation(const std::vector<SpineAni>& list, bool loop) {
  return animController->PlayRandomAnimation(list, loop);
}

Ref<TrackEntry> AnimalFigure::QueueAnimation(const SpineAni& ani, bool loop) {
  return animController->AddToPlaySequence(ani, loop);
}

Ref<TrackEntry> AnimalFigure::QueueAnimation(const SpineAni& ani, bool loop,
                                             SpineAnimationsController::Callbacks callbacks) {
  return animController->AddToPlaySequence(ani, std::move(callbacks), 0, loop);
}

void AnimalFigure::ResetTrack(AnimationTrack track) {
  // The enum's value is used as the track's index, so the order of AnimationTrack must match the
  // numbering of the tracks.
  ResetTrack(animController->GetTrackByIndex(static_cast<int>(track)));
}

// The Eat track is left running; whoever wants it stopped resets it separately.
void AnimalFigure::ResetTracks() {
  ResetTrack(AnimationTrack::Emotion);
  ResetTrack(AnimationTrack::Movement);
}

void AnimalFigure::SetAnimationSpeed(float timeScale) {
  animList->TrackMovement()->setTimeScale(timeScale);
  // A new state sets only the movement track back to 1, so the emotions keep this pace until it is
  // set again.
  animList->TrackEmotion()->setTimeScale(timeScale);
}

void AnimalFigure::SetAnimalSkin() {
  hasClothes = Skins().SetCustomizationSkinOrDefault(animalType, *skeletonAnimation);
  RefreshSkeletonSlots();
}

void AnimalFigure::RefreshSkeletonSlots() {
  // A changed skin shows only once the slots are set up again. Advancing by zero then applies the
  // running animations to them without moving time on.
  skeletonAnimation->GetSkeleton().SetSlotsToSetupPose();
  skeletonAnimation->Advance(0);
}

void AnimalFigure::HideHeadGear() {
  ToggleMask(false);
  for (auto& [type, name] : Skins().RemoveAndGetSlotItems(animalType, ClothingSlot::Head, IGNORE_CACHE)) {
    // Hiding twice must not note a name twice, or ShowHeadGear would put it on twice.
    if (std::ranges::count(hiddenHeadGear, name) == 0) hiddenHeadGear.push_back(std::move(name));
  }
}

void AnimalFigure::ShowHeadGear() {
  ToggleMask(true);
  // The list is emptied as the loop takes it over, so a second call puts nothing back.
  for (const std::string& name : std::exchange(hiddenHeadGear, {}))
    Skins().TryAddClothToSkinFromCache(animalType, name);
  RefreshSkeletonSlots();
}

bool AnimalFigure::HideClothType(ClothType type, bool hideMask) {
  if (hideMask) PuffMask(false);
  const size_t hiddenBefore = hiddenClothes.size();
  for (auto& item : Skins().RemoveAndGetItems(animalType, type, IGNORE_CACHE)) {
    const auto sameType = [&](const auto& hidden) { return hidden.first == item.first; };
    // One item is kept for each type, and the first one noted stays.
    if (std::ranges::none_of(hiddenClothes, sameType)) hiddenClothes.push_back(std::move(item));
  }
  RefreshSkeletonSlots();
  // True only if this call noted something new: with two items hidden before and three now it is
  // true, while a type already noted gives false.
  return hiddenClothes.size() > hiddenBefore;
}

bool AnimalFigure::HideAllClothes(bool hideMask) {
  bool anyCameOff = false;
  // The mask is left out here, or it would puff and sound once for each type. The |= still calls
  // HideClothType after one has come off, so no type is skipped.
  for (const ClothType type : EnumValues<ClothType>()) anyCameOff |= HideClothType(type, false);
  if (hideMask) ToggleMask(false);
  return anyCameOff;
}

void AnimalFigure::ShowHiddenClothType(ClothType type, bool showMask) {
  if (showMask) PuffMask(true);
  for (const auto& [hiddenType, name] : hiddenClothes) {
    if (hiddenType == type) Skins().TryAddClothToSkinFromCache(animalType, name);
  }
  // Only after the loop, which still reads the names from this list.
  std::erase_if(hiddenClothes, [type](const auto& hidden) { return hidden.first == type; });
  RefreshSkeletonSlots();
}

void AnimalFigure::ShowAllHiddenClothes(bool showMask) {
  for (const ClothType type : EnumValues<ClothType>()) ShowHiddenClothType(type, false);
  if (showMask) ToggleMask(true);
}

void AnimalFigure::RemoveMakeupOfType(MakeUpType type) {
  if (Skins().RemoveMakeupOfType(animalType, type)) RefreshSkeletonSlots();
}

void AnimalFigure::RemoveAllMakeup() {
  for (const MakeUpType type : EnumValues<MakeUpType>()) RemoveMakeupOfType(type);
  // Empties the stored face paint too, so this goes further than the skin that is on show.
  PlayerDataManager::Instance().SetAnimalFacePaint(animalType, {});
}

SpriteRenderer& AnimalFigure::MaskRenderer() const { return *mask->GetComponent<SpriteRenderer>(); }

void AnimalFigure::LoadMask() {
  const Asset<Sprite> picture = AnimalsMasksManager::Instance().TryLoadMask(animalType);
  // Has to be set before ToggleMask, which hides the mask when there is no picture, even though it
  // is asked to show it.
  maskExists = static_cast<bool>(picture);
  MaskRenderer().SetSprite(picture);
  ToggleMask(true);
}

void AnimalFigure::ToggleMask(bool show) { mask->SetActive(show && maskExists); }

void AnimalFigure::PuffMask(bool show) {
  // Without a mask there is neither a puff nor a sound.
  if (!maskExists) return;
  ToggleMask(show);
  maskParticles->Play();
  PlaySoundAt(*this, InteractionSounds::BoxOpen, {.volume = MASK_PUFF_VOLUME});
}

void AnimalFigure::RemoveMask() {
  MaskRenderer().SetSprite(nullptr);
  // Unlike hiding, this lasts: ToggleMask(true) shows nothing until LoadMask has found a picture
  // again.
  maskExists = false;
  ToggleMask(false);
  AnimalsMasksManager::Instance().RemoveAnimalMaskTexture(animalType);
}

void AnimalFigure::ShowHatReceiveFX() {
  if (receiveHatFX) receiveHatFX->SetActive(true);
}

void AnimalFigure::SetScaleByZMultiplier(float multiplier) { scaleByZ->scaleMultiplier = multiplier; }

float AnimalFigure::InitialScaleByZMultiplier() const { return scaleByZ->InitialScaleMultiplier(); }

void AnimalFigure::ToggleScaleByZ(bool isOn) { scaleByZ->SetEnabled(isOn); }

void AnimalFigure::ActivateEyeFollower(float blend) {
  eyeFollower->SetBlend(blend);
  // A return begun by ResetEyeFollower would otherwise run on and, once complete, switch the
  // follower off in the middle of its new use.
  Tween::CancelAll(eyeFollower);
  eyeFollower->SetEnabled(true);
}

void AnimalFigure::MoveEyeFollower(Vec3 position, Vec3 offset) { eyeFollower->Object().SetPosition(position + offset); }

void AnimalFigure::ResetEyeFollower(Vec3 position, float time) {
  // The follower stays enabled on its way, so the eyes glide back with it. Only on arrival is it
  // switched off and given its resting blend for the next time.
  Tween::Move(eyeFollower, position, time).OnComplete(this, [this] {
    eyeFollower->SetEnabled(false);
    eyeFollower->SetBlend(restingEyeBlend);
  });
}
