/*
 * Changes scenes in a chain where each step starts when the one before completes: unload the old
 * scene, unload unused assets, load the target. The transition controller must know the old
 * scene's name before this starts.
 */
#include "game/core/scenes/LoadingSceneController.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneManager.h"
#include "game/core/scenes/SceneTransitionController.h"

REGISTER(LoadingSceneController)

void LoadingSceneController::OnStart() {
  const std::string oldScene = EnumName(SceneTransitionController::Instance().SceneToUnload());
  SceneManager::Instance().Unload(oldScene)->onCompleted.Add(this, &LoadingSceneController::UnloadAssets);
}

// The old scene took its listener with it, and the music may still be playing.
void LoadingSceneController::UnloadAssets() {
  Object().AddComponent<AudioListener>();
  SceneManager::Instance().UnloadUnusedAssets()->onCompleted.Add(this, &LoadingSceneController::LoadTarget);
}

void LoadingSceneController::LoadTarget() {
  // The target is read only now, so one set during the unloading still counts.
  SceneManager::Instance().Load(EnumName(SceneTransitionController::Instance().SceneToLoad()));
}
