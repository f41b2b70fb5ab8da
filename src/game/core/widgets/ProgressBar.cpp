/*
 * SetValue updates the picture and tells listeners, while OnUpdate steps through the stages that
 * lead to `onDone`.
 */
#include "game/core/widgets/ProgressBar.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(ProgressBar)

void ProgressBar::SetValue(float wanted) {
  if (std::exchange(value, wanted) == wanted) return;
  // Also leaves Done, so a bar that was emptied can complete again.
  if (value < 1) stage = Stage::Filling;
  Refresh();
  onValueChanged.Raise(value);
}

void ProgressBar::Refresh() {
  fill->SetFillAmount(value);
  if (percentText) percentText->SetText(fmt::format("{}%", Math::RoundToInt(fill->FillAmount() * 100)));
}

void ProgressBar::OnUpdate() {
  if (stage == Stage::Full) {
    // Set before the event, so that a listener may call SetValue and start the bar anew.
    stage = Stage::Done;
    onDone.Raise();
    onDone.RemoveAll();
    onValueChanged.RemoveAll();
  } else if (stage == Stage::Filling && value >= 1) {
    stage = Stage::Full;
  }
}
