/*
 * Refuses a clip whose length is not positive when it loads, and opens its sound file in Check.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/device/SoundFile.h"

REGISTER(AudioClip)

std::filesystem::path AudioClip::File() const { return Content::Instance().DataFile(file); }

void AudioClip::OnLoaded() {
  if (length <= 0) throw BadContent("a clip needs a length");
}

void AudioClip::Check() { const SoundFile readable(File()); }
