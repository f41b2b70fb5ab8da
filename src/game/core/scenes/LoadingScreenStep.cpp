/*
 * Moves the walk along by setting alpha on a print and the prints linked to it.
 */
#include "game/core/scenes/LoadingScreenStep.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

REGISTER(LoadingScreenStep)

void LoadingScreenStep::Tread(bool isFirst, bool isFinal) {
  constexpr Color fullColor{1, 1, 1, 1}, halfColor{1, 1, 1, 0.5f}, emptyColor{1, 1, 1, 0};
  stepImage->SetColor(fullColor);
  next->stepImage->SetColor(isFinal ? emptyColor : halfColor);
  last->stepImage->SetColor(isFirst ? emptyColor : halfColor);
  // The previous step left this print faint as its own neighbour, so it is cleared here.
  last->last->stepImage->SetColor(emptyColor);
}

void LoadingScreenStep::StartFadeOut() {
  constexpr float FADE_TIME = 0.5f;
  Tween::Alpha(stepImage, 0, FADE_TIME);
}
