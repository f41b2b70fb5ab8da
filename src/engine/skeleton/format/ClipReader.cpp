/*
 * Turns written entries into drafts, and those into clips on request. Get hands out a named draft
 * made earlier or has MakePose or MakeAnimation build it, and these come back to Get for whatever
 * the entry refers to. Entries must be declared before anything that refers to them is asked for.
 * Each is built up in a fixed order: what it goes by, minus what its own lines replace, then its
 * plain lines, then those that copy another line's motion. Key times are written in seconds and
 * become fractions of the length when read.
 */
#include "engine/skeleton/format/ClipReader.h"

#include <fmt/format.h>

namespace SkeletonFormat {
namespace {

// A pose's pictures and layers come this many seconds before its key, as the bones are arriving.
constexpr float STEP_LEAD = 0.08f;

// Any other key in an entry is read as a pose line or as targets, so a setting missing from this
// list would be taken for a line.
constexpr std::string_view SETTINGS[] = {"length", "extends",  "mirror", "reverse", "sequence",
                                         "repeat", "additive", "with",   "events",  "mix"};

bool IsSetting(const Node& entry) { return std::ranges::find(SETTINGS, entry.Key()) != std::end(SETTINGS); }
// With the '+' a line is added to what the base has for its targets; without it RemoveReplaced
// takes the base's out first.
bool AddsToBase(const Node& line) { return line.Key().starts_with('+'); }
std::string_view TargetText(const Node& line) { return std::string_view(line.Key()).substr(AddsToBase(line)); }
bool IsPoseLine(const Node& line) { return TargetText(line) == "pose" || TargetText(line).starts_with("pose."); }
bool IsLikeness(std::string_view term) { return term.starts_with("like "); }

std::vector<std::string> Names(const Node* list) {
  if (!list) return {};
  if (list->IsScalar()) return {list->Text()};
  std::vector<std::string> names;
  for (const Node& item : list->Items()) names.push_back(item.Text());
  return names;
}

// For keys such as "0 5, 0.4 -5" the result is 0.4. A key of one word has no time, and one that
// starts with a word instead of a number counts as 0.
float LastKeyTime(const Node& line) {
  float last = 0;
  for (std::string_view term : Split(line.Text(), ';')) {
    for (std::string_view key : Split(term, ',')) {
      const Words words = Split(key, ' ');
      if (words.size() > 1) last = std::max(last, TryNumber(words[0]).value_or(0));
    }
  }
  return last;
}

void AddEvents(Draft& draft, const Node& line) {
  line.Blame([&] {
    for (const WrittenKey& key : ReadKeys(line.Text(), draft.Length())) {
      draft.events.push_back({key.moment, std::string(key.value)});
    }
  });
}

}  // namespace

void ClipReader::Library::Declare(const Node& entry) {
  if (const Node* earlier = written.Find(entry.Key())) {
    entry.Fail(fmt::format("the {} '{}' is already at {}", kind, entry.Key(), earlier->Place()));
  }
  written[entry.Key()] = entry;
}

void ClipReader::DeclarePose(const Node& entry) { poses.Declare(entry); }
void ClipReader::DeclareAnimation(const Node& entry) { animations.Declare(entry); }

// WalkLeft gets a WalkRight whose one setting is to mirror WalkLeft, placed where WalkLeft stands
// so that errors point there.
void ClipReader::DeclareMirrors() {
  constexpr std::string_view LEFT = "Left";
  for (const std::string& name : animations.written.Keys()) {
    if (!name.ends_with(LEFT)) continue;
    const std::string right = name.substr(0, name.size() - LEFT.size()) + "Right";
    if (animations.written.contains(right)) continue;
    Node mirror = Node::Map();
    mirror.SetPlace(animations.written.at(name)).Set("mirror", name);
    animations.written[right] = std::move(mirror);
  }
}

SkeletonClip ClipReader::Clip(const std::string& name) { return Get(animations, name).ToClip(name); }

void ClipReader::MakeAll() {
  for (const std::string& name : poses.written.Keys()) Get(poses, name);
  for (const std::string& name : animations.written.Keys()) Get(animations, name);
}

// The entry is underway while it is being made, so a reference that leads back to it fails instead
// of recursing without end. The returned reference holds while others are made, because a std::map
// does not move its elements; Base relies on this when it gathers pointers.
const Draft& ClipReader::Get(Library& library, const std::string& name) {
  if (const auto made = library.made.find(name); made != library.made.end()) return made->second;
  const Node* entry = library.written.Find(name);
  if (!entry) throw BadContent(fmt::format("there is no {} '{}'", library.kind, name));
  if (!library.underway.insert(name).second) entry->Fail(fmt::format("'{}' is made from itself", name));
  try {
    entry->Blame([&] { library.made.emplace(name, &library == &poses ? MakePose(*entry) : MakeAnimation(*entry)); });
  } catch (const BadContent&) {
    // Asked for again, it fails for the same reason.
    library.underway.erase(name);
    throw;
  }
  return library.made.at(name);
}

// In "~bow*0.5+lean", half of bow is mirrored and the whole of lean is added to it. Mark and
// factor belong to a single part, and rest adds nothing.
Draft ClipReader::PoseFrom(std::string_view expression) {
  Draft sum(rig);
  for (std::string_view part : Split(expression, '+')) {
    const bool mirrored = part.starts_with('~');
    const Words factors = Split(part.substr(mirrored), '*');
    if (factors.empty() || factors.size() > 2) throw BadContent(fmt::format("'{}' is no pose", part));
    if (factors[0] == "rest") continue;
    const Draft pose = Get(poses, std::string(factors[0])).Scaled(factors.size() > 1 ? Number(factors[1]) : 1);
    sum.Add(mirrored ? pose.Mirrored() : pose);
  }
  return sum;
}

// An animation goes before a pose of the same name. A name found in neither is asked of the
// animations, so the error speaks of an animation.
const Draft& ClipReader::Layer(const std::string& name) {
  return Get(animations.written.contains(name) || !poses.written.contains(name) ? animations : poses, name);
}

Draft ClipReader::MakePose(const Node& entry) {
  Draft pose(rig);
  for (const std::string& name : Names(entry.Find("extends"))) pose.Add(PoseFrom(name));
  for (const Node& line : entry.Entries()) {
    if (IsSetting(line) && line.Key() != "extends") line.Fail("a pose has no " + line.Key());
  }
  RemoveReplaced(pose, entry);
  AddLines(pose, entry, false);
  AddLines(pose, entry, true);
  return pose;
}

Draft ClipReader::MakeAnimation(const Node& entry) {
  std::optional<Draft> base = Base(entry);
  Draft draft(rig, LengthOf(entry, base));
  for (const std::string& name : Names(entry.Find("with"))) {
    const Draft& layer = Layer(name);
    // A layer of 0.6 seconds in an animation of 2 is repeated three times, 2 / 0.6 rounded, and
    // each round is stretched to 0.67 seconds so that the last ends with the animation. A layer
    // without length is held throughout.
    draft.Add(layer.Repeated(layer.Length() > 0 ? std::max(1, Math::RoundToInt(draft.Length() / layer.Length())) : 1));
  }
  if (base) {
    // Only the base loses what the entry's own lines replace; the layers stay, and the lines are
    // added to them.
    RemoveReplaced(*base, entry);
    draft.Add(*base);
    draft.additive = base->additive;
    draft.mix = base->mix;
  }
  AddLines(draft, entry, false);
  AddLines(draft, entry, true);

  if (const Node* events = entry.Find("events")) AddEvents(draft, *events);
  if (const Node* additive = entry.Find("additive")) draft.additive = additive->Bool();
  if (const Node* mix = entry.Find("mix")) draft.mix = mix->Float();
  return draft;
}

// Builds what the entry's lines go on top of, repeats included, so a base of 0.5 seconds repeated
// three times counts as 1.5 in LengthOf. Without a base the result is empty.
std::optional<Draft> ClipReader::Base(const Node& entry) {
  std::vector<Draft> bases;
  if (const Node* name = entry.Find("extends")) bases.push_back(Get(animations, name->Text()));
  if (const Node* name = entry.Find("mirror")) bases.push_back(Get(animations, name->Text()).Mirrored());
  if (const Node* name = entry.Find("reverse")) bases.push_back(Get(animations, name->Text()).Reversed());
  std::vector<const Draft*> parts;
  for (const std::string& name : Names(entry.Find("sequence"))) parts.push_back(&Get(animations, name));
  if (!parts.empty()) bases.push_back(Draft::Joined(parts));
  if (bases.size() > 1) throw BadContent("give only one of extends, mirror, reverse and sequence");

  const Node* repeat = entry.Find("repeat");
  if (repeat && (bases.empty() || repeat->Int() < 1)) repeat->Fail("repeat needs something to repeat, at least once");
  if (bases.empty()) return {};
  return bases[0].Repeated(repeat ? repeat->Int() : 1);
}

// A written length wins, then the base's, then the last key of the lines and events, and only when
// that is 0 the longest layer.
float ClipReader::LengthOf(const Node& entry, const std::optional<Draft>& base) {
  if (const Node* length = entry.Find("length")) {
    if (length->Float() < 0) length->Fail("a length cannot be negative");
    return length->Float();
  }
  if (base) return base->Length();
  float length = 0;
  for (const Node& line : entry.Entries()) {
    if (!IsSetting(line) || line.Key() == "events") length = std::max(length, LastKeyTime(line));
  }
  if (length > 0) return length;
  for (const std::string& name : Names(entry.Find("with"))) length = std::max(length, Layer(name).Length());
  return length;
}

void ClipReader::RemoveReplaced(Draft& base, const Node& entry) {
  for (const Node& line : entry.Entries()) {
    if (IsSetting(line) || AddsToBase(line)) continue;
    line.Blame([&] {
      if (!IsPoseLine(line)) {
        for (const NamedTarget& named : ReadTargets(rig, line.Key())) base.Remove(named.target);
        return;
      }
      for (std::string_view key : Split(line.Text(), ',')) {
        // A key of one word is the pose alone; in a longer one the pose comes second, after the
        // time.
        const Words words = Split(key, ' ');
        for (Target target : PoseFrom(words[words.size() > 1]).Targets()) base.Remove(target);
      }
    });
  }
}

void ClipReader::AddLines(Draft& draft, const Node& entry, bool late) {
  for (const Node& line : entry.Entries()) {
    if (IsSetting(line)) continue;
    line.Blame([&] {
      if (IsPoseLine(line)) {
        if (!late) AddPoseKeys(draft, line.Text());
        return;
      }
      for (const NamedTarget& named : ReadTargets(rig, TargetText(line))) {
        for (std::string_view term : Split(line.Text(), ';')) {
          // Likeness terms wait for the second pass, so that the plain terms of the line they copy
          // are in place whatever the order in the entry.
          if (IsLikeness(term) == late) AddTerm(draft, named, term);
        }
      }
    });
  }
}

void ClipReader::AddPoseKeys(Draft& draft, std::string_view text) {
  const std::vector<WrittenKey> keys = ReadKeys(text, draft.Length());
  std::vector<Draft> keyed;
  std::set<Target> targets;
  for (const WrittenKey& key : keys) {
    // Gathers the targets of all the keyed poses. Where a pose lacks one of them, a motion goes
    // back to rest at that key and a step becomes unset, instead of carrying on from the pose
    // before.
    for (Target target : keyed.emplace_back(PoseFrom(key.value)).Targets()) targets.insert(target);
  }

  for (Target target : targets) {
    if (!target.IsStepped()) {
      std::vector<float> values;
      for (const Draft& pose : keyed) values.push_back(pose.ValueAt(target, 0));
      draft.Add(target, ThroughKeys(keys, values, target.Rest(rig)));
      continue;
    }
    Draft::Steps steps;
    for (size_t i = 0; i < keys.size(); i++) {
      const float gap = keys[i].moment - (i > 0 ? keys[i - 1].moment : 0);
      const int value = keyed[i].StepAt(target, 0);
      // A limb that is to end up in front must be there all the way.
      const bool comesForward = target.property == Property::Layer && value > 0;
      // Keys at 0 and 1 second in an animation of 2 have a gap of 0.5, so the second step comes
      // 0.04 early, at 0.46. Half the gap is the limit when keys are close, which keeps the steps
      // in order. A layer above 0 takes the whole gap and switches at the previous key. With no
      // gap nothing is divided by the length, which may be 0.
      const float lead = comesForward || gap == 0 ? gap : std::min(gap / 2, STEP_LEAD / draft.Length());
      steps.push_back({keys[i].moment - lead, value});
    }
    draft.Add(target, steps);
  }
}

void ClipReader::AddTerm(Draft& draft, const NamedTarget& named, std::string_view term) {
  const Target target = named.target;
  if (target.IsStepped()) {
    Draft::Steps steps;
    for (const WrittenKey& key : ReadKeys(term, draft.Length())) {
      steps.push_back({key.moment, target.ReadStep(rig, key.value)});
    }
    return draft.Add(target, steps);
  }

  const float rest = target.Rest(rig);
  const Words words = Split(term, ' ');
  if (IsLikeness(term) || words[0] == "wave" || words[0] == "bounce") {
    const Motion::Formula travel = IsLikeness(term) ? Likeness(draft, words) : ReadOscillation(words, draft.Length());
    return draft.Add(target, [&](float moment) { return rest + named.sign * travel(moment); });
  }
  const std::vector<WrittenKey> keys = ReadKeys(term, draft.Length());
  std::vector<float> values;
  // The sign turns a written number round but not rest: with a sign of -1, 20 becomes -20 while
  // rest stays as it is.
  for (const WrittenKey& key : keys) values.push_back(key.value == "rest" ? rest : named.sign * Number(key.value));
  draft.Add(target, ThroughKeys(keys, values, rest));
}

Motion::Formula ClipReader::Likeness(const Draft& draft, const Words& words) {
  const Target model = ReadTargets(rig, words[1]).front().target;
  const std::vector<Target> moving = draft.Targets();
  if (model.IsStepped() || std::ranges::find(moving, model) == moving.end()) {
    throw BadContent(fmt::format("{} does not move in this animation", words[1]));
  }
  CheckOptions(words, 2, {"late", "times"});
  // Seconds become a fraction of the length: 0.1 late in a 2 second animation is 0.05, so at
  // moment 0.02 a loop is read at 0.97.
  const float late = draft.Length() > 0 ? Number(OptionValue(words, "late").value_or("0")) / draft.Length() : 0;
  const float times = Number(OptionValue(words, "times").value_or("1"));
  const float rest = model.Rest(rig);
  // A motion that ends elsewhere than it began is no loop, and has nothing to wrap round to.
  const bool wraps = std::abs(draft.ValueAt(model, 1) - draft.ValueAt(model, 0)) < 0.001f;
  // The formula refers to the draft and must not outlive it; AddTerm uses it up at once.
  return [=, &draft](float moment) {
    return (draft.ValueAt(model, wraps ? Wrapped(moment - late) : moment - late) - rest) * times;
  };
}

}  // namespace SkeletonFormat
