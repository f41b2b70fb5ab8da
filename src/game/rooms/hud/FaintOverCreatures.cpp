/*
 * Fades a hint while a creature's picture lies behind it on the screen. Each late update compares
 * the hint's screen rectangle with those of the creatures' renderers, grown and newborn, and moves
 * the group's alpha a step towards the result. Without a room or a main camera nothing counts as
 * covered.
 */
#include "game/rooms/hud/FaintOverCreatures.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/babies/AnimalBabyBehaviour.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/rooms/core/RoomBase.h"

REGISTER(FaintOverCreatures)

void FaintOverCreatures::OnLateUpdate() {
  // Only a hint that shows looks for what is behind it; one that rests unseen comes back whole.
  const Ref<NewItemNotification> hint = GetComponent<NewItemNotification>();
  // An object without a notification counts as shown all the time.
  const bool shown = !hint || hint->State() == NotificationState::Enabled;
  faint = shown && CoversACreature();
  const float target = faint ? faintAlpha : 1;
  const float alpha = group->GetColor().a;
  if (alpha == target) return;
  if (!shown) {
    group->SetColor(Color::WHITE);
    return;
  }
  // From 1 to 0.3 in 0.2 seconds, a frame of 0.02 seconds moves alpha by 0.07, which makes ten
  // frames. A fade time of zero gives a step of 1, the whole way at once. The clamp below lands
  // exactly on the target, so the comparison above can stop the work.
  const float step = fadeTime > 0 ? (1 - faintAlpha) * Time::Delta() / fadeTime : 1;
  group->SetColor(
      Color::WHITE.WithAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step)));
}

bool FaintOverCreatures::CoversACreature() const {
  const Ref<RoomBase> room = RoomBase::Current();
  const Ref<Camera> camera = Camera::Main();
  if (!room || !camera) return false;
  const Rect hint = RectTransform::Of(Object()).ScreenRect();
  if (hint.width <= 0 || hint.height <= 0) return false;
  const auto behind = [&](const GameObject& creature) {
    if (!creature.IsActiveInHierarchy()) return false;
    for (const Ref<Renderer>& renderer : creature.GetComponentsInChildren<Renderer>()) {
      if (!renderer->IsEnabled()) continue;
      const Bounds bounds = renderer->LooseWorldBounds().value_or(renderer->WorldBounds());
      const Vec2 low(camera->WorldToScreen(bounds.min));
      const Vec2 high(camera->WorldToScreen(bounds.max));
      // The corners are sorted again, since projection may swap which one is lower on an axis.
      if (Rect::FromMinMax(glm::min(low, high), glm::max(low, high)).Overlaps(hint)) return true;
    }
    return false;
  };
  const ::AnimalsManager& animals = room->AnimalsManager();
  return std::ranges::any_of(animals.Animals(), [&](const auto& it) { return it && behind(it->Object()); }) ||
         std::ranges::any_of(animals.BabyAnimals(), [&](const auto& it) { return it && behind(it->Object()); });
}
