#pragma once

#include <map>

#include "engine/skeleton/skins/Attachment.h"
#include "engine/skeleton/skins/Skin.h"

namespace SkeletonFormat {

// Turns the entries under `skins` into skins, finding their pictures in the content's sheets.
class SkinReader {
 public:
  explicit SkinReader(const Rig& rig) : rig(rig) {}

  // A skin that is named again gains the further pictures.
  void Read(const Node& entry);
  // The paths of the pictures that an entry names, which Read loads.
  static std::vector<std::string> PicturesOf(const Node& entry);
  const std::vector<SharedSkin>& Skins() const { return skins; }

 private:
  using Pictures = std::map<std::string, std::string>;  // name to asset path

  void AddToSkin(const std::string& name, const Pictures& pictures, bool onDemand);
  SharedAttachment Attach(const SlotData& slot, const std::string& name, const std::string& path, bool flip,
                          bool onDemand);

  const Rig& rig;
  std::vector<SharedSkin> skins;
  std::map<const Texture*, std::shared_ptr<AtlasPage>> pages;
};

}  // namespace SkeletonFormat
