/*
 * Runs the make-up screen outside the painting itself: it sets up the creature, panel, shapes and
 * camera, wires the buttons, and saves on the way out. The state decides what a button does:
 * cancel and close give up a running paint event, leaving works only while Idle, and during a wipe
 * none of them does anything. Leaving keeps the state Idle, so isLeaving separately blocks new
 * tools and wipes. Clothes are taken off at the start and restored before the room loads.
 */
#include "game/activities/makeup/MakeUpController.h"

#include "engine/animation/Tween.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/activities/ColoringShapesPool.h"
#include "game/activities/makeup/MakeUpAnimationController.h"
#include "game/activities/makeup/MakeUpCamera.h"
#include "game/activities/makeup/MakeUpPanelController.h"
#include "game/activities/makeup/MakeUpSoundController.h"
#include "game/activities/makeup/tools/MakeUpPaintArea.h"
#include "game/activities/makeup/tools/MakeUpTool.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/creatures/AnimalsFXManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/skins/editing/CustomizationItemsSkinManager.h"

REGISTER(MakeUpController)

namespace {

constexpr const char* FIRST_TIME_MAKE_UP_KEY = "FirstTimeMakeUp";
constexpr float LOADING_SCREEN_DELAY = 0.5f;
constexpr float FADE_IN_TIME = 0.8f;
constexpr float BUTTON_SCALE_IN_TIME = 0.55f;

void ToggleButton(GameObject& button, bool isEnabled) {
  // An earlier pop may still be running and would go on scaling the button.
  Tween::CancelAll(button);
  button.SetActive(isEnabled);
  if (!isEnabled) return;
  button.SetLocalScale(0);
  Tween::Scale(button, 1, BUTTON_SCALE_IN_TIME).Ease(EaseType::easeOutBounce);
}

}  // namespace

// Every subscription made here is removed in OnDisable, so switching the screen off and on does
// not double the handlers.
void MakeUpController::OnEnable() {
  CustomizationControllerBase::OnEnable();
  homeButton->onClick.Add(this, &MakeUpController::OnHomeClick);
  cancelButton->onClick.Add(this, &MakeUpController::OnCancelClick);
  makeupPanelController->OnItemClick.Add(this, &MakeUpController::OnToolClickEvent);
}

void MakeUpController::OnDisable() {
  // The widgets may already be gone when the screen is torn down, hence the checks.
  if (homeButton) homeButton->onClick.Remove(this);
  if (cancelButton) cancelButton->onClick.Remove(this);
  if (makeupPanelController) makeupPanelController->OnItemClick.Remove(this);
  CustomizationControllerBase::OnDisable();
}

void MakeUpController::OnStart() {
  SceneTransitionController::Instance().HideLoadingScreen({}, LOADING_SCREEN_DELAY);
  MusicController::Instance().PlayMusic(Track::Main);
  TryGiveFirstVisitCoins();
  ShowAnimal();
  makeupPanelController->Init();
  shapesPool->Init();
  makeUpCamera->AdaptToAspectRatio();
  FadeIn();
  // With no make-up on the creature there is nothing to wipe off, so the button stays hidden.
  ToggleCancelButton(!skinsManager->GetCurrentItems<MakeUpType>().empty());
}

void MakeUpController::TryGiveFirstVisitCoins() {
  // A key that was never saved reads as true, so a new player counts as a first visit. The flag is
  // cleared below, and later visits return here.
  if (!SavedDataHelper::GetBool(FIRST_TIME_MAKE_UP_KEY, true)) return;
  GiftsDataManager::Instance().AddOrIncreaseCoinsGift(rewards->firstMakeUpBonusCoins);
  SavedDataHelper::SetBool(FIRST_TIME_MAKE_UP_KEY, false);
}

