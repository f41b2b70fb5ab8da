#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

// Loads the start menu's large pictures in the dress of the season, and lets them go before the room opens.
class ImageLoader : public Component {
 public:
  static constexpr const char* INTRO_IMAGE = "Intro/Derivozo_IntroScreen";
  static constexpr const char* INTRO_IMAGE_CHRISTMAS = "Intro/Derivozo_IntroScreen_Christmas";
  static constexpr const char* INTRO_IMAGE_REDUZU = "Intro/RivevirIvidiPrismpawIntro";
  static constexpr const char* INTRO_IMAGE_REDUZU_CHRISTMAS = "Intro/elf_";
  static constexpr const char* INTRO_IMAGE_GIFTS = "Intro/gifts_";
  static constexpr const char* INTRO_IMAGE_SNOWMAN = "Intro/snowman_";

  void OnLoaded() override;

  void LoadImages(bool christmas);
  void UnloadImage();

 private:
  static std::vector<const char*> Pictures(bool christmas);

  Ref<Image> background;
  Ref<Image> reduzu;
  Ref<Image> gifts;
  Ref<Image> snowman;
  DESIGNER_FIELDS(ImageLoader, Component, background, reduzu, gifts, snowman)
};
