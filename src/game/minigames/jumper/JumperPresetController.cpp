/*
 * Dresses the progress icon and the popups for the world in use, and at the start the sky too.
 * OnLoaded checks the list of presets, Init applies the type set in the scene, and a later switch
 * leaves the sky's material to its caller.
 */
#include "game/minigames/jumper/JumperPresetController.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"

namespace MiniGames::Jumper {

REGISTER(JumperPresetController)

namespace {

// The portal world's two popup pictures.
constexpr size_t EGG_PICTURE = 0;
constexpr size_t STAR_PICTURE = 1;
constexpr float EGG_POPUP_GROWTH = 1.2f;
constexpr float EGG_ICON_GROWTH = 1.8f;

// Works on the present size, so calls add up: a width of 100 becomes 120 with a factor of 1.2, and
// 144 after a second call.
void Enlarge(Image& image, float factor) { image.Rectangle().SetSize(image.Rectangle().Size() * factor); }

}  // namespace

// A climb that starts on the ground can end in space, so every scene needs both.
void JumperPresetController::OnLoaded() {
  for (const JumperPresetTypes type : EnumValues<JumperPresetTypes>()) {
    if (std::ranges::count(presets, type, &JumperPresetWithType::presetType) != 1)
      throw BadContent("it needs exactly one " + EnumName(type) + " preset");
  }
}

const Asset<JumperPresetData>& JumperPresetController::Preset(JumperPresetTypes type) const {
  // The result of the search is used unchecked, relying on OnLoaded having found each type exactly
  // once.
  return std::ranges::find(presets, type, &JumperPresetWithType::presetType)->presetData;
}

void JumperPresetController::Init() {
  skyRenderer->SetMaterial(CurrentPreset()->skyMaterial);
  SwitchPresetWithoutSky(presetType);
}

void JumperPresetController::SwitchPresetWithoutSky(JumperPresetTypes preset) {
  presetType = preset;
  SetGiftIcon(CurrentPreset()->giftIcon);
  UpdatePopups();
}

void JumperPresetController::SetGiftIcon(Asset<Sprite> sprite) { progrssGiftIcon->SetSprite(std::move(sprite)); }

void JumperPresetController::UpdatePopups() {
  const PortalStates portal = PlayerDataManager::Instance().PortalState();
  const std::vector<Asset<Sprite>>& pictures = CurrentPreset()->popupGiftImages;
  watchAdPopupPlatformImage->SetSprite(CurrentPreset()->platformIcon);
  // Asked before the world, because a win in either world gives the star in this state. Its
  // picture therefore comes from the portal preset even on the ground.
  if (portal == PortalStates::SpawnStar && !CollectablesDataManager::Instance().CollectedJumperPortalStar()) {
    popupGiftImages.at(0)->SetSprite(Preset(JumperPresetTypes::Portal)->popupGiftImages.at(STAR_PICTURE));
  } else if (presetType == JumperPresetTypes::Normal) {
    for (size_t i = 0; i < popupGiftImages.size(); ++i) {
      // Images without a picture are hidden: with three images and two pictures the third is
      // switched off.
      popupGiftImages[i]->Object().SetActive(i < pictures.size());
      if (i < pictures.size()) popupGiftImages[i]->SetSprite(pictures[i]);
    }
  } else if (portal == PortalStates::SpawnEgg) {
    popupGiftImages.at(0)->SetSprite(pictures.at(EGG_PICTURE));
    Enlarge(*popupGiftImages.at(0), EGG_POPUP_GROWTH);
    Enlarge(*progrssGiftIcon, EGG_ICON_GROWTH);
  }
}

}  // namespace MiniGames::Jumper
