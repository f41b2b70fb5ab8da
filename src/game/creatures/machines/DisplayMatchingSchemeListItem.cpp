/*
 * Puts a recipe's three kinds on their figures each time Init is called. Nothing here looks again
 * later, so a creature raised afterwards changes its figure only at the next Init.
 */
#include "game/creatures/machines/DisplayMatchingSchemeListItem.h"

#include "engine/skeleton/components/SkeletonGraphic.h"
#include "game/creatures/records/AnimalDataManager.h"

REGISTER(DisplayMatchingSchemeListItem)

namespace {

constexpr float MISSING_ALPHA = 0.5f;

void ShowKind(SkeletonGraphic& figure, AnimalTypes kind) {
  figure.LoadSkin(EnumName(kind));
  figure.SetToSetupPose();
  // Asks for the Adult stage, not merely for the kind.
  const bool isRaised = AnimalDataManager::Instance().AnimalExists(kind, AnimalLifeTypes::Adult);
  figure.SetColor({1, 1, 1, isRaised ? 1 : MISSING_ALPHA});
}

}  // namespace

void DisplayMatchingSchemeListItem::Init() {
  ShowKind(*spineObject1, type1);
  ShowKind(*spineObject2, type2);
  ShowKind(*spineResult, result);
}
