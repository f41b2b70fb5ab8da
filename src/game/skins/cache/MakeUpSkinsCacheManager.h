#pragma once

#include "engine/base/Singleton.h"
#include "game/skins/cache/MakeUpPaintTarget.h"
#include "game/skins/cache/SkinsItemsCacheManagerBase.h"
#include "game/skins/data/MakeUpToolData.h"

// The skins of all finished make-up, and the paint skins that are worn while it is being put on.
class MakeUpSkinsCacheManager final
    : public SkinsItemsCacheManagerBase<MakeUpType, MakeUpToolData, MakeUpSlotAttachmentData>,
      public Singleton<MakeUpSkinsCacheManager> {
 public:
  ItemList LoadItemsDataByType(MakeUpType type) const override;
  Asset<MakeUpToolData> LoadItem(MakeUpType type, const std::string& name) const override;

  // Puts on a skin that shows the tool's pictures only where the areas get painted: through one mask for each side of
  // the face, which that side's other pictures share. It is neither cached nor counted.
  void AddMakeUpForPaint(Skin& target, const Fitting& fitting, const MakeUpToolData& tool,
                         const MakeUpPaintTargets& areas, const Items& replaced);

 private:
  SharedSkin CreateItemSkin(const Fitting& fitting, const MakeUpToolData& tool) const override;
  static SharedSkin CreateMakeUpSkinForPaint(const Fitting& fitting, const MakeUpToolData& tool,
                                             const MakeUpPaintTargets& areas);
};
