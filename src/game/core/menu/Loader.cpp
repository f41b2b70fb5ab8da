#include "game/core/menu/Loader.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/widgets/ProgressBar.h"

REGISTER(Loader)

namespace {

// Past these the logo or the menu shows all the same, and its first frame waits for what is missing.
constexpr float LONGEST_WAIT_FOR_LOGO = 1;
constexpr float LONGEST_WAIT_FOR_BAR = 1;
constexpr float LONGEST_WAIT_FOR_MENU = 1;
// Of the menu creatures' skeleton, whose skins hold some thousand: a frame with all of them took over 10 ms.
constexpr size_t MENU_PICTURES_A_FRAME = 250;

}  // namespace

void Loader::OnLoaded() { animator->LengthOf(animName); }

void Loader::OnCreate() {
  progressBar->Refresh();
  progressBar->SetValue(progressValue);
  progressBarHolder->SetActive(false);

  GameObject& logo = animator->Object();
  for (const Ref<SpriteRenderer>& renderer : logo.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
    if (!renderer->GetSprite()) continue;
    const Asset<Texture>& picture = renderer->GetSprite()->GetTexture();
    if (std::ranges::find(logoPictures, picture) != logoPictures.end()) continue;
    picture->Prefetch(true);
    logoPictures.push_back(picture);
  }
  // So that the driver has its code for drawing the logo made before the logo's first frame.
  logoPages.emplace(logo, Camera::All());
  logo.SetActive(false);
}

void Loader::OnUpdate() {
  // The frames before the logo are its own.
  if (!animator->Object().IsActiveSelf()) return ShowLogoWhenReady();
  if (!progressBarHolder->IsActiveSelf()) PrepareWhileTheLogoPlays();
  if (animator->StateName() != animName && !progressBarHolder->IsActiveSelf() && BarIsReady()) ShowLoader();
  if (!asyncOperation) return;
  // The weight grows once the scene is ready, so the bar is full within a second.
  timer += Time::Delta();
  progressBar->SetValue(Math::Lerp(progressBar->Value(), progressValue, timer));
}

// The first frame shows at once, and the logo once what draws it is ready. What the bar and the menu will need is made
// ready over the frames after that, a piece a frame, so that no frame does it all: the bar's text, then the pictures of
// the creatures' skeleton a few at a time and the skeleton itself, then the bar's pages.
void Loader::PrepareWhileTheLogoPlays() {
  switch (++framesPrepared) {
    case 1: return;
    case 2: barPages.emplace(*progressBarHolder); return;
    case 3:
      if (menuCreatures) menuPictures = SkeletonData::PicturesOf(menuCreatures.Path());
      return;
    default:
      ReadMenuCreatures();
      if (barPages) barIsReady = barPages->AreReady();
  }
}

void Loader::ReadMenuCreatures() {
  if (!menuCreatures || menuSkeleton) return;
  if (menuPictures.empty()) {
    menuSkeleton = menuCreatures.Load();
    menuPicturesRead.clear();
    return;
  }
  const size_t count = std::min(menuPictures.size(), MENU_PICTURES_A_FRAME);
  for (auto path = menuPictures.end() - static_cast<ptrdiff_t>(count); path != menuPictures.end(); ++path) {
    menuPicturesRead.push_back(Resources::Load<Sprite>(*path));
  }
  menuPictures.resize(menuPictures.size() - count);
}

void Loader::ShowLogoWhenReady() {
  logoWait += Time::Delta();
  const bool rehearsed = logoPages->AreReady();
  const bool ready = rehearsed && std::ranges::all_of(logoPictures, [](const Asset<Texture>& picture) {
                       return picture->IsReadyToDraw();
                     });
  if (!ready && logoWait <= LONGEST_WAIT_FOR_LOGO) return;
  logoPages.reset();
  animator->Object().SetActive(true);
}

// On a busy machine its pictures may still be decoding when the logo's first state ends: the frame that showed it would
// wait for them.
bool Loader::BarIsReady() {
  barWait += Time::Delta();
  return !barPages || barIsReady || barWait > LONGEST_WAIT_FOR_BAR;
}

void Loader::ShowLoader() {
  barPages.reset();
  progressBarHolder->SetActive(true);
  progressBar->SetValue(progressValue);
  progressBar->onDone.Add(this, &Loader::OnProgressBarDone);
  StartRoutine(LoadMap());
}

Routine Loader::LoadMap() {
  co_await NextFrame();
  asyncOperation = SceneManager::Instance().Load(static_cast<int>(sceneToLoad));
  asyncOperation->SetActivationAllowed(false);
  float menuWait = 0;
  while (!asyncOperation->IsDone()) {
    progressValue = Math::Clamp01(asyncOperation->Progress() / SceneOperation::READY);
    if (progressValue < 1) timer = 0;
    if (!menuPages && asyncOperation->Built()) menuPages.emplace(asyncOperation->Built()->Root());
    const bool menuIsReady = menuPages && menuPages->AreReady();
    if (barIsFull) menuWait += Time::Delta();
    if (barIsFull && (menuIsReady || menuWait > LONGEST_WAIT_FOR_MENU)) asyncOperation->SetActivationAllowed(true);
    co_await NextFrame();
  }
}
