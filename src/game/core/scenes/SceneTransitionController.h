#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/scene/SingleInstance.h"
#include "game/core/scenes/Scenes.h"
#include "game/rooms/core/RoomID.h"

class Canvas;
class Image;
class LoadingScreenStep;
class RectTransform;
class Resource;
class Scene;
class SceneOperation;

// The loading screen, and the one way from scene to scene. It comes with the start menu and outlives it.
//
// The scene that is leaving shows the screen, lets go of what it holds once that is up, and starts the load. The new
// scene hides the screen when it is ready.
class SceneTransitionController : public Component, public SingleInstance<SceneTransitionController> {
 public:
  static constexpr float SCREEN_SHOW_TIME = 1;
  static constexpr float PAW_UPDATE_INTERVAL = 0.6f;
  static constexpr float MASK_SCALE = 13500;

  // What to do once the screen is up or gone, unless its owner has gone by then.
  struct Action {
    Ref<const Tracked> owner;
    std::function<void()> call;
  };

  // Refused, with its action, until the last hide has finished.
  void ShowLoadingScreen(Action onShown, float delay = 0, bool fadeOutMusic = true);
  // Cuts a show short, and drops that one's action.
  void HideLoadingScreen(Action onHidden = {}, float delay = 0, bool fadeInSFX = true);

  void StartSceneLoad(Scenes scene);
  void StartRoomSceneLoad(RoomDestination room);
  static Scenes GetSelectedRoomScene();
  bool SceneLoadInProgress() const { return sceneLoadOperation != nullptr; }
  Scenes SceneToLoad() const { return sceneToLoad; }
  void SetSceneToLoad(Scenes scene) { sceneToLoad = scene; }
  Scenes SceneToUnload() const { return sceneToUnload; }
  void SetSceneToUnload(Scenes scene) { sceneToUnload = scene; }

  // From the start of a show to the end of a hide.
  bool FadeActive() const { return fadeActive; }
  void SetFadeActive(bool value);

  Ref<Canvas> Raycaster() const { return raycaster; }
  // While this is a raycast target it takes every touch. Others use it too, to hold the child's fingers off.
  Image& RaycastBlock() const;
  bool RaycastBlockActive() const;

  void OnLoaded() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine Cover(Action onShown, float delay);
  Routine Uncover(Action onHidden, float delay);
  Routine ScaleMask(float size, EaseType ease, std::function<void(float elapsed)> onFrame);
  Routine AwaitLoadingScene();
  void OnSceneOpened(Scene& scene);
  Routine LetGoOfTheLastScenesAssets();
  void TryShowLoadingText(float elapsed);
  void ShowLoadingText();
  void HideLoadingText();
  void StepPaws();
  void StopPaws();

  Ref<Canvas> raycaster;
  Ref<Image> raycastBlock;
  Ref<Image> loadingText;
  std::vector<Ref<LoadingScreenStep>> pawPrints;
  Ref<RectTransform> mask;
  Ref<GameObject> screenParent;

  RoutineHandle screenScaleRoutine;
  RoutineHandle lettingGo;
  std::shared_ptr<SceneOperation> sceneLoadOperation;
  // What was loaded as the last change of scene began, held until the next scene has started and drawn its first
  // picture: the creatures, toys and pictures that both scenes use are then read once, not freed and read again.
  std::vector<std::shared_ptr<const Resource>> lastScenesAssets;
  Scenes sceneToLoad = Scenes::QuobblixIntro;
  Scenes sceneToUnload = Scenes::QuobblixIntro;
  bool fadeActive = false;
  bool loadingTextState = false;
  bool pawsShowing = false;
  float pawTimer = 0;  // In frames: while a scene loads, one may take long.
  size_t pawId = 0;
  DESIGNER_FIELDS(SceneTransitionController, Component, raycaster, raycastBlock, loadingText, pawPrints, mask,
                  screenParent)
  SHOWN_STATE(FadeActive(), RaycastBlockActive(), SceneToLoad())
};
