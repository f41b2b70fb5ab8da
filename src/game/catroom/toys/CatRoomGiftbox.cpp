/*
 * Swaps a present for its toy and saves that under the toy's type. On later visits RevealIfOpened
 * reads the saved value and makes the same swap without particles, sound or event.
 */
#include "game/catroom/toys/CatRoomGiftbox.h"

#include "game/core/audio/SoundController.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"

REGISTER(CatRoomGiftbox)

bool CatRoomGiftbox::IsOpened(CatRoomToys toy) { return SavedDataHelper::GetBool(toy); }

void CatRoomGiftbox::OnCreate() {
  Touchable::OnCreate();
  RevealIfOpened();
}

void CatRoomGiftbox::RevealIfOpened() {
  if (!IsOpened(type)) return;
  Object().SetActive(false);
  toy->SetActive(true);
}

void CatRoomGiftbox::OnTouch(const SharedTouch& touch) {
  // So that the toy grows out of the present, and takes no cat until it has.
  TempDataManager::Instance().GiftboxUnpacked = true;
  Touchable::OnTouch(touch);
  // Switched on before OnToyUnbox is raised, so listeners receive a toy that is already out.
  toy->SetActive(true);
  if (const Ref<CatRoomToy> revealed = toy->GetComponent<CatRoomToy>()) OnToyUnbox.Raise(*revealed);
  Instantiate(unboxParticles, {.position = pivot->Position() + Vec3(0, 0, particlesZOffset)});
  SavedDataHelper::SetBool(type, true);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
  Object().SetActive(false);
}
