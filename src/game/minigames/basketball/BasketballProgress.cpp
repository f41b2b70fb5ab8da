/*
 * Shows how far a run has come and what lies in the basket. InitTrophy picks the trophy or star at
 * the bar's end and lays out the markers; MoveToNewPos then starts one step, which OnUpdate
 * carries on and MoveComplete ends. The level list is shared with the controller by pointer, so
 * SetTrophies must come before InitTrophy. The prize is refilled from a LevelData, starting from
 * the sizes kept at creation.
 */
#include "game/minigames/basketball/BasketballProgress.h"

#include "engine/base/routines/Time.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ui/SimpleAdPopup.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/minigames/basketball/BasketballCannon.h"
#include "game/minigames/basketball/BasketballGameController.h"
#include "game/progression/collectables/data/CollectablesDataManager.h"
#include "game/progression/portal/PortalData.h"

REGISTER(BasketballProgress)
REGISTER(BasketballReward)
REGISTER(BasketballUIManager)

namespace {

RectTransform& RectOf(const Component& image) { return RectTransform::Of(image.Object()); }

}  // namespace

// The progress bar.

// Before the controller's start places the trophy, so that a replay finds the untouched places.
void BasketballProgress::OnCreate() {
  animalInitialPos = RectOf(*animalImage).AnchoredPosition();
  trophyInitialPos = RectOf(*trophyImage).AnchoredPosition();
}

// At least 1, since the bar's width is divided by it. at() throws on an index outside the list,
// and InitTrophy shows the bar just when the index fits.
int BasketballProgress::RunLength() const { return std::max(1, trophieLevels->at(trophyLevel)); }

int BasketballProgress::StepCount() const { return stepPlaceholder ? stepPlaceholder->Object().ChildCount() : 0; }

void BasketballProgress::SetAnimalIcon(Asset<Sprite> picture) { animalImage->SetSprite(std::move(picture)); }

// A saved count below zero is a damaged one, and counts as none won.
void BasketballProgress::InitTrophy() {
  trophyLevel = std::max(0, PlayerDataManager::Instance().TrophieLevel());
  const bool forStar = CollectablesDataManager::Instance().SpawnPortalStarInBasketball();
  if (forStar && !trophieLevels->empty()) {
    // With a star to place, a saved count of 6 over 4 entries is held to index 3. The next line
    // overwrites that entry, and the controller sees the change because the list is shared.
    trophyLevel = std::min(trophyLevel, static_cast<int>(trophieLevels->size()) - 1);
    (*trophieLevels)[trophyLevel] = portalData->SpawnStarInBasketballLevel();
  }
  if (trophyLevel < std::ssize(trophies) && trophyLevel < std::ssize(*trophieLevels)) {
    isActive = true;
    Object().SetActive(true);
    trophyImage->Object().SetActive(true);
    forStar ? SetStarTrophy() : SetTrophy();
  } else {
    trophyImage->Object().SetActive(false);
    Object().SetActive(false);
    isActive = false;
  }
}

void BasketballProgress::SetStarTrophy() {
  // Measured from the place kept at creation, not the present one, so repeated calls don't push
  // the trophy further right.
  RectOf(*trophyImage).SetAnchoredPosition(trophyInitialPos + Vec2(PROGRESS_BAR_WIDTH, 0));
  trophyImage->SetSprite(star);
  const float height = RectOf(*trophyImage).Height();
  // Brings the star to a fixed height: 166 gives 83 / 166 = 0.5. A zero height keeps scale 1
  // instead of dividing by zero.
  trophyImage->Object().SetLocalScale(height > 0 ? DEFAULT_TROPHY_HEIGHT / height : 1);
  InitSteps();
}

void BasketballProgress::SetTrophy() {
  const bool anyLeft =
      std::ranges::any_of(*trophieLevels, [](int level) { return !BasketballGameController::IsTrophyOwned(level); });
  if (!anyLeft) return;
  RectOf(*trophyImage).SetAnchoredPosition(trophyInitialPos + Vec2(PROGRESS_BAR_WIDTH, 0));
  trophyImage->SetSprite(trophies[trophyLevel]);
  trophyImage->Object().SetLocalScale(1);
  InitSteps();
}

