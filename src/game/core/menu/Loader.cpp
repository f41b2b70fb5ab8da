#include "game/core/menu/Loader.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "game/core/widgets/ProgressBar.h"

REGISTER(Loader)

void Loader::OnLoaded() { animator->LengthOf(animName); }

void Loader::OnCreate() {
  progressBar->Refresh();
  progressBar->SetValue(progressValue);
  progressBarHolder->SetActive(false);
}

void Loader::OnUpdate() {
  if (animator->StateName() != animName && !progressBarHolder->IsActiveSelf()) ShowLoader();
  if (!asyncOperation) return;
  // The weight grows once the scene is ready, so the bar is full within a second.
  timer += Time::Delta();
  progressBar->SetValue(Math::Lerp(progressBar->Value(), progressValue, timer));
}

void Loader::ShowLoader() {
  progressBarHolder->SetActive(true);
  progressBar->SetValue(progressValue);
  progressBar->onDone.Add(this, &Loader::OnProgressBarDone);
  StartRoutine(LoadMap());
}

Routine Loader::LoadMap() {
  co_await NextFrame();
  asyncOperation = SceneManager::Instance().Load(static_cast<int>(sceneToLoad));
  asyncOperation->SetActivationAllowed(false);
  while (!asyncOperation->IsDone()) {
    progressValue = Math::Clamp01(asyncOperation->Progress() / SceneOperation::READY);
    if (progressValue < 1) timer = 0;
    co_await NextFrame();
  }
}

void Loader::OnProgressBarDone() { asyncOperation->SetActivationAllowed(true); }
