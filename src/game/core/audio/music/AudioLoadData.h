#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "game/core/audio/music/Track.h"
#include "game/minigames/flying/LevelType.h"
#include "game/minigames/restaurant/RestaurantType.h"

struct AudioData {
  std::string audioPath;  // Below the folder of its kind of music.
  Track track = Track::None;
  std::string name;  // A label for designers.
  RECORD_FIELDS(audioPath, track, name)
};

struct RoomAudioData : AudioData {
  WorldTypeMusic worldType{};
  RECORD_FIELDS(worldType, audioPath, track, name)
};

struct RestaurantAudioData : AudioData {
  RestaurantType restaurantType{};
  RECORD_FIELDS(restaurantType, audioPath, track, name)
};

struct FlyingGameAudioData : AudioData {
  LevelType levelType{};
  RECORD_FIELDS(levelType, audioPath, track, name)
};

// The table of all music. It holds paths, so that a tune is loaded only while it plays.
class AudioLoadData : public Resource {
 public:
  static constexpr const char* AUDIO_RESOURCES_PATH = "Audio/Music/";
  static constexpr const char* FOOD_AUDIO_RESOURCES_FOLDER = "Food Mini-Game/";
  static constexpr const char* FLYING_AUDIO_RESOURCES_FOLDER = "Flying Mini-Game/";
  static constexpr const char* BDAY_AUDIO_RESOURCES_FOLDER = "Birthday/";
  static constexpr const char* XMAS_AUDIO_RESOURCES_FOLDER = "Christmas/";
  static constexpr const char* XMAS_AUDIO_SUFFIX = "-xmas";

  // Each gives a clip's whole path, and throws for a key that has no entry.
  std::string IntroPath(bool isChristmas) const;
  std::string RoomPath(WorldTypeMusic layer, bool isChristmas) const;
  std::string MinigamePath(Track track) const;
  std::string RestaurantPath(RestaurantType restaurant) const;
  std::string FlyingGamePath(LevelType area) const;
  std::string BdayPartyPath() const;
  std::string XmasPartyPath() const;

  void OnLoaded() override;
  void Check() override;

 private:
  AudioData intro;
  std::vector<RoomAudioData> roomAudio;
  std::vector<AudioData> minigamesAudio;
  std::vector<RestaurantAudioData> restaurantsAudio;
  std::vector<FlyingGameAudioData> flyingGameAudio;
  AudioData bdayPartyAudio;
  AudioData xmasPartyAudio;

  std::map<WorldTypeMusic, std::string> roomAudioData;
  std::map<Track, std::string> minigamesAudioData;
  std::map<RestaurantType, std::string> restaurantsAudioData;
  std::map<LevelType, std::string> flyingGameAudioData;
  DESIGNER_FIELDS(AudioLoadData, Resource, intro, roomAudio, minigamesAudio, restaurantsAudio, flyingGameAudio,
                  bdayPartyAudio, xmasPartyAudio)
};
