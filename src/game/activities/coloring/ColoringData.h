#pragma once

#include <vector>

#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"
#include "game/rooms/core/RoomID.h"

class Template;

// One picture to colour in. Its number names its saved file and the frame it hangs in.
struct DrawingData {
  std::string prefabName;  // Under "Drawing/".
  int paintingIndex = 0;
  OptionalAsset<Sprite> drawingSprite;
  OptionalAsset<Sprite> frameSprite;
  bool isLockedByDefault = false;  // Every picture is open.
  Vec2 buttonSize{420, 315};
  Vec2 positionOffset{0};
  RoomID drawingPlace = RoomID::Main;  // Whose frame shows it when it is finished.

  const std::string& PrefabName() const { return prefabName; }
  int PaintingIndex() const { return paintingIndex; }
  RoomID DrawingPlace() const { return drawingPlace; }
  RECORD_FIELDS(prefabName, paintingIndex, drawingSprite, frameSprite, isLockedByDefault, buttonSize, positionOffset,
                drawingPlace)
};

// The pictures, in the order of the row. Their numbers run from 0 without a gap, with the second room's last, since
// a picture's number is also its button's place in the row.
class ColoringDrawingsData : public Resource {
 public:
  static constexpr const char* PICTURES_FOLDER = "Drawing/";

  const std::vector<DrawingData>& Drawings() const { return drawings; }
  // The first with that number, or none.
  const DrawingData* GetPaintingDataByIndex(int index) const;

  void OnLoaded() override;

 private:
  std::vector<DrawingData> drawings;
  DESIGNER_FIELDS(ColoringDrawingsData, Resource, drawings)
};

struct PaletteColorData {
  Color color = Color::WHITE;
  bool isLocked = false;  // Nothing is locked.
  RECORD_FIELDS(color, isLocked)
};

// A patterned paint: its material is given to the brush's shapes, and the colour to the sparks that follow them.
struct PaletteEffectData {
  Color color = Color::WHITE;
  bool isLocked = false;
  Vec2 iconScale{0};  // Of the pattern on its button; (0, 0) keeps the material's.
  Vec2 iconOffset{0};
  Asset<Material> material;
  RECORD_FIELDS(color, isLocked, iconScale, iconOffset, material)
};

class ColoringPaletteData : public Resource {
 public:
  const std::vector<PaletteColorData>& DrawingColors() const { return drawingColors; }
  const std::vector<PaletteEffectData>& DrawingEffects() const { return drawingEffects; }

 private:
  std::vector<PaletteColorData> drawingColors;
  std::vector<PaletteEffectData> drawingEffects;
  DESIGNER_FIELDS(ColoringPaletteData, Resource, drawingColors, drawingEffects)
};
