#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/reflect/DesignerEvent.h"
#include "game/creatures/AnimalTypes.h"

class Button;
class Image;
class Sprite;
class Text;

// Counts what has been found. Its position is the middle of its icon.
class CollectablesBar : public Component {
 public:
  // `kind` is the reward egg that the count is for, if it is for one.
  void Show(int count, AnimalTypes kind);
  void Hide();
  void SetCollectableSprite(const Asset<Sprite>& sprite);
  // Gives the pulse that it does so with.
  Tween SetCollectablesCount(int count);
  // Not while it is hidden, coming, going or flashing already.
  void Flash();

  AnimalTypes LockedAnimal() const { return lockedAnimal; }
  void SetInteractable(bool value);
  DesignerEvent<>& OnBarClick() const;

 private:
  bool IsAnimationPlaying() const { return comingOrGoing.IsRunning() || flash.IsRunning(); }

  Ref<Text> countText;
  Ref<Image> bar;
  Ref<Image> collectable;
  Color flashColor;
  Ref<Button> barButton;

  AnimalTypes lockedAnimal = AnimalTypes::None;
  Tween comingOrGoing;
  Tween flash;
  SHOWN_STATE(lockedAnimal, IsAnimationPlaying())
  DESIGNER_FIELDS(CollectablesBar, Component, countText, bar, collectable, flashColor, barButton)
};
