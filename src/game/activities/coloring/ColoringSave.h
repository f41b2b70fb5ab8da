#pragma once

#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Component.h"

class Camera;
class ColoringController;
class RewardsData;

// Takes the finished picture with a camera of its own, and keeps it as a file of a third of its size. The first time
// a picture is finished, it earns coins.
class ColoringSave : public Component {
 public:
  static constexpr int SHRINK_FACTOR = 3;
  // In the player's folder: this, the picture's number and ".png".
  static constexpr const char* SAVED_PICTURES_FOLDER = "Picture";

  // When a picture opens: the camera sees exactly its canvas.
  void CameraSetup();
  void SetPictureIndex(int index) { picIndex = index; }
  void SetCanvas(Ref<GameObject> canvas, Vec2i imageSize);
  // Writes on the camera's next picture.
  void RequestSave() { shouldRender = true; }

  void OnLateUpdate() override;

 private:
  void ConvertToImage();

  std::string imageName = "Drawing";
  Ref<ColoringController> coloringController;
  Asset<RewardsData> rewardsData;
  Ref<Camera> cam;

  bool shouldRender = false;
  int imageWidth = 0;
  int imageHeight = 0;
  Ref<GameObject> drawCanvas;
  int picIndex = 0;
  Asset<::RenderTexture> target;
  DESIGNER_FIELDS(ColoringSave, Component, imageName, coloringController, rewardsData, cam)
};
