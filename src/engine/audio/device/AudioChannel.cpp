/*
 * Drives one OpenAL source. AudioDevice gives a new channel a whole buffer or a stream and feeds
 * it at each update, while the owner sets gain, pitch and pan through Apply. The queue shares
 * ownership of the buffers, so they live as long as the source needs them. Once the owner has let
 * go, DieAway tells the device when to drop the channel.
 */
#include "engine/audio/device/AudioChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/device/AudioBuffer.h"
#include "engine/audio/device/SoundFile.h"

namespace {

// A stream keeps a second and a half queued, which carries it over the loading of a scene.
constexpr int64_t STREAM_BUFFER_FRAMES = 4096;
// 16 times 4096 is 65536 frames, about 1.49 s at 44100 Hz.
constexpr size_t STREAM_BUFFER_COUNT = 16;
// The device glides to a new gain over one of its mixing periods; stopping at once would click.
constexpr float MUTE_BEFORE_CLOSING_SECONDS = 0.1f;
// Far enough to the side to tell where a sound is, and never in one ear only.
constexpr float MAX_PAN_RADIANS = 0.5f;
constexpr float MAX_GAIN = 4;

int ReadInteger(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

AudioChannel::AudioChannel(unsigned id) : id(id) {
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // OpenAL caps a source's gain at 1 by default, but a source's volume goes up to 2.
  if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex")) alSourcef(id, AL_MAX_GAIN, MAX_GAIN);
}

AudioChannel::~AudioChannel() { Close(); }

void AudioChannel::Close() {
  // The source goes first, as OpenAL does not delete a buffer that is still attached to one. The
  // zero id makes a second Close harmless.
  if (id != 0) alDeleteSources(1, &id);
  id = 0;
  queue.clear();
}

void AudioChannel::PlayWhole(std::shared_ptr<AudioBuffer> buffer, double position) {
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer->Id()));
  alSourcef(id, AL_SEC_OFFSET, static_cast<float>(position));
  queue.push_back(std::move(buffer));
}

void AudioChannel::PlayStream(std::unique_ptr<SoundFile> file, double position) {
  stream = std::move(file);
  if (position > 0) stream->Seek(std::llround(position * stream->SampleRate()));
}

void AudioChannel::Apply(const Settings& settings) {
  const float angle = settings.pan * MAX_PAN_RADIANS;
  alSourcef(id, AL_GAIN, settings.gain);
  alSourcef(id, AL_PITCH, settings.pitch);
  // A point on the unit circle around the listener: pan 0 is straight ahead, pan 1 has x =
  // sin(0.5), about 0.48.
  alSource3f(id, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  // A stream is looped in Feed instead, since buffers of a looping source never count as
  // processed.
  if (!stream && loop != settings.loop) alSourcei(id, AL_LOOPING, settings.loop);
  loop = settings.loop;
}

void AudioChannel::Feed() {
  if (!stream || (hasStarted && !IsSounding())) return;
  // Buffers come back in the order they were queued, so the front of the queue is the one
  // released.
  for (int played = ReadInteger(id, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(id, 1, &buffer);
    queue.pop_front();
  }
  while (queue.size() < STREAM_BUFFER_COUNT) {
    std::vector<float> samples = stream->Read(STREAM_BUFFER_FRAMES);
    if (samples.empty() && loop) {
      stream->Seek(0);
      samples = stream->Read(STREAM_BUFFER_FRAMES);
    }
    hasStreamEnded = samples.empty();
    if (hasStreamEnded) return;
    AudioBuffer& buffer = *queue.emplace_back(std::make_shared<AudioBuffer>());
    buffer.Fill(samples, *stream);
    const ALuint bufferId = buffer.Id();
    alSourceQueueBuffers(id, 1, &bufferId);
  }
}

bool AudioChannel::IsSounding() const { return ReadInteger(id, AL_SOURCE_STATE) == AL_PLAYING; }

bool AudioChannel::HasStarved() const { return stream && hasStarted && !hasStreamEnded && !IsSounding(); }

// Unless it rings out, the voice is muted at once but kept until enough time has been counted:
// with updates of 0.05 s, the third call returns true. A voice that has stopped by itself can go
// immediately.
bool AudioChannel::DieAway(float seconds) {
  if (!ringsOut) {
    alSourcef(id, AL_GAIN, 0);
    if (mutedFor >= MUTE_BEFORE_CLOSING_SECONDS) return true;
    mutedFor += seconds;
  }
  return !IsSounding();
}
