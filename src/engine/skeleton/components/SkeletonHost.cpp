/*
 * Keeps a skeleton and its animation tracks together, made on the first call that goes through
 * Live or Initialize. Each frame Advance moves the tracks on, lets them write the pose and then
 * places the bones; DrawSkeleton turns the placed points into vertices. Starting afresh replaces
 * the skeleton and tracks together, while the material overrides stay, since the host itself holds
 * them.
 */
#include "engine/skeleton/components/SkeletonHost.h"

#include "engine/render/sprites/SpriteGeometry.h"
#include "engine/skeleton/skins/Attachment.h"

void SkeletonHost::SetData(Asset<SkeletonData> data) {
  skeletonData = std::move(data);
  // Names that the new data lacks are cleared first, so that Initialize does not ask for them.
  if (!skeletonData->FindSkin(skin)) skin.clear();
  if (!skeletonData->FindAnimation(animation)) animation.clear();
  Initialize(true);
}

void SkeletonHost::Initialize(bool overwrite) {
  if (instance && !overwrite) return;
  instance = std::make_shared<Instance>(skeletonData);
  if (!skin.empty()) instance->skeleton.SetSkin(skin);
  if (animation.empty()) return;

  // Shown at once but not through the tracks, so that whoever starts something else this frame gets no blend from it.
  const SkeletonClip& clip = skeletonData->Animation(animation);
  instance->state.SetAnimation(0, clip, loop);
  clip.Apply(instance->skeleton.GetPose(), 0, 1);
  instance->skeleton.PlaceBones();
}

SkeletonHost::Instance& SkeletonHost::Live() {
  Initialize();
  return *instance;
}

Ref<TrackEntry> SkeletonHost::Play(const SkeletonClip& clip, bool looping, int track) {
  return State().SetAnimation(track, clip, looping);
}

Ref<TrackEntry> SkeletonHost::Play(std::string_view name, bool looping, int track) {
  return Play(skeletonData->Animation(name), looping, track);
}

std::string SkeletonHost::AnimationName() const {
  const Ref<TrackEntry> entry = instance ? instance->state.Current(0) : nullptr;
  return entry && entry->Clip() ? entry->Clip()->name : "";
}

std::string SkeletonHost::SkinName() const {
  // Before first use the designer's choice is all there is to tell; afterwards the skin really
  // shown counts, which may be another or none.
  if (!instance) return skin;
  return instance->skeleton.GetSkin() ? instance->skeleton.GetSkin()->Name() : "";
}

void SkeletonHost::Advance(float seconds, Vec2 travel) {
  Initialize();
  // Holds the instance to the end of the call: if a listener replaces it during Update or Apply,
  // the old one still gets its bones placed before it goes.
  const std::shared_ptr<Instance> live = instance;
  live->state.Update(seconds * timeScale);
  live->state.Apply(live->skeleton.GetPose());
  live->skeleton.PlaceBones(seconds, travel);
}

void SkeletonHost::SetToSetupPose() {
  State().ForgetKeptPose();
  GetSkeleton().SetSlotsToSetupPose();
  // The tracks are applied after the reset, so that what they animate wins over the rest pose.
  State().Apply(GetSkeleton().GetPose());
  GetSkeleton().PlaceBones();
}

void SkeletonHost::LoadSkin(SharedSkin shown) {
  GetSkeleton().SetSkin(std::move(shown));
  LoadSkinBase();
}

void SkeletonHost::LoadSkin(std::string_view name) {
  GetSkeleton().SetSkin(name);
  LoadSkinBase();
}

void SkeletonHost::LoadSkinBase() {
  skeletonData->LoadSkin(GetSkeleton().GetSkin());
  GetSkeleton().SetSlotsToSetupPose();
}

void SkeletonHost::LoadAndAddSkin(std::string_view name) {
  const SharedSkin added = skeletonData->FindSkin(name);
  if (!skeletonData->LoadSkin(added)) return;
  Skeleton& skeleton = GetSkeleton();
  // With no skin shown, a new one of the same name takes the additions, so the skin found in the
  // data is not the one added to.
  if (!skeleton.GetSkin()) skeleton.SetSkin(Skin::Create(added->Name()));
  skeleton.GetSkin()->AddSkin(*added);
  skeleton.SetSlotsToSetupPose();
}

void SkeletonHost::SetMaterialOverride(const Asset<Material>& source, Asset<Material> replacement) {
  // Keeps at most one replacement for each source, so MaterialFor can stop at its first match.
  std::erase_if(materialOverrides, [&](const auto& pair) { return pair.first == source; });
  materialOverrides.emplace_back(source, std::move(replacement));
}

void SkeletonHost::CheckNames() const {
  if (!skin.empty() && !skeletonData->FindSkin(skin)) throw BadContent("the skeleton has no skin '" + skin + "'");
  if (!animation.empty()) skeletonData->Animation(animation);
}

void SkeletonHost::CopyLookFrom(const SkeletonHost& original) {
  if (original.instance) GetSkeleton().SetSkin(original.instance->skeleton.GetSkin());
}

const Material* SkeletonHost::MaterialFor(const Material* own, const Look& look) const {
  for (const auto& [source, replacement] : materialOverrides) {
    if (source.Get() == own) return replacement.Get();
  }
  return own ? own : look.material;
}

void SkeletonHost::DrawSkeleton(DrawList& list, const Look& look) {
  Skeleton& skeleton = GetSkeleton();
  const Vec3 right = look.pixelsToWorld[0], up = look.pixelsToWorld[1], away = look.pixelsToWorld[2];
  Vec3 origin = look.pixelsToWorld[3];
  const std::vector<Vec2>& pixels = skeleton.PlacedPoints();
  // Runs on through the points of all shown looks without a restart, so each look must have as
  // many points as uvs, in the same order.
  auto pixel = pixels.begin();
  const std::vector<Skeleton::ShownLook>& shown = skeleton.ShownLooks();
  for (size_t i = 0; i < shown.size(); i++) {
    const std::span<const Vec2> uvs = skeleton.ShownUvs(i);
    const Surface surface = SurfaceOf(*shown[i].sprite, MaterialFor(shown[i].material, look));
    const Color32 color(shown[i].color * look.tint);
    Vertex* vertex = shown[i].mesh ? list.AddTriangles(surface, uvs.size(), Attachment::MeshTriangles()).data()
                                   : list.AddQuads(surface, 1).data();
    for (const Vec2& uv : uvs) {
      *vertex++ = {origin + right * pixel->x + up * pixel->y, uv, color};
      ++pixel;
    }
    // With a zSpacing of 0.01 the third look is moved by 0.02 of the away axis.
    origin += away * look.zSpacing;
  }
}
