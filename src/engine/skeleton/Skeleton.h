#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/skins/Skin.h"

class Material;
class SkeletonData;
class Sprite;

// One posed copy of a skeleton: where its bones are and what its slots show. Lengths are pixels from its origin.
// Naming a bone, slot, picture or skin that does not exist throws.
class Skeleton {
 public:
  explicit Skeleton(Asset<SkeletonData> data);

  const Rig& GetRig() const { return rig; }

  // May be none. What the skin lacks comes from the data's default skin.
  const SharedSkin& GetSkin() const { return skin; }
  void SetSkin(SharedSkin value);
  void SetSkin(std::string_view name);

  // What code does to a slot lasts until SetSlotsToSetupPose; an animation wins only while it sets that slot's picture.
  bool HasSlot(std::string_view slot) const { return rig.FindSlot(slot) != NO_INDEX; }
  std::shared_ptr<const Attachment> SlotAttachment(std::string_view slot);
  void SetSlotAttachment(std::string_view slot, std::shared_ptr<const Attachment> attachment);  // null hides
  void ShowPicture(std::string_view slot, std::string_view picture);
  // Multiplies what the rig and the animations say.
  Color SlotColor(std::string_view slot) const { return slots[SlotIndex(slot)].color; }
  void SetSlotColor(std::string_view slot, Color color) { SetSlotColor(SlotIndex(slot), color); }
  // By the slot's place in the rig, for what sets it every frame: it holds for any skeleton of the same data.
  int SlotIndex(std::string_view slot) const;
  void SetSlotColor(int slot, Color color) {
    if (std::exchange(slots.at(slot).color, color) != color) ChangeSlots();
  }
  void SetSlotsToSetupPose();
  // Changes with every change made through the calls above to a slot or the skin, and no two skeletons ever share
  // one: what sets a slot in every frame can tell from it that the slot still holds what it set.
  uint64_t SlotStamp() const { return slotChanges; }

  int BoneIndex(std::string_view bone) const;
  const Affine& BonePlacement(int bone) const { return bones[bone].placement; }
  // Draws the bone towards a point, by `blend` from 0 (released) to 1.
  void DriveBone(int bone, Vec2 point, float blend);

  // Animations write here; PlaceBones then makes it show. `travel` is how far the whole skeleton was carried in these
  // seconds, for the bones that lag.
  Pose& GetPose() {
    ++changes;
    return pose;
  }
  void PlaceBones(float seconds = 0, Vec2 travel = {0, 0});

  struct ShownSlot {
    const SlotData* data = nullptr;
    const Attachment* attachment = nullptr;
    Color color;
  };

  // What there is to draw, back to front. Valid until the skeleton or its skin is changed, and found again only then.
  const std::vector<ShownSlot>& ShownSlots();
  // Where the points of the shown slots' attachments lie, slot after slot, in pixels. Valid as long as ShownSlots.
  const std::vector<Vec2>& PlacedPoints();
  // What drawing wants of each of ShownSlots, beside the rest, so that it reads neither the slots nor their
  // attachments. Valid as long as ShownSlots.
  struct ShownLook {
    const Sprite* sprite;
    const Material* material;  // the attachment's own; none: the skeleton's
    Color color;
    bool mesh;
  };
  const std::vector<ShownLook>& ShownLooks() {
    ShownSlots();
    return shownLooks;
  }
  // Where on its picture each point of the shown slot at `index` of ShownSlots lies. Valid as long as ShownSlots.
  std::span<const Vec2> ShownUvs(size_t index) const {
    const ShownPoints& slot = shownPoints[index];
    return {shownUvs.data() + slot.first, static_cast<size_t>(slot.count)};
  }
  Vec2 PointOf(const SlotData& slot, Vec2 position, float bend) const {
    const Vec2 straight = bones[slot.bone].placement.Point(position);
    if (bend == 0 || slot.bend == NO_INDEX) return straight;
    return glm::mix(straight, bones[slot.bend].placement.Point(slot.toBendingBone.Point(position)), bend);
  }

  // The box around all that is shown; none when nothing is.
  std::optional<Rect> PixelBounds();
  // A box that holds PixelBounds and the origin, found from the bones alone, around every picture that each slot might
  // show, whatever the animations choose. Culling asks for it first, so that a skeleton out of sight neither places
  // its points nor finds what it shows.
  std::optional<Rect> LooseBounds();

 private:
  // What placing writes for every bone, two to a cache line; what only some bones have lies apart.
  struct Bone {
    Affine placement;
    Vec2 travel{0, 0};  // from rest, in the parent's space
  };

  // Of the bones that have been driven, by bone.
  struct Drive {
    int bone = NO_INDEX;
    Vec2 to{0, 0};
    float blend = 0;
  };

  // Of each bone that lags, in the order of the rig's lags.
  struct Lagging {
    std::optional<Vec2> tip;
    Vec2 velocity{0, 0};
  };

