/*
 * Applies one action to every balloon under a group's anchor, searching anew on each call so that
 * the list follows the children. BalloonGroupsHolder prepares the pictures from the atlas.
 */
#include "game/progression/celebrations/balloons/BalloonGroup.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "engine/render/sprites/Sprite.h"
#include "game/progression/celebrations/balloons/Balloon.h"

std::vector<Ref<Balloon>> BalloonGroup::Balloons() const { return groupAnchor->GetComponentsInChildren<Balloon>(); }

void BalloonGroup::SetSprites(const std::vector<Asset<Sprite>>& balloonSprites) const {
  // Each balloon draws for itself, so several may look alike.
  for (const Ref<Balloon>& balloon : Balloons()) balloon->SetSprite(Random::Pick(balloonSprites));
}

void BalloonGroup::SetBalloonsOffsetY(float offsetY) const {
  for (const Ref<Balloon>& balloon : Balloons()) balloon->SetGroundOffsetY(offsetY);
}

void BalloonGroup::PopBalloons() const {
  for (const Ref<Balloon>& balloon : Balloons()) balloon->Explode();
}

void BalloonGroupsHolder::Initialize() {
  sprites = Resources::LoadAll<Sprite>(balloonSpriteAtlas);
  // Exclusion is by exact sprite name. An empty result is refused because there would be nothing
  // to pick from.
  std::erase_if(sprites,
                [this](const auto& sprite) { return std::ranges::count(excludedSprites, sprite->Name()) > 0; });
  if (sprites.empty()) throw BadContent("no balloon is left of '" + balloonSpriteAtlas + "'");
}
