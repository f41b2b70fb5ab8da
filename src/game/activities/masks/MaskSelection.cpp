/*
 * Drives the creature grid: cells that react to taps, columns that are recycled as the grid
 * scrolls, and a surface that turns drags into scrolling. A column works out which creatures its
 * cells show from its column id and the controller's list of available animals, and refills them
 * whenever that id changes. A tapped cell hands itself to the controller, which also holds the
 * scroll offset that the columns measure against.
 */
#include "game/activities/masks/MaskSelection.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/skeleton/components/SkeletonAnimation.h"
#include "game/activities/masks/MaskAnimal.h"
#include "game/activities/masks/MaskAnimalSelectionController.h"
#include "game/core/audio/SoundController.h"
#include "game/skins/AnimalSkinsManager.h"

REGISTER(MaskSelectionAnimal)
REGISTER(ScrollColumn)
REGISTER(ScrollArea)

namespace {

constexpr float SELECT_SQUEEZE_TIME = 0.15f;

float WorldX(const QuobTouch& touch) { return touch.pos.x; }

void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.SetColor(renderer.GetColor().WithAlpha(alpha)); }

}  // namespace

// --- the cell ---

void MaskSelectionAnimal::OnCreate() {
  selectionController = GetComponentInParent<MaskAnimalSelectionController>();
  if (!selectionController) throw BadContent("a cell of the mask grid lies outside the grid");
}

// A cell whose centre is on or past a panel bound ignores the touch, so a creature scrolled half
// out of view cannot be chosen.
void MaskSelectionAnimal::OnTouch(const SharedTouch& touch) {
  const float x = Object().Position().x;
  if (!TouchAllowed || x <= MaskGrid::PANEL_LEFT_BOUND || x >= MaskGrid::PANEL_RIGHT_BOUND) return;
  Touchable::OnTouch(touch);
  touchStarted = true;
  touchStartX = WorldX(*touch);
}

void MaskSelectionAnimal::OnUpdate() {
  if (TouchConcluded()) OnTouchEnd();
}

void MaskSelectionAnimal::OnTouchEnd() {
  if (!TouchAllowed) return;
  // A tap must start on this cell, slide less than 0.25 along x and end over its box. From x 1.0,
  // a release at 1.2 chooses the creature, while one at 1.3 counts as scrolling.
  if (touchStarted && activeTouch && std::abs(WorldX(*activeTouch) - touchStartX) < TAP_SLIDE &&
      boxCollider->OverlapPoint(Vec2(activeTouch->pos)))
    OnAnimalSelected();
  Touchable::OnTouchEnd();
  touchStarted = false;
}

void MaskSelectionAnimal::OnAnimalSelected() {
  SoundController::Instance().PlayInteractionSound(InteractionSounds::BoxOpen);
  if (selectionParticles) selectionParticles->Play();
  selectionController->SelectAnimalForActivity(*this);
  // Starting from full scale keeps a repeated tap from squeezing an already shrunken background.
  background->Object().SetLocalScale(1);
  Tween::Scale(background->Object(), Vec3(backgroundScaleOnClick, 0), SELECT_SQUEEZE_TIME)
      .Ease(EaseType::easeInQuad)
      .PingPong(1);
}

Asset<Sprite> MaskSelectionAnimal::Background() const { return background->GetSprite(); }

void MaskSelectionAnimal::InitActive(AnimalTypes animalType, const AnimationRef& animation,
                                     Asset<Sprite> backgroundSprite, Asset<Sprite> maskSprite) {
  // A null sprite leaves the present background in place.
  if (backgroundSprite) background->SetSprite(std::move(backgroundSprite));
  animal->ShowExistingMask(std::move(maskSprite));
  AnimalType = animalType;
  animal->Type = animalType;
  SkeletonAnimation& skeleton = animal->GetSkeletonAnimation();
  AnimalSkinsManager::Instance().SetSkin(animalType, skeleton);
  const Ref<TrackEntry> entry = skeleton.Play(animation, true);
  // A random start within the loop keeps neighbouring creatures from moving in step.
  if (entry) entry->SetTrackTime(Random::Range(0.0f, 1.0f));
  animal->Object().SetActive(true);
  boxCollider->SetEnabled(true);
  SetAlpha(*background, 1);
}

void MaskSelectionAnimal::InitInactive() {
  animal->HideExistingMask();
  animal->Object().SetActive(false);
  boxCollider->SetEnabled(false);
  // ShowCell reads this value, and None makes it leave the creature hidden.
  AnimalType = AnimalTypes::None;
  SetAlpha(*background, INACTIVE_ALPHA_VAL);
}

