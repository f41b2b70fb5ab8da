/*
 * Brings the start menu up and takes the player from it into the house. OnStart hides the loading
 * screen or waits for the menu's pictures, dresses the scene for the season, then sets the
 * switches and the music. A press of the start button shows the loading screen, which is handed
 * the callback that loads the room. The two toggles act through ToggleMusic and ToggleSFX, and
 * skipSound keeps them quiet until OnStart has set them.
 */
#include "game/core/menu/StartMenuManager.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ForeseenPages.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/feedback/HoldButton.h"
#include "game/core/popups/PopupController.h"
#include "game/core/scenes/SceneTransitionController.h"
#include "game/core/screen/ImageLoader.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/skins/AnimalSkinsManager.h"
#include "game/storage/SavedData.h"

REGISTER(StartMenuManager)

namespace {

constexpr int FRAME_RATE = 60;
constexpr float PULSE_DEPTH = 0.1f;
constexpr float PULSE_SPEED = 4;

}  // namespace

void StartMenuManager::OnEnable() {
  UIAndAspectManagerBase::OnEnable();
  exitPopupCancelButton->onClick.Add(this, &StartMenuManager::CloseExitPopup);
  exitPopupCloseButton->onClick.Add(this, &StartMenuManager::CloseExitPopup);
  exitPopupExitButton->onClick.Add(this, &StartMenuManager::ExitGame);
  startGameButton->onClick.Add(this, &StartMenuManager::OnStartGameButtonClick);
}

void StartMenuManager::OnDisable() {
  UIAndAspectManagerBase::OnDisable();
  // Pairs with OnEnable: a listener left behind could be added a second time on the next enable,
  // and one press would act twice.
  for (const Ref<Button>& button :
       {exitPopupCancelButton, exitPopupCloseButton, exitPopupExitButton, startGameButton}) {
    button->onClick.Remove(this);
  }
}

void StartMenuManager::OnStart() {
  SceneTransitionController& switcher = SceneTransitionController::Instance();
  Time::SetTargetFrameRate(FRAME_RATE);
  AnimalSkinsManager::Instance().TrySetDataAsset(reduzuSpineData);
  // Back from a room, or sent here by a reset or a snapshot's load on the testers' console, the menu comes from behind
  // the loading screen; at the start, the splash hands over without one.
  if (TempDataManager::Instance().RoomVisitCounter > 0 || switcher.FadeActive()) {
    switcher.HideLoadingScreen();
  } else {
    StartRoutine(TellWhenShown());
  }
  DressForSeason();
  // The toggles are authored on, so a stored "off" changes them, and that change is what applies it.
  toggleMusic->SetOn(MusicController::IsMusicEnabled());
  toggleSFX->SetOn(SoundController::IsSFXEnabled());
  MusicController::Instance().PlayMusic(Track::Intro);
  // Cleared only now, because the two SetOn calls above can run the toggles' handlers, which must
  // not click while the menu is being set up.
  skipSound = false;
  switcher.RaycastBlock().SetRaycastTarget(false);
}

// For the start-up bench: the first menu after the splash has been drawn with every picture in.
Routine StartMenuManager::TellWhenShown() {
  ForeseenPages pages(Object());
  // The first wait comes before the first check, so even with the pictures already in, a frame has
  // ended before the line is logged.
  for (co_await EndOfFrame(); !pages.AreReady(); co_await EndOfFrame()) {
  }
  Log::Info("The start menu is shown");
}

void StartMenuManager::DressForSeason() {
  // Read first, since UpdateAssets below shows or hides the gifts and the snowman by this flag.
  isChristmasEvent = ChristmasEventDataManager::Instance().IsChristmasEventEnabled();
  imageLoader->LoadImages(isChristmasEvent);
  UpdateAssets();
  if (!isChristmasEvent) return;
  reduzuTopRight->SetPosition(christmasFluffPos->Position());
  reduzuTopRight->SetLocalScale(christmasFluffPos->LocalScale());
}

void StartMenuManager::UpdateAssets() {
  UIAndAspectManagerBase::UpdateAssets();
  reduzuTopRight->SetActive(true);
  gifts->SetActive(isChristmasEvent);
  snowman->SetActive(isChristmasEvent);
}

void StartMenuManager::OnUpdate() {
  // The scale swings between 0.9 and 1.1, and one beat takes 2π / 4, about 1.57 on the clock of
  // Time::Now. While the button is held, the pulse leaves its scale alone.
  if (!startButtonObj->IsPointerDown()) {
    startGameButton->Object().SetLocalScale(1 + PULSE_DEPTH * static_cast<float>(std::sin(PULSE_SPEED * Time::Now())));
  }
  UIAndAspectManagerBase::OnUpdate();
}

void StartMenuManager::OnStartGameButtonClick() {
  PlayClick();
  StartGame();
}

void StartMenuManager::StartGame() {
  // A missing or zero entry sets the flag; any other value leaves it as it was, so nothing is
  // cleared here.
  if (Quobblix::SavedData::GetInt("tutorialMode", 0) == 0) TempDataManager::Instance().TutorialMode = true;
  SceneTransitionController::Instance().ShowLoadingScreen({this, [this] { LoadGameScene(); }});
}

// Runs as the loading screen's callback, not at the press, so the menu keeps its pictures until
// then.
void StartMenuManager::LoadGameScene() {
  imageLoader->UnloadImage();
  SceneTransitionController::Instance().StartRoomSceneLoad({RoomID::Main, RoomAreas::Room});
}

void StartMenuManager::ToggleMusic() {
  PlayClick();
  // The toggle has already changed when this runs, so its state is the setting wanted, not one to
  // be flipped.
  MusicController::Instance().SetMusicEnabled(toggleMusic->IsOn());
}

void StartMenuManager::ToggleSFX() {
  PlayClick();
  SoundController::Instance().SetSFXEnabled(toggleSFX->IsOn());
}

// Works as a switch: one call asks whether to leave, the next takes the question back. Leaving
// itself needs exitPopupExitButton.
void StartMenuManager::CustomCloseLogic() {
  if (exitPopup->IsActiveAndEnabled()) {
    CloseExitPopup();
  } else {
    exitPopup->Object().SetActive(true);
  }
}

void StartMenuManager::CloseExitPopup() { exitPopup->Close(); }

void StartMenuManager::ExitGame() { Engine::RequestQuit(); }

void StartMenuManager::PlayClick() const {
  if (!skipSound) SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}
