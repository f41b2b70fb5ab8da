/*
 * Puts a hosted skeleton into the world: OnAnimate advances it by the frame's time and by how far
 * its object moved since `lastPosition`, while drawing, bounds and bone positions all convert
 * pixels through PixelsToWorld.
 */
#include "engine/skeleton/components/SkeletonAnimation.h"

#include <glm/gtc/matrix_transform.hpp>

REGISTER(SkeletonAnimation)

namespace {

// A longer move within one frame is a jump to another place, which ears and tails do not feel.
constexpr float LONGEST_FELT_TRAVEL = 60;

Mat4 PixelsToWorld(const GameObject& object) {
  // Depth keeps its scale, since `zSpacing` is already in world units.
  return glm::scale(object.WorldMatrix(), Vec3(1 / PIXELS_PER_UNIT, 1 / PIXELS_PER_UNIT, 1));
}

}  // namespace

void SkeletonAnimation::OnCloned(const Component& original) {
  CopyLookFrom(static_cast<const SkeletonAnimation&>(original));
}

void SkeletonAnimation::OnEnable() {
  Renderer::OnEnable();
  // Otherwise a move made while disabled would count as travel in the first frame.
  lastPosition = Object().Position();
}

void SkeletonAnimation::OnAnimate() {
  if (!skeletonData) return;
  const Vec3 from = std::exchange(lastPosition, Object().Position());
  // The old place, seen from the new one, lies opposite to the move, hence the minus. An unturned,
  // unscaled object going from x 1 to 1.2 sees it at -0.2, which gives 20 pixels.
  const Vec2 travel = from == lastPosition ? Vec2(0) : -Vec2(Object().InverseTransformPoint(from)) * PIXELS_PER_UNIT;
  // A jump drops only the travel; the animation still moves on by the frame's time.
  Advance(Time::Delta(), glm::length(travel) < LONGEST_FELT_TRAVEL ? travel : Vec2(0));
}

void SkeletonAnimation::Draw(DrawList& list) {
  if (skeletonData) DrawSkeleton(list, {PixelsToWorld(Object()), color, material.Get(), zSpacing});
}

Bounds SkeletonAnimation::WorldBounds() const {
  // Measuring only fills the skeleton's caches.
  auto& self = const_cast<SkeletonAnimation&>(*this);
  // A box must be returned even when nothing is shown, so a default Rect stands in;
  // LooseWorldBounds can answer none.
  const Rect pixels = skeletonData ? self.GetSkeleton().PixelBounds().value_or(Rect()) : Rect();
  return TransformedBounds(PixelsToWorld(Object()), pixels);
}

std::optional<Bounds> SkeletonAnimation::LooseWorldBounds() const {
  if (!skeletonData) return {};
  const std::optional<Rect> pixels = const_cast<SkeletonAnimation&>(*this).GetSkeleton().LooseBounds();
  if (!pixels) return {};
  return TransformedBounds(PixelsToWorld(Object()), *pixels);
}

Vec3 SkeletonAnimation::BonePosition(std::string_view bone) { return BonePosition(GetSkeleton().BoneIndex(bone)); }

Vec3 SkeletonAnimation::BonePosition(int bone) {
  return PixelsToWorld(Object()) * Vec4(GetSkeleton().BonePlacement(bone).origin, 0, 1);
}
