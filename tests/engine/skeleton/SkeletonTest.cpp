/*
 * Builds the doll that the skeleton tests share: sprite sheets made up in the constructor, a
 * skeleton of YAML text, and readers for where bones are and what slots show. The sheets come
 * first, since the skeleton's skins are made from them. SpawnDoll must have run before Place,
 * Angle or Shown, which go through doll.
 */
#include "engine/skeleton/SkeletonTest.h"

#include <fmt/core.h>

#include "engine/skeleton/skins/Attachment.h"

namespace {

constexpr const char* DOLL = R"(
type: SkeletonData
bones:
  root: {}
  body: {parent: root, at: [0, 10]}
  armL: {parent: body, at: [-20, 40]}
  head: {parent: body, at: [0, 50]}
  look: {parent: head, at: [0, 70]}
  eye: {parent: head, at: [0, 70], follows: {bone: look, by: 0.1, limit: 4}}
  ear: {parent: head, at: [0, 90], lag: [0, 140]}
  tail: {parent: body, at: [15, 20], sided: true}
slots:
  tail: {hiddenBy: [hat]}
  armL: {shows: arm}
  head: {}
  eye: {shows: [open, closed]}
  lid: {bone: eye, follows: eye, shows: {closed: paint}}
  hat: {bone: head}
skins:
  default: doll/face
  "*": {folder: doll/kinds, onDemand: true}
  hatted: {sheet: [doll/kinds/Cat, doll/hats#red_*], onDemand: true}
)";

}  // namespace

SkeletonTest::SkeletonTest() {
  const auto addSheet = [&](const std::string& sheet, std::initializer_list<const char*> pictures) {
    AddContent(sheet + "-page", "{type: Texture, width: 64, height: 64}");
    std::string yaml = "type: Sprite\neach:\n";
    for (const char* name : pictures) {
      // The pictures of a sheet differ in name alone, so tests tell them apart by name.
      yaml +=
          fmt::format("  {}: {{texture: {}-page, region: [0, 0, 20, 10], ink: [0, 0, 20, 10], rect: [0, 0, 20, 10]}}\n",
                      name, sheet);
    }
    AddContent(sheet, yaml);
  };
  addSheet("doll/face", {"open", "closed", "paint"});
  addSheet("doll/kinds/Cat", {"head", "arm", "tail"});
  addSheet("doll/kinds/Crab", {"head", "arm", "armR.arm"});
  addSheet("doll/hats", {"red_hat", "blue_hat"});
}

void SkeletonTest::AddDoll(const std::string& more) { AddContent("doll/Doll", DOLL + more); }

Ref<SkeletonAnimation> SkeletonTest::SpawnDoll(const std::string& more) {
  AddDoll(more);
  // No skin named Cat is listed: it comes from the sheet of that name in doll/kinds, through the
  // "*" entry.
  return doll = Spawn<SkeletonAnimation>("SkeletonAnimation: {skeletonData: doll/Doll, skin: Cat}");
}

Vec2 SkeletonTest::Place(std::string_view bone) const {
  return doll->GetSkeleton().BonePlacement(doll->GetSkeleton().BoneIndex(bone)).origin;
}

float SkeletonTest::Angle(std::string_view bone) const {
  return Math::AngleOf(doll->GetSkeleton().BonePlacement(doll->GetSkeleton().BoneIndex(bone)).xAxis);
}

std::string SkeletonTest::Shown(std::string_view slot) const {
  const SharedAttachment attachment = doll->GetSkeleton().SlotAttachment(slot);
  return attachment ? attachment->GetSprite()->Name() : "";
}
