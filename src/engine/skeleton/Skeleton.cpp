/*
 * Poses a skeleton and works out what it shows and where. PlaceBones turns the pose into a
 * placement and a layer for each bone; ShownSlots picks the attachments and sorts them by layer,
 * and PlacedPoints puts their points where the bones are. Each later stage keeps its result and
 * compares counters to see whether it is stale, so a frame that only moves bones keeps its list of
 * slots. LooseBounds takes a cheaper way, from boxes gathered per bone, without placing points.
 */
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <span>
#include <stdexcept>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/skins/Attachment.h"

namespace {

constexpr float LAG_DAMPING = 0.35f;          // of what would just keep a lagging bone from overshooting
constexpr float LONGEST_LAG_STEP = 1 / 50.f;  // a slow frame must not make the spring explode

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name, const SkeletonData& data) {
  throw std::invalid_argument(fmt::format("The skeleton {} has no {} '{}'", data.Name(), what, name));
}

// Bit for bit, since that is what was worked out from them.
template <class T>
bool SameBits(std::span<const T> a, std::span<const T> b) {
  // An empty span may have a null pointer, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// A zero vector comes back as it is, so there is no division by zero as long as `longest` is not
// negative.
Vec2 Limited(Vec2 v, float longest) {
  const float length = glm::length(v);
  return length > longest ? v * (longest / length) : v;
}

}  // namespace

