/*
 * Holds the state of the colouring game: the open picture, the chosen tool and paint, and the
 * camera, shapes and sparks that strokes use. Choices reach it from the interface, whose events
 * for a tapped picture, tab, paint or tool carry the same arguments as the private handlers here,
 * so the two must change together. ColoringSave holds a reference back and calls UnloadPicture
 * while it keeps a finished picture. The picture's number links the row's button, the open picture
 * and the saved file.
 */
#pragma once

#include "game/activities/coloring/ColoringUIController.h"
#include "game/core/audio/lists/SoundKinds.h"
#include "game/minigames/framework/MinigameControllerBase.h"

class AudioSource;
class BoxCollider2D;
class ColoringBackground;
class ColoringPart;
class ColoringSave;
class ColoringShape;
class ColoringShapesPool;
class CollectablesBeachShellsData;
class ParticleSystem;
class PortalData;
class SpriteMask;

// The colouring game: the child picks a picture, paints its regions with pencil, brush or bucket, and taps done; the
// picture is saved and hangs in its room, which the game returns to.
class ColoringController : public MinigameController<ColoringUIController> {
 public:
  static constexpr float PENCIL_DRAW_SIZE = 48;
  static constexpr float BRUSH_DRAW_SIZE = 256;
  static constexpr float DRAW_TEXTURE_SIZE = 128;
  static constexpr float BUCKET_PARTICLES_Z_POS = -8.1f;
  // The sparks along a stroke: their sizes and how far from the finger they start.
  static constexpr float PENCIL_PARTICLES_SIZE_X = 0.15f;
  static constexpr float PENCIL_PARTICLES_SIZE_Y = 0.4f;
  static constexpr float PENCIL_PARTICLES_SHAPE_RADIUS = 0.09f;
  static constexpr float BRUSH_PARTICLES_SIZE_X = 0.22f;
  static constexpr float BRUSH_PARTICLES_SIZE_Y = 0.55f;
  static constexpr float BRUSH_PARTICLES_SHAPE_RADIUS = 1;
  static constexpr float DEFAULT_CAMERA_ASPECT = 1.78f;
  static constexpr float MIN_CAMERA_ASPECT = 0.5f;

  int PictureIndex() const { return pictureIndex; }
  PaintingTools CurrentTool() const { return currentTool; }
  // Empty until a picture is held, so test the result before using it. A picture that is still
  // waiting in `coming` is not returned.
  Ref<PictureDrawArea> Picture() const { return picture; }

  void OpenPicture(int index);
  // ColoringSave calls this once it has copied the canvas into a bitmap and before it writes the
  // file. Nothing that runs later in that save may need the picture's objects.
  void UnloadPicture();
  // Every region white again.
  void Clear();
  void CancelDrawingUpdate();

  // What a picture can hide: the pictures that still hold one, its sticker in the row and its button's picture.
  struct CollectablesDrawingData {
    CollectableTypes type = CollectableTypes::PortalStar;
    std::vector<int> collectables;
    Asset<Sprite> sticker;
    Asset<Sprite> button;
  };

 protected:
  std::string InterstitialEventName() const override { return "DrawingEnd"; }
  bool ShouldReturnToDefaultRoom() const override;
  void OnInterstitialEnd(bool wasShown) override;
  void UpdateAssets() override;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // Takes what a picture's button raises when tapped. The type means something only if
  // isCollectableAvailable is true, because the button sends its type even when it shows no
  // sticker.
  void OnDrawingOpen(int index, bool isCollectableAvailable, CollectableTypes type);
  Routine OpenWhenRead(int index, bool isCollectableAvailable, CollectableTypes type);
  void SetDrawColor(Color color);
  // The pattern goes with a colour of its own, since a material alone does not tell the sparks
  // what colour to take.
  void SetDrawMaterial(const Asset<Material>& material, Color color);
  void SetPaletteType(PaletteTypes type);
  void SetCurrentPaintingTool(PaintingTools tool);
  void ObtainCollectable(CollectableTypes type);
  void ToggleCollectableButton(bool isEnabled, CollectableTypes type);
  void PutStickersOnButtons();
  void RenderPainting();
  // ColoringSave waits as well: RequestSave only raises a flag, which its OnLateUpdate takes down
  // before it makes the image.
  Routine SaveNextFrame();

