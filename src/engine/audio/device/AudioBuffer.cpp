/*
 * Owns one OpenAL buffer from construction to destruction and fills it with samples packed to 16
 * bits.
 */
#include "engine/audio/device/AudioBuffer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/audio/device/SoundFile.h"

AudioBuffer::AudioBuffer() { alGenBuffers(1, &id); }

// A clip may outlive the device, which then has already freed its buffer.
AudioBuffer::~AudioBuffer() {
  if (alcGetCurrentContext()) alDeleteBuffers(1, &id);
}

void AudioBuffer::Fill(std::span<const float> samples, const SoundFile& file) {
  std::vector<int16_t> packed(samples.size());
  // Clamped first, because a sample beyond full scale would not fit into 16 bits: 1.2 becomes
  // 32767, and -0.5 becomes -16383.
  std::ranges::transform(samples, packed.begin(),
                         [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX); });
  alBufferData(id, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, packed.data(),
               static_cast<ALsizei>(packed.size() * sizeof(int16_t)), file.SampleRate());
}
