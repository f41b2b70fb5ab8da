/*
 * Starts the scale and colour animations of a list of images after random delays.
 */
#include "game/core/animators/AnimatedImage.h"

#include "engine/base/maths/Random.h"
#include "game/core/animators/LerpColor.h"
#include "game/core/animators/LerpScale.h"

REGISTER(AnimatedImage)

void AnimatedImage::OnLoaded() {
  for (const Ref<GameObject>& image : objList) {
    if (image->GetComponent<LerpScale>() && image->GetComponent<LerpColor>()) continue;
    throw BadContent(image->Name() + " needs a LerpScale and a LerpColor");
  }
}

void AnimatedImage::OnStart() {
  for (const Ref<GameObject>& image : objList) {
    // OnLoaded has already refused images lacking either component, so neither is tested here. The
    // two delays are drawn separately, so an image's scale and colour start out of step.
    image->GetComponent<LerpScale>()->StartLerp(Random::Range(minDelay, maxDelay));
    image->GetComponent<LerpColor>()->StartLerp(Random::Range(minDelay, maxDelay));
  }
}