  struct Slot {
    Color color{1, 1, 1, 1};
    int picture = NO_INDEX;  // when no animation says otherwise
    std::optional<std::shared_ptr<const Attachment>> forced;
    int lookedUp = Pose::UNSET;  // the picture that `found` is for
    std::shared_ptr<const Attachment> found;
  };

  void ChangeSlots() {
    ++changes;
    slotChanges = NextSlotStamp();
  }
  static uint64_t NextSlotStamp();
  // A change of what some slot might show: more than of its colour.
  void ChangePictures() {
    ChangeSlots();
    ++pictureChanges;
  }
  // Whether what decides the shown slots is as it was when they were last found: then only bones have moved.
  bool ShowsAsBefore();
  int PictureOf(int slot) const;
  const std::shared_ptr<const Attachment>& AttachmentOf(int slot);
  void ForgetLookUpsIfSkinChanged();
  Vec2 FollowedTravel(const BoneFollow& follow) const;
  static Vec2 DrivenTravel(const Drive& drive, const BonePlacing& rest, const Affine& parent, Vec2 travel);
  static void Swing(Bone& bone, Lagging& lagging, const BoneLag& lag, float seconds, Vec2 travel);

  Asset<SkeletonData> data;
  const Rig& rig;
  SharedSkin skin;
  std::optional<int> seenSkinRevision;
  Pose pose;
  std::vector<Bone> bones;
  std::vector<int> layers;  // of each bone, as its slots are drawn
  std::vector<Drive> drives;
  std::vector<Lagging> lagging;
  std::vector<Slot> slots;
  uint64_t changes = 0;                              // Of anything that may change what is shown or where.
  uint64_t slotChanges = 0;                          // The stamp of the last change of a slot or the skin.
  std::optional<std::pair<uint64_t, int>> shownFor;  // The changes and the skin's revision that `shown` is for.
  std::vector<ShownSlot> shown;
  // What placing and drawing read of each of `shown`, and its attachment's points, laid out side by side when `shown`
  // is found, so that a frame reads neither the attachments nor their points where they lie, and the positions apart
  // from what only drawing wants. Attachments never change, so these and `shownLooks` are stale only when `shown` is.
  struct ShownPoints {
    int bone;
    int bend;   // NO_INDEX where no point goes with a bending bone
    int first;  // in the arrays below
    int count;
  };
  std::vector<ShownPoints> shownPoints;
  std::vector<Vec2> shownPositions;  // in the space of the slot's bone
  std::vector<float> shownBends;     // beside the positions, read only for a slot that bends
  std::vector<Vec2> shownUvs;
  std::vector<ShownLook> shownLooks;
  void CopyShownPoints();
  uint64_t shownVersion = 0;
  // What `shown` was found from: the slots' and skin's changes and revision, the pose's layers, its pictures and
  // colours of the slots that might show something, and the bones' layers. An animation writes the pose every frame,
  // but mostly moves bones alone; and most slots, made for clothes that this one does not wear, never show anything.
  struct SlotInput {
    int picture;
    float values[Pose::VALUES_PER_SLOT];
  };
  struct ShownInputs {
    bool known = false;
    uint64_t slotChanges = 0;
    int skinRevision = 0;
    std::vector<int> boneSteps;
    std::vector<SlotInput> slotInputs;  // of `mayShow`
    std::vector<int> layers;
  };
  SlotInput InputOf(int slot) const;
  ShownInputs shownFrom;
  std::optional<std::pair<uint64_t, uint64_t>> pointsFor;  // The changes and the version of `shown` of `points`.
  std::vector<Vec2> points;
  Rect pointsBox;  // around `points`

  // What LooseBounds reads: for each bone that carries slots, the box in its space around every picture that they
  // might show; apart, the same for each slot that shows nothing until an animation picks its picture, and for each
  // slot that bends, as the bending bone carries it. Found again only when the skin or a slot's pictures change, so
  // that only the bones, and the pose's pictures of the slots apart, are read in every frame.
  struct Reach {
    int onlyPosed;  // the slot, when the box counts only while the pose picks its picture; else NO_INDEX
    int bone;
    Rect box;
  };
  struct BentReach {
    int onlyPosed;
    int bend;
    Affine toBendingBone;
    Rect box;
  };
  // Brings the reach and `mayShow` up to date.
  void FollowPictures();
  void FindReach();
  uint64_t pictureChanges = 0;                       // Of skins, pictures and attachments, through the calls above.
  std::optional<std::pair<uint64_t, int>> reachFor;  // The picture changes and the skin's revision of the reach.
  std::vector<Reach> reach;
  std::vector<BentReach> bentReach;
  // The slots that might show something, and those whose pictures they follow: no other changes what is shown.
  std::vector<int> mayShow;
};
