/*
 * Changes how a creature is drawn and placed while it is in the beach pool, and puts it back
 * afterwards. Enter sets the sorting, layer and depth-writing materials and starts to lower the
 * pivot; Exit undoes this and lets the pivot rise. In between, Update wets or dries the particles,
 * reports the splash once and keeps the pivot at the height for its depth, while Step holds a
 * clamped swimmer within the pool. Update still matters after Exit, until the creature is dry.
 */
#include "game/creatures/adult/body/AnimalSwimmer.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/render/sprites/SortingGroup.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/skeleton/skins/Attachment.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/toys/framework/ToyBase.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(AnimalSwimmer)

namespace {

constexpr int ORDER_IN_POOL = -4;
constexpr float MASK_Z_IN_POOL = -0.125f;
constexpr float SINK_TIME = 0.12f;
constexpr float RISE_TIME = 0.5f;
constexpr float SPLASH_VOLUME = 0.7f;
// Fainter pixels leave no depth, so that the water has no hole around the outline.
constexpr float ALPHA_CLIP = 0.5f;
// The pool's water reaches this high. A rider above it, up the palm or at the top of a bounce, leaves the ripples
// and bubbles behind, or they would hang in the air about its feet.
constexpr float WATER_LINE_Y = 0.6f;

// Every swimmer draws with the same copy of a material, and all plain ones with one, so that creatures in the water
// still draw together.
Asset<Material> DepthWritingCopyOf(const Asset<Material>& source) {
  // Weak references, so that this list keeps no material alive. A copy lives as long as some
  // swimmer or skeleton holds it.
  struct Made {
    bool plain = false;
    std::weak_ptr<Material> source;  // of one that is not plain
    std::weak_ptr<Material> copy;
  };
  static std::vector<Made> made;
  std::erase_if(made,
                [](const Made& known) { return known.copy.expired() || (!known.plain && known.source.expired()); });
  const bool plain = !source || source->IsPlain();
  for (const Made& known : made) {
    // Plain materials match one another whatever their source, and a missing source counts as
    // plain. Others must come from the very same source.
    if (known.plain == plain && (plain || known.source.lock() == source.Shared())) return known.copy.lock();
  }
  Asset<Material> copy = plain ? Material::Create() : source->Copy();
  copy->depthWrite = true;
  copy->alphaClip = ALPHA_CLIP;
  made.push_back({.plain = plain, .source = plain ? nullptr : source.Shared(), .copy = copy.Shared()});
  return copy;
}

}  // namespace

// The picture sinks deeper the further back it is: about -0.5 at a z of -4.2 and -0.84 at -2.4.
// Depths outside that range are treated as its nearest end.
float AnimalSwimmer::SunkenHeight(float z) {
  const float depth = Math::Clamp(z, NEAREST_Z, FURTHEST_Z);
  return 0.12f * depth * depth / -NEAREST_Z - 1;
}

void AnimalSwimmer::Enter(bool isPositionClamped, float customPivotYPosition, std::function<void(Vec3)> onSunk) {
  hasEntered = true;
  isClamped = isPositionClamped;
  isSinking = true;
  onSplash = std::move(onSunk);
  SetLook(ORDER_IN_POOL, Z_SPACING_IN_POOL, MASK_Z_IN_POOL, poolLayer);
  WriteDepth();

  const float height = isClamped ? SunkenHeight(Object().Position().z) : customPivotYPosition;
  // A rise begun by Exit may still be running and would pull the pivot against the new move.
  Tween::CancelAll(pivot);
  Tween::MoveLocal(pivot, {restingPivot.x, height, restingPivot.z}, SINK_TIME)
      .Ease(EaseType::easeOutQuad)
      .OnComplete(this, [this] { isSinking = false; });
  PlaySoundAt(*this, SecondRoomToysSounds::BathSplashIn, {.volume = SPLASH_VOLUME});
}

void AnimalSwimmer::Exit() {
  hasEntered = isClamped = isSinking = false;
  // A creature that leaves before it has sunk and reached the ground never reports a splash.
  onSplash = nullptr;
  SetLook(0, 0, 0, Layer::DEFAULT);
  animal->skeletonAnimation->ClearMaterialOverrides();
  Tween::CancelAll(pivot);
  Tween::MoveLocal(pivot, restingPivot, RISE_TIME);
  PlaySoundAt(*this, SecondRoomToysSounds::BathSplashOut, {.volume = SPLASH_VOLUME});
}

void AnimalSwimmer::SetLook(int order, float zSpacing, float maskZ, Layer layer) {
  sortingGroup->SetSortingOrder(order);
  animal->skeletonAnimation->SetZSpacing(zSpacing);
  animal->mask->SetLocalPosition(Vec3(Vec2(animal->mask->LocalPosition()), maskZ));
  Object().SetLayer(layer);
}

void AnimalSwimmer::WriteDepth() {
  SkeletonAnimation& skeleton = *animal->skeletonAnimation;
  // Takes in the materials of the slots shown at this moment, and copies each source just once.
  for (const Skeleton::ShownSlot& slot : skeleton.GetSkeleton().ShownSlots()) {
    const Asset<Material>& source = slot.attachment->GetMaterial();
    if (std::ranges::any_of(materialCopies, [&](const auto& known) { return known.first == source; })) continue;
    materialCopies.emplace_back(source, DepthWritingCopyOf(source));
  }
  // Set anew for all known copies, because Exit clears the overrides but keeps materialCopies for
  // the next swim.
  for (const auto& [source, copy] : materialCopies) skeleton.SetMaterialOverride(source, copy);
}

// The overrides go along with the copies, so the next Enter collects the materials from scratch.
void AnimalSwimmer::ForgetMaterials() {
  animal->skeletonAnimation->ClearMaterialOverrides();
  materialCopies.clear();
}

bool AnimalSwimmer::IsInWater() const {
  if (!hasEntered) return false;
  // A toy counts only if it is on the pool's layer; a rider in it may be above the ground and
  // still be in the water.
  const bool ridesInPool = animal->toy && animal->toy->Object().GetLayer() == poolLayer;
  return IsOnPoolGround() || (ridesInPool && Object().Position().y <= WATER_LINE_Y);
}

bool AnimalSwimmer::IsWet() const { return poolParticles->IsWet(); }

bool AnimalSwimmer::Update() {
  // Called whether or not it has entered, since the particles need time to dry after Exit.
  const bool dry = poolParticles->UpdateParticles(IsInWater());
  // The member is emptied before the call, so the callback runs once, and a new one set from
  // inside it is not wiped.
  if (onSplash && !isSinking && IsOnPoolGround()) std::exchange(onSplash, nullptr)(Object().Position());
  // While it sinks, the tween has the pivot. Afterwards the height follows z, as the creature may
  // move nearer or further.
  if (isClamped && !isSinking) {
    pivot->SetLocalPosition({restingPivot.x, SunkenHeight(Object().Position().z), restingPivot.z});
  }
  return hasEntered || !dry;
}

void AnimalSwimmer::Step() {
  // The same limits that SunkenHeight clamps to, so the body does not drift where the picture's
  // height no longer follows.
  if (isClamped) animal->KeepDepthWithin(NEAREST_Z, FURTHEST_Z);
}
