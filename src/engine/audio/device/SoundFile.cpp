/*
 * Reads sound through libsndfile. The constructor opens and validates the file, and each Read goes
 * on from where the last Read or Seek left off.
 */
#include "engine/audio/device/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/documents/Node.h"

SoundFile::SoundFile(const std::filesystem::path& file) {
  SF_INFO info = {};
  if (SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info)) handle.reset(opened, sf_close);
  if (!handle || info.frames <= 0 || info.channels > 2) throw BadContent(file.string() + " is no sound");
  channels = info.channels;
  sampleRate = info.samplerate;
  frames = info.frames;
}

void SoundFile::Seek(int64_t frame) { sf_seek(handle.get(), std::clamp<int64_t>(frame, 0, frames), SEEK_SET); }

std::vector<float> SoundFile::Read(int64_t frameCount) {
  std::vector<float> samples(frameCount * channels);
  // Cut to what was decoded: with 100 stereo frames left, asking for 4096 gives 200 samples, and
  // at the end the result is empty.
  samples.resize(sf_readf_float(handle.get(), samples.data(), frameCount) * channels);
  return samples;
}
