/*
 * Ties the renderer's visibility to this component's own.
 */
#include "game/rooms/scenery/CommandBufferBlurRefraction.h"

REGISTER(CommandBufferBlurRefraction)

void CommandBufferBlurRefraction::OnCreate() {
  if (!mr->GetMaterial()) mr->SetMaterial(Resources::Load<Material>("materials/water"));
  // Stays hidden until OnEnable shows it.
  mr->SetEnabled(false);
}

void CommandBufferBlurRefraction::OnDisable() {
  if (mr) mr->SetEnabled(false);
}
