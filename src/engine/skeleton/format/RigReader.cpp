/*
 * Builds a rig from the written bones and slots, one entry at a time and in order, so a bone can
 * only name bones above it. Right after a left-hand entry its mirrored twin is added, unless the
 * document writes that twin itself. Points are written in the space of the whole rig and converted
 * to the space of a bone here. Twins and links between slots are filled in at the end, when every
 * index is known.
 */
#include "engine/skeleton/format/RigReader.h"

#include "engine/reflect/Fields.h"
#include "engine/skeleton/format/Words.h"

namespace SkeletonFormat {
namespace {

struct WrittenFollow {
  std::string bone;
  float by = 1;
  float limit = 0;
  RECORD_FIELDS(bone, by, limit)
};

struct WrittenBone {
  std::string parent;
  // In the space of the whole rig, not relative to the parent.
  std::optional<Vec2> at;
  float angle = 0;
  Vec2 scale{1, 1};
  std::optional<Vec2> lag;
  // Checked against its range even on a bone without `lag`, though it is only used with one.
  float spring = BoneLag().swingsPerSecond;
  float swing = BoneLag().maxDegrees;
  std::optional<WrittenFollow> follows;
  bool sided = false;
  RECORD_FIELDS(parent, at, angle, scale, lag, spring, swing, follows, sided)
};

struct WrittenSlot {
  std::string bone;
  // One picture, a list, or a map from the leader's pictures to this slot's own. Left out, it is
  // the picture with the slot's name.
  Node shows;
  std::optional<Vec2> at;
  float angle = 0;
  Vec2 scale{1, 1};
  bool flip = false;
  // Whether an added right-hand twin is flipped the other way from the left one. It has no effect
  // on a slot that is written out.
  bool flipR = true;
  bool hidden = false;
  Color color;
  float alpha = 1;
  std::string bend;
  std::string follows;
  std::vector<std::string> hiddenBy;
  RECORD_FIELDS(bone, shows, at, angle, scale, flip, flipR, hidden, color, alpha, bend, follows, hiddenBy)
};

constexpr float FASTEST_SPRING = 7;  // beyond this a frame is too long a step for it

void MirrorPoint(std::optional<Vec2>& point) {
  if (point) point->x = -point->x;
}

class RigReader {
 public:
  Rig Read(const Node& document) {
    ReadEach<WrittenBone>(document.At("bones"));
    ReadEach<WrittenSlot>(document.At("slots"));
    // The first of a pair is added before the second exists, so twins can only be looked up once
    // all are in.
    for (BoneData& bone : rig.bones) bone.twin = rig.FindBone(TwinName(bone.name));
    for (SlotData& slot : rig.slots) slot.twin = rig.FindSlot(TwinName(slot.name));
    for (const SlotLinks& links : unresolved) links.entry->Blame([&] { Resolve(links); });
    // The rig is a member, so without the move it would be copied. The reader is spent afterwards.
    return std::move(rig);
  }

 private:
  // A slot may name others that are written after it.
  struct SlotLinks {
    int slot;
    std::string leader;
    std::vector<std::string> hiddenBy;
    // Lets a broken link be blamed on the entry that wrote it. An added twin shares the entry of
    // the left one.
    const Node* entry;
  };

  // "armL" adds armL and then armR, unless the list has its own "armR". A right-hand entry never
  // adds a left one.
  template <class Written>
  void ReadEach(const Node& list) {
    for (const Node& entry : list.Entries()) {
      entry.Blame([&] {
        // An entry with nothing after its name takes all the defaults.
        Written written = entry.IsNull() ? Written() : ReadAs<Written>(entry);
        Add(entry.Key(), written, entry);
        const std::string twin = TwinName(entry.Key());
        if (!twin.ends_with('R') || list.Find(twin)) return;
        // Changes `written` in place, so the left one must have been added by now.
        Mirror(written);
        Add(twin, written, entry);
      });
    }
  }

  // Only a bone already in the rig counts as a twin, so names without a side stay as they are.
  void MirrorBoneName(std::string& name) const {
    if (rig.FindBone(TwinName(name)) != NO_INDEX) name = TwinName(name);
  }

  // Mirrors about the line x = 0: a bone at (3, 2) turned by 20 gets a twin at (-3, 2) turned by
  // -20. Scale and the spring settings carry over.
  void Mirror(WrittenBone& bone) const {
    MirrorBoneName(bone.parent);
    if (bone.follows) MirrorBoneName(bone.follows->bone);
    MirrorPoint(bone.at);
    MirrorPoint(bone.lag);
    bone.angle = -bone.angle;
  }

  void Mirror(WrittenSlot& slot) const {
    MirrorBoneName(slot.bone);
    MirrorBoneName(slot.bend);
    // Slots may be written further down, so this goes by the ending alone and does not ask the
    // rig.
    if (slot.follows.ends_with('L')) slot.follows = TwinName(slot.follows);
    for (std::string& name : slot.hiddenBy) {
      if (name.ends_with('L')) name = TwinName(name);
    }
    MirrorPoint(slot.at);
    slot.angle = -slot.angle;
    slot.flip = slot.flip != slot.flipR;
  }

