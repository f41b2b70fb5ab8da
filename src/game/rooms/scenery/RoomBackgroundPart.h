#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// content/rooms/scenery/names.yaml says which picture each name stands for.
NAMED_ENUM(BackgroundSprite, FrontTree, mainMapPart1, mainMapPart2, mainMapPart3, mainMapPart7, mainMapPart8,
           mainMapPart9, tile1, tile2, tile7, tile8, tile9, tile10, atmospheric_light, shower_fog, mainMapSeaPart6,
           tile13, tile14, plants, tile15, tile16, tile17, tile18, tile19, tile20, beach_bottom_pool, beach_leafs_bush,
           beach_palm_tree, beach_palm_tree2, beach_palm_tree2_ripple, tile3, tile4, tile5, tile6, cat_room_2,
           cat_room_3, mainMapPart6, cat_room_plants_1, cat_room_1, cat_room_sign)

// A piece of a backdrop, whose picture is in memory only between LoadSprite and UnloadSprite.
class RoomBackgroundPart : public Component {
 public:
  static constexpr const char* LOAD_PATH = "Backgrounds/";

  void LoadSprite(bool isSnowBackgroundEnabled);
  void UnloadSprite();

  bool IsLoaded() const;
  // Whether the last load chose the winter picture.
  bool ShowsWinter() const { return showsWinter; }
  SpriteRenderer& SpriteRend() const;
  // Its left and right x.
  Vec2 Bounds() const { return bounds; }

  void OnLoaded() override;

  Event<> onSpriteLoad;

 private:
  std::string SpritePath(bool winter) const;

  BackgroundSprite spriteName = BackgroundSprite::FrontTree;
  Ref<SpriteRenderer> spriteRenderer;
  Vec2 bounds{0};
  bool isCustomizable = false;  // It has a winter twin.
  bool showsWinter = false;
  DESIGNER_FIELDS(RoomBackgroundPart, Component, spriteName, spriteRenderer, bounds, isCustomizable)
  SHOWN_STATE(IsLoaded(), showsWinter)
};
