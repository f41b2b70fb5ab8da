#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/ui/ForeseenPages.h"
#include "game/core/scenes/Scenes.h"

class Animator;
class ProgressBar;
class SceneOperation;
class SkeletonData;
class Sprite;
class Texture;

// The splash screen: waits for the logo to play, then loads the start menu behind a progress bar. The first frame shows
// only the background, at once: the logo stays hidden until its pictures are ready, and the code that draws them, then
// drops in from the start. The bar's pictures are fetched while the logo plays, and the menu's while the bar fills:
// each shows once its pictures are in. The first state of the logo is short: the menu loads while the egg hatches.
class Loader : public Component {
 public:
  void OnLoaded() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void PrepareWhileTheLogoPlays();
  // Reads the pictures of the creatures' skeleton a few a frame, then the skeleton.
  void ReadMenuCreatures();
  void ShowLogoWhenReady();
  bool BarIsReady();
  void ShowLoader();
  Routine LoadMap();
  void OnProgressBarDone() { barIsFull = true; }

  Ref<GameObject> progressBarHolder;
  Ref<ProgressBar> progressBar;
  Ref<Animator> animator;
  std::string animName = "owl_full_4";  // The logo has played once its animator has left this state.
  Scenes sceneToLoad = Scenes::IntroScene;
  AssetPath<SkeletonData> menuCreatures;  // read ahead, so that building the menu takes less in one frame

  std::shared_ptr<SceneOperation> asyncOperation;
  float progressValue = 0;
  float timer = 0;
  std::vector<Asset<Texture>> logoPictures;
  float logoWait = 0;
  float barWait = 0;
  bool barIsReady = false;
  std::optional<ForeseenPages> logoPages;
  std::optional<ForeseenPages> barPages;
  std::optional<ForeseenPages> menuPages;
  bool barIsFull = false;
  int framesPrepared = 0;
  Asset<SkeletonData> menuSkeleton;
  std::vector<std::string> menuPictures;  // of the skeleton, still to be read ahead
  std::vector<Asset<Sprite>> menuPicturesRead;
  DESIGNER_FIELDS(Loader, Component, progressBarHolder, progressBar, animator, animName, sceneToLoad, menuCreatures)
};
