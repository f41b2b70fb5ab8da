/*
 * Dresses a skeleton in a custom skin during Init and keeps it hidden until the box opens. Opening
 * starts the jump, the queued dance, a delayed move to the landing point and two sounds, all side
 * by side. Unload takes the same clothes off the same kind again, so the skin lasts from Init to
 * Unload.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/core/audio/PlacedSound.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftBoxAsset.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/data/ClothData.h"

// A visitor in Christmas clothes leaps out and dances. It borrows its kind's custom skin for the while.
class ChristmasConsumableGiftBoxPluskie : public ChristmasConsumableGiftBoxAsset {
  static constexpr AnimalTypes KIND = AnimalTypes::ZizuvIdidu;
  static constexpr const char* SHADOW_SLOT_NAME = "petsShadow";
  static constexpr const char* CUSTOM_SKIN_NAME = "ChristmasDerivozOkin";

  void Init() override {
    // The custom skin comes first, as the clothes are added to it by kind.
    AnimalSkinsManager::Instance().TryCreateAndSetCustomSkin(KIND, *skeleton, CUSTOM_SKIN_NAME);
    for (const Asset<ClothData>& cloth : christmasClothes) Wardrobe().AddClothToCustomSkin(KIND, *cloth);
    // Slots keep their old attachments after a skin change; the setup pose makes them look theirs
    // up in the new skin.
    skeleton->GetSkeleton().SetSlotsToSetupPose();
    Object().SetActive(false);
  }

  void OnGiftBoxOpened() override {
    Object().SetActive(true);
    skeleton->Play(jumpAnimation);
    skeleton->State().AddAnimation(0, danceAnimation, true);
    // No shadow during the leap. The setup pose brings it back on landing, about 1.9 s in: 1.6 of
    // delay and 0.3 of movement.
    skeleton->GetSkeleton().SetSlotAttachment(SHADOW_SLOT_NAME, nullptr);
    Tween::Move(skeleton, landingPoint->Position(), 0.3f)
        .Ease(EaseType::easeOutQuad)
        .Delay(1.6f)
        .OnComplete(this, [this] { skeleton->GetSkeleton().SetSlotsToSetupPose(); });
    PlaySoundAt(*this, AnimalSounds::RollDown, {.volume = 0.5f});
    PlaySoundAt(*this, MainRoomToysSounds::SlideDown, {.delay = 1.3f});
  }

  void Unload() override {
    for (const Asset<ClothData>& cloth : christmasClothes) Wardrobe().RemoveCustomSkinCloth(KIND, *cloth);
    AnimalSkinsManager::Instance().RemoveAndUnloadCustomSkinAdditionalAssets(KIND);
  }

  // Reached through the current room, so both Init and Unload need the room to be there.
  static CustomizationSkinsManager& Wardrobe() { return RoomBase::Instance().CustomizationSkinsManager(); }

  Ref<SkeletonAnimation> skeleton;
  AnimationRef jumpAnimation;
  AnimationRef danceAnimation;
  std::vector<Asset<ClothData>> christmasClothes;
  Ref<GameObject> landingPoint;
  DESIGNER_FIELDS(ChristmasConsumableGiftBoxPluskie, ChristmasConsumableGiftBoxAsset, skeleton, jumpAnimation,
                  danceAnimation, christmasClothes, landingPoint)
};

REGISTER(ChristmasConsumableGiftBoxPluskie)
