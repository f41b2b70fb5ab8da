/*
 * Runs the game in frames of a fixed order and tears it down at the end. Time, scenes and input
 * come first, then the physics steps, then updates and tweens, and last sound, layout and drawing.
 * Objects doomed during a frame are destroyed only after it is drawn.
 */
#include "engine/app/Engine.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/routines/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/physics/2d/PhysicsWorld2D.h"
#include "engine/physics/3d/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/pointer/PointerSystem.h"

namespace {

// Holds no data: that it exists is the request. It goes with the other singletons, so the next
// engine starts without one.
struct QuitRequest : Singleton<QuitRequest> {};

template <class... Args>
void Broadcast(void (Component::*hook)(Args...), Args... args) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // An earlier hook may have destroyed this component, so it is tested right before its call.
    if (component) Guard(component, [&] { (component.Get()->*hook)(args...); });
  }
}

}  // namespace

Engine::Engine() {
  Time::Reset();
  // Made first, so that they outlast the singletons that use them.
  Scheduler::Instance();
  SceneManager::Instance();
}

Engine::~Engine() {
  // Components may still use singletons while they are torn down, so the scenes go first.
  SceneManager::Instance().UnloadEverything();
  Singletons::DestroyAll();
}

void Engine::RunFrame(float seconds) {
  Lifecycle& lifecycle = Lifecycle::Instance();
  Time::BeginFrame(seconds);
  SceneManager::Instance().Update();

  Input::BeginFrame();

  lifecycle.RunStarts();
  PointerSystem::Instance().Update();

  // A short frame may run no step and a long one several, but each advances physics by the same
  // FIXED_DELTA.
  while (Time::NextFixedStep()) {
    // Undoes the in-between positions shown for the last drawing, so that FixedUpdate works from
    // where the last step left the bodies.
    PhysicsWorld::Instance().ShowBodies(1);
    lifecycle.Run(FrameHook::FixedUpdate);
    PhysicsWorld::Instance().Step(Time::FIXED_DELTA);
    PhysicsWorld2D::Instance().Step();
  }
  PhysicsWorld::Instance().ShowBodies(Time::FixedStepFraction());

  lifecycle.Run(FrameHook::Update);
  Scheduler::Instance().Update();

  Tween::UpdateAll();
  lifecycle.Run(FrameHook::Animate);

  lifecycle.Run(FrameHook::LateUpdate);
  // Run a second time so that components made during the updates start before they are drawn.
  lifecycle.RunStarts();

  AudioSystem::Instance().Update();
  Canvas::FitAll();
  Graphics::RenderFrame();

  Scheduler::Instance().EndFrame();
  lifecycle.DestroyDoomed();
}

void Engine::NotifyFocus(bool hasFocus) { Broadcast(&Component::OnApplicationFocus, hasFocus); }
void Engine::NotifyPause(bool paused) {
  AudioSystem::Instance().SetPaused(paused);
  Broadcast(&Component::OnApplicationPause, paused);
}
void Engine::NotifyQuit() { Broadcast(&Component::OnApplicationQuit); }

void Engine::RequestQuit() { QuitRequest::Instance(); }
bool Engine::IsQuitRequested() { return QuitRequest::HasInstance(); }
