/*
 * Checks the attachment records against their skeleton when they load, and turns a record's names
 * into entries of its template skin. Loading and item building both go through EntriesIn, so the
 * check exercises the same lookup that the skins are later built with.
 */
#include "game/skins/data/SlotAttachments.h"

#include <fmt/core.h>

#include "engine/skeleton/SkeletonData.h"

REGISTER(SlotAttachmentsData)
REGISTER(MakeUpSlotAttachmentData)

namespace {

// An entry that is not listed would show the template's own picture on every item.
template <class Records>
void FitToSkeleton(Records& records, const SkeletonData& skeleton) {
  for (auto& [type, record] : records) {
    // Filled in before the lookup below, and kept in the record because TemplateOf later searches
    // by this field.
    if (record.spineSkinTemplateName.empty()) record.spineSkinTemplateName = EnumName(type);
    const SharedSkin itemTemplate = skeleton.FindSkin(record.spineSkinTemplateName);
    if (!itemTemplate) throw BadContent("the skeleton has no skin " + record.spineSkinTemplateName);
    // A copy, since the template is shared: the listed entries are struck off it, and whatever
    // remains was left out.
    Skin unlisted = *itemTemplate;
    for (const Skin::Entry& entry : record.EntriesIn(*itemTemplate)) unlisted.RemoveAttachment(entry.slot, entry.name);
    if (unlisted.Entries().empty()) continue;
    throw BadContent(
        fmt::format("{} leaves out an entry '{}' of its template", EnumName(type), unlisted.Entries()[0].name));
  }
}

}  // namespace

std::vector<Skin::Entry> SlotAttachmentBase::FindEntries(const Skin& itemTemplate,
                                                         const std::vector<std::string>& names) const {
  std::vector<Skin::Entry> free = itemTemplate.Entries();
  std::vector<Skin::Entry> found;
  for (const std::string& name : names) {
    const auto entry = std::ranges::find(free, name, &Skin::Entry::name);
    if (entry == free.end())
      throw BadContent(fmt::format("the skin {} lacks an entry '{}'", itemTemplate.Name(), name));
    found.push_back(*entry);
    // Taken entries leave the list, so a repeated name moves on. With "eye" in slots 3 and 7,
    // listing it twice gives 3, then 7, and a third time throws; without the flag, each would give
    // slot 3.
    if (isUsingSameNames) free.erase(entry);
  }
  return found;
}

bool SlotAttachment::Occupies(ClothingSlot slot) const { return std::ranges::find(slots, slot) != slots.end(); }

void MakeUpSlotAttachment::OnLoaded() {
  // False sorts before true, so the main ones lead their side, as the painting code needs to have
  // the mask ready.
  const auto rank = [&](const SpineMakeUpAttachment& entry) {
    return std::pair(entry.side, !IsMainSlot(entry.slotType));
  };
  // Stable, because entries with the same name are matched to slots in the order they are listed.
  std::stable_sort(attachments.begin(), attachments.end(), [&](auto& a, auto& b) { return rank(a) < rank(b); });
}

std::vector<Skin::Entry> MakeUpSlotAttachment::EntriesIn(const Skin& itemTemplate) const {
  std::vector<std::string> names;
  for (const SpineMakeUpAttachment& attachment : attachments) names.push_back(attachment.skinSlotName);
  return FindEntries(itemTemplate, names);
}

bool MakeUpSlotAttachment::IsMainSlot(MakeUpSlot slot) const {
  return mainSlotTypes.empty() || std::ranges::find(mainSlotTypes, slot) != mainSlotTypes.end();
}

void SlotAttachmentsData::OnLoaded() { FitToSkeleton(clothAttachments, *skeletonDataAsset); }

void MakeUpSlotAttachmentData::OnLoaded() { FitToSkeleton(makeUpAttachments, *skeletonDataAsset); }

bool MakeUpSlotAttachmentData::IsLoadedInMainScene(MakeUpType type) const {
  const MakeUpSlotAttachment* record = TryGetAttachment(type);
  return record && record->loadInMainScene;
}
