#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame/DrawList.h"
#include "engine/skeleton/AnimationRef.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/tracks/AnimationState.h"

// What the world's and the UI's skeleton components have in common: a skeleton, its tracks, and drawing them.
// The skeleton is made on first use, so all of this works on an object that has never been active.
class SkeletonHost {
 public:
  const Asset<SkeletonData>& Data() const { return skeletonData; }
  // Starts afresh on other data.
  void SetData(Asset<SkeletonData> data);
  // With `overwrite`, starts afresh: the designer's skin and animation, and nothing else.
  void Initialize(bool overwrite = false);

  Skeleton& GetSkeleton() { return Live().skeleton; }
  AnimationState& State() { return Live().state; }

  // Short for State().SetAnimation.
  Ref<TrackEntry> Play(const SkeletonClip& clip, bool looping = false, int track = 0);
  Ref<TrackEntry> Play(std::string_view name, bool looping = false, int track = 0);
  // Of track 0; empty while it plays nothing.
  std::string AnimationName() const;
  std::string SkinName() const;

  // Multiplies the state's own.
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // What every frame does. Advance(0) shows at once what was just started.
  void Advance(float seconds, Vec2 travel = {0, 0});
  // Bones and slots go back to rest, as far as no track says otherwise.
  void SetToSetupPose();

  // Shows the skin and counts one load of its on-demand pages.
  void LoadSkin(SharedSkin shown);
  void LoadSkin(std::string_view name);
  // Loads the named skin and adds it into the one that is shown. Does nothing for a skin without on-demand pages.
  void LoadAndAddSkin(std::string_view name);
  // These release the pages by force.
  void UnloadSkin(const SharedSkin& unloaded) { skeletonData->UnloadSkin(unloaded); }
  void UnloadSkin() { UnloadSkin(GetSkeleton().GetSkin()); }

  // Draws with `replacement` whatever has the material `source`; none as the source means the plain attachments.
  void SetMaterialOverride(const Asset<Material>& source, Asset<Material> replacement);
  void ClearMaterialOverrides() { materialOverrides.clear(); }

 protected:
  ~SkeletonHost() = default;

  struct Look {
    Mat4 pixelsToWorld{1};
    Color tint;
    const Material* material = nullptr;  // for attachments without their own
    float zSpacing = 0;                  // along the local z axis, from each slot to the next
  };

  void CheckNames() const;
  void CopyLookFrom(const SkeletonHost& original);
  void DrawSkeleton(DrawList& list, const Look& look);

  Asset<SkeletonData> skeletonData;
  std::string skin;
  std::string animation;
  bool loop = true;
  float timeScale = 1;

 private:
  struct Instance {
    explicit Instance(const Asset<SkeletonData>& data)
        : skeleton(data), state(data->GetRig(), data->RestPose(), data->DefaultMix()) {}
    Skeleton skeleton;
    AnimationState state;
  };

  Instance& Live();
  void LoadSkinBase();
  const Material* MaterialFor(const Material* own, const Look& look) const;

  std::shared_ptr<Instance> instance;  // shared with Advance, whose listeners may start afresh
  std::vector<std::pair<Asset<Material>, Asset<Material>>> materialOverrides;
};
