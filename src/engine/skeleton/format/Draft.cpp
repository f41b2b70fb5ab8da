/*
 * Holds a pose or animation as one line per target, a motion or a list of steps, and works out new
 * drafts from old ones. Moments run from 0 to 1, which lets drafts of different lengths be added;
 * ToClip turns the times of steps and events into seconds. A target without a line is at rest if
 * it moves and unset if it is stepped. Mirroring moves lines to their twins but only notes that
 * the sides are swapped, and ToClip then adds the flip of the sided bones.
 */
#include "engine/skeleton/format/Draft.h"

#include <algorithm>
#include <optional>
#include <set>

namespace SkeletonFormat {
namespace {

constexpr float SAMPLES_PER_SECOND = 60;
constexpr float FULL_TURN = 360;
constexpr float THINNEST_SQUASH = 0.05f;

// The steps must be in order of time. Before the first one nothing is set, and of two at the same
// time the later in the list wins, which Joined relies on.
int StepOf(const Draft::Steps& steps, float moment) {
  int value = Pose::UNSET;
  for (const SkeletonClip::Step& step : steps) {
    if (step.time <= moment) value = step.value;
  }
  return value;
}

// Adds the channels of one clip, remembering which it has, and lays the samples of those that move out in rows.
class ClipWriter {
 public:
  ClipWriter(SkeletonClip& clip, const Pose& rest) : clip(clip), rest(rest) {}

  void Write(int value, bool multiplies, const Motion::Formula& formula) {
    // Several properties of a bone lead to the same scale value, and each would write the same
    // whole product, so the first is enough.
    if (!written.insert(value).second) return;
    const Motion motion(clip.intervals, formula);
    const SkeletonClip::Addition addition{multiplies, rest.values[value]};
    if (motion.IsConstant()) {
      clip.held.push_back({value, motion.At(0)});
      heldAdditions.push_back(addition);
      return;
    }
    clip.moving.push_back(value);
    movingAdditions.push_back(addition);
    std::vector<float>& column = columns.emplace_back(clip.intervals + 1);
    for (int i = 0; i <= clip.intervals; i++) column[i] = motion.At(static_cast<float>(i) / clip.intervals);
  }

  void Finish() {
    clip.samples.resize(columns.size() * (clip.intervals + 1));
    // Samples lie row by row: with two moving channels, channel 1 of row 3 goes to 3 * 2 + 1 = 7.
    for (size_t channel = 0; channel < columns.size(); channel++) {
      for (size_t row = 0; row < columns[channel].size(); row++)
        clip.samples[row * columns.size() + channel] = columns[channel][row];
    }
    if (!clip.additive) return;
    // The additions follow the order of the channels, first the moving and then the held ones.
    clip.additions = std::move(movingAdditions);
    clip.additions.insert(clip.additions.end(), heldAdditions.begin(), heldAdditions.end());
  }

