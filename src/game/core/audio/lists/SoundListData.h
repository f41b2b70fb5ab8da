#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

using AudioClips = std::vector<Asset<AudioClip>>;
template <class Kind>
using ClipsByKind = std::map<Kind, AudioClips>;

// Null for a kind that is not listed.
template <class Kind>
const AudioClips* FindClips(const ClipsByKind<Kind>& map, Kind kind) {
  const auto found = map.find(kind);
  return found != map.end() ? &found->second : nullptr;
}

// One of the clips by chance; empty when there are none.
Asset<AudioClip> PickClip(const AudioClips& clips);

// A kind of sound and its interchangeable clips.
template <class Kind>
struct SoundBase {
  Kind type{};
  AudioClips clips;
  std::string name;  // A label for designers.
  RECORD_FIELDS(type, clips, name)
};

// The base of every table of sounds. A new one is an enumeration and an empty class; see SoundLists.h.
template <class SoundKind, class Entry = SoundBase<SoundKind>>
class SoundListData : public Resource {
 public:
  using Kind = SoundKind;

  const std::vector<Entry>& Sounds() const { return soundList; }
  const ClipsByKind<Kind>& SoundMap() const { return soundMap; }

  void OnLoaded() override {
    for (const Entry& entry : soundList) {
      if (!soundMap.emplace(entry.type, entry.clips).second)
        throw BadContent(EnumName(entry.type) + " is listed twice");
    }
  }

 private:
  std::vector<Entry> soundList;
  ClipsByKind<Kind> soundMap;
  INLINE_DESIGNER_FIELDS(SoundListData, Resource, soundList)
};
