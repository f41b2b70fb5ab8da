#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"

class SkeletonData;

// A place on the body that only one piece of clothing can have at a time.
NAMED_ENUM(ClothingSlot, Head, Legs, TorsoShirtNoSleeves, Face)
// One of the pictures of a make-up tool.
NAMED_ENUM(MakeUpSlot, Main, EyelidsOpen, EyelashClosed, EyelashHappy)
NAMED_ENUM(FaceDirection, Left, Right, Front)
NAMED_ENUM(MakeUpApplyMode, Paint, EyelashesPaint, FadeIn, BlushPaint)

// How the items of one type map onto the skeleton: they copy a template skin and replace its pictures with their own.
struct SlotAttachmentBase {
  std::string spineSkinTemplateName;  // the type's own name unless given
  bool loadInMainScene = true;        // make-up without it is not worn in the rooms
  bool isUsingSameNames = false;      // a name that is listed again means the next slot with such an entry

 protected:
  // The template's entry for each name. Throws BadContent when one is missing.
  std::vector<Skin::Entry> FindEntries(const Skin& itemTemplate, const std::vector<std::string>& names) const;
};

struct SlotAttachment : SlotAttachmentBase {
  std::vector<std::string> attachments;  // the entry that each of a cloth's pictures replaces
  std::vector<ClothingSlot> slots;
  bool removesMask = false;  // it cannot be worn with a decorated mask
  RECORD_FIELDS(attachments, slots, removesMask, isUsingSameNames, spineSkinTemplateName)

  std::vector<Skin::Entry> EntriesIn(const Skin& itemTemplate) const { return FindEntries(itemTemplate, attachments); }
  bool Occupies(ClothingSlot slot) const;
};

struct SpineMakeUpAttachment {
  std::string skinSlotName;
  FaceDirection side = FaceDirection::Front;
  MakeUpSlot slotType = MakeUpSlot::Main;
  RECORD_FIELDS(skinSlotName, side, slotType)
};

struct MakeUpSlotAttachment : SlotAttachmentBase {
  std::vector<SpineMakeUpAttachment> attachments;  // once loaded: by side, and within a side the main ones first
  MakeUpApplyMode makeUpApplyMode = MakeUpApplyMode::Paint;
  std::vector<MakeUpSlot> mainSlotTypes;  // those that the child paints on; none means all
  RECORD_FIELDS(attachments, makeUpApplyMode, mainSlotTypes, loadInMainScene, isUsingSameNames, spineSkinTemplateName)

  void OnLoaded();
  std::vector<Skin::Entry> EntriesIn(const Skin& itemTemplate) const;
  bool IsMainSlot(MakeUpSlot slot) const;
};

class SlotAttachmentsData : public Resource {
 public:
  void OnLoaded() override;

  const OrderedMap<ClothType, SlotAttachment>& ClothAttachments() const { return clothAttachments; }
  // Null for a type without a record.
  const SlotAttachment* TryGetAttachment(ClothType type) const { return clothAttachments.Find(type); }
  bool IsLoadedInMainScene(ClothType) const { return true; }

 private:
  Asset<SkeletonData> skeletonDataAsset;  // the records are checked against it
  OrderedMap<ClothType, SlotAttachment> clothAttachments;
  DESIGNER_FIELDS(SlotAttachmentsData, Resource, skeletonDataAsset, clothAttachments)
};

class MakeUpSlotAttachmentData : public Resource {
 public:
  void OnLoaded() override;

  const OrderedMap<MakeUpType, MakeUpSlotAttachment>& MakeUpAttachments() const { return makeUpAttachments; }
  const MakeUpSlotAttachment* TryGetAttachment(MakeUpType type) const { return makeUpAttachments.Find(type); }
  bool IsLoadedInMainScene(MakeUpType type) const;

 private:
  Asset<SkeletonData> skeletonDataAsset;
  OrderedMap<MakeUpType, MakeUpSlotAttachment> makeUpAttachments;
  DESIGNER_FIELDS(MakeUpSlotAttachmentData, Resource, skeletonDataAsset, makeUpAttachments)
};
