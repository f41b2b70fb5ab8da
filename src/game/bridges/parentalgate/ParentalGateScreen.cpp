/*
 * Runs the birth-year gate as an extra scene and tells the caller whether it was passed. Open
 * stores the callback in GateState, which outlives the scene, shows the blocker and loads;
 * OnCreate hides the blocker again. The fourth digit tells the outcome and closes the screen,
 * while Close on its own tells a failure. Closing fades the screen out and then unloads its scene.
 */
#include "game/bridges/parentalgate/ParentalGateScreen.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "engine/input/Input.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/bridges/SystemUtils.h"
#include "game/config/AppConfig.h"
#include "game/core/audio/SoundController.h"
#include "game/core/scenes/UIManagerBase.h"

namespace Quobblix {

REGISTER(ParentalGateInputDisplayView)
REGISTER(ParentalGateInputDisplayController)
REGISTER(ParentalGateScreen)

namespace {

constexpr float SLIDE_TIME = 0.35f;
constexpr float FADE_TIME = 0.35f;

// What outlives one opening of the gate: whom to tell, the blocker shown while its scene loads, and the drawing
// order, which rises with each screen so that the newest is on top.
struct GateState : Singleton<GateState> {
  ParentalGateScreen::Callback parentalGateComplete;
  Ref<GameObject> blocker;
  int sortingOrder = 200;

  // The callback is taken out before it runs, so a second Tell finds nothing and the caller hears
  // once. The explicit null is needed because a moved-from std::function may still hold something.
  void Tell(bool passed) {
    if (!parentalGateComplete) return;
    const ParentalGateScreen::Callback callback = std::move(parentalGateComplete);
    parentalGateComplete = nullptr;
    callback(passed);
  }
};

}  // namespace

void ParentalGateInputDisplayView::DisplayInput(std::string_view character) {
  text->SetText(std::string(character));
  dot->SetActive(character.empty());
}

void ParentalGateInputDisplayController::DisplayInput(std::string_view text) {
  // "19" in four slots shows 1, 9 and two dots. The size check also keeps substr from throwing
  // past the end.
  for (size_t i = 0; i < views.size(); ++i) views[i]->DisplayInput(i < text.size() ? text.substr(i, 1) : "");
}

std::string ParentalGateScreen::SceneName() {
  // A square screen takes the landscape scene.
  return Screen::Width() < Screen::Height() ? PORTRAIT_SCENE : LANDSCAPE_SCENE;
}

void ParentalGateScreen::Open(Callback callback) {
  SceneManager& scenes = SceneManager::Instance();
  if (scenes.IsLoaded(LANDSCAPE_SCENE) || scenes.IsLoaded(PORTRAIT_SCENE)) return;
  GateState& state = GateState::Instance();
  // Made at the first opening, then switched on and off for later ones.
  if (!state.blocker) {
    state.blocker = Instantiate(Resources::Load<Template>(BLOCKER));
    state.blocker->KeepAcrossScenes();
  }
  state.blocker->SetActive(true);
  state.parentalGateComplete = std::move(callback);
  scenes.Load(SceneName(), LoadMode::Additive);
}

void ParentalGateScreen::OnCreate() {
  sceneName = Object().GetScene().Name();
  if (const Ref<GameObject> blocker = GateState::Instance().blocker) blocker->SetActive(false);
  const auto& info = AppConfig::Instance().info;
  const DateTime now = DateTime::Now();
  // A config date that is missing or blank leaves the year to the device's clock.
  const bool dated = info && info->updated_readable.find_first_not_of(" \t\r\n") != std::string::npos;
  currentYear = dated ? SystemUtils::DateTimeParse(info->updated_readable, now).Year() : now.Year();
  inputDisplayController->DisplayInput(inputYear);
}

void ParentalGateScreen::OnEnable() {
  rootCanvas->SetSortingOrder(GateState::Instance().sortingOrder++);
  UIManagerBase::SetOverlayUp(this, true);
}

void ParentalGateScreen::OnDisable() { UIManagerBase::SetOverlayUp(this, false); }

void ParentalGateScreen::OnUpdate() {
  if (UIManagerBase::TakeBackKey(this)) Close();
}

void ParentalGateScreen::OnStart() {
  // On a screen 1,000 high the popup starts at y -2,100 and slides to 0.
  popupRectTransform->SetAnchoredPosition({0, -2.1f * static_cast<float>(Screen::Height())});
  Tween::MoveAnchored(popupRectTransform, {0, 0}, SLIDE_TIME).Ease(EaseType::easeInOutSine);
}

void ParentalGateScreen::OnDestroy() {
  // Dropped unheard: a screen that goes with its scene was neither passed nor closed.
  if (!closing) GateState::Instance().parentalGateComplete = nullptr;
}

void ParentalGateScreen::NumberButtonClicked(int digit) {
  // Refuses a fifth digit, and any press while the screen fades.
  if (closing || inputYear.size() > 3 || digit < 0 || digit > 9) return;
  inputYear += std::to_string(digit);
  inputDisplayController->DisplayInput(inputYear);
  if (inputYear.size() != 4) return;
  // Months are unknown, so this is the age reached within the year. For 2024, 2006 gives 18 and
  // 1904 gives 120, which both pass; 2007 and 1903 fail, and so does a year still to come, with a
  // negative age.
  const int age = currentYear - std::stoi(inputYear);
  const bool passed = minimumAge <= age && age <= maximumAge;
  if (const Ref<SoundController> sounds = SoundController::Current(); sounds && !passed)
    sounds->PlayUISound(UISounds::NotEnough);
  // Must come before Close, which tells a failure to a caller that has not heard yet.
  GateState::Instance().Tell(passed);
  Close();
}

void ParentalGateScreen::DeleteButtonClicked() {
  // pop_back on an empty string is undefined.
  if (closing || inputYear.empty()) return;
  inputYear.pop_back();
  inputDisplayController->DisplayInput(inputYear);
}

void ParentalGateScreen::Close() {
  if (closing) return;
  // Set first: it stops further presses during the fade and makes OnDestroy leave the stored
  // callback alone.
  closing = true;
  GateState::Instance().Tell(false);
  // The fading screen is still there, so it must stop taking touches now.
  allAreaCanvasGroup->SetInteractable(false);
  allAreaCanvasGroup->SetBlocksRaycasts(false);
  Tween::Alpha(allAreaCanvasGroup, 0, FADE_TIME)
      .Ease(EaseType::easeInOutSine)
      .OnComplete(this, &ParentalGateScreen::OnFadedOut);
}

void ParentalGateScreen::OnFadedOut() {
  Object().SetActive(false);
  SceneManager::Instance().Unload(sceneName);
}

}  // namespace Quobblix
