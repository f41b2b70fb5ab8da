#include "game/core/scenes/SceneTransitionController.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/ads/ui/GlobalMessage.h"
#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/animators/ManualTween.h"
#include "game/core/audio/SoundController.h"
#include "game/core/audio/music/MusicController.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/scenes/LoadingScreenStep.h"

REGISTER(SceneTransitionController)

namespace {

constexpr float CAPTION_DELAY = 0.7f;
constexpr float CAPTION_FADE_IN = 0.4f;
constexpr float CAPTION_FADE_OUT = 0.6f;

void Run(const SceneTransitionController::Action& action) {
  if (action.owner && action.call) Guard(action.owner, action.call);
}

}  // namespace

void SceneTransitionController::OnLoaded() {
  if (pawPrints.empty()) throw BadContent("the loading screen needs paw prints");
}

void SceneTransitionController::OnCreate() {
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  InputManager::SetTopRaycaster(raycaster);
  loadingText->SetColor(Color::WHITE.WithAlpha(0));
  sceneToLoad = Scenes::IntroScene;
  SceneManager::Instance().onSceneLoaded.Add(this, &SceneTransitionController::OnSceneOpened);
  TrackingManager::Instance().TrackScene(Scenes::IntroScene, Scenes::QuobblixIntro);
}

void SceneTransitionController::SetFadeActive(bool value) {
  fadeActive = value;
  SoundController::Instance().SetLoadingScreenUp(value);
}

Image& SceneTransitionController::RaycastBlock() const { return *raycastBlock; }

bool SceneTransitionController::RaycastBlockActive() const { return raycastBlock && raycastBlock->IsRaycastTarget(); }

void SceneTransitionController::ShowLoadingScreen(Action onShown, float delay, bool fadeOutMusic) {
  if (fadeActive) {
    Log::Warning("LOADING SCREEN IS ALREADY VISIBLE!");
    return;
  }
  SetFadeActive(true);
  raycastBlock->SetRaycastTarget(true);
  screenParent->SetActive(true);
  SoundController::Instance().FadeOutSFX();
  if (fadeOutMusic) MusicController::Instance().StopCurrentTrack();
  if (GlobalMessage::IsActive()) GlobalMessage::Instance().HideMessage();
  screenScaleRoutine.Stop();
  screenScaleRoutine = StartRoutine(Cover(std::move(onShown), delay));
}

void SceneTransitionController::HideLoadingScreen(Action onHidden, float delay, bool fadeInSFX) {
  TrackingManager::Instance().SaveSessionTrackingData();
  if (fadeInSFX) SoundController::Instance().FadeInSFX();
  screenScaleRoutine.Stop();
  screenScaleRoutine = StartRoutine(Uncover(std::move(onHidden), delay));
}

Routine SceneTransitionController::Cover(Action onShown, float delay) {
  if (delay > 0) co_await Seconds(delay);
  co_await ScaleMask(MASK_SCALE, EaseType::easeInQuart, [this](float elapsed) { TryShowLoadingText(elapsed); });
  Run(onShown);
  pawsShowing = true;
}

Routine SceneTransitionController::Uncover(Action onHidden, float delay) {
  if (delay > 0) co_await Seconds(delay);
  HideLoadingText();
  co_await ScaleMask(0, EaseType::easeInSine, nullptr);
  // Touches and sounds come through as soon as the mask has gone: the screen is down before the action runs, so that
  // the new scene may greet the child with a sound from it.
  raycastBlock->SetRaycastTarget(false);
  SetFadeActive(false);
  screenParent->SetActive(false);
  Run(onHidden);
}

Routine SceneTransitionController::ScaleMask(float size, EaseType ease, std::function<void(float elapsed)> onFrame) {
  ManualTween tween(ease, mask->Size().x);
  tween.SetTarget(size, SCREEN_SHOW_TIME, ease);
  for (float elapsed = 0; elapsed < SCREEN_SHOW_TIME;) {
    mask->SetSize(Vec2(tween.UpdateTween(Time::Delta())));
    elapsed += Time::Delta();
    if (onFrame) onFrame(elapsed);
    co_await NextFrame();
  }
}

