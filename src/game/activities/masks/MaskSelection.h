#pragma once

#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "engine/skeleton/AnimationRef.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/AnimalTypes.h"

class BoxCollider2D;
class MaskAnimal;
class MaskAnimalSelectionController;
class ParticleSystem;
class SpriteRenderer;

// One cell of the creature grid: a creature on a background, which a tap chooses.
class MaskSelectionAnimal : public Touchable {
 public:
  static constexpr float INACTIVE_ALPHA_VAL = 0.4f;
  static constexpr float TAP_SLIDE = 0.25f;  // world units along x

  bool TransferTouch() const override { return true; }
  void OnTouch(const SharedTouch& touch) override;

  void InitActive(AnimalTypes animalType, const AnimationRef& animation, Asset<Sprite> background,
                  Asset<Sprite> maskSprite);
  void InitInactive();
  void ShowCell();
  void HideCell(float borderFadeTime);

  MaskAnimal& Animal() const { return *animal; }
  Asset<Sprite> Background() const;
  AnimalTypes AnimalType = AnimalTypes::None;
  bool TouchAllowed = true;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTouchEnd() override;

 private:
  void OnAnimalSelected();

  Ref<SpriteRenderer> background;
  Ref<SpriteRenderer> frontBorder;
  Ref<MaskAnimal> animal;
  Ref<BoxCollider2D> boxCollider;
  Ref<MaskAnimalSelectionController> selectionController;  // the grid's, above it
  Ref<ParticleSystem> selectionParticles;
  bool touchStarted = false;
  float touchStartX = 0;
  Vec2 backgroundScaleOnClick{0.8f};
  DESIGNER_FIELDS(MaskSelectionAnimal, Touchable, background, frontBorder, animal, boxCollider, selectionParticles)
  SHOWN_STATE(AnimalType, TouchAllowed)
};

// A column of three cells. The columns make a ring: one that leaves the panel on one side comes back on the other.
class ScrollColumn : public Component {
 public:
  int ColumnId() const { return columnID; }
  GameObject& ObjTransform() const { return Object(); }
  const std::vector<Ref<MaskSelectionAnimal>>& Cells() const { return selectionAnimals; }
  const ScrollColumn& Next() const { return *next; }

  void UpdateColumnAnimals();
  void ShowCollumnCells();
  void HideColumnCells(AnimalTypes selected);
  void CheckForReposition();

 private:
  Ref<ScrollColumn> next;
  Ref<ScrollColumn> previous;
  std::vector<Ref<MaskSelectionAnimal>> selectionAnimals;
  Ref<MaskAnimalSelectionController> controller;
  int columnID = 0;
  DESIGNER_FIELDS(ScrollColumn, Component, next, previous, selectionAnimals, controller, columnID)
  SHOWN_STATE(columnID)
};

// The surface behind the grid, which turns a finger's drag into scrolling.
class ScrollArea : public Touchable {
 public:
  static constexpr float SCROLL_SPEED_MOBILE = 1.35f;

  bool TransferTouch() const override { return true; }
  void OnTouch(const SharedTouch& touch) override;
  void ClearTouch() { Touchable::OnTouchEnd(); }
  bool TouchAllowed = true;

 protected:
  void OnUpdate() override;

 private:
  Ref<MaskAnimalSelectionController> controller;
  bool isTouching = false;
  DESIGNER_FIELDS(ScrollArea, Touchable, controller)
  SHOWN_STATE(isTouching, TouchAllowed)
};