 private:
  SkeletonClip& clip;
  const Pose& rest;
  std::set<int> written;
  std::vector<std::vector<float>> columns;
  std::vector<SkeletonClip::Addition> movingAdditions, heldAdditions;
};

}  // namespace

std::vector<Target> Draft::Targets() const {
  std::vector<Target> targets;
  for (const auto& line : motions) targets.push_back(line.first);
  for (const auto& line : steps) targets.push_back(line.first);
  return targets;
}

float Draft::ValueAt(Target target, float moment) const {
  const auto found = motions.find(target);
  return found == motions.end() ? target.Rest(*rig) : found->second.At(moment);
}

int Draft::StepAt(Target target, float moment) const {
  const auto found = steps.find(target);
  return found == steps.end() ? Pose::UNSET : StepOf(found->second, moment);
}

void Draft::Add(Target target, const Motion::Formula& formula) {
  // A new line starts out at rest, so that the first addition is combined like the later ones. The
  // old motion is read until the new one has all its samples, and only then replaced.
  Motion& motion = motions.try_emplace(target, target.Rest(*rig)).first->second;
  motion = Motion(Intervals(), [&](float moment) { return target.Combined(*rig, motion.At(moment), formula(moment)); });
}

void Draft::Add(Target target, const Steps& over) {
  Steps& under = steps[target];
  std::set<float> moments;
  for (const SkeletonClip::Step& step : under) moments.insert(step.time);
  for (const SkeletonClip::Step& step : over) moments.insert(step.time);
  Steps merged;
  for (float moment : moments) {
    // An unset stretch of the upper line lets the lower one show: 1 from 0 below and 2 from 0.5
    // above give 1 up to 0.5 and 2 after it.
    const int value = StepOf(over, moment);
    merged.push_back({moment, value == Pose::UNSET ? StepOf(under, moment) : value});
  }
  under = std::move(merged);
}

void Draft::Add(const Draft& other) {
  // Both are read at the same moment, so a draft of 1 second added to one of 2 runs at half speed.
  for (const auto& line : other.motions) Add(line.first, [&](float moment) { return line.second.At(moment); });
  for (const auto& [target, line] : other.steps) Add(target, line);
  events.insert(events.end(), other.events.begin(), other.events.end());
  sidesSwapped |= other.sidesSwapped;
}

void Draft::Remove(Target target) {
  motions.erase(target);
  steps.erase(target);
}

Draft Draft::Mirrored() const {
  Draft mirrored = WithoutLines();
  // Toggled rather than set, so that mirroring twice leaves no flip for ToClip to add.
  mirrored.sidesSwapped = !sidesSwapped;
  for (const auto& line : motions) {
    const Target target = line.first;
    const float sign = target.ChangesSignInMirror() && !IsUnderSidedBone(target.index) ? -1 : 1;
    mirrored.Add(MirrorOf(target), [&](float moment) { return sign * line.second.At(moment); });
  }
  for (auto [target, line] : steps) {
    const Target mirror = MirrorOf(target);
    if (target.IsOfSlot()) {
      for (SkeletonClip::Step& step : line) step.value = MirroredPicture(mirror.index, step.value);
    }
    mirrored.Add(mirror, line);
  }
  return mirrored;
}

Draft Draft::Reversed() const {
  Draft reversed = WithoutLines();
  for (const auto& line : motions) reversed.Add(line.first, [&](float moment) { return line.second.At(1 - moment); });
  for (const auto& [target, line] : steps) {
    // A step lasts until the next, so backwards each takes the value that came before it: A from 0
    // and B from 0.3 become B from 0 and A from 0.7.
    Steps backwards{{0, StepOf(line, 1)}};
    for (size_t i = line.size(); i-- > 0;) {
      if (line[i].time > 0) backwards.push_back({1 - line[i].time, i > 0 ? line[i - 1].value : Pose::UNSET});
    }
    reversed.Add(target, backwards);
  }
  for (SkeletonClip::KeyedEvent& event : reversed.events) event.time = 1 - event.time;
  return reversed;
}

Draft Draft::Scaled(float amount) const {
  Draft scaled = WithoutLines();
  // Pictures and layers cannot be taken by half and stay whole whatever the amount. A motion is
  // scaled about rest: with rest 10 and amount 0.5, 30 becomes 20.
  scaled.steps = steps;
  for (const auto& line : motions) {
    const float rest = line.first.Rest(*rig);
    scaled.Add(line.first, [&](float moment) { return rest + (line.second.At(moment) - rest) * amount; });
  }
  return scaled;
}

// Once is passed through as it is, which also lets by a draft of no length, where Joined would
// throw.
Draft Draft::Repeated(int times) const { return times == 1 ? *this : Joined(std::vector(times, this)); }

Draft Draft::Joined(const std::vector<const Draft*>& parts) {
  Draft joined = parts[0]->WithoutLines();
  joined.events.clear();
  joined.length = 0;
  std::set<Target> targets;
  for (const Draft* part : parts) {
    joined.length += part->length;
    for (Target target : part->Targets()) targets.insert(target);
  }
  if (joined.length <= 0) throw BadContent("animations of no length cannot be joined or repeated");

  float start = 0;
  for (const Draft* part : parts) {
    // With parts of 1 and 3 seconds, the middle of the second lands at (1 + 1.5) / 4 = 0.625.
    const auto place = [&](float moment) { return (start + moment * part->length) / joined.length; };
    for (const SkeletonClip::KeyedEvent& event : part->events) joined.events.push_back({place(event.time), event.name});
    for (Target target : targets) {
      // Ends what the part before has set. A step of this part at the same moment comes later in
      // the list and wins.
      if (target.IsStepped()) joined.steps[target].push_back({place(0), Pose::UNSET});
    }
    for (const auto& [target, line] : part->steps) {
      for (const SkeletonClip::Step& step : line) joined.steps[target].push_back({place(step.time), step.value});
    }
    start += part->length;
  }
  for (Target target : targets) {
    if (!target.IsStepped()) joined.JoinMotion(target, parts);
  }
  return joined;
}

void Draft::JoinMotion(Target target, const std::vector<const Draft*>& parts) {
  // Each part's line, and the turns that it starts with: a spin goes on from where it was, so that no frame falls
  // between 360 and 0.
  const Motion still(target.Rest(*rig));
  std::vector<const Motion*> lines;
  std::vector<float> turns{0};
  for (const Draft* part : parts) {
    const auto found = part->motions.find(target);
    lines.push_back(found == part->motions.end() ? &still : &found->second);
  }
  for (size_t i = 0; i + 1 < parts.size(); i++) {
    const float turn = target.property == Property::Rotate ? lines[i]->At(1) - lines[i + 1]->At(0) : 0;
    // If one part ends at 360 and the next starts at 0, the next is read with 360 added. Rounding
    // to whole turns leaves a jump of, say, 30 degrees alone.
    turns.push_back(turns.back() + std::round(turn / FULL_TURN));
  }
  Add(target, [&](float moment) {
    float time = moment * length;
    size_t i = 0;
    // A boundary belongs to the part that begins there, and the last part takes whatever is left,
    // so moment 1 is its end. Parts of no length are passed over, unless last.
    for (; i + 1 < parts.size() && time >= parts[i]->length; i++) time -= parts[i]->length;
    return lines[i]->At(parts[i]->length > 0 ? time / parts[i]->length : 0) + turns[i] * FULL_TURN;
  });
}

SkeletonClip Draft::ToClip(std::string name) const {
  // A mirrored animation flips its sided bones back, and so needs lines of its own.
  std::optional<Draft> flipped;
  for (int bone = 0; sidesSwapped && !additive && bone < std::ssize(rig->bones); bone++) {
    if (!rig->bones[bone].sided) continue;
    Draft& whole = flipped ? *flipped : flipped.emplace(*this);
    whole.Add({bone, Property::X}, [&](float) { return -2 * rig->bones[bone].position.x; });
    if (rig->bones[bone].angle != 0)
      whole.Add({bone, Property::Rotate}, [&](float) { return -2 * rig->bones[bone].angle; });
    whole.Add({bone, Property::ScaleX}, [](float) { return -1.f; });
  }
  const Draft& whole = flipped ? *flipped : *this;

  SkeletonClip clip{rig, std::move(name), length, additive, mix, Intervals()};
  const Pose rest = Pose::AtRest(*rig);
  ClipWriter writer(clip, rest);
  static const Motion UNSCALED(1);
  for (const auto& line : whole.motions) {
    const int index = line.first.index;
    const Property property = line.first.property;
    const auto plain = [&](float moment) { return line.second.At(moment); };
    const auto motion = [&](Property other) -> const Motion& {
      const auto found = whole.motions.find({index, other});
      return found == whole.motions.end() ? UNSCALED : found->second;
    };
    if (line.first.IsOfSlot()) {
      // The slot's values must lie in the order of the properties from Red on.
      writer.Write(rest.SlotValues(index) + static_cast<int>(property) - static_cast<int>(Property::Red), false, plain);
    } else if (!line.first.Multiplies()) {
      writer.Write(Pose::BoneValues(index) + static_cast<int>(property), false, plain);
    } else {
      const Motion& scale = motion(Property::Scale);
      const Motion& squash = motion(Property::Squash);
      if (property != Property::ScaleY) {
        const Motion& scaleX = motion(Property::ScaleX);
        // Squash trades height for width: a scale of 2 with a squash of 0.5 gives 4 in x and 1 in
        // y. The lower limit keeps a squash of 0 from dividing by zero.
        writer.Write(Pose::BoneValues(index) + Pose::SCALE_X, true, [&](float moment) {
          return scale.At(moment) * scaleX.At(moment) / std::max(squash.At(moment), THINNEST_SQUASH);
        });
      }
      if (property != Property::ScaleX) {
        const Motion& scaleY = motion(Property::ScaleY);
        writer.Write(Pose::BoneValues(index) + Pose::SCALE_Y, true,
                     [&](float moment) { return scale.At(moment) * scaleY.At(moment) * squash.At(moment); });
      }
    }
  }

  writer.Finish();

  for (auto [target, line] : steps) {
    for (SkeletonClip::Step& step : line) step.time *= length;
    // The channel notes where its keys start and how many there are, so it must be made before
    // they are appended.
    clip.stepChannels.push_back({target.IsOfSlot() ? rest.PictureStep(target.index) : Pose::LayerStep(target.index),
                                 static_cast<int>(clip.stepKeys.size()), static_cast<int>(line.size())});
    clip.stepKeys.insert(clip.stepKeys.end(), line.begin(), line.end());
  }
  for (const SkeletonClip::KeyedEvent& event : events) clip.events.push_back({event.time * length, event.name});
  // Events gathered from several drafts may be out of order; those at the same time keep the order
  // in which they were added.
  std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return clip;
}

// At least 1, so that even a pose of no length can be divided by it. Half a second gives 30
// intervals, and so 31 samples.
int Draft::Intervals() const { return std::max(1, static_cast<int>(std::round(length * SAMPLES_PER_SECOND))); }

Draft Draft::WithoutLines() const {
  Draft empty(*rig, length);
  empty.events = events;
  empty.additive = additive;
  empty.mix = mix;
  empty.sidesSwapped = sidesSwapped;
  return empty;
}

// Such a bone is mirrored by its parent's flip already.
bool Draft::IsUnderSidedBone(int bone) const {
  const int parent = rig->bones[bone].parent;
  return parent != NO_INDEX && (rig->bones[parent].sided || IsUnderSidedBone(parent));
}

Target Draft::MirrorOf(Target target) const {
  const int twin = target.IsOfSlot() ? rig->slots[target.index].twin : rig->bones[target.index].twin;
  return twin == NO_INDEX ? target : Target{twin, target.property};
}

int Draft::MirroredPicture(int slot, int picture) const {
  // A negative value is no picture and goes through unchanged. If the slot cannot show the twin,
  // the picture itself stays.
  if (picture < 0) return picture;
  const std::vector<int>& shown = rig->slots[slot].pictures;
  const int twin = rig->FindPicture(TwinName(rig->pictureNames[picture]));
  return std::find(shown.begin(), shown.end(), twin) == shown.end() ? picture : twin;
}

}  // namespace SkeletonFormat
