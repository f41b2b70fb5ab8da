#pragma once

#include "engine/scene/building/Template.h"
#include "game/progression/celebrations/CelebrationSequenceBase.h"
#include "game/progression/christmas/ChristmasConsumableGiftData.h"

class ChristmasConsumableGiftBox;
class ChristmasConsumableGiftBoxAsset;
class ChristmasConsumableGiftsDataManager;
class SpriteRenderer;

// A creature unwraps a present from the calendar: the controls go, the camera closes in, a box pops up and opens, and
// everybody dances to what comes out.
class ChristmasConsumableGiftSequenceController : public CelebrationSequenceBase {
 public:
  void SetConsumableGiftsDataManager(ChristmasConsumableGiftsDataManager& manager);
  // With true the present is used up.
  bool TryPlayGiftUnwrapSequence(AnimalBehaviour& star, ChristmasGiftTypes type, ConsumableGiftSkins giftSkin);
  // As the room is left, perhaps in mid-show: gives back the hats and whatever the gift has borrowed.
  void Abandon();

  void OnLoaded() override;

 private:
  struct LoadableGiftBoxAsset {
    ChristmasGiftTypes giftType = ChristmasGiftTypes::Tree;
    AssetPath<Template> loadPath;
    RECORD_FIELDS(giftType, loadPath)
  };

  bool TryStartCelebration(AnimalBehaviour& star, CelebrationTypes celebrationType) override;
  Routine StartCoreCelebrationSequence() override;
  void EndSequence() override;
  bool IsEventInGarden() const override;
  bool IsGardenAreaUnlocked() const override;

  Vec3 ChooseEventPoint() const;
  void LoadGiftBoxAssets();
  void ShowGiftBox();
  void SpawnGiftBoxParticles(Vec3 position) const;
  void ToggleFadeEffect(bool isOn);
  Routine UnloadAllGiftBoxAssets();

  Ref<GameObject> giftParent;
  Ref<GameObject> mainAnimalPoint;  // Below giftParent, so that it goes along.
  Asset<Template> spawnFX;
  Ref<SpriteRenderer> fade;
  OptionalRef<GameObject> picnicPartyPoint;     // None: there is no garden.
  OptionalRef<GameObject> bridgeFallbackPoint;  // For the garden while it is shut.
  Vec2 gardenAreaBounds{0};
  AssetPath<Template> loadableGiftBox;
  std::vector<LoadableGiftBoxAsset> loadableGiftBoxAssets;

  Ref<ChristmasConsumableGiftsDataManager> consumableGiftsManager;
  ChristmasGiftTypes currentGiftType = ChristmasGiftTypes::Tree;
  ConsumableGiftSkins currentGiftSkin = ConsumableGiftSkins::redBox;
  Ref<ChristmasConsumableGiftBox> giftBox;
  Ref<ChristmasConsumableGiftBoxAsset> giftBoxAssets;
  SHOWN_STATE(currentGiftType)
  DESIGNER_FIELDS(ChristmasConsumableGiftSequenceController, CelebrationSequenceBase, giftParent, mainAnimalPoint,
                  spawnFX, fade, picnicPartyPoint, bridgeFallbackPoint, gardenAreaBounds, loadableGiftBox,
                  loadableGiftBoxAssets)
};
