/*
 * Builds the skins that put a make-up tool's pictures on a face, in two forms: a finished one,
 * which the base class caches and counts, and one for painting, whose materials go to the paint
 * areas. Both walk the template's entries and the record's attachments side by side by index, so
 * the two lists must keep the same order. The paint form also needs the main attachments of a side
 * to come before its others.
 */
#include "game/skins/cache/MakeUpSkinsCacheManager.h"

#include "engine/skeleton/skins/Attachment.h"

namespace {

constexpr const char* ASSETS_FOLDER = "MakeUp/";

// Entries are numbered from one: entry 0 of a skin Rose in slot Main gives Rose_Material_1_Main.
std::string MaterialName(const std::string& skin, size_t entry, MakeUpSlot slot) {
  return fmt::format("{}_Material_{}_{}", skin, entry + 1, EnumName(slot));
}

Ref<MakeUpPaintTarget> FindArea(const MakeUpPaintTargets& areas, MakeUpType type, const SpineMakeUpAttachment& info) {
  for (const Ref<MakeUpPaintTarget>& area : areas.GetOr(type)) {
    if (area->AreaSide() == info.side && area->AreaSlot() == info.slotType) return area;
  }
  throw BadContent(
      fmt::format("there is no paint area for {} {} {}", EnumName(type), EnumName(info.side), EnumName(info.slotType)));
}

}  // namespace

auto MakeUpSkinsCacheManager::LoadItemsDataByType(MakeUpType type) const -> ItemList {
  return Resources::LoadAll<MakeUpToolData>(ASSETS_FOLDER + EnumName(type));
}

Asset<MakeUpToolData> MakeUpSkinsCacheManager::LoadItem(MakeUpType type, const std::string& name) const {
  return Resources::Load<MakeUpToolData>(ASSETS_FOLDER + EnumName(type) + "/" + name);
}

SharedSkin MakeUpSkinsCacheManager::CreateItemSkin(const Fitting& fitting, const MakeUpToolData& tool) const {
  const Skin& itemTemplate = fitting.TemplateOf(tool.Type());
  // TemplateOf has already thrown for a type without a record, so this pointer is not null.
  const MakeUpSlotAttachment& record = *fitting.attachmentsData->TryGetAttachment(tool.Type());
  const std::vector<Skin::Entry> entries = record.EntriesIn(itemTemplate);

  const SharedSkin skin = Skin::Create(tool.Name());
  std::map<MakeUpSlot, Asset<Material>> materials;
  for (size_t i = 0; i < entries.size(); i++) {
    const MakeUpSlot slot = record.attachments[i].slotType;
    const Asset<Sprite>& picture = tool.MakeUpSprite(slot);
    Asset<Material>& material = materials[slot];
    // Entries of one slot share a material, named after the first of them. With Main at entries 0
    // and 2, entry 2 reuses the material numbered 1.
    if (!material) material = CreateMaterial(*fitting.material, MaterialName(tool.Name(), i, slot), *picture);
    skin->SetAttachment(entries[i].slot, entries[i].name, entries[i].attachment->Remapped(picture, material));
  }
  return skin;
}

void MakeUpSkinsCacheManager::AddMakeUpForPaint(Skin& target, const Fitting& fitting, const MakeUpToolData& tool,
                                                const MakeUpPaintTargets& areas, const Items& replaced) {
  // Compared with the temporary name, so a finished skin of the same tool is released too: Rose
  // differs from Rose_temp.
  ReleaseReplacedItems(target, replaced, tool.ApplyToolName());
  target.AddSkin(*CreateMakeUpSkinForPaint(fitting, tool, areas));
}

SharedSkin MakeUpSkinsCacheManager::CreateMakeUpSkinForPaint(const Fitting& fitting, const MakeUpToolData& tool,
                                                             const MakeUpPaintTargets& areas) {
  const Skin& itemTemplate = fitting.TemplateOf(tool.Type());
  const MakeUpSlotAttachment& record = *fitting.attachmentsData->TryGetAttachment(tool.Type());
  const std::vector<Skin::Entry> entries = record.EntriesIn(itemTemplate);

  const SharedSkin skin = Skin::Create(tool.ApplyToolName());
  std::map<FaceDirection, Asset<RenderTexture>> masks;
  for (size_t i = 0; i < entries.size(); i++) {
    const SpineMakeUpAttachment& info = record.attachments[i];
    // Alone on its texture, so that picture and mask cover the same ground.
    const Asset<Sprite> picture = tool.MakeUpSprite(info.slotType)->CutOut();
    const Asset<Texture>& texture = picture->GetTexture();
    // Each entry gets a material of its own here, because mask and flip differ between the sides.
    const auto material = CreateMaterial(*fitting.material, MaterialName(skin->Name(), i, info.slotType), *picture);
    skin->SetAttachment(entries[i].slot, entries[i].name, entries[i].attachment->Remapped(picture, material));

    // The left side shows the right side's picture mirrored, while its mask is painted as the child sees it.
    const bool flip = info.side == FaceDirection::Left;
    if (!record.IsMainSlot(info.slotType)) {
      material->SetMainTexture(nullptr);
      material->SetTexture(REPLACE_TEXTURE_PROPERTY_NAME, texture);
      // The side's main entry came earlier in the loop and made this mask. In the other order the
      // lookup would only add an empty one.
      material->SetTexture(MASK_TEXTURE_PROPERTY_NAME, masks[info.side]);
      material->SetInt(IS_FLIPPED_PROPERTY_NAME, flip);
      continue;
    }
    masks[info.side] = RenderTexture::Create(texture->Width(), texture->Height());
    // Main entries alone need an area; the others follow the mask and never reach this search,
    // which throws when nothing matches.
    const Ref<MakeUpPaintTarget> area = FindArea(areas, tool.Type(), info);
    if (record.makeUpApplyMode == MakeUpApplyMode::FadeIn) {
      area->SetSpineTintMaterial(material, record.makeUpApplyMode);
    } else {
      area->SetRenderTexture(masks[info.side], texture, material, record.makeUpApplyMode, flip);
    }
  }
  return skin;
}
