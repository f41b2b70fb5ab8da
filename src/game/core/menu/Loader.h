#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/core/scenes/Scenes.h"

class Animator;
class ProgressBar;
class SceneOperation;
class Texture;

// The splash screen: waits for the logo to play, then loads the start menu behind a progress bar. The first frame shows
// only the background, at once: the logo stays hidden until its pictures are ready, then drops in from the start.
class Loader : public Component {
 public:
  void OnLoaded() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowLogoWhenReady();
  void ShowLoader();
  Routine LoadMap();
  void OnProgressBarDone();

  Ref<GameObject> progressBarHolder;
  Ref<ProgressBar> progressBar;
  Ref<Animator> animator;
  std::string animName = "owl_full_4";  // The logo has played once its animator has left this state.
  Scenes sceneToLoad = Scenes::IntroScene;

  std::shared_ptr<SceneOperation> asyncOperation;
  float progressValue = 0;
  float timer = 0;
  std::vector<Asset<Texture>> logoPictures;
  float logoWait = 0;
  DESIGNER_FIELDS(Loader, Component, progressBarHolder, progressBar, animator, animName, sceneToLoad)
};
