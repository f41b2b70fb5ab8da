/*
 * Gathers the pictures that a skin entry names, sorted by the skin they go to, and attaches them
 * to the slots that show them. Read passes each gathered skin to AddToSkin, which matches pictures
 * to slots by name and has Attach load the sprite. Skins and atlas pages are kept between calls,
 * so entries that should share them must go through the same reader. PicturesOf stops after the
 * gathering, and so needs neither a rig nor loaded sprites.
 */
#include "engine/skeleton/format/SkinReader.h"

#include "engine/assets/Content.h"
#include "engine/base/OrderedMap.h"

namespace SkeletonFormat {
namespace {

// Makes the part of a picture's name before its first underscore the name of the skin.
constexpr std::string_view EVERY_PREFIX = "*_*";

struct SheetPicture {
  std::string sheet;  // the last piece of its path
  std::string name;
  std::string path;
};

std::vector<SheetPicture> PicturesIn(const std::string& sheetOrFolder) {
  std::vector<SheetPicture> pictures;
  for (const std::string& resolved : Resources::List(sheetOrFolder, Sprite::StaticType())) {
    const Content::Entry& entry = Content::Instance().Entries().at(resolved);
    // A path such as "animals/fox#head" gives the sheet "fox". Without a slash, the whole of what
    // comes before the # is the name.
    const std::string sheet = entry.path.substr(0, entry.path.rfind('#'));
    pictures.push_back({sheet.substr(sheet.rfind('/') + 1), entry.name, entry.path});
  }
  if (pictures.empty()) throw BadContent("there are no pictures in " + sheetOrFolder);
  return pictures;
}

// The pictures of one entry, by the skin that they go to.
class Gathered {
 public:
  explicit Gathered(std::string skin) : skin(std::move(skin)) {}

  void AddSheets(const Node& sheets) {
    for (const Node& sheet : sheets.IsList() ? sheets.Items() : std::vector{sheets}) {
      sheet.Blame([&] { AddSheet(Resources::WholePath(sheet)); });
    }
  }

  // Each sheet in the folder makes a skin with the sheet's name; the entry's own name is not used.
  void AddFolder(const Node& folder) {
    for (SheetPicture& picture : PicturesIn(Resources::WholePath(folder))) {
      bySkin[picture.sheet][picture.name] = std::move(picture.path);
    }
  }

  void AddSingles(const Node& pictures) {
    // Makes sure a named skin exists even if no sheet has added to it. Under a name with * the
    // pictures go to every skin gathered so far.
    if (!skin.starts_with('*')) bySkin[skin];
    for (const Node& picture : pictures.Entries()) {
      for (auto& each : bySkin) each.second[picture.Key()] = Resources::PathInField(picture, Sprite::StaticType());
    }
  }

  // Skin name, then picture name, to asset path.
  OrderedMap<std::string, std::map<std::string, std::string>> bySkin;

 private:
  void AddSheet(const std::string& written) {
    // "fox#big_*" splits into the sheet "fox" and the pattern "big_*". Without a # the pattern is
    // "*", which takes every picture.
    const size_t hash = std::min(written.find('#'), written.size());
    const std::string pattern = hash < written.size() ? written.substr(hash + 1) : "*";
    if (!pattern.ends_with('*')) throw BadContent("what follows the # must end in *");
    // The two go together: a skin named * has no name of its own to give, and a named skin cannot
    // be split into several.
    if (skin.starts_with('*') != (pattern == EVERY_PREFIX)) throw BadContent("a skin named * needs a folder or #*_*");

    for (const SheetPicture& picture : PicturesIn(written.substr(0, hash))) {
      const size_t underscore = picture.name.find('_');
      if (pattern == EVERY_PREFIX && underscore != std::string::npos) {
        // "fox_ear_L" becomes the picture "ear_L" of the skin "fox", as only the first underscore
        // splits.
        bySkin[picture.name.substr(0, underscore)][picture.name.substr(underscore + 1)] = picture.path;
      } else if (picture.name.starts_with(pattern.substr(0, pattern.size() - 1))) {
        // The prefix is cut off: under "big_*" the picture "big_head" is called "head".
        bySkin[skin][picture.name.substr(pattern.size() - 1)] = picture.path;
      }
    }
  }

