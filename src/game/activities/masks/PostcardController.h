#pragma once

#include <vector>

#include "game/activities/ClothType.h"
#include "game/activities/masks/MasksUIManager.h"
#include "game/minigames/framework/MinigameControllerBase.h"

class AnimalsFXManager;
class Collider2D;
class CustomizationSkinsManager;
class MaskAnimalSelectionController;
class PolygonCollider2D;
class PostcardSave;
class PostcardStamp;
class SpriteRenderer;
class Template;
struct StickerData;

// The mask activity: a grown creature is chosen, given a mask and stickers, and goes home wearing the picture of it.
class PostcardController : public MinigameController<MasksUIManager> {
 public:
  static constexpr float STICKER_CAM_SIZE = 4.3f;
  static constexpr float STICKER_CAM_END_Y = 0.4f;
  static constexpr float CAM_MOVE_DURATION = 1;
  static constexpr int STICKER_SORTING_ORDER = 3;
  static constexpr float STAMP_Z = -6;
  static constexpr float STAMP_DEPTH_STEP = -0.01f;

  // The screen's corners in the world, as the main camera sees them now.
  static inline Vec2 MinVieportWorldBound{0};
  static inline Vec2 MaxVieportWorldBound{0};

  void InitMaskSelection();
  // The chosen creature is seen as the scene frames it, whatever the grid needed.
  void FrameChosenCreature();
  void TryEquipMask(MaskButton& button);
  // None once the stickers' list is on its way out: a sticker pulled from it then would have no mask to go on.
  Ref<PostcardStamp> CreateStamp(StickerData& sticker, Vec3 screenPos, SharedTouch touch);
  void RemoveSticker(PostcardStamp& stamp);
  void UpdateViewportBounds();
  const std::vector<Ref<PostcardStamp>>& ActiveStickers() const { return activeStickers; }
  bool HasDecoratedMask() const { return hasDecoratedMask; }
  int StampCount() const { return static_cast<int>(activeStickers.size()); }
  float CameraAspect() const { return CurrentAspect(); }

 private:
  std::string InterstitialEventName() const override { return "MaskEnd"; }
  bool ShouldReturnToDefaultRoom() const override { return hasDecoratedMask; }
  void OnInterstitialEnd(bool wasShown) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void UpdateAssets() override;

  void InitMaskScroll();
  void InitStickers();
  void InitStickerDecoration();
  void ReturnToSelection();
  void ReturnToMaskSelection();
  void FlipStickers();
  void Complete();
  Routine DelayedDone();
  void MoveAndZoomCamera(float zoom, Vec3 position, std::function<void()> onComplete = {});
  struct Framing {
    float size = 5;
    float y = 0;
  };
  Framing GridView() const;
  void FitGridView();
  void ClearStickers();
  void SortStamps(PostcardStamp& stamp);
  bool OverlapDisplayHat(const PolygonCollider2D& collider);
  void OnStickerTouch(Vec3 position);
  void OnStickerRelease();
  void OnMaskStickerRemove(PostcardStamp& stamp);
  Ref<PostcardStamp> CreateStampBase(StickerData& sticker, Vec3 screenPos);
  Vec3 FreeSpotNear(Vec3 middle, const StickerData& sticker) const;
  void TakeOffCoveringClothes(AnimalTypes kind);

  Ref<MaskDataHolder> maskDataHolder;
  Ref<StickerDataHolder> stickerDataHolder;
  OptionalRef<CustomizationSkinsManager> skinsManager;
  Ref<MaskAnimalSelectionController> animalSelectionController;
  Asset<Template> prefabStickerStamp;
  std::vector<Ref<GameObject>> backgroundElements;
  Ref<PostcardSave> save;
  Ref<GameObject> stickersHolder;
  OptionalRef<AnimalsFXManager> animalsFXManager;

  std::vector<Ref<Collider2D>> overlappedColliders;
  bool hasDecoratedMask = false;
  bool decorating = false;  // from the stickers' coming until they are left or done with
  Ref<PolygonCollider2D> maskCollider;
  std::vector<ClothType> noMaskClothTypes;
  std::vector<Ref<PostcardStamp>> activeStickers;
  float initialCamY = 0;
  float initialCamSize = 5;
  Framing gridView;                       // as the grid was last fitted
  OptionalRef<SpriteRenderer> gridFrame;  // The wall's frame, which the home button must leave clear.

  DESIGNER_FIELDS(PostcardController, MinigameControllerBase, maskDataHolder, stickerDataHolder, skinsManager,
                  animalSelectionController, prefabStickerStamp, backgroundElements, save, stickersHolder,
                  animalsFXManager, gridFrame)
  SHOWN_STATE(hasDecoratedMask, StampCount())
};
