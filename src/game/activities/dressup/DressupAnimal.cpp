/*
 * Gives out the creature's skeleton, and lets it be tapped or not by switching its collider.
 */
#include "game/activities/dressup/DressupAnimal.h"

#include "engine/physics/2d/Collider2D.h"
#include "engine/skeleton/components/SkeletonAnimation.h"

REGISTER(DressupAnimal)

SkeletonAnimation& DressupAnimal::AnimalSkeleton() const { return *skeleton; }

void DressupAnimal::SetTappable(bool isTappable) { col->SetEnabled(isTappable); }
