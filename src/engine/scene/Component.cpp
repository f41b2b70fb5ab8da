#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/scene/Lifecycle.h"

REGISTER(Component)

// A component freed without being switched off, as the rest of a scene is, must not stay on a list as if it lived.
Component::~Component() {
  if (listedHooks && Lifecycle::HasInstance()) Lifecycle::Instance().Withdraw(*this);
}

std::string Component::Describe() const { return fmt::format("{} ({})", object ? object->Path() : "", TypeOf().name); }

void Component::SetPaused(FrameHook hook, bool paused) {
  const unsigned char was = pausedHooks;
  pausedHooks = paused ? pausedHooks | Bit(hook) : pausedHooks & ~Bit(hook);
  if (pausedHooks != was && Lifecycle::HasInstance()) Lifecycle::Instance().SetPaused(*this, hook, paused);
}

void Component::SetEnabled(bool value) {
  enabled = value;
  Settle();
}

// Each hook may flip the switches again, so they are read afresh after it.
void Component::Settle() {
  if (!created && !destroyed && object->IsActiveInHierarchy()) {
    created = true;
    Guard(this, [this] { OnCreate(); });
  }
  const bool wanted = enabled && !destroyed && object->IsActiveInHierarchy();
  if (wanted == live) return;
  live = wanted;
  object->ShapeChanged();
  if (live) {
    Lifecycle::Instance().Enlist(*this);
    Guard(this, [this] { OnEnable(); });
  } else {
    if (listedHooks && Lifecycle::HasInstance()) Lifecycle::Instance().Withdraw(*this);
    Guard(this, [this] { OnDisable(); });
  }
}

void Component::SayFarewell() {
  if (destroyed) return;
  destroyed = true;
  Settle();
  if (created) Guard(this, [this] { OnDestroy(); });
}

void Component::DestroyComponent() { Lifecycle::Instance().DestroyLater(Ref(this)); }

void Component::DestroyComponentNow() {
  if (destroyed) return;
  SayFarewell();
  Retire();
  const auto place = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
  Lifecycle::Instance().Bury(std::move(*place));
  object->components.erase(place);
  object->ComponentsChanged();
}
