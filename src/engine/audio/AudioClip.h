#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resource.h"

class AudioBuffer;

// A baked sound or tune. Loading one reads no samples: a sound is decoded when it is first heard, and a streamed clip
// a moment ahead of where it plays.
class AudioClip : public Resource {
 public:
  // In seconds, at pitch 1.
  float Length() const { return static_cast<float>(length); }
  bool IsStreamed() const { return streamed; }
  // Whether its end leads into its start without a seam.
  bool IsSeamless() const { return seamless; }
  std::filesystem::path File() const;

  void OnLoaded() override;
  void Check() override;
  void Unload() override { decoded = nullptr; }

 private:
  friend class AudioDevice;

  std::string file;
  double length = 0;
  bool streamed = false;
  bool seamless = false;
  std::shared_ptr<AudioBuffer> decoded;
  DESIGNER_FIELDS(AudioClip, Resource, file, length, streamed, seamless)
};