  // A bone joins the rig only once it is fully read, so it cannot name itself, and a parent's
  // index is always below its child's.
  int Bone(const std::string& name) const {
    const int bone = rig.FindBone(name);
    if (bone == NO_INDEX) throw BadContent("there is no bone '" + name + "' above this line");
    return bone;
  }

  // New names go at the end, so indices already handed out stay valid. Slots that name the same
  // picture share its index.
  int Picture(const std::string& name) {
    if (rig.FindPicture(name) == NO_INDEX) rig.pictureNames.push_back(name);
    return rig.FindPicture(name);
  }

  void Add(const std::string& name, const WrittenBone& written, const Node&) {
    BoneData bone{.name = name, .angle = written.angle, .scale = written.scale, .sided = written.sided};
    if (!written.parent.empty()) bone.parent = Bone(written.parent);
    const Affine parent = bone.parent == NO_INDEX ? Affine() : rig.bones[bone.parent].rest;
    // With an unturned, unscaled parent at (10, 0), a bone written at (12, 5) gets the position
    // (2, 5).
    if (written.at) bone.position = parent.Inverse().Point(*written.at);
    bone.rest = parent * Affine::From(bone.position, bone.angle, bone.scale);

    if (written.spring <= 0 || written.spring > FASTEST_SPRING)
      throw BadContent("spring must be above 0 and at most 7");
    // Goes into `placing` at the same index as the bone in `bones`; the two lists must grow
    // together.
    BonePlacing placing{bone.position, bone.angle, bone.scale, bone.parent};
    if (written.lag) {
      placing.lag = static_cast<int>(rig.lags.size());
      rig.lags.push_back({bone.rest.Inverse().Point(*written.lag), written.spring, written.swing});
    }
    if (written.follows) {
      placing.follow = static_cast<int>(rig.follows.size());
      rig.follows.push_back({Bone(written.follows->bone), written.follows->by, written.follows->limit});
    }
    rig.bones.push_back(std::move(bone));
    rig.placing.push_back(placing);
  }

  void Add(const std::string& name, const WrittenSlot& written, const Node& entry) {
    SlotData slot{.name = name, .bone = Bone(written.bone.empty() ? name : written.bone), .flip = written.flip};
    const Affine& bone = rig.bones[slot.bone].rest;
    slot.placement =
        Affine::From(written.at ? bone.Inverse().Point(*written.at) : Vec2(0), written.angle, written.scale);
    // The two alphas multiply: 0.5 in the color and 0.5 in `alpha` make 0.25.
    slot.color = {written.color.r, written.color.g, written.color.b, written.color.a * written.alpha};
    if (!written.bend.empty()) {
      slot.bend = Bone(written.bend);
      // The bending joint is later taken from where this bone lies relative to the slot's, so the
      // two need different origins.
      if (rig.bones[slot.bend].rest.origin == bone.origin) throw BadContent("the bending bone lies on the slot's own");
      slot.toBendingBone = rig.bones[slot.bend].rest.Inverse() * bone;
    }

    ReadPictures(slot, written.shows.IsNull() ? Node(name) : written.shows);
    // The first picture written is the one shown at rest.
    if (!written.hidden) slot.restPicture = slot.pictures.front();
    // The slot is pushed on the next line, so the current count is its index.
    unresolved.push_back({static_cast<int>(rig.slots.size()), written.follows, written.hiddenBy, &entry});
    rig.slots.push_back(std::move(slot));
  }

  // `pictures` and `leaderPictures` stay in step, so one index gives the leader's picture and the
  // slot's answer to it. Without a map the two are the same.
  void ReadPictures(SlotData& slot, const Node& shows) {
    const std::vector<Node> names = shows.IsScalar() ? std::vector{shows}
                                    : shows.IsMap()  ? shows.Entries()
                                                     : shows.Items();
    if (names.empty()) throw BadContent("the slot shows nothing");
    for (const Node& name : names) {
      slot.pictures.push_back(Picture(name.Text()));
      slot.leaderPictures.push_back(Picture(shows.IsMap() ? name.Key() : name.Text()));
    }
  }

  int Slot(const std::string& name) const {
    const int slot = rig.FindSlot(name);
    if (slot == NO_INDEX) throw BadContent("there is no slot '" + name + "'");
    return slot;
  }

  void Resolve(const SlotLinks& links) {
    SlotData& slot = rig.slots[links.slot];
    for (const std::string& name : links.hiddenBy) slot.hiddenBy.push_back(Slot(name));
    if (links.leader.empty()) return;

    slot.leader = Slot(links.leader);
    // Links are set one by one, so a ring is caught by the link that would close it: with A
    // following B, the walk from B's leader A leads back to B. That keeps every later walk finite.
    for (int leader = slot.leader; leader != NO_INDEX; leader = rig.slots[leader].leader) {
      if (leader == links.slot) throw BadContent("the slot follows itself");
    }
    const std::vector<int>& shown = rig.slots[slot.leader].pictures;
    for (int picture : slot.leaderPictures) {
      if (std::ranges::find(shown, picture) != shown.end()) continue;
      throw BadContent("the slot '" + links.leader + "' shows no picture '" + rig.pictureNames[picture] + "'");
    }
  }

  Rig rig;
  std::vector<SlotLinks> unresolved;
};

}  // namespace

Rig ReadRig(const Node& document) { return RigReader().Read(document); }

}  // namespace SkeletonFormat
