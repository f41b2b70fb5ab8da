/*
 * Lets the player pick a picture and paint it, and reports the choices through events. Data goes
 * in through SetData on the picture buttons and the pots, which then remember their own colour,
 * number and lock. A click on a pot comes with the pot itself, so that the controller can mark it,
 * while the controller's own events pass on just the paint. One palette mark serves both colours
 * and effects, whereas the three tools have a mark each. The layout comes from the content and is
 * rearranged to suit the screen's aspect.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Anchors.h"
#include "game/activities/coloring/ColoringData.h"
#include "game/minigames/framework/MinigameUIManagerBase.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"

class Button;
class Camera;
class CollectableButton;
class GridLayout;
class HoldButton;
class Image;
class PictureDrawArea;
class RectTransform;
class ScrollView;
class Text;

NAMED_ENUM(PaintingTools, Pencil, Brush, Bucket)
NAMED_ENUM(PaletteTypes, Color, Effect)

// One picture in the row to choose from.
class DrawingSelectButton : public Component {
 public:
  int DrawingIndex() const { return index; }
  const std::string& DrawingName() const { return pictureName; }
  bool IsLocked() const { return isLocked; }
  RectTransform& Rect() const;

  void SetData(int indexOfDrawing, const std::string& name, const OptionalAsset<Sprite>& drawingSprite,
               const OptionalAsset<Sprite>& frameSprite, bool isLockedByDefault, Vec2 buttonSize, Vec2 positionOffset,
               int unlockPrice);
  void SetCollectable(CollectableTypes type, const Asset<Sprite>& sprite);
  void SetLockButtonVisibility(bool visible);
  // So many times the size its record gives it.
  void Grow(float times);

  // The number, whether a sticker shows, and which.
  Event<int, bool, CollectableTypes> OnDrawingOpen;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();

  Ref<Button> button;
  Ref<Image> drawingImage;
  Ref<Image> frameImage;
  // This and the next three may be missing from a button's content, so code that touches them has
  // to check first.
  OptionalRef<Image> collectable;
  OptionalRef<GameObject> adLockIcon;
  OptionalRef<GameObject> adCoinsIcon;
  OptionalRef<Text> price;

  int index = 0;
  Vec2 size{0};  // Its record's.
  // The lock as SetData was told it, held apart from isLocked, which is the one IsLocked answers
  // with.
  bool isLockedByDefault = false;
  std::string pictureName;
  // The starting value means nothing by itself. OnDrawingOpen sends a type either way, so a
  // listener should read it only when the flag before it is true.
  CollectableTypes collectableType = CollectableTypes::PortalStar;
  // Starts locked, so a button that has not been given its data does not pass for an open picture.
  bool isLocked = true;
  bool showsSticker = false;
  DESIGNER_FIELDS(DrawingSelectButton, Component, button, drawingImage, frameImage, collectable, adLockIcon,
                  adCoinsIcon, price)
  float Height() const;
  SHOWN_STATE(index, showsSticker, Height())
};

// A pot of paint in the palette.
class PaletteButtonBase : public Component {
 public:
  virtual PaletteTypes PaletteType() const = 0;
  Color DrawingColor() const { return color; }
  // In this class and those derived from it the plain name RectTransform now means this method, so
  // the type has to be written ::RectTransform there.
  RectTransform& RectTransform() const;
  bool IsLocked() const { return isLocked; }
  // Changes the flag alone. The swatch and the button stay as they are, so the caller sees to
  // anything that should look different.
  void SetLocked(bool value) { isLocked = value; }
  // Whether it holds a colour or an effect; those left over are hidden.
  bool IsFilled() const { return isFilled; }

 protected:
  // Left to the derived pots because their events differ: a colour sends a Color, an effect sends
  // its material as well, and both add the pot itself.
  virtual void OnButtonClick() = 0;
  void OnEnable() override;
  void OnDisable() override;
  // Protected, so outside code has to go through the SetData of the right kind of pot.
  void Fill(int index, Color color, bool isLocked);

  Ref<Button> btn;
  Ref<Image> swatch;  // Takes the colour or the pattern.
  int index = 0;
  Color color = Color::WHITE;
  bool isLocked = false;
  bool isFilled = false;
  DESIGNER_FIELDS(PaletteButtonBase, Component, btn, swatch)
  SHOWN_STATE(index, isFilled)
};

class PaletteColor : public PaletteButtonBase {
 public:
  PaletteTypes PaletteType() const override { return PaletteTypes::Color; }
  void SetData(int index, Color color, bool isLocked) { Fill(index, color, isLocked); }

  // The parameters match SetDrawingColor, so that method can listen to this directly.
  Event<Color, PaletteButtonBase&> OnColorButtonClick;

 private:
  void OnButtonClick() override;
  DESIGNER_FIELDS(PaletteColor, PaletteButtonBase)
};

class PaletteEffect : public PaletteButtonBase {
 public:
  static constexpr const char* TILED_TEX_TAG = "_TiledTex";

  PaletteTypes PaletteType() const override { return PaletteTypes::Effect; }
  // Refers to the pot's own member, which is empty until SetData has run, so ask only a filled
  // pot. Copy the Asset if it must outlast the pot.
  const Asset<Material>& DrawingMaterial() const { return drawingMaterial; }
  void SetData(int index, Color color, Vec2 iconScale, Vec2 iconOffset, const Asset<Material>& material, bool isLocked);

  Event<const Asset<Material>&, Color, PaletteButtonBase&> OnEffectButtonClick;

 private:
  void OnButtonClick() override;

  OptionalAsset<Material> drawingMaterial;
  DESIGNER_FIELDS(PaletteEffect, PaletteButtonBase)
};

// The colouring game's interface: the row of pictures to choose from, then the tools, the two palettes and done.
class ColoringUIController : public MinigameUIManagerBase {
 public:
  // Taking the aspect as width over height, 4:3 (about 1.33) falls below this and 16:9 (about
  // 1.78) above it.
  static constexpr float ASPECT_THRESHOLD = 1.37f;
  static constexpr float SCROLL_SPEED_MULTIPLIER = 80;
  static constexpr float INITIAL_DRAWINGS_BUTTON_ANIM_DELAY = 0.5f;
  static constexpr int DEFAULT_DRAWINGS_COUNT = 6;
  // Beyond this, the tools, the picture and the paints keep together in the middle, the picture as high as it goes.
  static constexpr float WIDEST_STAGE = 2;

  const std::vector<Ref<DrawingSelectButton>>& PictureButtons() const { return pictureButtons; }
  // Inside this class the method hides the type of the same name, hence the leading :: wherever
  // the type is meant.
  Ref<::CollectableButton> CollectableButton() const { return collectableButton; }
  Ref<Button> DoneButton() const { return btnDone; }

  void Init(const std::vector<DrawingData>& drawingsData, int rewardDrawingCoins);
  void InitScroll();
  void SetUpPaletteColorButtons(const std::vector<PaletteColorData>& colors, float aspect);
  void SetUpPaletteEffectsButtons(const std::vector<PaletteEffectData>& effects, float aspect);
  void SetPaintingPosition(const PictureDrawArea& picture, Camera& gameCamera);
  // The picture is a pointer because the screen may change shape while none is open, and null says
  // so. SetPaintingPosition takes a reference and cannot be called without one.
  void UpdateAspectChange(Camera& camera, const PictureDrawArea* picture);

  void SelectColorsTab();
  void SelectEffectsTab();
  // These three take no argument, so a button's click can be bound straight to one. They all end
  // in SelectPaintingTool, the one place to change how a tool is chosen.
  void SelectPencilTool() { SelectPaintingTool(PaintingTools::Pencil); }
  void SelectBrushTool() { SelectPaintingTool(PaintingTools::Brush); }
  void SelectBucketTool() { SelectPaintingTool(PaintingTools::Bucket); }
  void SelectPaintingTool(PaintingTools tool);
  void SelectFirstTool();
  void SetDrawingColor(Color color, PaletteButtonBase& button);
  void SetDrawingEffect(const Asset<Material>& material, Color color, PaletteButtonBase& button);
  // Picture sounds are quiet while the game itself chooses.
  void SetButtonClickSound(bool isEnabled) { isButtonClickSoundEnabled = isEnabled; }

  void ShowPaintingUI();
  void UnloadUISelection();
  void SetGameUIStatus(bool isShown);

  // Bound to the hold buttons beside the row.
  void OnScrollBackButtonPress();
  void OnScrollForwardButtonPress();

  Event<PaletteTypes> OnPaletteTabClick;
  Event<Color> OnPaletteColorButtonClick;
  Event<const Asset<Material>&, Color> OnPaletteEffectButtonClick;
  Event<PaintingTools> OnPaintingToolSelect;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAspectChange(float aspect) override;

 private:
  void SetUpPalleteLayoutGroup(GridLayout& grid, float aspect) const;
  void FitStage();
  void FitRow();
  // Where the paints, their tabs and the picture's place lie on the stage.
  struct Arrangement {
    // Belongs with the position and size below: the same palettePosition is another spot under
    // other anchors, so the three are read and set together.
    Anchors paletteAnchors;
    Vec2 palettePosition{0};
    Vec2 paletteSize{0};
    Vec2 colorsTab{0};
    Vec2 effectsTab{0};
    // Added to the lower and upper corners. On a stage of 1000 by 600, a placeMin of {100, 50} and
    // a placeMax of {-300, -20} leave a place of 600 by 530.
    Vec2 placeMin{0};  // the place's offsets from the stage's corners
    Vec2 placeMax{0};
  };
  // The counterpart of Arrange, so a field added to Arrangement has to be handled in both.
  Arrangement CurrentArrangement() const;
  void Arrange(const Arrangement& arrangement);
  void MarkSelectedPaletteButton(PaletteButtonBase& button);
  float CalculateScrollMoveDistance() const;
  void ScrollBy(float distance);
  // A template so that the caller gets back the concrete kind of button, with its own data and
  // event, and not just the base.
  template <typename T>
  Ref<T> FirstUnlocked(const std::vector<Ref<T>>& buttons) const;

  // The pots are set in the content, not made to fit the data. With 12 pots and 10 colours, 2 are
  // left unfilled.
  std::vector<Ref<PaletteColor>> paletteColors;
  std::vector<Ref<PaletteEffect>> paletteEffects;
  Ref<GameObject> uiGame;
  OptionalRef<GameObject> uiSelection;
  Asset<Template> drawingButtonPrefab;
  Ref<HoldButton> scrollBackButton;
  Ref<HoldButton> scrollForwardButton;
  Ref<::RectTransform> drawingsContent;
  Ref<ScrollView> scrollRect;
  Ref<GameObject> scrollBar;
  Ref<Button> btnDone;
  Ref<Button> btnPencil;
  Ref<Button> btnBucket;
  Ref<Button> btnBrush;
  Ref<Button> colorsTabButton;
  Ref<Button> effectsTabButton;
  Ref<GameObject> pencilMark;
  Ref<GameObject> bucketMark;
  Ref<GameObject> brushMark;
  Ref<::RectTransform> paletteMark;
  Ref<GridLayout> colorsPaletteLayoutGroup;
  Ref<GridLayout> effectsPaletteLayoutGroup;
  Ref<GameObject> colorParent;
  Ref<GameObject> effectsParent;
  OptionalRef<::CollectableButton> collectableButton;
  Ref<::RectTransform> picturePosition;
  // The content may lack the stage or the panel, so code that fits them to the screen has to check
  // for both.
  OptionalRef<::RectTransform> paintingStage;
  OptionalRef<::RectTransform> palettePanel;
  // Only a starting value, since the content can set another through DESIGNER_FIELDS.
  Vec2 markBtnSizeOffset{14, 14};
  std::optional<Arrangement> wideArrangement;  // as the content lays it out

  // Left out of DESIGNER_FIELDS, like the members below and wideArrangement: they are filled while
  // the game runs.
  std::vector<Ref<DrawingSelectButton>> pictureButtons;
  bool isButtonClickSoundEnabled = false;
  // Holds the pot, not a transform. Colours and effects have one each, so the single paletteMark
  // can find the right pot when the tab changes.
  Ref<PaletteButtonBase> lastColorBtnTransform;
  Ref<PaletteButtonBase> lastEffectBtnTrasform;
  DESIGNER_FIELDS(ColoringUIController, MinigameUIManagerBase, paletteColors, paletteEffects, uiGame, uiSelection,
                  drawingButtonPrefab, scrollBackButton, scrollForwardButton, drawingsContent, scrollRect, scrollBar,
                  btnDone, btnPencil, btnBucket, btnBrush, colorsTabButton, effectsTabButton, pencilMark, bucketMark,
                  brushMark, paletteMark, colorsPaletteLayoutGroup, effectsPaletteLayoutGroup, colorParent,
                  effectsParent, collectableButton, picturePosition, paintingStage, palettePanel, markBtnSizeOffset)
  DESIGNER_ACTIONS(&ColoringUIController::OnScrollBackButtonPress, &ColoringUIController::OnScrollForwardButtonPress)
};
