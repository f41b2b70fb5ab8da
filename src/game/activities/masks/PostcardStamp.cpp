/*
 * Moves a sticker with the finger and saves the camera's picture of the mask as the creature's
 * texture. Init must run before a touch counts, since it supplies the camera and the outline. From
 * then on OnUpdate carries the stamp until the touch ends, and callbacks set from outside sort it,
 * test it against the mask and take it off the list. PostcardSave waits for ShouldRender, then
 * copies its render texture once.
 */
#include "game/activities/masks/PostcardStamp.h"

#include "engine/animation/Tween.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/activities/masks/PostcardController.h"
#include "game/skins/AnimalsMasksManager.h"

REGISTER(PostcardStamp)
REGISTER(PostcardSave)

namespace {

constexpr float GROW_TIME = 0.5f;

}  // namespace

Vec3 PostcardStamp::ClampStickerToVieport(Vec3 position) {
  const Vec2 low = PostcardController::MinVieportWorldBound + Vec2(VIEWPORT_MARGIN);
  const Vec2 high = PostcardController::MaxVieportWorldBound - Vec2(VIEWPORT_MARGIN);
  // The inner max keeps the upper bound from falling below the lower, which std::clamp forbids. In
  // a view from -0.75 to 0.75 the bounds would be 0.1 and -0.1, so x becomes 0.1.
  return {std::clamp(position.x, low.x, std::max(low.x, high.x)),
          std::clamp(position.y, low.y, std::max(low.y, high.y)), position.z};
}

void PostcardStamp::Init(Ref<Camera> camera, int sortingOrder, Asset<Sprite> sprite, float scaleMult, bool flip) {
  gameCamera = camera;
  fullScale = scaleMult;
  spriteRenderer->SetSortingOrder(sortingOrder);
  spriteRenderer->SetSprite(std::move(sprite));
  polygonCollider2D = Object().AddComponent<PolygonCollider2D>();
  Object().SetLocalScale(0);
  Tween::Scale(Object(), Vec3(flip ? -scaleMult : scaleMult, scaleMult, scaleMult), GROW_TIME)
      .Ease(EaseType::easeOutElastic);
}

// Uses fullScale, not the current scale, so the answer is right while the stamp still grows from
// zero; abs drops a parent's mirroring.
Vec2 PostcardStamp::FullSize() const {
  if (!spriteRenderer->GetSprite()) return Vec2(0);
  const Vec2 around = Object().Parent() ? glm::abs(Vec2(Object().Parent()->WorldScale())) : Vec2(1);
  return spriteRenderer->GetSprite()->Size() * fullScale * around;
}

bool PostcardStamp::IsOnHat() const { return OnHatCheck && polygonCollider2D && OnHatCheck(*polygonCollider2D); }

void PostcardStamp::OnTouch(const SharedTouch& touch) {
  if (!gameCamera) return;
  Touchable::OnTouch(touch);
  const Vec3 finger = gameCamera->ScreenToWorld(Vec2(touch->screenPos));
  const Vec3 at = Object().Position();
  // Keeps the grabbed point under the finger, so the stamp does not jump its middle there.
  touchOffset = {at.x - finger.x, at.y - finger.y, 0};
  if (OnStickerSort) OnStickerSort(*this);
}

void PostcardStamp::OnUpdate() {
  if (!activeTouch || !gameCamera) return;
  Vec3 p = ClampStickerToVieport(gameCamera->ScreenToWorld(Vec2(activeTouch->screenPos)) + touchOffset);
  p.z = forceZ;
  Object().SetPosition(p);
  if (OnStckerTouch) OnStckerTouch(p);
  if (!activeTouch->TouchPhaseConcluded()) return;
  if (OnStickerRelease) OnStickerRelease();
  // The removal callback gets a stamp that still exists, so it must come before Destroy.
  if (!IsOnHat()) {
    if (OnStickerRemove) OnStickerRemove(*this);
    Touchable::OnTouchEnd();
    return Object().Destroy();
  }
  Touchable::OnTouchEnd();
}

// --- the picture ---

void PostcardSave::OnEnable() { cam->preRender.Add(this, &PostcardSave::BeforeRender); }

void PostcardSave::OnDisable() { cam->preRender.Remove(this); }

void PostcardSave::OnCreate() {
  postcardRT = RenderTexture::Create(imageWidth, imageHeight);
  cam->SetTarget(postcardRT);
}

void PostcardSave::BeforeRender() {
  if (!ShouldRender) return;
  ConvertToImage();
  ShouldRender = false;
}

void PostcardSave::ConvertToImage() {
  const Bitmap& drawn = postcardRT->Pixels();
  Bitmap picture(imageWidth, imageHeight);
  for (int y = 0; y < imageHeight && y < drawn.Height(); ++y) {
    for (int x = 0; x < imageWidth && x < drawn.Width(); ++x) picture.At(x, y) = drawn.At(x, y);
  }
  // One picture is enough: the camera stays off until something enables it again.
  cam->SetEnabled(false);
  AnimalsMasksManager::Instance().SaveAnimalMaskTexture(animal, Texture::Create(std::move(picture)));
}
