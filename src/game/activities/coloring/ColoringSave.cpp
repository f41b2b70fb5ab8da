/*
 * Photographs the finished canvas with its own camera, shrinks the image and writes it as a PNG.
 * SetCanvas and SetPictureIndex must come before RequestSave, whose flag OnLateUpdate turns into
 * one call of ConvertToImage.
 */
#include "game/activities/coloring/ColoringSave.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/activities/coloring/ColoringController.h"
#include "game/activities/coloring/ColoringPart.h"
#include "game/core/data/RewardsData.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/items/Painting.h"

REGISTER(ColoringSave)

namespace {

constexpr float CAMERA_DISTANCE = 20;

}  // namespace

void ColoringSave::SetCanvas(Ref<GameObject> canvas, Vec2i imageSize) {
  drawCanvas = canvas;
  imageWidth = imageSize.x;
  imageHeight = imageSize.y;
}

// One world unit is 100 of the canvas's logical pixels, whatever resolution its picture was baked at.
void ColoringSave::CameraSetup() {
  target = ::RenderTexture::Create(imageWidth, imageHeight);
  cam->SetTarget(target);
  const Vec3 place = drawCanvas->Position();
  cam->Object().SetPosition({Vec2(place), place.z - CAMERA_DISTANCE});
  const Ref<ColoringPart> paper = drawCanvas->GetComponent<ColoringPart>();
  // The orthographic size is half the height seen: paper 10 units high needs 5.
  cam->SetOrthographicSize(paper->MainSprite()->Size().y / 2);
}

void ColoringSave::OnLateUpdate() {
  // The flag falls before the work starts, so one request makes one image.
  if (!std::exchange(shouldRender, false)) return;
  ConvertToImage();
}

void ColoringSave::ConvertToImage() {
  // Without a canvas the request is dropped.
  if (!drawCanvas) return;
  CameraSetup();  // The picture may have moved with the screen's shape since it opened.
  target->Clear(Color::CLEAR);
  cam->RenderNow();
  const Bitmap& whole = target->Pixels();
  // An image of 2000 by 1501 becomes 666 by 500; the floor of 1 keeps a tiny one from vanishing.
  const Bitmap picture =
      whole.Scaled(std::max(1, imageWidth / SHRINK_FACTOR), std::max(1, imageHeight / SHRINK_FACTOR));
  cam->SetEnabled(false);
  // The pixels are already copied, so the canvas may go now.
  coloringController->UnloadPicture();

  const FilePath path = Painting::PicturePath(picIndex);
  FileSystem& files = *FileSystem::Current();
  // Must be asked before the write, as the file itself marks a picture finished earlier.
  if (!files.Exists(path)) {
    GiftsDataManager::Instance().AddOrIncreaseCoinsGift(rewardsData->newPaintingFinishBonusCoins, false);
    GiftsDataManager::Instance().SaveGifts();
  }
  const std::vector<uint8_t> png = picture.ToPng();
  try {
    files.WriteAtomically(path, std::string(png.begin(), png.end()));
  } catch (const FileError& error) {
    Log::Error("the picture could not be kept: {}", error.what());
  }
}