// A run of N levels shows N - 1 markers between the icon and the trophy.
void BasketballProgress::InitSteps() {
  GameObject& place = stepPlaceholder->Object();
  // Old markers go first, or a replay would stack a second set on them. With 5 levels, 4 markers
  // land 195.4, 390.8, 586.2 and 781.6 right of the template's own x.
  for (const Ref<GameObject>& old : place.Children()) old->DestroyNow();
  const int levels = RunLength();
  for (int i = 1; i < levels; ++i) {
    const Ref<GameObject> marker = Instantiate(step, {.parent = place});
    RectTransform& rect = RectTransform::Of(*marker);
    rect.SetAnchoredX(PROGRESS_BAR_WIDTH / static_cast<float>(levels) * static_cast<float>(i) +
                      rect.AnchoredPosition().x);
  }
}

void BasketballProgress::InitPositions() {
  // A step starts where the icon stands, so one must finish before the next begins, or the icon
  // falls behind the markers. With 5 levels a step is 195.4, and five of them cover 977.
  animalStartPos = RectOf(*animalImage).AnchoredPosition();
  animalEndPos = animalStartPos + Vec2(PROGRESS_BAR_WIDTH / static_cast<float>(RunLength()), 0);
}

void BasketballProgress::MoveToNewPos() {
  InitPositions();
  moveTimer = 0;
  state = ProgresState::Moving;
}

void BasketballProgress::OnUpdate() {
  if (state != ProgresState::Moving) return;
  moveTimer += Time::Delta();
  // The elapsed seconds serve directly as the fraction, which fits a moveTime of 1; another
  // duration would need a division here.
  RectOf(*animalImage).SetAnchoredPosition(animalStartPos + (animalEndPos - animalStartPos) * Math::Clamp01(moveTimer));
  if (moveTimer >= moveTime) MoveComplete();
}

void BasketballProgress::MoveComplete() {
  RectOf(*animalImage).SetAnchoredPosition(animalEndPos);
  moveTimer = 0;
  state = ProgresState::InPlace;
}

void BasketballProgress::Restart() {
  // Ends a move under way first; otherwise OnUpdate would drag the icon back to the old step.
  state = ProgresState::InPlace;
  RectOf(*animalImage).SetAnchoredPosition(animalInitialPos);
  RectOf(*trophyImage).SetAnchoredPosition(trophyInitialPos);
  InitTrophy();
}

// The prize.

void BasketballReward::OnCreate() {
  originalScale = spriteRenderer->Object().LocalScale();
  originalGlowScale = glowRenderer->Object().LocalScale();
  originalGlowPosition = glowRenderer->Object().LocalPosition();
}

void BasketballReward::InitReward(const LevelData& level) {
  coinValue = level.coinValue;
  rewardType = level.rewardType;
  // The same object serves one level after another, so the star's sizes and glow place must be
  // undone before the new kind is set.
  spriteRenderer->Object().SetLocalScale(originalScale);
  glowRenderer->Object().SetLocalScale(originalGlowScale);
  glowRenderer->Object().SetLocalPosition(originalGlowPosition);
  switch (rewardType) {
    case RewardType::Star:
      SetImage(starSprite);
      spriteRenderer->Object().SetLocalScale(starScale);
      glowRenderer->Object().SetLocalScale(starGlowScale);
      glowRenderer->Object().SetLocalPosition({0, STAR_GLOW_POSITION_Y_OFFSET, originalGlowPosition.z});
      break;
    case RewardType::Gift: SetImage(giftSprite); break;
    default: SetImage(coinSprite); break;
  }
}

void BasketballReward::SetImage(const Asset<Sprite>& picture) { spriteRenderer->SetSprite(picture); }
void BasketballReward::Show() { Object().SetActive(true); }
void BasketballReward::Hide() { Object().SetActive(false); }

// The interface.

bool BasketballUIManager::ShowWatchAdPopup() { return RewindPopup() && RewindPopup()->TryShow(); }
