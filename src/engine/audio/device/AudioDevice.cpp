/*
 * Opens OpenAL on a sound card or in memory and keeps the list of channels. OpenChannel creates a
 * voice with its samples or stream. Update drops voices that nobody owns any more, feeds the
 * streams and starts the new voices. The list holds one reference to each channel, so a higher use
 * count means that an owner remains.
 */
#include "engine/audio/device/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/device/AudioBuffer.h"
#include "engine/audio/device/SoundFile.h"
#include "engine/platform/SoundOutput.h"

// Closes in the order OpenAL needs: the context is made non-current, then destroyed, and the
// device goes last. This also cleans up after a start that failed halfway.
struct AudioDevice::Handles {
  explicit Handles(ALCdevice* device) : device(device) {}
  ~Handles() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AudioDevice::~AudioDevice() {
  // An owner may keep its channel longer than the device lives. Closing it here, while the context
  // still exists, leaves its destructor nothing to do.
  for (const auto& channel : channels) channel->Close();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
  if (!SoundOutput::MayExist()) return nullptr;
  return Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               LOOPBACK_SAMPLE_RATE,
                               0};
  return Start(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Handles> handles, const int* attributes) {
  if (handles->device) handles->context = alcCreateContext(handles->device, attributes);
  if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
  // The gain that a source sends already includes distance, so OpenAL must not weaken it again.
  alDistanceModel(AL_NONE);
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

std::shared_ptr<AudioChannel> AudioDevice::OpenChannel(AudioClip& clip, double position) {
  ALuint id = 0;
  alGenSources(1, &id);
  if (id == 0) return nullptr;
  const std::shared_ptr<AudioChannel> channel(new AudioChannel(id));
  if (clip.IsStreamed()) {
    channel->PlayStream(std::make_unique<SoundFile>(clip.File()), position);
  } else {
    // Decoded once and kept in the clip, so later voices share the buffer until the clip is
    // unloaded.
    if (!clip.decoded) {
      SoundFile file(clip.File());
      clip.decoded = std::make_shared<AudioBuffer>();
      clip.decoded->Fill(file.Read(file.Frames()), file);
    }
    channel->PlayWhole(clip.decoded, position);
  }
  return channels.emplace_back(channel);
}

void AudioDevice::Update(float seconds) {
  std::erase_if(channels, [&](const auto& channel) {
    const bool isOwned = channel.use_count() > 1;
    // A short sound can be over for the game before its voice was ever started; without this it
    // would be dropped unheard.
    const bool isYetToRing = channel->ringsOut && !channel->hasStarted;
    return !isOwned && !isYetToRing && channel->DieAway(seconds);
  });
  std::vector<ALuint> starting;
  for (const auto& channel : channels) {
    // Fed before it starts, because a source with an empty queue would stop at once.
    channel->Feed();
    if (!std::exchange(channel->hasStarted, true)) starting.push_back(channel->id);
  }
  // One call for all of them, so that they begin together.
  if (!starting.empty()) alSourcePlayv(static_cast<ALsizei>(starting.size()), starting.data());
}

void AudioDevice::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(handles->device);
  } else {
    alcDeviceResumeSOFT(handles->device);
  }
}

std::vector<float> AudioDevice::RenderLoopback(int frames) {
  // Two floats for each frame: 100 frames give 200.
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(handles->device, samples.data(), frames);
  return samples;
}
