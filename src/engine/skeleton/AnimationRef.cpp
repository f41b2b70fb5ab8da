/*
 * Ties a clip to the skeleton that owns it, read from text split at the last `#`; an empty
 * reference throws from Clip, and so from Name and Duration too.
 */
#include "engine/skeleton/AnimationRef.h"

#include "engine/skeleton/SkeletonData.h"

// The clip is looked up through the member, as `data` has been moved from by then.
AnimationRef::AnimationRef(Asset<SkeletonData> data, std::string_view name)
    : skeleton(std::move(data)), clip(&skeleton->Animation(name)) {}

const SkeletonClip& AnimationRef::Clip() const {
  if (!clip) EmptyReference::Throw(typeid(SkeletonClip));
  return *clip;
}

const std::string& AnimationRef::Name() const { return Clip().name; }

float AnimationRef::Duration() const { return Clip().duration; }

void AnimationRef::Read(const Node& node) {
  const std::string& written = node.Text();
  const size_t hash = written.rfind('#');
  if (hash == std::string::npos) node.Fail("expected SKELETON#ANIMATION");
  *this =
      AnimationRef(ReadAs<Asset<SkeletonData>>(Node(written.substr(0, hash)).SetPlace(node)), written.substr(hash + 1));
}

Node AnimationRef::Show() const { return clip ? Node(clip->name) : Node(); }