void SceneTransitionController::TryShowLoadingText(float elapsed) {
  if (elapsed > CAPTION_DELAY) ShowLoadingText();
}

void SceneTransitionController::ShowLoadingText() {
  if (std::exchange(loadingTextState, true)) return;
  Tween::CancelAll(loadingText);
  Tween::Alpha(loadingText, 1, CAPTION_FADE_IN).Ease(EaseType::easeOutCubic);
}

void SceneTransitionController::HideLoadingText() {
  if (!std::exchange(loadingTextState, false)) return;
  Tween::CancelAll(loadingText);
  Tween::Alpha(loadingText, 0, CAPTION_FADE_OUT).Ease(EaseType::easeInSine);
}

void SceneTransitionController::OnUpdate() {
  if (!pawsShowing) return;
  if (!loadingTextState) {
    StopPaws();
  } else if (++pawTimer / static_cast<float>(Time::TargetFrameRate()) >= PAW_UPDATE_INTERVAL) {
    StepPaws();
  }
}

void SceneTransitionController::StepPaws() {
  pawTimer = 0;
  pawPrints[pawId]->Tread(pawId == 0, pawId + 1 == pawPrints.size());
  pawId = (pawId + 1) % pawPrints.size();
}

void SceneTransitionController::StopPaws() {
  pawId = 0;
  pawTimer = 0;
  pawsShowing = false;
  for (const Ref<LoadingScreenStep>& step : pawPrints) step->StartFadeOut();
}

void SceneTransitionController::StartSceneLoad(Scenes scene) {
  SceneManager& scenes = SceneManager::Instance();
  sceneToLoad = scene;
  sceneToUnload = ParseEnum<Scenes>(scenes.ActiveScene().Name()).value_or(Scenes::None);
  // A change before this one that has yet to let go of its hold would let go of this one's: this one's lasts until
  // its own scene has started.
  lettingGo.Stop();
  lastScenesAssets = Resources::HoldLoaded();
  sceneLoadOperation = scenes.Load(EnumName(Scenes::LoadingScene), LoadMode::Additive);
  StartRoutine(AwaitLoadingScene());
  // The rooms lay their pages side by side on one large texture, which is made in the background meanwhile.
  if (scene == Scenes::MainRoom || scene == Scenes::SecondRoom || scene == Scenes::CatRoom) Graphics::PreparePool();
}

Routine SceneTransitionController::AwaitLoadingScene() {
  co_await Until([operation = sceneLoadOperation] { return operation->IsDone(); });
  sceneLoadOperation = nullptr;
  TrackingManager::Instance().TrackScene(sceneToLoad, sceneToUnload);
}

void SceneTransitionController::OnSceneOpened(Scene& scene) {
  if (lastScenesAssets.empty() || scene.Name() != EnumName(sceneToLoad)) return;
  Graphics::MeasurePagesAnew();
  lettingGo = StartRoutine(LetGoOfTheLastScenesAssets());
}

// The new scene has taken what it shares with the last one as it started, and its first picture the pages that it
// shows. What only the last one used goes. Held, the last scene's pages had stayed on the device as it had them: a
// picture that the menu shows large stayed whole in the room that shows it small, and pages that only the last scene
// drew stayed as spare ones, some 10 to 16 MiB in every scene after a change.
Routine SceneTransitionController::LetGoOfTheLastScenesAssets() {
  co_await EndOfFrame();
  lastScenesAssets.clear();
  Resources::UnloadUnused();
  Graphics::GiveBackUnneededPages();
}

void SceneTransitionController::StartRoomSceneLoad(RoomDestination room) {
  TempDataManager::Instance().SelectedRoom = room;
  StartSceneLoad(GetSelectedRoomScene());
}

Scenes SceneTransitionController::GetSelectedRoomScene() {
  switch (TempDataManager::Instance().SelectedRoom.room) {
    case RoomID::Main: return Scenes::MainRoom;
    case RoomID::Second: return Scenes::SecondRoom;
    case RoomID::CatRoom: return Scenes::CatRoom;
  }
  return Scenes::QuobblixIntro;
}
