#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/skins/Skin.h"

namespace SkeletonFormat {
class ClipReader;
}

// What all copies of one skeleton share: its rig, skins and animations. docs/skeletons.md gives the format. An
// animation is put together when it is first asked for: a skeleton has hundreds, and a scene plays a few.
class SkeletonData : public Resource {
 public:
  SkeletonData();
  ~SkeletonData() override;

  void Read(const Node& document) override;
  // The paths of the pictures that the skins of the skeleton at `path` are made of, each once: loading them a few at a
  // time ahead spares the frame that loads the skeleton most of its work. None for a path that is no skeleton.
  static std::vector<std::string> PicturesOf(std::string_view path);
  // Puts every animation together, to find the mistakes in those that nothing has played yet.
  void Check() override;

  const Rig& GetRig() const { return rig; }
  // One for all its copies, so that the copies in sight share its lines in a frame.
  const Pose& RestPose() const { return restPose; }
  float DefaultMix() const { return defaultMix; }

  // Null when there is none of that name.
  SharedSkin FindSkin(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;
  // Throws BadContent when there is none.
  const SkeletonClip& Animation(std::string_view name) const;

  const Skin& DefaultSkin() const { return *defaultSkin; }
  const std::vector<SharedSkin>& Skins() const { return skins; }
  std::vector<std::string> AnimationNames() const;

  // The loads of each on-demand page are counted, and its texture leaves memory with the last. A page that is drawn
  // without a count comes back by itself, so a wrong release costs memory and never a picture.
  // These two answer false for no skin and for one without such pages.
  bool IsSkinLoaded(const SharedSkin& skin) const;
  bool LoadSkin(const SharedSkin& skin);
  // Takes one load back.
  void TryUnloadSkin(const SharedSkin& skin);
  // These two release by force, whoever else has loaded the pages.
  void UnloadSkin(const SharedSkin& skin) { UnloadSkinExcept(skin, nullptr); }
  void UnloadSkinExcept(const SharedSkin& skin, const SharedSkin& excluded);

 private:
  void UnloadAtlas(const AtlasPage& page);

  Rig rig;
  Pose restPose;
  float defaultMix = 0.2f;
  std::vector<SharedSkin> skins;
  SharedSkin defaultSkin = Skin::Create("default");
  std::unique_ptr<SkeletonFormat::ClipReader> clipReader;
  // Made on first use. A clip stays where it is for as long as the skeleton lives.
  mutable std::map<std::string, SkeletonClip, std::less<>> clips;
  std::map<const AtlasPage*, int> loadedSkinsCache;
  DESIGNER_FIELDS(SkeletonData, Resource)
};
