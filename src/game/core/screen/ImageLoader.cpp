/*
 * Picks the sprite paths by season, assigns them to the images, then prefetches their textures if
 * the screen is drawn. UnloadImage undoes this for all four images.
 */
#include "game/core/screen/ImageLoader.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "game/core/util/ResourcesManagementHelper.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(ImageLoader)

std::vector<const char*> ImageLoader::Pictures(bool christmas) {
  // LoadImages reads these by index, so the order must stay background, reduzu, gifts, snowman.
  if (christmas) return {INTRO_IMAGE_CHRISTMAS, INTRO_IMAGE_REDUZU_CHRISTMAS, INTRO_IMAGE_GIFTS, INTRO_IMAGE_SNOWMAN};
  return {INTRO_IMAGE, INTRO_IMAGE_REDUZU};
}

// The menu is built a while before it is shown: the pictures are decoded in that while.
void ImageLoader::OnLoaded() {
  LoadImages(ChristmasEventDataManager::Instance().IsChristmasEventEnabled());
  if (!Graphics::DrawsScreen()) return;
  for (const Ref<Image>& image : {background, reduzu, gifts, snowman}) {
    if (image->GetSprite()) image->GetSprite()->GetTexture()->Prefetch();
  }
}

void ImageLoader::LoadImages(bool christmas) {
  const std::vector<const char*> pictures = Pictures(christmas);
  background->SetSprite(Resources::Load<Sprite>(pictures[0]));
  reduzu->SetSprite(Resources::Load<Sprite>(pictures[1]));
  // The plain list has two entries, so indexes 2 and 3 would run past its end.
  if (!christmas) return;
  gifts->SetSprite(Resources::Load<Sprite>(pictures[2]));
  snowman->SetSprite(Resources::Load<Sprite>(pictures[3]));
}

void ImageLoader::UnloadImage() {
  for (const Ref<Image>& image : {background, reduzu, gifts, snowman}) {
    // The sprite is read from the image, so it must be unloaded before the image is cleared.
    ResourcesManagementHelper::UnloadSprite(image->GetSprite());
    image->SetSprite(nullptr);
  }
}
