/*
 * Bobs the pivot before each update of the toy, and replaces the plain slide's immediate exit with
 * a leap towards lower x.
 */
#include "game/toys/slides/ToyPoolSlide.h"
#include "game/toys/pool/BeachPoolParticlesManager.h"

REGISTER(ToyPoolSlide)

namespace {

constexpr float LEAP_DISTANCE = 4;

}  // namespace

void ToyPoolSlide::Init() {
  ToySlide::Init();
  poolParticles->UpdateParticles(true);
}

void ToyPoolSlide::OnUpdate() {
  bobbing.PlayIdleFloatingAnimation(*pivot);
  UpdateToy();
}

void ToyPoolSlide::BeginRemove() {
  SetLandingPoint(Object().Position().x - LEAP_DISTANCE, beginPos.z);
  StartJumpOut();
}
