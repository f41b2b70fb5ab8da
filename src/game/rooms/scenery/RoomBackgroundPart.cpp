/*
 * Builds a picture's path from its name and season, checks on loading that it exists, and lets the
 * renderer's sprite tell whether the part is loaded.
 */
#include "game/rooms/scenery/RoomBackgroundPart.h"

#include "engine/render/sprites/SpriteRenderer.h"

REGISTER(RoomBackgroundPart)

void RoomBackgroundPart::LoadSprite(bool isSnowBackgroundEnabled) {
  showsWinter = isSnowBackgroundEnabled && isCustomizable;
  spriteRenderer->SetSprite(Resources::Load<Sprite>(SpritePath(showsWinter)));
  // Raised last, so that listeners find the new sprite and season in place.
  onSpriteLoad.Raise();
}

void RoomBackgroundPart::UnloadSprite() {
  // Needs the sprite, so it comes before the renderer is cleared.
  Resources::Unload(spriteRenderer->GetSprite());
  spriteRenderer->SetSprite(nullptr);
}

bool RoomBackgroundPart::IsLoaded() const { return static_cast<bool>(spriteRenderer->GetSprite()); }

SpriteRenderer& RoomBackgroundPart::SpriteRend() const { return *spriteRenderer; }

void RoomBackgroundPart::OnLoaded() {
  for (const bool winter : {false, isCustomizable}) {
    if (!Resources::Exists<Sprite>(SpritePath(winter))) throw BadContent("there is no picture " + SpritePath(winter));
  }
}

std::string RoomBackgroundPart::SpritePath(bool winter) const {
  // A winter tile1 gives Backgrounds/tile1Winter.
  return LOAD_PATH + EnumName(spriteName) + (winter ? "Winter" : "");
}
