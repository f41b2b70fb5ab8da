#pragma once

#include <memory>
#include <string>

#include "engine/render/textures/Bitmap.h"

// A page of pictures with captions. Places are pixels from the top left.
class PictureSheet {
 public:
  static constexpr int CAPTION_HEIGHT = 20;
  static constexpr Color PAPER = Color::FromHex(0xF4F1EA);

  PictureSheet(int width, int height);
  ~PictureSheet();

  void Paste(const Bitmap& picture, Vec2i corner);
  void Caption(const std::string& text, Vec2i corner);
  void Rule(Vec2 from, Vec2 to);
  void Dot(Vec2 place);
  void Save(const std::string& file);

 private:
  struct Page;
  std::unique_ptr<Page> page;
};
