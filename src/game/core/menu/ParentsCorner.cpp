/*
 * Leads a grown-up from the button through the gate to the panel, and reports the panel's opening
 * and closing to UIManagerBase.
 */
#include "game/core/menu/ParentsCorner.h"

#include "engine/ui/widgets/Button.h"
#include "game/bridges/parentalgate/ParentalGateScreen.h"
#include "game/bridges/privacy/PrivacyPolicyController.h"
#include "game/core/audio/SoundController.h"
#include "game/core/popups/PopupController.h"
#include "game/core/scenes/UIManagerBase.h"

REGISTER(ParentsCorner)

void ParentsCorner::OnCreate() { button->onClick.Add(this, &ParentsCorner::OpenGate); }

void ParentsCorner::OpenGate() {
  if (const Ref<SoundController> sounds = SoundController::Current()) sounds->PlayUISound(UISounds::ButtonClick);
  // The gate answers later, when this button may be gone, so the callback holds a Ref and tests it
  // first.
  const Ref<ParentsCorner> self(this);
  Quobblix::ParentalGateScreen::Open([self](bool passed) {
    if (self) self->OnGate(passed);
  });
}

void ParentsCorner::OnGate(bool passed) {
  if (!passed) return;
  panel->Object().SetActive(true);
  // Asked once the panel is open: the page's handle takes its addresses when it is first switched on.
  secondPage->SetActive(!privacy->PrivoAddress().empty());
}

void ParentsCorner::OnUpdate() {
  const bool open = panel->Object().IsActiveSelf();
  // The panel can close by itself, so its state is compared each frame and only a change is
  // reported.
  if (open != panelOpen) UIManagerBase::SetOverlayUp(this, panelOpen = open);
  if (open && UIManagerBase::TakeBackKey(this)) panel->Close();
}

// No update follows to notice the panel, so the overlay is taken down here.
void ParentsCorner::OnDisable() { UIManagerBase::SetOverlayUp(this, panelOpen = false); }
