#include "game/core/screen/ImageLoader.h"

#include "engine/ui/Image.h"

REGISTER(ImageLoader)

void ImageLoader::LoadImages(bool christmas) {
  background->SetSprite(Resources::Load<Sprite>(christmas ? INTRO_IMAGE_CHRISTMAS : INTRO_IMAGE));
  reduzu->SetSprite(Resources::Load<Sprite>(christmas ? INTRO_IMAGE_REDUZU_CHRISTMAS : INTRO_IMAGE_REDUZU));
  if (christmas) gifts->SetSprite(Resources::Load<Sprite>(INTRO_IMAGE_GIFTS));
}

void ImageLoader::UnloadImage() {
  for (const Ref<Image>& image : {background, reduzu, gifts}) {
    if (!image->GetSprite()) continue;
    Resources::Unload(image->GetSprite()->GetTexture());
    image->SetSprite(nullptr);
  }
}
