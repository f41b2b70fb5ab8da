/*
 * Shows the stored sound settings on the popup's two toggles and passes each change on to the
 * audio controllers.
 */
#include "game/core/popups/PausePopup.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"

REGISTER(PausePopup)

void PausePopup::OnStart() {
  musicButton->SetOn(MusicController::IsMusicEnabled());
  soundButton->SetOn(SoundController::IsSFXEnabled());
}

void PausePopup::OnEnable() {
  PopupController::OnEnable();
  // Taken off again in OnDisable, since the popup is enabled at each opening and a second listener
  // could handle one change twice.
  soundButton->onValueChanged.Add(this, &PausePopup::ToggleSound);
  musicButton->onValueChanged.Add(this, &PausePopup::ToggleMusic);
}

void PausePopup::OnDisable() {
  PopupController::OnDisable();
  soundButton->onValueChanged.Remove(this);
  musicButton->onValueChanged.Remove(this);
}

void PausePopup::ToggleMusic(bool isOn) {
  PlayClick();
  if (const Ref<MusicController> music = MusicController::Current()) music->SetMusicEnabled(isOn);
}

// The click comes after the switch, so that it is heard.
void PausePopup::ToggleSound(bool isOn) {
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->SetSFXEnabled(isOn);
  // Switching the sound off makes no click, unlike ToggleMusic, which clicks both ways.
  if (isOn) PlayClick();
}