  std::string skin;
};

Gathered Gather(const Node& entry) {
  Gathered gathered(entry.Key());
  if (entry.IsMap()) {
    entry.AllowKeys({"sheet", "folder", "pictures", "onDemand"});
    if (const Node* folder = entry.Find("folder")) gathered.AddFolder(*folder);
    if (const Node* sheets = entry.Find("sheet")) gathered.AddSheets(*sheets);
    // Must come last: single pictures are added to the skins found above, and replace pictures of
    // the same name.
    if (const Node* pictures = entry.Find("pictures")) gathered.AddSingles(*pictures);
  } else {
    gathered.AddSheets(entry);
  }
  if (gathered.bySkin.empty()) throw BadContent("no picture matches");
  return gathered;
}

}  // namespace

void SkinReader::Read(const Node& entry) {
  entry.Blame([&] {
    const Node* flag = entry.IsMap() ? entry.Find("onDemand") : nullptr;
    const bool onDemand = flag && flag->Bool();
    for (const auto& [name, pictures] : Gather(entry).bySkin) AddToSkin(name, pictures, onDemand);
  });
}

// Lists everything gathered, whether or not a slot shows it.
std::vector<std::string> SkinReader::PicturesOf(const Node& entry) {
  std::vector<std::string> paths;
  entry.Blame([&] {
    for (const auto& [name, pictures] : Gather(entry).bySkin) {
      for (const auto& [picture, path] : pictures) paths.push_back(path);
    }
  });
  return paths;
}

void SkinReader::AddToSkin(const std::string& name, const Pictures& pictures, bool onDemand) {
  // Skins are found again by name, so a further entry adds to the same skin.
  const auto known = std::ranges::find(skins, name, &Skin::Name);
  Skin& skin = known != skins.end() ? **known : *skins.emplace_back(Skin::Create(name));
  for (int index = 0; index < std::ssize(rig.slots); index++) {
    const SlotData& slot = rig.slots[index];
    for (int picture : slot.pictures) {
      const std::string& entry = rig.pictureNames[picture];
      // A picture named for one slot, such as "earL.big", wins over the shared "big". It is taken
      // as drawn for that slot, so the slot's flip is not applied to it.
      const auto own = pictures.find(slot.name + "." + entry);
      const auto found = own != pictures.end() ? own : pictures.find(entry);
      if (found == pictures.end()) continue;
      skin.SetAttachment(index, entry, Attach(slot, entry, found->second, slot.flip && found != own, onDemand));
    }
  }
  // Looks at the whole skin, so an entry that matches nothing passes if an earlier one gave the
  // skin something.
  if (skin.Entries().empty()) throw BadContent("no slot shows any picture of the skin " + name);
}

SharedAttachment SkinReader::Attach(const SlotData& slot, const std::string& name, const std::string& path, bool flip,
                                    bool onDemand) {
  const Asset<Sprite> sprite = Resources::Load<Sprite>(path);
  const Asset<Texture>& texture = sprite->GetTexture();
  // One page for each texture, shared by every attachment and skin that draws from it.
  std::shared_ptr<AtlasPage>& page = pages[texture.Get()];
  if (!page) page = std::make_shared<AtlasPage>(AtlasPage{texture->ResourcePath(), texture, {}, true});
  // Pages start as on demand and stay so only while every picture on them asks for it; one that
  // does not settles it for the whole page, in whatever order they come.
  page->onDemand &= onDemand;

  Attachment::Fit fit{slot.placement};
  if (flip) fit.placement.xAxis = -fit.placement.xAxis;
  // The bending bone's origin at rest, seen from the slot's own bone.
  if (slot.bend != NO_INDEX) fit.joint = slot.toBendingBone.Inverse().origin;
  return std::make_shared<Attachment>(name, fit, sprite, page);
}

}  // namespace SkeletonFormat
