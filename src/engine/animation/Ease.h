#pragma once

#include "engine/base/Enum.h"

// How a change is paced. notUsed, once, clamp, pingPong and animationCurve are all linear; easeShake and punch come
// back to where they began.
NAMED_ENUM(EaseType, notUsed, linear, easeOutQuad, easeInQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
           easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine,
           easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc,
           easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
           easeOutElastic, easeInOutElastic, easeSpring, easeShake, punch, once, clamp, pingPong, animationCurve)

// The share of the change that is done at this progress, 0..1. Some eases overshoot.
float Eased(EaseType ease, float progress);

constexpr bool EndsAtStart(EaseType ease) { return ease == EaseType::easeShake || ease == EaseType::punch; }
