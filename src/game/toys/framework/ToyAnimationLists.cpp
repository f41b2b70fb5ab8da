/*
 * Registers the toys' animation lists, whose code is all in the header.
 */
#include "game/toys/framework/ToyAnimationLists.h"

#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(ToyAnimationList)
REGISTER(AnimationListTreadmill)
REGISTER(AnimationListSkate)
REGISTER(AnimationListMicrophone)
