/*
 * Loads a finished colouring picture from its file, fits it into a frame and widens the room to
 * reach it. Init does the whole job, and calls Unload when there is no readable picture.
 */
#include "game/rooms/items/Painting.h"

#include "engine/base/Log.h"
#include "engine/platform/files/DataFolder.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/activities/coloring/ColoringSave.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(Painting)

namespace {

// Old versions saved a picture at the canvas's full size; such a file is shrunk once and for all.
constexpr int MAX_PICTURE_SIZE = 1000;
constexpr int SHRINK_FACTOR = 3;

void Shrink(Bitmap& picture, const FilePath& path) {
  // A picture of 2400 by 1800 becomes 800 by 600, which the next read leaves alone. The lower
  // bound of 1 keeps a very thin one from losing a side.
  picture = picture.Scaled(std::max(1, picture.Width() / SHRINK_FACTOR), std::max(1, picture.Height() / SHRINK_FACTOR));
  const std::vector<uint8_t> png = picture.ToPng();
  // The write is atomic because it replaces the only copy of the child's picture.
  FileSystem::Current()->WriteAtomically(path, std::string(png.begin(), png.end()));
}

std::optional<Bitmap> ReadPicture(const FilePath& path) {
  // Declared outside the try, so a picture already decoded is still returned when writing the
  // smaller file fails.
  std::optional<Bitmap> picture;
  if (!FileSystem::Current()->Exists(path)) return picture;
  try {
    const std::string file = FileSystem::Current()->Read(path);
    picture = Bitmap::FromPng(std::vector<uint8_t>(file.begin(), file.end()));
    if (!picture) Log::Warning("{} is not a picture", path.string());
    if (picture && std::max(picture->Width(), picture->Height()) > MAX_PICTURE_SIZE) Shrink(*picture, path);
  } catch (const FileError& error) {
    Log::Warning("{}: {}", path.string(), error.what());
  }
  return picture;
}

}  // namespace

FilePath Painting::PicturePath(int pictureIndex) {
  return DataFolder::Path() / fmt::format("{}{}.png", ColoringSave::SAVED_PICTURES_FOLDER, pictureIndex);
}

void Painting::Init() {
  std::optional<Bitmap> picture = ReadPicture(PicturePath(pictureIndex));
  if (!picture) return Unload();

  RoomBase::Instance().ExtendRoomWidth(Object().Position().x);
  // The colour must be read before the next line moves the bitmap into the texture.
  centreColor = picture->At(picture->Width() / 2, picture->Height() / 2).ToColor();
  const Asset<Texture> texture = Texture::Create(std::move(*picture));
  texture->SetName(fmt::format("Painting {}", pictureIndex));
  texture->SetFilter(FilterMode::Trilinear);
  rend->SetSprite(Sprite::Create(texture));
  const Vec2 fit = opening / rend->GetSprite()->Size();
  // The smaller ratio keeps the proportions and the whole picture inside: an opening of 4 by 3 and
  // a sprite of 8 by 4 give 0.5 and 0.75, so the scale is 0.5.
  rend->Object().SetLocalScale(std::min(fit.x, fit.y));
}

void Painting::Unload() {
  rend->SetSprite(nullptr);
  isDestroyed = true;
  Object().Destroy();
}