  bool TrySetUpCameraForColoringPart();
  Ref<ColoringPart> PartUnder(Vec2 worldPoint) const;
  // ColoringPart::AimCamera sets a camera's place, target and size together. All three must belong
  // to the same region, or the paint lands away from the finger.
  void SetupCamera(ColoringPart& part);
  void SetupDrawParticlesMask(ColoringPart& part);
  void DrawUpdate();
  void TryToFillColorWithBucket(Vec3 worldPoint);
  void PaintShape(ColoringShape& shape) const;
  void SetParticlesColor(Color color);
  void PlayPaintSound(float pitch);
  void StopPaintSound();
  void UpdateBackgroundColliderSize();
  void FitBackground();
  Vec2 PointerWorldPoint() const;

  Ref<Camera> drawCamera;
  Ref<ColoringSave> save;
  OptionalRef<SpriteMask> drawCanvasMask;  // Keeps the stroke's sparks on the region.
  Color selectionTopColor = Color::WHITE;
  Color selectionBottomColor = Color::WHITE;
  Color drawingTopColor = Color::WHITE;
  Color drawingBottomColor = Color::WHITE;
  Ref<ColoringBackground> background;
  Asset<ColoringDrawingsData> drawingsData;
  Asset<ColoringPaletteData> drawingColorsData;
  OptionalRef<ParticleSystem> drawParticles;
  std::vector<Ref<ParticleSystem>> bucketParticles;
  OptionalRef<GameObject> drawParticlesParent;
  OptionalRef<GameObject> bucketParticlesParent;
  Ref<ColoringShapesPool> shapesPool;
  Asset<PortalData> portalData;
  Asset<CollectablesBeachShellsData> beachCollectablesData;

  // The pictures' numbers start at 0, so -1 matches none of them.
  int pictureIndex = -1;
  Ref<AudioSource> coloringSound;
  MinigameSounds currentSound = MinigameSounds::EraseLoop;
  bool isGamePlay = false;
  bool isDrawingEnabled = false;
  bool wasDrawingLastFrame = false;
  int renderFrames = 0;  // The draw camera goes on rendering while a fill grows.
  float drawParticlesZPos = 0;
  float drawLengthBase = 100;
  float rectLengthBase = 0.78125f;
  // Starts at the pencil's size because currentTool starts as the pencil; change the two together.
  float drawSize = PENCIL_DRAW_SIZE;
  Vec2 lastDrawPos{0};
  Vec2 backgroundColliderSize{0};
  Vec3 coloringShapeFillScale{45, 45, 45};
  // The first tool and palette here are the ones the interface's SelectFirstTool picks, so both
  // sides agree from the start.
  PaintingTools currentTool = PaintingTools::Pencil;
  PaletteTypes currentPaletteType = PaletteTypes::Color;
  Color drawColor = Color::WHITE;
  Color materialColor = Color::WHITE;
  OptionalAsset<Material> drawMaterial;
  OptionalRef<PictureDrawArea> picture;
  // Kept apart from `picture`, so Picture() never hands out one that is not yet on show.
  OptionalRef<PictureDrawArea> coming;  // Made, and waiting out of sight for its pages.
  OptionalRef<BoxCollider2D> pictureBackgroundCollider;
  Ref<ColoringPart> paintedPart;
  OrderedMap<CollectableTypes, CollectablesDrawingData> collectables;

  // Running state such as pictureIndex, drawSize and the current paint is left out of this list
  // and starts from the values given above.
  DESIGNER_FIELDS(ColoringController, MinigameControllerBase, drawCamera, save, drawCanvasMask, selectionTopColor,
                  selectionBottomColor, drawingTopColor, drawingBottomColor, background, drawingsData,
                  drawingColorsData, drawParticles, bucketParticles, drawParticlesParent, bucketParticlesParent,
                  shapesPool, portalData, beachCollectablesData)
  SHOWN_STATE(pictureIndex, currentTool, currentPaletteType, isGamePlay, isDrawingEnabled)
};