void MaskSelectionAnimal::ShowCell() {
  TouchAllowed = true;
  animal->Object().SetActive(AnimalType != AnimalTypes::None);
  // A border fade still running from HideCell would go on lowering the alpha set below.
  Tween::CancelAll(frontBorder->Object());
  SetAlpha(*frontBorder, 1);
}

void MaskSelectionAnimal::HideCell(float borderFadeTime) {
  TouchAllowed = false;
  animal->Object().SetActive(false);
  Tween::CancelAll(frontBorder->Object());
  if (borderFadeTime > 0)
    Tween::Alpha(frontBorder->Object(), 0, borderFadeTime);
  else
    SetAlpha(*frontBorder, 0);
}

// --- the column ---

void ScrollColumn::UpdateColumnAnimals() {
  // A negative id has no place in the list, so the cells keep what they had.
  if (columnID < 0) return;
  const std::vector<AnimalTypes>& available = controller->AvailableAnimals();
  for (size_t row = 0; row < selectionAnimals.size(); ++row) {
    MaskSelectionAnimal& cell = *selectionAnimals[row];
    const int index = MaskGrid::GridIndex(columnID, static_cast<int>(row));
    // With 10 creatures available, index 9 is the last one filled and index 10 leaves its cell
    // blank.
    if (index >= static_cast<int>(available.size())) {
      cell.InitInactive();
      continue;
    }
    const AnimalTypes kind = available[index];
    const auto mask = controller->AnimalMasks().find(kind);
    cell.InitActive(kind, controller->RandomIdleAnimation(), cell.Background(),
                    mask == controller->AnimalMasks().end() ? nullptr : mask->second);
  }
}

void ScrollColumn::ShowCollumnCells() {
  for (const Ref<MaskSelectionAnimal>& cell : selectionAnimals) cell->ShowCell();
  UpdateColumnAnimals();
}

void ScrollColumn::HideColumnCells(AnimalTypes selected) {
  for (const Ref<MaskSelectionAnimal>& cell : selectionAnimals) cell->HideCell(cell->AnimalType == selected ? 0.2f : 0);
}

void ScrollColumn::CheckForReposition() {
  const Vec3 at = Object().LocalPosition();
  // Subtracting the scroll offset brings the panel bound into the columns' local space. The second
  // condition limits the jump to the end of the ring: only for the rightmost column does the next
  // one lie to its left.
  if (at.x - MaskGrid::HALF_COLUMN > MaskGrid::PANEL_RIGHT_BOUND - controller->ScrollX() &&
      next->Object().LocalPosition().x < at.x) {
    Object().SetLocalPosition({next->Object().LocalPosition().x - MaskGrid::COLUMN_WIDTH, at.y, at.z});
    // The id must change before the refill, which reads it. If the next column has id 4, this one
    // becomes 3.
    columnID = next->columnID - 1;
    UpdateColumnAnimals();
  } else if (at.x + MaskGrid::HALF_COLUMN < MaskGrid::PANEL_LEFT_BOUND - controller->ScrollX() &&
             previous->Object().LocalPosition().x > at.x) {
    Object().SetLocalPosition({previous->Object().LocalPosition().x + MaskGrid::COLUMN_WIDTH, at.y, at.z});
    columnID = previous->columnID + 1;
    UpdateColumnAnimals();
  }
}

// --- the drag surface ---

void ScrollArea::OnTouch(const SharedTouch& touch) {
  // A second finger is ignored until the first one's touch is over.
  if (!TouchAllowed || (activeTouch && !activeTouch->TouchPhaseConcluded())) return;
  Touchable::OnTouch(touch);
  isTouching = true;
}

void ScrollArea::OnUpdate() {
  if (controller->IsScrollingWithButtons() || !TouchAllowed) return;
  if (activeTouch && !activeTouch->TouchPhaseConcluded()) {
    // The sign is turned round, so a finger moving left by 10 gives 10 and scrolls left by 13.5. A
    // resting finger scrolls nothing but still stops the controller's routines.
    const float d = -activeTouch->touch.deltaPosition.x;
    controller->StopAllRoutines();
    if (d > 0) controller->ScrollSelectionLeft(d * SCROLL_SPEED_MOBILE);
    if (d < 0) controller->ScrollSelectionRight(-d * SCROLL_SPEED_MOBILE);
  } else if (isTouching) {
    // The flag makes the stop run once per drag and not on each idle frame.
    controller->OnScrollStop();
    isTouching = false;
    Touchable::OnTouchEnd();
  }
}
