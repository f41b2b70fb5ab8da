/*
 * Turns a kind that the table lacks into a logged error, an emptied source and false, and hands
 * any other to the SoundController.
 */
#include "game/core/audio/lists/SoundListDataExtensions.h"

#include "engine/base/Log.h"

bool SoundListDataExtensions::Detail::TryPlay(const AudioClips* clips, const std::string& kind,
                                              Ref<AudioSource>& source, const SoundSettings& settings) {
  if (!clips) {
    Log::Error("No sound {} found in data list", kind);
    source = nullptr;
    return false;
  }
  source = SoundController::Instance().PlayKind(clips, kind, settings);
  return true;
}