// Shared by all skeletons and counted from 1. Only uniqueness matters, not the order against other
// memory, so relaxed is enough.
uint64_t Skeleton::NextSlotStamp() {
  static std::atomic<uint64_t> stamps = 0;
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

Skeleton::Skeleton(Asset<SkeletonData> skeletonData)
    : data(std::move(skeletonData)),
      rig(data->GetRig()),
      pose(Pose::AtRest(rig)),
      bones(rig.bones.size()),
      layers(rig.bones.size()),
      lagging(rig.lags.size()),
      slots(rig.slots.size()) {
  SetSlotsToSetupPose();
  PlaceBones();
}

void Skeleton::SetSkin(SharedSkin value) {
  skin = std::move(value);
  // Another skin may happen to have the same revision number, so the number alone would not show
  // that the look-ups are stale.
  seenSkinRevision.reset();
  ChangePictures();
}

void Skeleton::SetSkin(std::string_view name) {
  SharedSkin found = data->FindSkin(name);
  if (!found) ThrowUnknown("skin", name, *data);
  SetSkin(std::move(found));
}

SharedAttachment Skeleton::SlotAttachment(std::string_view slot) {
  ForgetLookUpsIfSkinChanged();
  return AttachmentOf(SlotIndex(slot));
}

// Forcing lasts until it is replaced or reset, but a picture set by an animation still goes before
// it. A null attachment is stored as well: it empties the slot, which is not the same as forcing
// nothing.
void Skeleton::SetSlotAttachment(std::string_view slot, SharedAttachment attachment) {
  ForgetLookUpsIfSkinChanged();
  const int index = SlotIndex(slot);
  // Cleared before the comparison below, or AttachmentOf would answer the old forced attachment
  // instead of the skin's.
  slots[index].forced.reset();
  ChangePictures();
  // Putting back what the skin has there gives the slot back to the skin.
  if (!attachment || attachment != AttachmentOf(index)) slots[index].forced = std::move(attachment);
}

// Only pictures listed for the slot are accepted, and an unknown one throws before anything has
// changed. The choice shows while no animation sets the slot's picture and the slot has no leader.
void Skeleton::ShowPicture(std::string_view slot, std::string_view picture) {
  const int index = SlotIndex(slot);
  const std::vector<int>& pictures = rig.slots[index].pictures;
  const auto found = std::find(pictures.begin(), pictures.end(), rig.FindPicture(picture));
  if (found == pictures.end()) ThrowUnknown("picture", fmt::format("{}.{}", slot, picture), *data);
  slots[index].picture = *found;
  slots[index].forced.reset();
  ChangePictures();
}

void Skeleton::SetSlotsToSetupPose() {
  // The whole Slot is replaced, so forced attachments, colours and remembered look-ups go back to
  // their defaults too.
  for (size_t i = 0; i < slots.size(); i++) slots[i] = {.picture = rig.slots[i].restPicture};
  ChangePictures();
}

int Skeleton::BoneIndex(std::string_view bone) const {
  const int index = rig.FindBone(bone);
  if (index == NO_INDEX) ThrowUnknown("bone", bone, *data);
  return index;
}

int Skeleton::SlotIndex(std::string_view slot) const {
  const int index = rig.FindSlot(slot);
  if (index == NO_INDEX) ThrowUnknown("slot", slot, *data);
  return index;
}

void Skeleton::DriveBone(int bone, Vec2 point, float blend) {
  if (bone < 0 || bone >= std::ssize(bones)) throw std::out_of_range("The skeleton has no such bone");
  // Kept sorted by bone with one entry for each, because PlaceBones walks the drives in step with
  // the bones.
  const auto found = std::ranges::lower_bound(drives, bone, {}, &Drive::bone);
  Drive& drive = found != drives.end() && found->bone == bone ? *found : *drives.insert(found, {.bone = bone});
  drive.to = point;
  drive.blend = blend;
}

// Relies on parents coming before children: a parent's placement and layer are already this call's
// when a child reads them. Raising `changes` is what makes the shown slots and placed points be
// checked again.
void Skeleton::PlaceBones(float seconds, Vec2 travel) {
  ++changes;
  const Affine origin;
  auto drive = drives.begin();
  for (int i = 0; i < std::ssize(bones); i++) {
    const BonePlacing& rest = rig.placing[i];
    const float* values = &pose.values[Pose::BoneValues(i)];
    const bool isRoot = rest.parent == NO_INDEX;
    const Affine& parent = isRoot ? origin : bones[rest.parent].placement;

    Bone& bone = bones[i];
    // Most bones neither follow another nor are driven, and this runs for every bone of every skeleton each frame.
    bone.travel = Vec2(values[Pose::X], values[Pose::Y]);
    if (rest.follow != NO_INDEX) bone.travel += FollowedTravel(rig.follows[rest.follow]);
    if (drive != drives.end() && drive->bone == i) {
      // The point is blended with the travel found so far, following included. A blend of 0 skips
      // the inverse of the parent.
      if (drive->blend > 0) bone.travel = DrivenTravel(*drive, rest, parent, bone.travel);
      ++drive;
    }
    Affine local = Affine::From(rest.position + bone.travel, rest.angle + values[Pose::ROTATE],
                                rest.scale * Vec2(values[Pose::SCALE_X], values[Pose::SCALE_Y]));
    // Leans the y axis over and leaves the x axis alone: at 45 degrees and scale 1, (0, 1) becomes
    // (-1, 1).
    if (values[Pose::SHEAR] != 0) local.yAxis -= local.xAxis * std::tan(glm::radians(values[Pose::SHEAR]));
    bone.placement = parent * local;
    // Done before any child is placed, so that children are carried along by the swing.
    if (rest.lag != NO_INDEX) Swing(bone, lagging[rest.lag], rig.lags[rest.lag], seconds, travel);

    const int layer = pose.steps[Pose::LayerStep(i)];
    // A layer that no animation has set is inherited, so raising an upper arm raises the hand with
    // it unless the hand has its own.
    layers[i] = layer != Pose::UNSET ? layer : isRoot ? 0 : layers[rest.parent];
  }
}

// With `by` 0.5 and `limit` 3, a travel of (10, 0) gives (5, 0), cut to (3, 0). A bone that comes
// later in the rig than its follower still has the travel of the previous call.
Vec2 Skeleton::FollowedTravel(const BoneFollow& follow) const {
  const Vec2 followed = bones[follow.bone].travel * follow.by;
  return follow.limit > 0 ? Limited(followed, follow.limit) : followed;
}

Vec2 Skeleton::DrivenTravel(const Drive& drive, const BonePlacing& rest, const Affine& parent, Vec2 travel) {
  // The point is brought into the parent's space and the rest position taken off, giving a travel
  // that can be mixed with the animated one. With an unturned parent at (100, 0) and a rest of
  // (10, 0), the point (130, 0) gives (20, 0).
  const Vec2 driven = parent.Inverse().Point(drive.to) - rest.position;
  return glm::mix(travel, driven, drive.blend);
}

// The tip hangs on a spring from where the animation wants it, and the bone turns to point at it.
void Skeleton::Swing(Bone& bone, Lagging& lagging, const BoneLag& lag, float seconds, Vec2 travel) {
  const Vec2 arm = bone.placement.Direction(lag.tip);
  const Vec2 wanted = bone.placement.origin + arm;
  const float armLength = glm::length(arm);
  // How far the tip is from where it should be. The skeleton's own travel is taken off, so the tip
  // lags behind when the whole skeleton moves: a travel of (10, 0) alone strays it by (-10, 0).
  // The first time there is no stray, so nothing jerks.
  Vec2 stray = lagging.tip ? *lagging.tip - travel - wanted : Vec2(0);

  const float step = std::min(seconds, LONGEST_LAG_STEP);
  const float pull = 2 * Math::PI * lag.swingsPerSecond;
  const float farthest = armLength * glm::radians(lag.maxDegrees);
  // Limited before the spring acts as well as after, so that a sudden jump does not turn into a
  // huge velocity. An arm of 100 and 25 degrees allow about 43.6.
  stray = Limited(stray, farthest);
  // The velocity changes first and the new one moves the tip, which keeps the spring steadier than
  // using the old one.
  lagging.velocity -= (pull * pull * stray + 2 * LAG_DAMPING * pull * lagging.velocity) * step;
  stray = Limited(stray + lagging.velocity * step, farthest);
  // Placing without time passing does not start the spring, but moves a tip that already exists.
  if (seconds > 0 || lagging.tip) lagging.tip = wanted + stray;
  if (armLength == 0) return;

  // The cross product keeps only the sideways part of the stray; over the squared length it is
  // roughly the angle. An arm of (100, 0) and a stray of (0, 10) give 0.1 radians. Only the axes
  // are turned below, so the bone stays at its joint.
  const float radians = (arm.x * stray.y - arm.y * stray.x) / (armLength * armLength);
  const Affine turn = Affine::From({0, 0}, glm::degrees(radians));
  bone.placement.xAxis = turn.Direction(bone.placement.xAxis);
  bone.placement.yAxis = turn.Direction(bone.placement.yAxis);
}

// Must run before AttachmentOf, which trusts its remembered look-ups and does not check the skin's
// revision itself.
void Skeleton::ForgetLookUpsIfSkinChanged() {
  const int revision = skin ? skin->Revision() : 0;
  if (std::exchange(seenSkinRevision, revision) == revision) return;
  for (Slot& slot : slots) slot.lookedUp = Pose::UNSET;
}

// An animation's choice goes first, then the leader's picture, then the slot's own. Leaders are
// followed by recursion, so they must not form a circle.
int Skeleton::PictureOf(int slot) const {
  const int animated = pose.steps[pose.PictureStep(slot)];
  if (animated != Pose::UNSET) return animated;
  const SlotData& rest = rig.slots[slot];
  if (rest.leader == NO_INDEX) return slots[slot].picture;

  // A leader showing leaderPictures[2] makes this slot show pictures[2]; a picture not listed
  // there leaves it empty.
  const auto found = std::find(rest.leaderPictures.begin(), rest.leaderPictures.end(), PictureOf(rest.leader));
  return found == rest.leaderPictures.end() ? NO_INDEX : rest.pictures[found - rest.leaderPictures.begin()];
}

const SharedAttachment& Skeleton::AttachmentOf(int index) {
  Slot& slot = slots[index];
  if (slot.forced && pose.steps[pose.PictureStep(index)] == Pose::UNSET) return *slot.forced;

  const int picture = PictureOf(index);
  // The picture is remembered even when nothing is found for it, so a missing attachment is not
  // searched for again. The reference answered is to the slot's own field and changes with the
  // next look-up.
  if (std::exchange(slot.lookedUp, picture) == picture) return slot.found;
  slot.found = nullptr;
  if (picture == NO_INDEX) return slot.found;
  if (skin) slot.found = skin->GetAttachment(index, rig.pictureNames[picture]);
  if (!slot.found) slot.found = data->DefaultSkin().GetAttachment(index, rig.pictureNames[picture]);
  return slot.found;
}

const std::vector<Skeleton::ShownSlot>& Skeleton::ShownSlots() {
  const std::pair<uint64_t, int> state{changes, skin ? skin->Revision() : 0};
  if (shownFor == state) return shown;
  shownFor = state;
  // Something has changed, but perhaps only the bones' placements. Then the list stays, and so
  // does shownVersion.
  if (ShowsAsBefore()) return shown;
  ++shownVersion;
  ForgetLookUpsIfSkinChanged();
  shown.clear();
  const auto layerOf = [&](const ShownSlot& slot) { return layers[slot.data->bone]; };
  const auto isFilled = [&](int slot) { return AttachmentOf(slot) != nullptr; };
  for (int i = 0; i < std::ssize(slots); i++) {
    const Attachment* attachment = AttachmentOf(i).get();
    // Hiding asks only for an attachment, so a slot that is fully transparent still hides others.
    if (!attachment || std::ranges::any_of(rig.slots[i].hiddenBy, isFilled)) continue;
    const float* values = &pose.values[pose.SlotValues(i)];
    const Color animated{values[Pose::RED], values[Pose::GREEN], values[Pose::BLUE], values[Pose::ALPHA]};
    const Color color = animated * slots[i].color;
    if (color.a <= 0) continue;

    const ShownSlot slot{&rig.slots[i], attachment, color};
    // Searching from the back puts a slot after those of its own layer, which keeps the rig's
    // order among equals. Slots on layers 0, 1, 0 are drawn as first, third, second.
    auto place = shown.end();
    while (place != shown.begin() && layerOf(place[-1]) > layerOf(slot)) --place;
    shown.insert(place, slot);
  }
  CopyShownPoints();
  return shown;
}

// Lays the points of all shown slots end to end, so that PlacedPoints runs over plain arrays.
// Entry i of shownPoints belongs to entry i of `shown`: slots with 4 and 6 points get the ranges
// starting at 0 and 4.
void Skeleton::CopyShownPoints() {
  shownPoints.clear();
  shownPositions.clear();
  shownBends.clear();
  shownUvs.clear();
  shownLooks.clear();
  for (const ShownSlot& slot : shown) {
    const Attachment& attachment = *slot.attachment;
    shownLooks.push_back(
        {attachment.GetSprite().Get(), attachment.GetMaterial().Get(), slot.color, attachment.IsMesh()});
    const std::vector<Attachment::Point>& from = slot.attachment->Points();
    const int bend = slot.attachment->Bends() ? slot.data->bend : NO_INDEX;
    shownPoints.push_back(
        {slot.data->bone, bend, static_cast<int>(shownPositions.size()), static_cast<int>(from.size())});
    for (const Attachment::Point& point : from) {
      shownPositions.push_back(point.position);
      shownBends.push_back(point.bend);
      shownUvs.push_back(point.uv);
    }
  }
}

Skeleton::SlotInput Skeleton::InputOf(int slot) const {
  SlotInput input{pose.steps[pose.PictureStep(slot)], {}};
  std::memcpy(input.values, &pose.values[pose.SlotValues(slot)], sizeof input.values);
  return input;
}

// Compares all that the list was made from with what holds now. On a difference it stores the new
// inputs at once, so the caller has to rebuild the list after a false: the next call would answer
// true.
bool Skeleton::ShowsAsBefore() {
  const int revision = skin ? skin->Revision() : 0;
  // Comes first because it refreshes mayShow, the slots whose inputs are compared.
  FollowPictures();
  const std::span<const int> boneSteps(pose.steps.data(), pose.boneCount);
  ShownInputs& from = shownFrom;
  bool same = from.known && from.slotChanges == slotChanges && from.skinRevision == revision &&
              SameBits<int>(from.boneSteps, boneSteps) && from.layers == layers &&
              from.slotInputs.size() == mayShow.size();
  for (size_t i = 0; same && i < mayShow.size(); i++) {
    const SlotInput input = InputOf(mayShow[i]);
    same = std::memcmp(&input, &from.slotInputs[i], sizeof input) == 0;
  }
  if (same) return true;
  from.known = true;
  from.slotChanges = slotChanges;
  from.skinRevision = revision;
  from.boneSteps.assign(boneSteps.begin(), boneSteps.end());
  from.slotInputs.clear();
  for (const int slot : mayShow) from.slotInputs.push_back(InputOf(slot));
  from.layers = layers;
  return false;
}

const std::vector<Vec2>& Skeleton::PlacedPoints() {
  // Called before the state is formed, since it may raise shownVersion and replace the point
  // arrays.
  const std::vector<ShownSlot>& slotsShown = ShownSlots();
  const std::pair<uint64_t, uint64_t> state{changes, shownVersion};
  if (pointsFor == state) return points;
  pointsFor = state;
  points.resize(shownPositions.size());
  // The box is found on the way, since culling asks for it every frame and drawing wants the points anyway.
  Vec2 low(std::numeric_limits<float>::max()), high(-low);
  for (size_t i = 0; i < shownPoints.size(); i++) {
    // As PointOf, with the bones looked up once for the slot.
    const ShownPoints& slot = shownPoints[i];
    const Affine& placement = bones[slot.bone].placement;
    const Affine* bending = slot.bend == NO_INDEX ? nullptr : &bones[slot.bend].placement;
    const Affine* toBending = bending ? &slotsShown[i].data->toBendingBone : nullptr;
    for (int at = slot.first; at < slot.first + slot.count; at++) {
      const Vec2 position = shownPositions[at];
      Vec2 placed = placement.Point(position);
      // A bend of 0.25 puts the point a quarter of the way from where the slot's bone has it to
      // where the bending bone would.
      if (bending && shownBends[at] != 0)
        placed = glm::mix(placed, bending->Point(toBending->Point(position)), shownBends[at]);
      low = glm::min(low, placed);
      high = glm::max(high, placed);
      points[at] = placed;
    }
  }
  pointsBox = Rect::FromMinMax(low, high);
  return points;
}

std::optional<Rect> Skeleton::PixelBounds() {
  // Brings both `shown` and pointsBox up to date.
  PlacedPoints();
  if (shown.empty()) return {};
  return pointsBox;
}

// A slot shows what code forced on it, or one of its own pictures as the skin or the default skin has it. One that
// shows nothing while no animation picks its picture, which is how props, signs and tears wait, is taken only then.
void Skeleton::FollowPictures() {
  // The pose is not part of the state, so playing an animation does not gather the boxes anew.
  const std::pair<uint64_t, int> state{pictureChanges, skin ? skin->Revision() : 0};
  if (reachFor == state) return;
  reachFor = state;
  FindReach();
}

// Boxes everything each slot could show, in the space of its bone, so that LooseBounds needs only
// the bones' placements. It also lists in mayShow the slots whose inputs can alter what is shown.
void Skeleton::FindReach() {
  reach.clear();
  bentReach.clear();
  mayShow.clear();
  const auto grow = [](std::optional<Rect>& into, const Rect& box) {
    into = into ? Rect::FromMinMax(glm::min(into->Min(), box.Min()), glm::max(into->Max(), box.Max())) : box;
  };
  std::vector<std::optional<Rect>> byBone(bones.size());
  for (int i = 0; i < std::ssize(slots); i++) {
    const SlotData& slot = rig.slots[i];
    const std::optional<SharedAttachment>& forced = slots[i].forced;
    // A slot forced to be empty counts as showing nothing. A follower counts as showing, whatever
    // its leader has at the moment.
    const bool showsUnposed = forced ? *forced != nullptr : slot.leader != NO_INDEX || slots[i].picture != NO_INDEX;
    std::optional<Rect> box;
    bool bends = false;
    const auto take = [&](const Attachment* attachment) {
      if (!attachment) return;
      grow(box, attachment->PointsBox());
      bends = bends || attachment->Bends();
    };
    if (forced) take(forced->get());
    // Needed even when an attachment is forced, since an animation may pick any of these over it.
    for (const int picture : slot.pictures) {
      SharedAttachment found = skin ? skin->GetAttachment(i, rig.pictureNames[picture]) : nullptr;
      if (!found) found = data->DefaultSkin().GetAttachment(i, rig.pictureNames[picture]);
      take(found.get());
    }
    if (!box) continue;
    mayShow.push_back(i);
    const int onlyPosed = showsUnposed ? NO_INDEX : i;
    if (showsUnposed) {
      // Slots that can show at any time share one box per bone; the waiting ones stay apart, as
      // each must be tested against the pose.
      grow(byBone[slot.bone], *box);
    } else {
      reach.push_back({onlyPosed, slot.bone, *box});
    }
    if (slot.bend != NO_INDEX && bends) bentReach.push_back({onlyPosed, slot.bend, slot.toBendingBone, *box});
  }
  for (int bone = 0; bone < std::ssize(byBone); bone++) {
    if (byBone[bone]) reach.push_back({NO_INDEX, bone, *byBone[bone]});
  }
  // A slot that follows another's pictures changes with the leader's, whatever the leader itself shows.
  for (size_t i = 0; i < mayShow.size(); i++) {
    const int leader = rig.slots[mayShow[i]].leader;
    // The list grows while it is walked, so a leader's own leader is added too. That is why the
    // loop goes by index: push_back may move the elements.
    if (leader != NO_INDEX && std::ranges::find(mayShow, leader) == mayShow.end()) mayShow.push_back(leader);
  }
  std::ranges::sort(mayShow);
}

std::optional<Rect> Skeleton::LooseBounds() {
  FollowPictures();
  if (reach.empty()) return {};
  // The origin is in it, since a skeleton that shows nothing is boxed there.
  Vec2 low(0), high(0);
  const auto take = [&](const Affine& placement, const Rect& box) {
    const Vec2 middle = placement.Point(box.Center());
    // Half the size of the upright box around a turned one: 10 by 4, turned by 90 degrees, gives
    // (2, 5).
    const Vec2 half = glm::abs(placement.xAxis) * (box.width / 2) + glm::abs(placement.yAxis) * (box.height / 2);
    low = glm::min(low, middle - half);
    high = glm::max(high, middle + half);
  };
  const auto posed = [&](int slot) {
    if (slot == NO_INDEX) return true;
    const int picture = pose.steps[pose.PictureStep(slot)];
    // An animation that sets NO_INDEX empties the slot, so that does not count as showing either.
    return picture != Pose::UNSET && picture != NO_INDEX;
  };
  for (const Reach& bone : reach) {
    if (posed(bone.onlyPosed)) take(bones[bone.bone].placement, bone.box);
  }
  // A bent point lies between where the slot's bone and the bending bone would each put it.
  for (const BentReach& slot : bentReach) {
    // The box is in the space of the slot's bone, so toBendingBone has to be applied first. With
    // both ends inside the bounds, every mix of them is inside too.
    if (posed(slot.onlyPosed)) take(bones[slot.bend].placement * slot.toBendingBone, slot.box);
  }
  // Wide enough for what rounding may make of the points.
  constexpr float MARGIN = 1;
  // Added on each side: a width of 500 gets 1.5 pixels.
  const Vec2 margin = Vec2(MARGIN) + (high - low) * 1e-3f;
  return Rect::FromMinMax(low - margin, high + margin);
}
