#pragma once

#include "engine/render/sprites/Sprite.h"
#include "game/activities/makeup/MakeUpSounds.h"
#include "game/skins/data/SlotAttachments.h"

NAMED_ENUM(MakeUpToolUnlockType, Unlocked, Coins, Ad)

// One make-up tool. Its asset's name is its key everywhere, the saved data included, and is unique among tools.
class MakeUpToolData : public Resource {
 public:
  MakeUpType Type() const { return makeUpType; }
  // Names the skin that is worn while the tool is being applied.
  std::string ApplyToolName() const { return Name() + "_temp"; }
  // Throws BadContent if the tool has no such picture.
  const Asset<Sprite>& MakeUpSprite(MakeUpSlot slot) const;

  MakeUpType makeUpType = MakeUpType::Eyelids;
  // Left and right share them. While they are being painted, the main one's mask is stretched over each.
  OrderedMap<MakeUpSlot, Asset<Sprite>> makeUpSprites;
  MakeUpToolUnlockType unlockType = MakeUpToolUnlockType::Unlocked;
  int price = 0;

  // How it lies on the make-up table.
  Asset<Sprite> toolSprite;
  float scale = 1;
  float rotation = 0;
  Vec2 priceTagPosition{0, 0};
  float priceTagRotation = 0;
  int order = 0;
  float initialZRotation = 0;
  Vec2 colliderOffset{0, 0};  // of the box that takes its touches
  Vec2 colliderSize{0, 0};

  // How it is applied.
  float applyZRotation = 0;
  Vec2 localPosition{0, 0};  // of the circle that paints
  float radius = 0;
  FaceDirection animationFaceDirection = FaceDirection::Left;  // Front keeps the face still between areas
  FaceDirection makeUpAreaDirection = FaceDirection::Left;     // the side that is painted first
  int applyIterations = 0;                                     // how many areas, on alternating sides
  bool enableEyeFollow = false;
  float eyeTargetYPosition = 0;
  MakeUpSounds soundType = MakeUpSounds::ToolSelection;
  DESIGNER_FIELDS(MakeUpToolData, Resource, makeUpType, makeUpSprites, unlockType, price, toolSprite, scale, rotation,
                  priceTagPosition, priceTagRotation, order, initialZRotation, colliderOffset, colliderSize,
                  applyZRotation, localPosition, radius, animationFaceDirection, makeUpAreaDirection, applyIterations,
                  enableEyeFollow, eyeTargetYPosition, soundType)
};
