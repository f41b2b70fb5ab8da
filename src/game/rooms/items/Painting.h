#pragma once

#include "engine/platform/files/FileSystem.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

// A frame on a room's wall that shows one finished colouring picture.
class Painting : public Component {
 public:
  // That the file exists is the only record that the picture was finished.
  static FilePath PicturePath(int pictureIndex);

  int PictureIndex() const { return pictureIndex; }
  bool IsDestroyed() const { return isDestroyed; }

  // Shows the picture and makes room for it. Without a picture the frame removes itself.
  void Init();
  void Unload();

 private:
  Ref<SpriteRenderer> rend;
  int pictureIndex = 0;
  Vec2 opening{1};  // The picture is fitted into it, whatever size it was saved at.
  bool isDestroyed = false;
  Color centreColor = Color::CLEAR;  // Of the picture as it was read.
  DESIGNER_FIELDS(Painting, Component, pictureIndex, rend, opening)
  SHOWN_STATE(centreColor)
};
