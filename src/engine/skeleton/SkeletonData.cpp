/*
 * Reads a skeleton document and the parts it includes into a rig, skins and clips, and counts the
 * loads of on-demand atlas pages. Read comes first, since the skin and clip readers are built on
 * the rig it fills, and it only declares the animations. FindAnimation builds a clip on first
 * request and keeps it in `clips`; Check and Animation go through it too. Loading and unloading
 * share `loadedSkinsCache`, which is keyed by page, so skins with a page in common also share its
 * count.
 */
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "engine/assets/Content.h"
#include "engine/skeleton/format/ClipReader.h"
#include "engine/skeleton/format/RigReader.h"
#include "engine/skeleton/format/SkinReader.h"

REGISTER(SkeletonData)

namespace {

// More skins, poses and animations for the skeletons that include it.
class SkeletonPart : public Resource {
 public:
  void Read(const Node& written) override {
    written.AllowKeys({"skins", "poses", "animations"});
    document = written;
  }

  Node document;
  DESIGNER_FIELDS(SkeletonPart, Resource)
};
REGISTER(SkeletonPart)

const std::vector<Node>& EntriesUnder(const Node& document, std::string_view key) {
  // Static because the caller gets a reference to its entries, which must outlive this call.
  static const Node nothing;
  const Node* map = document.Find(key);
  return (map ? *map : nothing).Entries();
}

std::vector<Node> WithIncludes(const Node& document) {
  std::vector<Node> documents{document};
  const Node* includes = document.Find("include");
  if (!includes) return documents;
  // `includes` points into the caller's document and not into the copy in `documents`, so growing
  // that vector leaves it valid. Includes go one level deep: a part's own document is not searched
  // for more.
  for (const Node& include : includes->IsList() ? includes->Items() : std::vector{*includes}) {
    const std::string path = Resources::WholePath(include);
    const Asset<SkeletonPart> file = Resources::Load<SkeletonPart>(path);
    // Where no single part answers to the path, it is tried as a group, so one include can bring
    // in several parts.
    const std::vector<Asset<SkeletonPart>> parts = file ? std::vector{file} : Resources::LoadAll<SkeletonPart>(path);
    if (parts.empty()) include.Fail("there is no SkeletonPart at " + path);
    for (const Asset<SkeletonPart>& part : parts) documents.push_back(part->document);
  }
  return documents;
}

std::vector<const AtlasPage*> OnDemandPages(const SharedSkin& skin) {
  return skin ? skin->OnDemandPages() : std::vector<const AtlasPage*>();
}

}  // namespace

SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

void SkeletonData::Read(const Node& document) {
  document.AllowKeys({"include", "mix", "bones", "slots", "skins", "poses", "animations"});
  if (const Node* mix = document.Find("mix")) defaultMix = mix->Float();
  rig = SkeletonFormat::ReadRig(document);
  restPose = Pose::AtRest(rig);

  SkeletonFormat::SkinReader skinReader(rig);
  // FindAnimation looks here first, so clips of an earlier document would hide those of the new
  // one.
  clips.clear();
  clipReader = std::make_unique<SkeletonFormat::ClipReader>(rig);
  for (const Node& part : WithIncludes(document)) {
    for (const Node& skin : EntriesUnder(part, "skins")) skinReader.Read(skin);
    for (const Node& pose : EntriesUnder(part, "poses")) clipReader->DeclarePose(pose);
    for (const Node& animation : EntriesUnder(part, "animations")) clipReader->DeclareAnimation(animation);
  }
  // Waits for the loop to end, when the animations of all the parts are declared.
  clipReader->DeclareMirrors();
  skins = skinReader.Skins();
  // A written skin of the same name replaces the one made with the object; otherwise that one
  // stays, so DefaultSkin has something to return.
  if (SharedSkin written = FindSkin(defaultSkin->Name())) defaultSkin = std::move(written);
}

std::vector<std::string> SkeletonData::PicturesOf(std::string_view path) {
  Content& content = Content::Instance();
  const auto found = content.Entries().find(content.Resolve(path));
  // An unknown path or type ends in a null `type`, and so in an empty list.
  const TypeInfo* type = found != content.Entries().end() ? TypeInfo::Find(found->second.type) : nullptr;
  if (!type || !type->Is(StaticType())) return {};
  std::vector<std::string> paths;
  for (const Node& part : WithIncludes(content.Document(found->second))) {
    for (const Node& skin : EntriesUnder(part, "skins"))
      std::ranges::copy(SkeletonFormat::SkinReader::PicturesOf(skin), std::back_inserter(paths));
  }
  std::ranges::sort(paths);
  // `unique` drops only equal neighbours, hence the sort: b, a, b becomes a, b, b and then a, b.
  paths.erase(std::ranges::unique(paths).begin(), paths.end());
  return paths;
}

void SkeletonData::Check() {
  if (!clipReader) return;
  clipReader->MakeAll();
  for (const std::string& name : AnimationNames()) FindAnimation(name);
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  return clipReader ? clipReader->AnimationNames() : std::vector<std::string>();
}

SharedSkin SkeletonData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins, name, &Skin::Name);
  return found == skins.end() ? nullptr : *found;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  if (const auto made = clips.find(name); made != clips.end()) return &made->second;
  const std::string key(name);
  if (!clipReader || !clipReader->HasAnimation(key)) return nullptr;
  // Map nodes stay put when others are added, so pointers handed out earlier hold.
  return &clips.emplace(key, clipReader->Clip(key)).first->second;
}

const SkeletonClip& SkeletonData::Animation(std::string_view name) const {
  if (const SkeletonClip* clip = FindAnimation(name)) return *clip;
  throw BadContent(fmt::format("the skeleton {} has no animation '{}'", Describe(), name));
}

bool SkeletonData::IsSkinLoaded(const SharedSkin& skin) const {
  const std::vector<const AtlasPage*> pages = OnDemandPages(skin);
  // `all_of` is true for an empty list, so a skin without pages has to be ruled out first.
  return !pages.empty() && std::ranges::all_of(pages, [&](auto* page) { return loadedSkinsCache.contains(page); });
}

bool SkeletonData::LoadSkin(const SharedSkin& skin) {
  const std::vector<const AtlasPage*> pages = OnDemandPages(skin);
  for (const AtlasPage* page : pages) {
    // A new entry starts at 0, so only the first load prefetches; a second skin on the same page
    // just raises the count to 2.
    if (++loadedSkinsCache[page] == 1) page->texture->Prefetch();
  }
  return !pages.empty();
}

void SkeletonData::TryUnloadSkin(const SharedSkin& skin) {
  for (const AtlasPage* page : OnDemandPages(skin)) {
    // From 2 the count falls to 1 and the page stays; from 1 it falls to 0 and the page goes. A
    // page without a count starts at 0, falls to -1 and is unloaded too.
    if (--loadedSkinsCache[page] < 1) UnloadAtlas(*page);
  }
}

void SkeletonData::UnloadSkinExcept(const SharedSkin& skin, const SharedSkin& excluded) {
  const std::vector<const AtlasPage*> spared = OnDemandPages(excluded);
  for (const AtlasPage* page : OnDemandPages(skin)) {
    // Counts are not consulted here. Pages shared with `excluded` stay, and so do their counts.
    if (std::ranges::find(spared, page) == spared.end()) UnloadAtlas(*page);
  }
}

void SkeletonData::UnloadAtlas(const AtlasPage& page) {
  // With the count gone, the next LoadSkin starts from 1 and prefetches again.
  loadedSkinsCache.erase(&page);
  Resources::Unload(page.texture);
}
