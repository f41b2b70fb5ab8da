#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/core/input/Touchable.h"
#include "game/creatures/AnimalTypes.h"

class BoxCollider2D;
class Sprite;
class SpriteRenderer;

// What a bubble can show.
NAMED_ENUM(MindBubbleState, BabyEat, AdultEat, Poop, Growup, Love, Heart, Happy, WashingMachine, Hungry,
           AdmiringDrawing, IceCream, CoffeeCup)
// Feed and GrowUp bubbles stay until they are hidden; the other two go by themselves. GrowUp pulses.
NAMED_ENUM(MindBubbleType, Feed, AdultFeed, GrowUp, Communicate)
NAMED_ENUM(MindBubbleDisplayState, Hide, Show)

// A thought with one picture in it, which swells out of its object's origin: the template creatures/bubble/Bubble.
// It owns its object's scale. A time of 0 means DISPLAY_TIME.
class MindBubble : public Touchable {
 public:
  static constexpr float DISPLAY_TIME = 5;
  // The square that a picture is fitted into, in pixels.
  static constexpr float CONST_MAX_SIZE = 90;

  void Show(MindBubbleState icon, float customTime = 0);
  void ShowRandomEmoji(float customTime = 0);
  void ShowCustomIcon(const Asset<Sprite>& sprite, float customSize = 0, float customTime = 0);
  // Leaves the type as it is.
  void ShowAnimalIcon(AnimalTypes kind, float customTime = 0);
  void Hide();
  // Moves the thought that is showing to the thinker's left, clear of a neighbour's. The next is on the right again.
  void OpenLeftwards() { SetLeftwards(true); }

  bool IsShowing() const { return displayState == MindBubbleDisplayState::Show; }
  // Whether the last thought, shown still or not, was of growing up.
  bool CanGrowUp() const { return bubbleType == MindBubbleType::GrowUp; }
  MindBubbleType BubleType() const { return bubbleType; }
  // Poop, and all from WashingMachine on, leave the type as it is.
  void SetBubbleType(MindBubbleState icon);
  // Who gets the taps on it.
  void SetParrentTouchable(Ref<Touchable> touchable) { parentTouchable = touchable; }

  bool CameraMovementAllowed() const override { return false; }
  void OnTouch(const SharedTouch& touch) override;

 private:
  void OnLoaded() override;
  void OnCreate() override;
  void OnUpdate() override;

  void Open(const Asset<Sprite>& sprite, float size, float time);
  void SetImage(const Asset<Sprite>& sprite, float size);
  void SetLeftwards(bool value);

  Ref<SpriteRenderer> iconPlaceholder;
  std::vector<Asset<Sprite>> icons;  // By MindBubbleState.
  std::vector<Asset<Sprite>> communicateIcons;
  std::vector<AssetPath<Sprite>> reduzuIcons;  // By kind; each is loaded when it is first thought of.
  OptionalRef<Touchable> parentTouchable;
  OptionalRef<BoxCollider2D> boxCollider2D;
  float maxScale = 1;

  MindBubbleDisplayState displayState = MindBubbleDisplayState::Hide;
  MindBubbleType bubbleType = MindBubbleType::Feed;
  bool isLeftwards = false;
  float timeLeft = 0;
  float scale = 0;
  float scaleVelocity = 0;
  SHOWN_STATE(IsShowing(), BubleType())
  DESIGNER_FIELDS(MindBubble, Touchable, iconPlaceholder, icons, communicateIcons, reduzuIcons, parentTouchable,
                  boxCollider2D, maxScale)
};
