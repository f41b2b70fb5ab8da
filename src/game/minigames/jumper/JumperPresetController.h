/*
 * Holds a preset for each world and the type in use, which the scene sets at first and
 * SwitchPresetWithoutSky changes later.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/minigames/jumper/JumperPresetData.h"
#include "game/minigames/jumper/JumperPresetTypes.h"

class Image;
class Renderer;

namespace MiniGames::Jumper {

// Knows which world the run is in, and puts that world's pictures into the interface and the sky.
class JumperPresetController : public Component {
 public:
  struct JumperPresetWithType {
    JumperPresetTypes presetType = JumperPresetTypes::Normal;
    Asset<JumperPresetData> presetData;
    RECORD_FIELDS(presetType, presetData)
  };

  JumperPresetTypes PresetType() const { return presetType; }
  // Looked up anew at each call; a reference kept across a switch still leads to the former
  // world's preset.
  const Asset<JumperPresetData>& CurrentPreset() const { return Preset(presetType); }

  void Init();
  void SwitchPresetWithoutSky(JumperPresetTypes preset);
  void SetGiftIcon(Asset<Sprite> sprite);

 private:
  void OnLoaded() override;
  const Asset<JumperPresetData>& Preset(JumperPresetTypes type) const;
  void UpdatePopups();

  std::vector<JumperPresetWithType> presets;
  JumperPresetTypes presetType = JumperPresetTypes::Normal;
  Ref<Image> progrssGiftIcon;
  Ref<Renderer> skyRenderer;
  // Needs at least one entry, since the egg's and the star's pictures go into the first; at()
  // throws if there is none.
  std::vector<Ref<Image>> popupGiftImages;
  Ref<Image> watchAdPopupPlatformImage;
  DESIGNER_FIELDS(JumperPresetController, Component, presets, presetType, progrssGiftIcon, skyRenderer, popupGiftImages,
                  watchAdPopupPlatformImage)
};

}  // namespace MiniGames::Jumper
