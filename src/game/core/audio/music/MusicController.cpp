/*
 * Plays one track at a time and loads its clip only when it is wanted. Requests end in
 * SwitchTrack, which records the new track and then starts, fades or leaves the sources. Single
 * tunes share sourceMusic, while the rooms use MainGameMusic and the two party layers. Leaving the
 * rooms fades the party layers and unloads them after a delay; isCelebMusicFadingOut marks that
 * time, and celebrations are ignored during it.
 */
#include "game/core/audio/music/MusicController.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/files/Preferences.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/AudioLoadData.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(MusicController)

namespace {

constexpr float ROOM_VOLUME_UNDER_PARTY = 0.43f;

bool IsChristmas() { return ChristmasEventDataManager::Instance().IsChristmasEventEnabled(); }

// Replaces a fade that is running, along with whatever was to follow it.
Tween Fade(Ref<AudioSource> source, float from, float to) {
  Tween::CancelAll(source);
  return Tween::Value(source, from, to, MusicController::FADE_EFFECT_DURATION)
      .OnUpdate(source.Get(), &AudioSource::SetVolume);
}

void Start(AudioSource& source, const std::string& path) {
  // The object may have been switched off by UnloadPartyLayers, so it is made active before it
  // plays.
  source.Object().SetActive(true);
  source.SetClip(Resources::Load<AudioClip>(path));
  source.Play();
}

void StopAndUnload(AudioSource& source) {
  // The clip is fetched from the source, so this has to come before Clear.
  Resources::Unload(source.Clip());
  source.Clear();
}

}  // namespace

void MusicController::OnCreate() {
  // A second controller stops here and leaves the layers of its own mainMusic unadded.
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  // Has to happen here, because OnStart already goes through the layers.
  mainMusic->AddSources();
  mainMusic->Object().SetActive(false);
}

void MusicController::OnStart() {
  for (const auto& [type, layer] : mainMusic->AllSources()) {
    // Only the clip of each layer's first source is set here, and the season is asked for once, at
    // the start.
    layer.sources.front()->SetClip(Resources::Load<AudioClip>(audioLoadData->RoomPath(type, IsChristmas())));
  }
}

void MusicController::PlayMusic(Track newTrack) {
  // Track::None is let through even when it is the current track.
  if (track == Track::None || track != newTrack) SwitchTrack(newTrack);
}

void MusicController::PlayRestaurantMusic(RestaurantType restaurant) {
  // Comes before PlayMusic, which does nothing when the track is already Restaurant; the new tune
  // has to start in that case too.
  StartSoundtrack(audioLoadData->RestaurantPath(restaurant));
  PlayMusic(Track::Restaurant);
}

void MusicController::PlayFlyingGameMusic(LevelType area) {
  StartSoundtrack(audioLoadData->FlyingGamePath(area));
  PlayMusic(Track::Flying);
}

void MusicController::SwitchTrack(Track newTrack) {
  // The old track is needed below to tell which sources have to fade.
  const Track previous = std::exchange(track, newTrack);
  switch (newTrack) {
    case Track::None:
      if (previous == Track::Main) {
        mainMusic->FadeOut();
        FadeOutPartyLayers();
      } else {
        // The clip goes only after the fade. A tune that starts sooner cancels this one through
        // Fade, so its own clip is not unloaded by the callback.
        Fade(sourceMusic, 1, 0).OnComplete(this, [this] { StopAndUnload(*sourceMusic); });
      }
      break;
    case Track::Basketball:
    case Track::Jumper:
    case Track::JumperSpace:
    case Track::Merge:
    case Track::SwipeGame: StartSoundtrack(audioLoadData->MinigamePath(newTrack)); break;
    case Track::Intro: StartSoundtrack(audioLoadData->IntroPath(IsChristmas())); break;
    case Track::Main:
      mainMusic->Object().SetActive(true);
      mainMusic->FadeIn();
      PreparePartyLayers();
      break;
    // Nothing starts here: the methods for Restaurant and Flying have already started their tune,
    // and Mask and Drawing only become the current track.
    case Track::Mask:
    case Track::Drawing:
    case Track::Restaurant:
    case Track::Flying: break;
  }
}

void MusicController::StartSoundtrack(const std::string& path) {
  Start(*sourceMusic, path);
  // Silences the source in the same call that starts it, without relying on when the fade makes
  // its first update.
  sourceMusic->SetVolume(0);
  Fade(sourceMusic, 0, 1);
}

AudioSource& MusicController::PartyLayer(CelebrationTypes type) const {
  // Every type but these two uses the birthday layer.
  const bool isChristmasParty = type == CelebrationTypes::ChristmasParty || type == CelebrationTypes::GiftUnwrapParty;
  return isChristmasParty ? *xmasPartyMusic : *birthdayMusic;
}

void MusicController::PlayCelebrationMusic(CelebrationTypes type) {
  // A new fade would cancel the one that is taking the layer away, and the layer would still be
  // unloaded in mid-tune.
  if (isCelebMusicFadingOut) return;
  Fade(PartyLayer(type), 0, BIRTHDAY_MUSIC_VOLUME);
  mainMusic->SetMusicVolume(WorldTypeMusic::Room, ROOM_VOLUME_UNDER_PARTY);
}

void MusicController::FadeOutCelebrationMusic(CelebrationTypes type) {
  if (isCelebMusicFadingOut) return;
  // Starts from the present volume and not from 0.6, so a celebration that ends while its music is
  // still rising makes no jump.
  Fade(PartyLayer(type), PartyLayer(type).Volume(), 0);
  mainMusic->ResetMusicVolume(WorldTypeMusic::Room);
}

void MusicController::PreparePartyLayers() {
  // A room that loads quickly arrives before the last one's party layers have gone; they must not take its own along.
  if (isCelebMusicFadingOut) UnloadPartyLayers();
  // A layer that still has its clip is left alone, so it does not start over.
  if (!birthdayMusic->Clip() && PlayerDataManager::Instance().IsBirthdayCakeUnlocked()) {
    Start(*birthdayMusic, audioLoadData->BdayPartyPath());
  }
  if (!xmasPartyMusic->Clip() && IsChristmas()) Start(*xmasPartyMusic, audioLoadData->XmasPartyPath());
}

void MusicController::FadeOutPartyLayers() {
  isCelebMusicFadingOut = true;
  Fade(birthdayMusic, birthdayMusic->Volume(), 0);
  Fade(xmasPartyMusic, xmasPartyMusic->Volume(), 0);
  // The delay equals the length of the fades above, 0.7 seconds.
  CallAfter(FADE_EFFECT_DURATION, &MusicController::UnloadPartyLayers);
  mainMusic->ResetMusicVolume(WorldTypeMusic::Room);
}

void MusicController::UnloadPartyLayers() {
  // When a new room calls this early, the delayed call is still waiting and would otherwise unload
  // the layers that the room is about to start.
  CancelCall(&MusicController::UnloadPartyLayers);
  for (const Ref<AudioSource>& layer : {birthdayMusic, xmasPartyMusic}) {
    Tween::CancelAll(layer);
    StopAndUnload(*layer);
    layer->Object().SetActive(false);
  }
  isCelebMusicFadingOut = false;
}

// With nothing stored the default of 1 counts as on.
bool MusicController::IsMusicEnabled() { return Preferences::Instance().GetInt(MUSIC_PREFS_TAG, 1) == 1; }

void MusicController::SetMusicEnabled(bool isOn) {
  Preferences::Instance().SetInt(MUSIC_PREFS_TAG, isOn);
  SoundController::Instance().ToggleMixerParameter(MUSIC_MIXER_VOLUME_TAG, isOn);
}