// Its clothes come off the skin but stay on its list, so that the way out can put them back.
void MakeUpController::ShowAnimal() {
  const AnimalTypes kind = TempDataManager::Instance().SelectedAnimalForActivity;
  skinsManager->InitAndSetSkin<MakeUpType>(kind, *animal);
  skinsManager->Init<ClothType>(kind);
  // The argument true keeps the list of clothes, from which SaveAndLoadRoom restores them. The
  // call two lines up has to fill that list first.
  skinsManager->RemoveAllItems<ClothType>(true);
  RefreshAnimalSkeleton();
  animalsFXManager->AddAnimalFX(kind, animal->Object());
  animController->PlayIdleAnimation();
}

void MakeUpController::FadeIn() {
  fade->SetColor(Color::BLACK);
  fade->Object().SetActive(true);
  // The image is switched off at the end, rather than left lying transparent over the screen.
  Tween::Alpha(fade, 0, FADE_IN_TIME).OnComplete(this, [this] { fade->Object().SetActive(false); });
}

// Needed after every change of skin: slots keep their old attachments until they are reset.
// Advancing by 0 then applies the current animations again without moving them on in time.
void MakeUpController::RefreshAnimalSkeleton() {
  animal->GetSkeleton().SetSlotsToSetupPose();
  animal->Advance(0);
}

void MakeUpController::UpdateAssets() {
  CustomizationControllerBase::UpdateAssets();
  makeUpCamera->AdaptToAspectRatio();
}

// While Removing, neither branch applies and the request is dropped, so the wipe runs to its end.
void MakeUpController::CustomCloseLogic() {
  if (state == MakeupPaintingState::Painting) {
    EndFacePaintEvent();
  } else if (state == MakeupPaintingState::Idle) {
    CustomizationControllerBase::CustomCloseLogic();
  }
}

void MakeUpController::OnCancelClick() {
  if (state == MakeupPaintingState::Painting) {
    EndFacePaintEvent();
  } else if (state == MakeupPaintingState::Idle && !isLeaving) {
    // The state is still Idle while the screen is being left, so without isLeaving a late click
    // could start a wipe during the exit.
    RemoveAllMakeup();
  }
}

void MakeUpController::ToggleCancelButton(bool isEnabled) { ToggleButton(cancelButton->Object(), isEnabled); }

void MakeUpController::ToggleHomeButton(bool isEnabled) { ToggleButton(homeButton->Object(), isEnabled); }

// The common way back for a finished event, an abandoned one and a wipe. The cancel button is left
// to the callers, as it depends on what is still worn.
void MakeUpController::ReturnToIdle() {
  makeupPanelController->ShowMakeupSelectionPanel(true);
  makeupPanelController->ShowTools(true);
  ToggleHomeButton(true);
  state = MakeupPaintingState::Idle;
}

void MakeUpController::OnHomeClick() {
  // The exchange both tests and sets the flag: the first click while Idle gets through, a second
  // finds true and stops. Outside Idle the first condition ends the test, so the flag stays
  // untouched.
  if (state != MakeupPaintingState::Idle || std::exchange(isLeaving, true)) return;
  animController->CancelAnimDelayedSounds();
  ClearPaintAreas();
  SoundController::Instance().PlayUISound(UISounds::ButtonExit);
  StartRoutine(Leave());
}

// A loading screen that is still opening would refuse to close.
Routine MakeUpController::Leave() {
  co_await Until([] { return !SceneTransitionController::Instance().FadeActive(); });
  // Saving waits for the loading screen's callback, so the child does not see the clothes come
  // back or the make-up cleared.
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { SaveAndLoadRoom(); }});
}

// Clothes are restored and make-up is saved before the room load is requested, since that load
// replaces this screen.
void MakeUpController::SaveAndLoadRoom() {
  makeupPanelController->UnloadToolsData();
  skinsManager->RefreshSkinsFromCache<ClothType>();
  skinsManager->TryRemoveNonMainSceneItemAssets<MakeUpType>();
  skinsManager->SaveAndClearAssets<MakeUpType>();
  SceneTransitionController::Instance().StartRoomSceneLoad({RoomID::Main, RoomAreas::Room});
}
