/*
 * Builds the whole path of a music clip from the entries that designers fill in. OnLoaded indexes
 * the lists by key; the path methods look a key up there and put the folder and suffix around what
 * they find. The intro and the two parties have a single entry each and skip the lookup. Check
 * asks for its paths through the same methods, so it tests the very strings that the game will
 * load.
 */
#include "game/core/audio/music/AudioLoadData.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"

REGISTER(AudioLoadData)

namespace {

template <class Entry, class Key>
std::map<Key, std::string> PathsBy(Key Entry::*key, const std::vector<Entry>& entries) {
  std::map<Key, std::string> paths;
  for (const Entry& entry : entries) {
    // emplace keeps the first entry and reports false for a second, so a duplicate key is refused
    // and not silently dropped.
    if (!paths.emplace(entry.*key, entry.audioPath).second) throw BadContent(EnumName(entry.*key) + " is listed twice");
  }
  return paths;
}

template <class Key>
const std::string& PathOf(const std::map<Key, std::string>& paths, Key key) {
  if (!paths.contains(key)) throw BadContent("there is no music for " + EnumName(key));
  return paths.at(key);
}

std::string InFolder(const std::string& folder, const std::string& path) {
  return AudioLoadData::AUDIO_RESOURCES_PATH + folder + path;
}

// A path "Room" becomes "Audio/Music/Room", or "Audio/Music/Christmas/Room-xmas" at Christmas.
std::string InSeason(const std::string& path, bool isChristmas) {
  return isChristmas ? InFolder(AudioLoadData::XMAS_AUDIO_RESOURCES_FOLDER, path + AudioLoadData::XMAS_AUDIO_SUFFIX)
                     : InFolder("", path);
}

void RequireClip(const std::string& path) {
  if (!Resources::Exists<AudioClip>(path)) throw BadContent("there is no AudioClip at " + path);
}

}  // namespace

std::string AudioLoadData::IntroPath(bool isChristmas) const { return InSeason(intro.audioPath, isChristmas); }

std::string AudioLoadData::RoomPath(WorldTypeMusic layer, bool isChristmas) const {
  return InSeason(PathOf(roomAudioData, layer), isChristmas);
}

std::string AudioLoadData::MinigamePath(Track track) const { return InFolder("", PathOf(minigamesAudioData, track)); }

std::string AudioLoadData::RestaurantPath(RestaurantType restaurant) const {
  return InFolder(FOOD_AUDIO_RESOURCES_FOLDER, PathOf(restaurantsAudioData, restaurant));
}

std::string AudioLoadData::FlyingGamePath(LevelType area) const {
  return InFolder(FLYING_AUDIO_RESOURCES_FOLDER, PathOf(flyingGameAudioData, area));
}

std::string AudioLoadData::BdayPartyPath() const {
  return InFolder(BDAY_AUDIO_RESOURCES_FOLDER, bdayPartyAudio.audioPath);
}

std::string AudioLoadData::XmasPartyPath() const {
  return InFolder(XMAS_AUDIO_RESOURCES_FOLDER, xmasPartyAudio.audioPath);
}

// Has to run before a lookup by key, since the maps are filled nowhere else.
void AudioLoadData::OnLoaded() {
  roomAudioData = PathsBy(&RoomAudioData::worldType, roomAudio);
  minigamesAudioData = PathsBy(&AudioData::track, minigamesAudio);
  restaurantsAudioData = PathsBy(&RestaurantAudioData::restaurantType, restaurantsAudio);
  flyingGameAudioData = PathsBy(&FlyingGameAudioData::levelType, flyingGameAudio);
}

// In the game a wrong path is only silence, so this is the one place where it shows.
void AudioLoadData::Check() {
  for (const bool isChristmas : {false, true}) {
    RequireClip(IntroPath(isChristmas));
    // Goes through the enum and not the list, so a layer without an entry throws here; the loops
    // below cover listed entries only.
    for (const WorldTypeMusic layer : EnumValues<WorldTypeMusic>()) RequireClip(RoomPath(layer, isChristmas));
  }
  for (const auto& entry : minigamesAudio) RequireClip(MinigamePath(entry.track));
  for (const auto& entry : restaurantsAudio) RequireClip(RestaurantPath(entry.restaurantType));
  for (const auto& entry : flyingGameAudio) RequireClip(FlyingGamePath(entry.levelType));
  RequireClip(BdayPartyPath());
  RequireClip(XmasPartyPath());
}
